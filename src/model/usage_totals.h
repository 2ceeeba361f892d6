#pragma once
// The AI usage log added up: by task, and the money spent and cache tokens
// saved since a time. The rows are read as columns without making records,
// summed in SQLite while no usage row has unsaved changes, else over the rows
// with their changes; the sums are the same either way.
#include <QDateTime>
#include <QList>
#include <QString>
#include <utility>

class ModelContext;

namespace UsageTotals {

// One AI call as the totals read it.
struct Call {
    QString task;
    QString model;
    qint64 inputTokens = 0;
    qint64 outputTokens = 0;
    qint64 milliseconds = 0;
    double costUSD = 0;
    bool subscription = false;
    bool success = true;
    bool cacheHit = false;
};
// The calls logged after `after`.
QList<Call> calls(const ModelContext& store, const QDateTime& after);

// The calls of one task added up: all of them, the cost of those not on a
// subscription, and of those a model really answered (successful, not from
// the cache) the tokens, the time and the models, in the order first met.
struct Task {
    QString task;
    qint64 calls = 0;
    double cost = 0;
    qint64 counted = 0;
    qint64 tokens = 0;
    qint64 milliseconds = 0;
    QList<std::pair<QString, qint64>> models;
};
// The calls by task, in the order first met.
QList<Task> byTask(const QList<Call>& list);
// The same for the calls logged after `after`.
QList<Task> byTask(const ModelContext& store, const QDateTime& after);

// The calls logged at `since` or later: the US dollars spent through API keys
// (subscription calls left out) and the prompt tokens served from the
// providers' caches. A cost that is not a finite number counts as nothing.
struct Spend {
    double apiSpend = 0;
    qint64 cachedTokens = 0;
};
Spend spendSince(const ModelContext& store, const QDateTime& since);

} // namespace UsageTotals
