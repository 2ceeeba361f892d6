#pragma once
// The texts of the Today page: the greeting and the summary line, minutes as
// text, a plan item's title parts, the test rows' detail and badges, and the
// AI card's figures. Pure functions of their inputs and the time given, so a
// test fixes the clock and reads them.
#include "ai/ai_types.h"
#include "model/enums.h"
#include "planning/planner.h"
#include "screens/session/session_report.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

class Exam;

namespace TodayTexts {

// "45 min", "1 h 30 min", "2 h": the session report's own.
using SessionReport::minutesLabel;

// `n` in words in `locale` ("twelve"), or nothing when ICU has no words for it.
std::optional<QString> spelledOut(qint64 n, const QString& locale);
// The language the interface speaks: the override, else the first preferred
// localization of the application, else "en".
QString interfaceLocaleName();

// The first line: the countdown to `nearest` (when it has a subject), else a
// greeting by the hour of `now`.
QString greetingLine(const Exam* nearest, const QDateTime& now);
// The second line: today's minutes ("Tonight is 45 minutes." from 16:00 on)
// and, with a nearest test, its subject's weakest topic that has concepts.
QString summaryLine(const Exam* nearest, qint64 totalMinutes, const QDateTime& now);

// Whether the plan item is the planner's flashcard review over all subjects
// (a flashcard item without concepts), as opposed to one subject's item,
// whatever that subject is called.
bool isReviewOfAll(const Planner::Item& item);
// The subject a block is for, as shown: the review of all subjects in the
// interface's language.
QString subjectLabel(const Planner::Item& item);
// The detail after a plan item's kind: "%1 due" for flashcards, else the
// label after its first ": ".
QString blockDetailLabel(const Planner::Item& item, qint64 dueCount);
// What a block of the item's kind asks ("write what you remember").
QString blockSubtitle(const Planner::Item& item, qint64 dueCount);
// The row's title: "Flashcards", or "Recall · Eigenvalues".
QString blockTitle(const Planner::Item& item, qint64 dueCount);

// A test row's detail: subject, type and when ("in 3 days", "graded Mar 12").
QString examDetailLine(const Exam& exam, const QLocale& locale = QLocale());
// The compact rows' when-text: "today" or "in %1 days" (no "tomorrow").
QString compactWhen(qint64 days);
// A grade with one fraction digit in `locale`.
QString formatGrade(double grade, const QLocale& locale = QLocale());

// A fraction as a whole percentage, halves away from zero; nothing for a value
// that is not a finite number or whose percentage leaves the range of a whole
// number.
std::optional<qint64> wholePercent(double fraction);
// The AI card's badge: "%1 connected" with the name of the last provider
// (providerFamilyName, or "AI" without one), else "Not connected".
QString connectionLabel(bool connected, const std::optional<ProviderConfig>& lastProvider);
// "5-hour window" for five_hour and primary, "This week" for any other kind.
QString windowName(const QString& kind);
// When a window resets: the time alone today, else the weekday and the time.
QString resetTimeLabel(const QDateTime& at, const QDateTime& now, const QLocale& locale = QLocale());
// "42% · resets 14:30"; without a usable utilization only the reset part.
QString windowFigures(const PlanUsage::Window& window, const QDateTime& now, const QLocale& locale = QLocale());
// "$1.23 of $5": the spend with two fraction digits, the limit with its cents
// only when it has them ("$2.50"). A spend or limit that is not a finite
// number shows as "–".
QString spendLine(double spend, double limit, const QLocale& locale = QLocale());
// 999 → "999", 25400 → "25k".
QString tokensLabel(qint64 tokens);

} // namespace TodayTexts
