#pragma once
// The study planner: plans the days up to each test, ranks concepts by how
// much they need study, composes a session's blocks, forecasts a test's grade
// and writes the report of a finished session. Everything here is computed
// from the records alone: nothing is stored and no AI is asked.
#include "model/enums.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <memory>
#include <optional>
#include <vector>

class AppSettings;
class Concept;
class Exam;
class ModelContext;
class StudyBlock;
class StudyProfile;
class StudySession;
class Subject;

namespace Planner {

// One planned block of a day.
struct Item {
    // Day index, item index, kind and subject name joined by "-".
    QString id;
    QString subjectName;   // "All subjects" for the flashcard review
    QString subjectColor;  // the subject's colour text
    QString label;  // in the interface language: "Learn: Cells, Tissue"
    qint64 minutes = 0;
    QStringList conceptIDs;  // canonical UUID texts, in item order
    BlockType kind = BlockType::recall;
    QString detail;  // the label without its kind: "Cells, Tissue"; empty for the flashcard review

    friend bool operator==(const Item&, const Item&) = default;
};
size_t qHash(const Item& item, size_t seed = 0);

// One planned day, starting at local midnight.
struct Day {
    QDateTime date;
    qint64 capacity = 0;
    QList<Item> items;

    const QDateTime& id() const { return date; }
    qint64 plannedMinutes() const;
};

// A subject still to plan within one run, with the concepts left for it (most
// urgent first).
struct Work {
    Subject* subject = nullptr;
    Exam* exam = nullptr;
    QList<Concept*> concepts;
};

// Weight of a priority in urgency and in the order of new flashcards.
double priorityWeight(Priority p);

// How much `concept` needs study now, for `exam` (or none): 0 or more.
double urgency(const Concept& c, const Exam* exam);
// The same for a concept whose mastery the caller has read already.
double urgency(const Concept& c, const Exam* exam, double mastery);
// The same from the figures alone: the concept's effective priority, its
// topic's exam weight (none without a topic) and its mastery.
double urgency(Priority effective, std::optional<double> topicExamWeight, double mastery, const Exam* exam);

// `days` planned days, the first containing `from`, one calendar day apart.
QList<Day> plan(const QList<Subject*>& subjects, const AppSettings& settings, int days, const QDateTime& from);

// Cards due now always reach the day they are due on: a day planned without
// a flashcard review (no minutes that weekday, too few for a review, or no
// concept left to study) gets one at its front for its `dueCards`, a minute
// for every two cards, 5 to 15 minutes. The items are numbered again.
void addDueReview(Day& day, int dayIndex, qint64 dueCards);
qint64 dueReviewMinutes(qint64 dueCards);

// The blocks of a session: study blocks rotating through the mix and the
// concepts in groups of three, with pauses after each focus span. The blocks
// are new and not inserted.
std::vector<std::unique_ptr<StudyBlock>> sessionBlocks(qint64 minutes, const QList<Concept*>& concepts, const QList<BlockType>& mix,
                                 Energy energy, const StudyProfile& profile);

// The grade forecast of a test on its subject's scale, or none without enough evidence.
std::optional<double> examForecast(const Exam& exam);

// The Markdown report of a session; `conceptsByID` holds the session's concepts.
QString sessionSummary(const StudySession& session, const QHash<QUuid, Concept*>& conceptsByID);

// The figures a finished session stores, written afresh from its records:
// the tokens of the usage rows from its start to its end and the report text
// over the concepts of its questions. Does nothing while the session has no
// end. The caller saves.
void writeSessionFigures(StudySession& session, ModelContext& store);

} // namespace Planner
