/*
 * Adds up the recorded AI calls per task and the spend since a given time. When no usage record is
 * unsaved, the sums are read with SQL directly; otherwise the rows come through scan() and are
 * added up in C++. The two routes must keep the same rules: costs leave out subscription calls,
 * and tokens and time count only successful calls not answered from the cache. byTask() takes rows
 * strictly after its time, while spendSince() includes the moment itself.
 */
#include "usage_totals.h"

#include "ai_records.h"
#include "model_context.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace UsageTotals {

QList<Call> calls(const ModelContext& store, const QDateTime& after) {
    QList<Call> out;
    store.scan(AIUsage::entityType(),
               {QStringLiteral("task"), QStringLiteral("model"), QStringLiteral("inputTokens"), QStringLiteral("outputTokens"),
                QStringLiteral("milliseconds"), QStringLiteral("costUSD"), QStringLiteral("subscription"),
                QStringLiteral("success"), QStringLiteral("cacheHit")},
               Where::gt(QStringLiteral("date"), after), [&](const QVariant* row) {
                   // The indexes follow the field list above, so a field added or moved there has
                   // to be matched here.
                   out << Call{row[0].toString(),        row[1].toString(),        row[2].toLongLong(),
                               row[3].toLongLong(),      row[4].toLongLong(),      row[5].toDouble(),
                               row[6].toLongLong() != 0, row[7].toLongLong() != 0, row[8].toLongLong() != 0};
               });
    return out;
}

QList<Task> byTask(const QList<Call>& list) {
    QList<Task> out;
    // Holds positions in out rather than pointers, because appending can move the elements.
    QHash<QString, qsizetype> index;
    for (const Call& c : list) {
        auto at = index.constFind(c.task);
        if (at == index.cend()) {
            // Taken before the append, so the size is the position the new task is about to get.
            at = index.insert(c.task, out.size());
            Task fresh;
            fresh.task = c.task;
            out.append(fresh);
        }
        Task& t = out[*at];
        ++t.calls;
        // Cost is added before the filter below, so a failed call that was charged still counts. A
        // cost that isn't finite is passed over, as one NaN would spoil the whole sum.
        if (!c.subscription && std::isfinite(c.costUSD)) t.cost += c.costUSD;
        // Of three calls, one good with 100 + 50 tokens, one failed and one from the cache, calls
        // becomes 3 but counted 1 and tokens 150. An average per call should therefore divide by
        // counted.
        if (!c.success || c.cacheHit) continue;
        ++t.counted;
        t.tokens += c.inputTokens + c.outputTokens;
        t.milliseconds += c.milliseconds;
        auto model = std::find_if(t.models.begin(), t.models.end(), [&](const auto& m) { return m.first == c.model; });
        if (model == t.models.end()) t.models.append({c.model, 1});
        else ++model->second;
    }
    return out;
}

QList<Task> byTask(const ModelContext& store, const QDateTime& after) {
    // Unsaved usage records rule out the grouping query, so the calls are then listed and added up
    // one by one.
    if (store.hasUnsaved(AIUsage::entityType())) return byTask(calls(store, after));
    // Grouped in SQLite; each group's texts come from its first row.
    const QVariantList since{after.toMSecsSinceEpoch()};
    // readNumbers() hands over doubles only, so task and model names are fetched through the key
    // of the group's first row.
    const auto firstRow = [&](double pk) { return store.byID<AIUsage>(qint64(pk)); };
    QList<Task> out;
    QHash<QString, qsizetype> index;
    // A CASE without ELSE yields NULL, which TOTAL ignores, and TOTAL gives 0.0 where SUM would
    // give NULL for a group with no values. Ordering by the lowest key lists tasks by their first
    // row.
    store.readNumbers(QStringLiteral("SELECT MIN(_pk), COUNT(*), TOTAL(CASE WHEN subscription = 0 THEN costUSD END), "
                                     "TOTAL(success <> 0 AND cacheHit = 0), "
                                     "TOTAL(CASE WHEN success <> 0 AND cacheHit = 0 THEN inputTokens + outputTokens END), "
                                     "TOTAL(CASE WHEN success <> 0 AND cacheHit = 0 THEN milliseconds END) "
                                     "FROM AIUsage WHERE date > ? GROUP BY task ORDER BY MIN(_pk)"),
                      since, [&](const double* v) {
                          const AIUsage* row = firstRow(v[0]);
                          if (!row) return;
                          index.insert(row->task(), out.size());
                          out.append(Task{row->task(), qint64(v[1]), v[2], qint64(v[3]), qint64(v[4]), qint64(v[5]), {}});
                      });
    // Uses the same filter as counted, so a task's model counts add up to it. Runs second because
    // it needs the index filled above.
    store.readNumbers(QStringLiteral("SELECT MIN(_pk), COUNT(*) FROM AIUsage WHERE date > ? AND success <> 0 "
                                     "AND cacheHit = 0 GROUP BY task, model ORDER BY MIN(_pk)"),
                      since, [&](const double* v) {
                          const AIUsage* row = firstRow(v[0]);
                          // Passes over a group whose task got no entry in the first query.
                          if (!row || !index.contains(row->task())) return;
                          out[index.value(row->task())].models.append({row->model(), qint64(v[1])});
                      });
    return out;
}

Spend spendSince(const ModelContext& store, const QDateTime& since) {
    Spend out;
    // Shared by both routes below, so they treat odd values alike.
    const auto add = [&out](double cost, bool subscription, double cached) {
        if (!subscription && std::isfinite(cost)) out.apiSpend += cost;
        // The bound keeps the conversion within qint64, which ends near 9.2e18; converting a
        // larger double is undefined.
        if (std::isfinite(cached) && std::abs(cached) < 1e18) out.cachedTokens += qint64(cached);
    };
    const EntityType& usage = AIUsage::entityType();
    if (!store.hasUnsaved(usage)) {
        store.readNumbers(QStringLiteral("SELECT costUSD, subscription, cachedTokens FROM AIUsage WHERE date >= ?"),
                          {since.toMSecsSinceEpoch()},
                          [&](const double* row) { add(row[0], row[1] != 0, row[2]); });
    } else {
        store.scan(usage, {QStringLiteral("costUSD"), QStringLiteral("subscription"), QStringLiteral("cachedTokens")},
                   Where::ge(QStringLiteral("date"), since), [&](const QVariant* row) {
                       add(row[0].toDouble(), row[1].toBool(), row[2].toDouble());
                   });
    }
    return out;
}

} // namespace UsageTotals
