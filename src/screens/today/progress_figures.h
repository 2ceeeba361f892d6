#pragma once
// The figures of the Progress page: the minutes studied on each of the last
// 84 days, the tests whose real grade is known against their forecast, the
// mistakes by type and the AI calls of the last 60 days summed up by task
// (UsageTotals). The long lists (sessions, answers) are read as columns, without
// making records, and what is computed from them is pure, so a test fixes
// the clock and reads it. page() gives everything the page shows as plain
// values, made on any thread from a context of that thread.
#include "model/usage_totals.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>
#include <utility>

class Exam;
class ModelContext;
class Subject;

namespace ProgressFigures {

constexpr int kGridDays = 84;
constexpr qint64 kUsageSeconds = 60 * 86400;

// The 84 calendar days up to today, oldest first: one calendar day apart,
// whatever the clock changes between them.
QList<QDate> studyDays(const QDateTime& now);

// One session's start and end, as the grid reads them.
struct SessionSpan {
    QDateTime startedAt;
    std::optional<QDateTime> endedAt;
};
QList<SessionSpan> sessionSpans(const ModelContext& store);
// Whole minutes per calendar day of each session's start; a session without
// an end counts nothing, one that runs past midnight wholly on its first day.
QHash<QDate, qint64> minutesPerDay(const QList<SessionSpan>& sessions);
// The yellow's opacity in a cell of `minutes`: none for 0, else from a quarter
// up to full at 90 minutes.
double cellOpacity(qint64 minutes);
// "Mar 2, 2026: 45 min" in the interface language.
QString cellTip(const QDate& day, qint64 minutes);

// A test with its real grade and the forecast stored when it was entered.
struct GradedTest {
    QString name;           // "Biology · Midterm"
    QString forecast;       // "Forecast 7.2", "Forecast –"
    QString real;           // "real 7.5"
    QString difference;     // "+0.3"; empty without a forecast
    bool close = false;     // within half a point
};
QList<GradedTest> gradedTests(const QList<Exam*>& exams);

// A mistake type, how often it was made, and its bar (count ÷ highest).
struct MistakeRow {
    QString raw;
    QString label;
    qint64 count = 0;
    double share = 0;
};
// Every mistake tag of every answer, most frequent first (ties in the order
// first met).
QList<MistakeRow> mistakeRows(const QList<QStringList>& tagsPerAnswer);
QList<QStringList> answerMistakes(const ModelContext& store);

// One row of the usage table, by task: texts as shown.
struct UsageRow {
    QString task;
    QString calls;
    QString avgTokens;
    QString avgTime;
    QString cost;
    QString mostlyOn;
};
// The tasks' rows, most called first (ties in the order given).
QList<UsageRow> usageRows(const QList<UsageTotals::Task>& tasks);

// What the Progress page shows of the store at `now`: the lists are the
// page's rows as QML reads them (see ProgressPageModel).
struct Page {
    QVariantList cells, subjects, graded, mistakes, usage;
};
Page page(const ModelContext& store, const QDateTime& now);

} // namespace ProgressFigures
