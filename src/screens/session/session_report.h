#pragma once
// The rules of the session report: the figures it gathers from the records
// (graded answers, minutes, touched concepts, reviewed cards), the headline,
// the verdict with the next exam's forecast and the kind of mistake that cost
// the most points, the mistakes by type, what comes back when, the usage line,
// and the finalization that fixes the session's end, tokens and report text.
// Everything here is recomputed from the records; nothing is cached.
#include "model/enums.h"
#include "planning/planner.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

class AIRouter;
class Answer;
class Concept;
class ModelContext;
class StudySession;
class Subject;

namespace SessionReport {

// The latest answer of every question of the session's blocks that has a
// grade ("skipped" counts as one; an answer waiting for its grade does not).
QList<Answer*> gradedAnswers(const StudySession& session);
// The latest answers handed in (in a quiz or a review, not an exam's drafts)
// that have no grade yet.
QList<Answer*> waitingAnswers(const StudySession& session);
// Whether a recall or explain-back of the session was checked (it is done
// only from its result).
bool recallChecked(const StudySession& session);

// Whole minutes from start to end, cut toward zero, at least 1.
int reportMinutes(const QDateTime& start, const QDateTime& end);
// 100 × score / max rounded half away from zero; none without points to win.
std::optional<int> percentRight(double scoreSum, double maxSum);

// "45 min", "1 h 30 min", "2 h", looked up whole.
QString minutesLabel(qint64 minutes);
// "25 minutes, 6 concepts, 80% right."
QString headline(int minutes, int conceptCount, std::optional<int> percent);
// "Session report · Tuesday 14 October, 19:05–19:50"
QString headerText(const QDateTime& start, const QDateTime& end, const QLocale& locale = QLocale());
// 999 → "999", 1000 → "1k", 12500 → "12k".
QString formatTokenCount(qint64 count);

// The concepts the session touched: the ids of its done blocks, then of every
// question, each once, in that order; ids of no concept are dropped.
QList<Concept*> touchedConcepts(const StudySession& session, ModelContext& store);
// Cards of any subject reviewed at or after the session's start.
int reviewedCards(const StudySession& session, ModelContext& store);

// The forecast sentence: the session's subjects in the session's own order,
// the first of them that is an unarchived subject; none without a forecast.
std::optional<QString> forecastSentence(const StudySession& session, const QList<Subject*>& subjects,
                                        const QLocale& locale = QLocale());
// Points lost per mistake string, in the order the strings were first met.
QList<std::pair<QString, double>> lostPoints(const QList<Answer*>& answers);
// The key with the largest value; of equal values the first one.
std::optional<QString> keyWithLargestValue(const QList<std::pair<QString, double>>& map);
// The kind of mistake that lost the most points; a kind is named only when
// it lost points (a mistake marked on full marks is no pattern of loss).
// Without graded answers, what the session did check: a recall, or nothing.
QString patternSentence(const QList<Answer*>& answers, bool recallChecked = false);
QString verdict(const StudySession& session, const QList<Subject*>& subjects, const QList<Answer*>& answers,
                const QLocale& locale = QLocale());

struct MistakeCount {
    MistakeType type;
    int count = 0;
};
// Known kinds with their counts, most frequent first; of kinds with equal
// counts the one that lost more points first, then the one met first, so a
// tie on the card leads with the kind the verdict names.
QList<MistakeCount> mistakeCounts(const QList<Answer*>& answers);
// The card's line without rows: "No mistakes. Nice." or "No questions this session."
QString mistakesEmptyText(const QList<Answer*>& answers);
// "The next quizzes add more … questions." for the most frequent kind.
QString mistakesHint(const QList<MistakeCount>& counts);

struct ComesBack {
    std::optional<QDateTime> date;
    Concept* concept_ = nullptr;
    QString text;  // localized, "mastered" for a mastered concept
    bool mastered = false;
};
ComesBack comesBackEntry(const Concept& concept_, const QList<Planner::Day>& plan, const QDateTime& now);
// One entry per concept, by date (undated last), equal dates in the given order.
QList<ComesBack> comesBack(const QList<Concept*>& concepts, const QList<Planner::Day>& plan, const QDateTime& now);
// Calendar days from today to the day of `date`; negative for past days.
int daysFromToday(const QDateTime& date, const QDateTime& now);
enum class WhenTone { accent, primary, muted };
struct WhenLabel {
    QString text;
    WhenTone tone;
};
WhenLabel whenLabel(const std::optional<QDateTime>& date, const QDateTime& now, const QLocale& locale = QLocale());

// The usage lines: the plan window of the last provider, tokens, extra cost.
QStringList usageLines(const StudySession& session, ModelContext& store, const AIRouter* router,
                       const QLocale& locale = QLocale());

// Fixes the session's end (kept when there is one), the tokens of the usage
// rows within it and the Markdown report text. The caller saves.
void finalizeReport(StudySession& session, ModelContext& store);

} // namespace SessionReport
