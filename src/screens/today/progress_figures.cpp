#include "progress_figures.h"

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
    for (int k = kGridDays - 1; k >= 0; --k) days << today.addDays(-k);
    return days;
}

QList<SessionSpan> sessionSpans(const ModelContext& store) {
    QList<SessionSpan> out;
    store.scan(StudySession::entityType(), {QStringLiteral("startedAt"), QStringLiteral("endedAt")}, Where(),
               [&](const QVariant* row) {
                   out << SessionSpan{FieldTraits<QDateTime>::fromColumn(row[0]),
                                      FieldTraits<std::optional<QDateTime>>::fromColumn(row[1])};
               });
    return out;
}

QHash<QDate, qint64> minutesPerDay(const QList<SessionSpan>& sessions) {
    QHash<QDate, qint64> out;
    for (const SessionSpan& s : sessions) {
        if (!s.startedAt.isValid()) continue;
        qint64& day = out[s.startedAt.toLocalTime().date()];
        // A session whose end is before its start (a clock set back) counts nothing.
        if (s.endedAt && s.endedAt->isValid()) day += std::max<qint64>(0, s.startedAt.secsTo(*s.endedAt) / 60);
    }
    return out;
}

double cellOpacity(qint64 minutes) {
    if (minutes <= 0) return 0;
    return std::min(double(minutes) / 120.0 + 0.25, 1.0);
}

QString cellTip(const QDate& day, qint64 minutes) {
    return localizedText("%1: %2 min").arg(QLocale().toString(day, QLocale::ShortFormat)).arg(minutes);
}

QList<GradedTest> gradedTests(const QList<Exam*>& exams) {
    QList<GradedTest> out;
    for (const Exam* e : exams) {
        const auto real = e->realGrade();
        if (!real) continue;
        GradedTest row;
        row.name = localizedText("%1 · %2").arg(isolated(e->subject() ? e->subject()->name() : QString()),
                                                 isolated(e->title()));
        const auto forecast = e->forecastGrade();
        row.forecast = localizedText("Forecast") + QLatin1Char(' ')
                       + (forecast ? QString::asprintf("%.1f", *forecast) : kDash);
        row.real = localizedText("real %1").arg(QString::asprintf("%.1f", *real));
        if (forecast) {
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
    store.scan(Answer::entityType(), {QStringLiteral("mistakeTypes")}, Where(), [&](const QVariant* row) {
        // Most answers name no mistake: skip their text without parsing it.
        const QString text = row[0].toString();
        if (text.isEmpty() || text == QLatin1String("[]")) return;
        out << FieldTraits<QStringList>::fromColumn(row[0]);
    });
    return out;
}

QList<MistakeRow> mistakeRows(const QList<QStringList>& tagsPerAnswer) {
    Tally<qint64> tally;
    for (const QStringList& tags : tagsPerAnswer)
        for (const QString& tag : tags) tally[tag] += 1;
    const QList<QString> keys = byCountDescending(tally, [](qint64 n) { return n; });
    const qint64 highest = keys.isEmpty() ? 1 : tally.values[keys.first()];
    QList<MistakeRow> out;
    for (const QString& raw : keys) {
        const qint64 n = tally.values[raw];
        out << MistakeRow{raw, mistakeLabel(raw), n, double(n) / double(highest)};
    }
    return out;
}

QList<UsageCall> recentUsage(const ModelContext& store, const QDateTime& now) {
    QList<UsageCall> out;
    const QDateTime since = now.addSecs(-kUsageSeconds);
    store.scan(AIUsage::entityType(),
               {QStringLiteral("task"), QStringLiteral("model"), QStringLiteral("inputTokens"), QStringLiteral("outputTokens"),
                QStringLiteral("milliseconds"), QStringLiteral("costUSD"), QStringLiteral("subscription"),
                QStringLiteral("success"), QStringLiteral("cacheHit")},
               Where::gt(QStringLiteral("date"), since), [&](const QVariant* row) {
                   out << UsageCall{row[0].toString(),      row[1].toString(),      row[2].toLongLong(),
                                    row[3].toLongLong(),    row[4].toLongLong(),    row[5].toDouble(),
                                    row[6].toLongLong() != 0, row[7].toLongLong() != 0, row[8].toLongLong() != 0};
               });
    return out;
}

QList<UsageRow> usageRows(const QList<UsageCall>& calls) {
    struct Group {
        qint64 calls = 0, counted = 0, tokens = 0, milliseconds = 0;
        double cost = 0;
        Tally<qint64> models;
    };
    Tally<Group> groups;
    for (const UsageCall& c : calls) {
        Group& g = groups[c.task];
        ++g.calls;
        if (!c.subscription && std::isfinite(c.costUSD)) g.cost += c.costUSD;
        if (!c.success || c.cacheHit) continue;
        ++g.counted;
        g.tokens += c.inputTokens + c.outputTokens;
        g.milliseconds += c.milliseconds;
        g.models[c.model] += 1;
    }
    QList<UsageRow> out;
    for (const QString& task : byCountDescending(groups, [](const Group& g) { return g.calls; })) {
        const Group& g = groups.values[task];
        const auto known = aiTaskFromRawValue(task);
        UsageRow row;
        row.task = known ? localizedText(Enums::label(*known)) : task;
        row.calls = QString::number(g.calls);
        row.avgTokens = g.counted ? QString::number(g.tokens / g.counted) : kDash;
        row.avgTime = g.counted ? QString::asprintf("%.1fs", double(g.milliseconds) / double(g.counted) / 1000.0) : kDash;
        row.cost = QString::asprintf("$%.3f", g.cost);
        const QList<QString> models = byCountDescending(g.models, [](qint64 n) { return n; });
        row.mostlyOn = models.isEmpty() ? QStringLiteral("cache") : models.first();
        out << row;
    }
    return out;
}

} // namespace ProgressFigures
