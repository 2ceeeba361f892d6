/*
 * Gathers the figures of the progress page from a store: the grid of study minutes, mastery per
 * subject, forecasts against real grades, frequent mistakes and the use of AI tasks. Each section
 * follows the same path, in which one function reads or receives the raw records, another turns
 * them into rows, and page() packs these into maps for the view. Archived subjects are left out of
 * the mastery and grade sections, whereas minutes, mistakes and usage are read without regard to
 * subject.
 */
#include "progress_figures.h"

#include "plan_texts.h"

#include "model/ai_records.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/question.h"
#include "model/record.h"
#include "model/study_session.h"
#include "model/subject.h"
#include "model/user_text.h"
#include "ai/ai_types.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace ProgressFigures {

namespace {
const QString kDash = QStringLiteral("\u2013");

// Keys in the order first met, with their counts.
template <class V>
struct Tally {
    QList<QString> order;
    QHash<QString, V> values;
    // Adds a key to `order` only when it is new, so `order` and `values` hold the same keys. Use
    // the reference at once: a later insertion can move the hash's entries.
    V& operator[](const QString& key) {
        auto it = values.find(key);
        if (it == values.end()) {
            order << key;
            it = values.insert(key, V{});
        }
        return *it;
    }
};

// The keys by a count, highest first; equal counts in the order first met.
template <class V, class F>
QList<QString> byCountDescending(const Tally<V>& tally, F count) {
    // Starts from `order` because a QHash has no dependable order of its own, and the stable sort
    // then keeps ties in place: counts a 2, b 3, c 2 come out as b, a, c.
    QList<QString> keys = tally.order;
    std::stable_sort(keys.begin(), keys.end(), [&](const QString& a, const QString& b) {
        return count(tally.values[a]) > count(tally.values[b]);
    });
    return keys;
}
} // namespace

QList<QDate> studyDays(const QDateTime& now) {
    const QDate today = now.toLocalTime().date();
    QList<QDate> days;
    days.reserve(kGridDays);
    // Runs from the oldest day to today, which is the last entry; the grid's cells follow this
    // order.
    for (int k = kGridDays - 1; k >= 0; --k) days << today.addDays(-k);
    return days;
}

QList<SessionSpan> sessionSpans(const ModelContext& store) {
    QList<SessionSpan> out;
    store.scan(StudySession::entityType(), {QStringLiteral("startedAt"), QStringLiteral("endedAt")}, Where(),
               [&](const QVariant* row) {
                   // The row's columns come in the order named in the call, so these indices must
                   // change together with that list.
                   out << SessionSpan{FieldTraits<QDateTime>::fromColumn(row[0]),
                                      FieldTraits<std::optional<QDateTime>>::fromColumn(row[1])};
               });
    return out;
}

QHash<QDate, qint64> minutesPerDay(const QList<SessionSpan>& sessions) {
    QHash<QDate, qint64> out;
    for (const SessionSpan& s : sessions) {
        if (!s.startedAt.isValid()) continue;
        // The whole session counts for the local day it began: 23:30 to 00:30 adds 60 minutes to
        // the first day. Seconds are cut to whole minutes per session, so two sessions of 90
        // seconds add 2. A session without an end adds 0.
        qint64& day = out[s.startedAt.toLocalTime().date()];
        // A session whose end is before its start (a clock set back) counts nothing.
        if (s.endedAt && s.endedAt->isValid()) day += std::max<qint64>(0, s.startedAt.secsTo(*s.endedAt) / 60);
    }
    return out;
}

double cellOpacity(qint64 minutes) {
    if (minutes <= 0) return 0;
    // One minute already shows at about 0.26, apart from an empty day at 0. 30 minutes give 0.5,
    // and from 90 minutes on the cell is at its full 1.0.
    return std::min(double(minutes) / 120.0 + 0.25, 1.0);
}

QString cellTip(const QDate& day, qint64 minutes) {
    return localizedText("%1: %2 min").arg(QLocale().toString(day, QLocale::ShortFormat)).arg(minutes);
}

QList<GradedTest> gradedTests(const QList<Exam*>& exams) {
    QList<GradedTest> out;
    for (const Exam* e : exams) {
        const auto real = e->realGrade();
        // Only exams with a real grade make a row. A missing forecast still leaves the row, with a
        // dash in its place and no difference worked out.
        if (!real) continue;
        GradedTest row;
        row.name = localizedText("%1 · %2").arg(isolated(e->subject() ? e->subject()->name() : QString()),
                                                 isolated(e->title()));
        const auto forecast = e->forecastGrade();
        row.forecast = localizedText("Forecast") + QLatin1Char(' ')
                       + (forecast ? QString::asprintf("%.1f", *forecast) : kDash);
        row.real = localizedText("real %1").arg(QString::asprintf("%.1f", *real));
        if (forecast) {
            // The difference comes from the unrounded grades, not from the texts shown. A forecast
            // of 6.8 and a real grade of 7.3 give "+0.5"; the sign is printed for gains as well.
            const double diff = *real - *forecast;
            row.difference = QString::asprintf("%+.1f", diff);
            // Half a point either way is close; the tolerance keeps grades
            // such as 7.3 against 6.8 (a difference of 0.5 in decimals) close.
            row.close = std::abs(diff) <= 0.5 + 1e-9;
        }
        out << row;
    }
    return out;
}

QList<QStringList> answerMistakes(const ModelContext& store) {
    QList<QStringList> out;
    // Most answers name no mistake: SQLite leaves them out.
    store.scan(Answer::entityType(), {QStringLiteral("mistakeTypes")},
               Where::ne(QStringLiteral("mistakeTypes"), QStringLiteral("[]")),
               [&](const QVariant* row) { out << FieldTraits<QStringList>::fromColumn(row[0]); });
    return out;
}

QList<MistakeRow> mistakeRows(const QList<QStringList>& tagsPerAnswer) {
    Tally<qint64> tally;
    for (const QStringList& tags : tagsPerAnswer)
        for (const QString& tag : tags) tally[tag] += 1;
    const QList<QString> keys = byCountDescending(tally, [](qint64 n) { return n; });
    // The keys are sorted, so the first has the highest count and its share is 1. With counts of 4
    // and 1 the shares are 1.0 and 0.25. The 1 for an empty list only avoids calling first() on
    // it; no row is made then.
    const qint64 highest = keys.isEmpty() ? 1 : tally.values[keys.first()];
    QList<MistakeRow> out;
    for (const QString& raw : keys) {
        const qint64 n = tally.values[raw];
        out << MistakeRow{raw, mistakeLabel(raw), n, double(n) / double(highest)};
    }
    return out;
}

QList<UsageRow> usageRows(const QList<UsageTotals::Task>& tasks) {
    QList<UsageTotals::Task> sorted = tasks;
    std::stable_sort(sorted.begin(), sorted.end(), [](const UsageTotals::Task& a, const UsageTotals::Task& b) { return a.calls > b.calls; });
    QList<UsageRow> out;
    for (const UsageTotals::Task& t : sorted) {
        // A task name that matches no known task is shown as it was stored, so its usage still
        // appears in the table.
        const auto known = aiTaskFromRawValue(t.task);
        UsageRow row;
        row.task = known ? localizedText(Enums::label(*known)) : t.task;
        row.calls = QString::number(t.calls);
        // Averages divide by the counted calls, not by all calls, and show a dash when there are
        // none, which avoids a division by zero. Tokens are cut to a whole number: 1000 over 3
        // calls gives 333. 4500 ms over 3 calls gives "1.5s".
        row.avgTokens = t.counted ? QString::number(t.tokens / t.counted) : kDash;
        row.avgTime = t.counted ? QString::asprintf("%.1fs", double(t.milliseconds) / double(t.counted) / 1000.0) : kDash;
        row.cost = QString::asprintf("$%.3f", t.cost);
        // The model of the most counted calls; the first met on a tie.
        const auto most = std::max_element(t.models.cbegin(), t.models.cend(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        // With no models listed, max_element returns the end, which must not be read.
        row.mostlyOn = most == t.models.cend() ? QStringLiteral("cache") : most->first;
        out << row;
    }
    return out;
}

Page page(const ModelContext& db, const QDateTime& now) {
    Page out;
    const QHash<QDate, qint64> minutes = minutesPerDay(sessionSpans(db));
    for (const QDate& day : studyDays(now)) {
        // A day without sessions is missing from the hash and reads as 0. Days before the grid may
        // be in the hash but are never asked for.
        const qint64 m = minutes.value(day);
        out.cells << QVariantMap{{QStringLiteral("opacity"), cellOpacity(m)},
                               {QStringLiteral("tip"), cellTip(day, m)}};
    }

    QList<Subject*> subjects = db.fetch<Subject>([](const Subject& s) { return !s.archived(); });
    std::stable_sort(subjects.begin(), subjects.end(),
                     [](const Subject* a, const Subject* b) { return a->createdAt() < b->createdAt(); });
    for (const Subject* s : subjects) {
        const double raw = s->mastery(now);
        // A mastery that is not finite becomes 0 first: clamp would let NaN through, and turning
        // NaN into an integer below is undefined. The percent is cut, not rounded, so 0.999 shows
        // as 99%.
        const double mastery = std::isfinite(raw) ? std::clamp(raw, 0.0, 1.0) : 0.0;
        out.subjects << QVariantMap{{QStringLiteral("name"), s->name()},
                                  {QStringLiteral("mastery"), mastery},
                                  {QStringLiteral("percent"), QString::number(qint64(mastery * 100)) + QLatin1Char('%')}};
    }

    // Rows go subject by subject in the order sorted above, not by date of the test.
    for (const GradedTest& t : gradedTests(PlanTexts::allExams(subjects)))
        out.graded << QVariantMap{{QStringLiteral("name"), t.name},
                                {QStringLiteral("forecast"), t.forecast},
                                {QStringLiteral("real"), t.real},
                                {QStringLiteral("difference"), t.difference},
                                {QStringLiteral("close"), t.close}};

    for (const MistakeRow& r : mistakeRows(answerMistakes(db)))
        out.mistakes << QVariantMap{{QStringLiteral("label"), r.label},
                                  {QStringLiteral("share"), r.share},
                                  {QStringLiteral("count"), r.count}};

    // The window is counted back from the `now` passed in, so it ends at the same instant that the
    // grid and the mastery use.
    for (const UsageRow& r : usageRows(UsageTotals::byTask(db, now.addSecs(-kUsageSeconds))))
        out.usage << QVariantMap{{QStringLiteral("task"), r.task},         {QStringLiteral("calls"), r.calls},
                               {QStringLiteral("avgTokens"), r.avgTokens}, {QStringLiteral("avgTime"), r.avgTime},
                               {QStringLiteral("cost"), r.cost},         {QStringLiteral("mostlyOn"), r.mostlyOn}};
    return out;
}

} // namespace ProgressFigures
