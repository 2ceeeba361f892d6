// Running one request: the answer cache, up to three ranked models with
// fallback, one usage row per attempt, and the decision line.
#include "ai/router.h"

#include "ai/ai_log.h"

#include "model/ai_records.h"
#include "model/app_settings.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/private_files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <exception>

namespace {

// The type is qsizetype so that std::min can take it together with candidates.size() without a
// cast.
constexpr qsizetype kMaxAttempts = 3;

// Rethrows the stored exception to find its type; anything that is not an AIError gives nullopt.
// The pointer must not be null, since rethrowing a null exception_ptr is undefined. run() calls
// this only after its catch block has filled lastError.
std::optional<AIError> asAIError(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const AIError& aiError) {
        return aiError;
    } catch (...) {
        return std::nullopt;
    }
}

// The text to keep for an answer, or nothing when it must not be cached: an
// empty answer, or for a schema request one without JSON. When the back-end's
// JSON did not come from its text, the JSON itself is kept so that a cache hit
// reads the same value back.
std::optional<QString> cacheableText(const AIRequest& request, const AIResponse& response)
{
    // Trimming only decides whether the answer counts as empty; the text is kept with its
    // whitespace.
    if (!request.schema)
        return response.text.trimmed().isEmpty() ? std::nullopt : std::optional<QString>(response.text);
    if (!response.json)
        return std::nullopt;
    // The text is kept only if parsing it again gives the very value the back-end reported,
    // because a cache hit has nothing but this text to parse.
    if (!response.text.trimmed().isEmpty() && parseJSONLoosely(response.text) == response.json)
        return response.text;
    // QJsonDocument holds an object or an array and nothing else. A bare number or string whose
    // text did not parse back to it therefore falls through to the end and is not cached.
    if (response.json->isObject())
        return QString::fromUtf8(QJsonDocument(response.json->toObject()).toJson(QJsonDocument::Compact));
    if (response.json->isArray())
        return QString::fromUtf8(QJsonDocument(response.json->toArray()).toJson(QJsonDocument::Compact));
    return std::nullopt;
}

} // namespace

// The U+0001 character marks where task, system text and prompt end: system "ab" with prompt "c"
// hashes differently from "a" with "bc". Neither provider nor model enters the key, so a stored
// answer is reused whichever model would be ranked first now.
QString AIRouter::cacheKey(const AIRequest& request)
{
    const QChar separator(0x0001);
    return sha256Hex(Enums::rawValue(request.task) + separator + request.system + separator + request.prompt
                     + request.schema.value_or(QString()));
}

// Returns null without a store or without a settings row, so callers need a default. The pointer
// belongs to the store.
AppSettings* AIRouter::loadSettings() const
{
    ModelContext* store = container();
    return store ? store->first<AppSettings>() : nullptr;
}

std::optional<QString> AIRouter::cachedText(const QString& key) const
{
    ModelContext* store = container();
    if (!store)
        return std::nullopt;
    const CachedResponse* entry = store->first<CachedResponse>(Where::eq(QStringLiteral("key"), key));
    return entry ? std::optional<QString>(entry->text()) : std::nullopt;
}

// Writes one row and brings the figures held in memory up to date with it, so that they need not
// be read from the store again. Without a store nothing is counted and the id is 0. A failed save
// is only logged, and the request goes on.
qint64 AIRouter::recordUsage(const AIResponse& response, AITask task, bool success)
{
    ModelContext* store = container();
    if (!store)
        return 0;
    auto* row = new AIUsage(response.providerID, response.model, Enums::rawValue(task));
    row->setInputTokens(response.inputTokens);
    row->setOutputTokens(response.outputTokens);
    row->setCachedTokens(response.cachedTokens);
    row->setMilliseconds(response.milliseconds);
    row->setCostUSD(response.subscription ? 0.0 : response.costUSD);
    // A cache hit is marked like a subscription call, which also keeps it out of the month's spend
    // below.
    row->setSubscription(response.subscription || response.cacheHit);
    row->setSuccess(success);
    row->setCacheHit(response.cacheHit);
    store->insert(row);
    ++m_ownUsageRows;
    // Looked up with find so that a task whose rows are not yet in memory gets no entry holding
    // just this one row. Cache hits are left out, as they say nothing about a model's speed or
    // success. New rows go to the front, and once the limit is passed the last one is dropped.
    const auto rows = m_statsRows.find(row->task());
    if (rows != m_statsRows.end() && !row->cacheHit()) {
        rows->push_front(StatsRow{row->providerID() + QLatin1Char('/') + row->model(), row->success(),
                                  row->milliseconds(), row->userRating(), row->date()});
        if (qsizetype(rows->size()) > kStatsRowLimit)
            rows->pop_back();
    }
    // The running total is touched only once it has been worked out, and only by rows billed per
    // call and dated, in local time, on or after the date it starts from.
    if (m_monthSpend && !row->subscription() && row->date().toLocalTime().date() >= m_monthSpend->month) {
        m_monthSpend->byProvider[row->providerID()] += row->costUSD();
        m_monthSpend->total += row->costUSD();
    }
    QString error;
    if (!store->trySave(&error)) qCWarning(lcAI) << "An AI usage row was not saved:" << error;
    return row->persistentID();
}

// Called for each reply that arrives, before its JSON is checked, so even a reply later rejected
// as bad output updates the last provider and the plan usage.
void AIRouter::noteReply(const ProviderConfig& provider, const AIResponse& response)
{
    bool changed = false;
    if (m_lastProviderID != provider.id) {
        m_lastProviderID = provider.id;
        emit lastProviderIDChanged();
        changed = true;
    }
    if (response.planUsage) {
        m_planUsage.insert(provider.id, *response.planUsage);
        emit planUsageChanged();
        changed = true;
    }
    // Written a moment later, once for a run of calls: a call costs no disk flush.
    if (changed)
        writeDefaultsSoon();
}

// The task is tested first, so the empty key that run() passes for an uncacheable task is never
// looked up. An entry already stored under the key is kept, which avoids duplicates.
void AIRouter::storeInCache(const AIRequest& request, const QString& key, const AIResponse& response)
{
    ModelContext* store = container();
    if (!isCacheable(request.task) || !store || cachedText(key))
        return;
    const std::optional<QString> text = cacheableText(request, response);
    if (!text)
        return;
    store->insert(new CachedResponse(key, *text));
    QString error;
    if (!store->trySave(&error)) qCWarning(lcAI) << "An answer was not saved in the cache:" << error;
}

// Tries the cache, then the ranked models in order, and returns the first usable answer or throws
// the last error. The request is taken by value so that the coroutine owns it while suspended.
QCoro::Task<AIResponse> AIRouter::run(AIRequest request)
{
    if (request.cancel.isCancelled())
        throw AIError::cancelled();
    if (m_statuses.isEmpty())
        co_await refreshStatuses();
    // Read after the refresh: the settings row is a store object that must
    // not be held across a suspension.
    const AppSettings* settings = loadSettings();
    const QString taskLabel = localizedText(Enums::label(request.task));

    const bool cacheable = isCacheable(request.task);
    const QString key = cacheable ? cacheKey(request) : QString();
    if (cacheable) {
        if (const std::optional<QString> stored = cachedText(key)) {
            AIResponse response;
            response.text = *stored;
            // The cache stores text only, so the JSON of a schema request is parsed from it again.
            if (request.schema)
                response.json = parseJSONLoosely(*stored);
            response.providerID = QStringLiteral("cache");
            response.model = QStringLiteral("cache");
            response.cacheHit = true;
            response.usageID = recordUsage(response, request.task, true);
            setLastDecision(taskLabel + QStringLiteral(": answered from cache, 0 tokens"));
            co_return response;
        }
    }

    // The settings pointer is last used just below, before the first back-end call suspends the
    // coroutine.
    const Ranking ranking = rank(request, settings);
    const QList<Candidate>& candidates = ranking.candidates;
    if (candidates.isEmpty()) {
        // An empty ranking is explained in a fixed order: budget, then quality, then no provider.
        // Without a settings row the limit is 5.0, so a month's spend of exactly 5.0 already
        // reports the budget.
        const double limit = settings ? settings->monthlyCostLimitUSD() : 5.0;
        if (monthSpendUSD() >= limit)
            throw AIError::overBudget();
        // Connected models that are all too weak for the task are not "no provider".
        if (ranking.qualityNeeded)
            throw AIError::belowQuality(request.task, *ranking.qualityNeeded);
        throw AIError::noProvider();
    }

    // Raised only after the early exits above. From here on a successful return and the final
    // rethrow each lower it once.
    setBusyTasks(m_busyTasks + 1);
    std::exception_ptr lastError;
    // Five candidates give three attempts, two give two.
    const qsizetype attempts = std::min(candidates.size(), kMaxAttempts);
    for (qsizetype i = 0; i < attempts; ++i) {
        // Both references point into the local ranking, which lives in the coroutine frame and so
        // stays valid across the co_await.
        const ProviderConfig& provider = candidates[i].provider;
        const ModelConfig& model = candidates[i].model;
        setLastDecision(taskLabel + QStringLiteral(" → ") + model.label + QStringLiteral(" via ") + provider.name);

        // What the attempt logs when it fails: the reply itself when one came
        // back (it may have been billed), else a row of zeros.
        AIResponse attempt;
        attempt.providerID = provider.id;
        attempt.model = model.name;
        // What an earlier model began to answer is void.
        if (i > 0 && request.onText)
            request.onText(QString());
        // The handler only stores the exception; logging and the choice between going on and
        // stopping follow after it, the same for every kind of failure.
        try {
            if (request.cancel.isCancelled())
                throw AIError::cancelled();
            const std::unique_ptr<AIProvider> backend = makeBackend(provider);
            if (!backend)
                throw AIError::process(QStringLiteral("No back-end for provider kind %1").arg(Enums::rawValue(provider.kind)));
            AIResponse response = co_await backend->complete(request, model);
            // The configured ids replace whatever the back-end filled in, so usage rows match the
            // provider list.
            response.providerID = provider.id;
            response.model = model.name;
            noteReply(provider, response);
            // The reply is copied into attempt before the throw so that the failed row carries its
            // real tokens and cost. The next model is then tried.
            if (request.schema && !response.json) {
                attempt = response;
                throw AIError::badOutput(response.text);
            }
            response.usageID = recordUsage(response, request.task, true);
            storeInCache(request, key, response);
            setBusyTasks(m_busyTasks - 1);
            co_return response;
        } catch (...) {
            lastError = std::current_exception();
        }

        recordUsage(attempt, request.task, false);
        const std::optional<AIError> error = asAIError(lastError);
        // These two errors concern the provider rather than the request, so its status is updated
        // at once. The last flag is set only when the tool is there but not logged in.
        if (error && (error->kind() == AIError::Kind::notInstalled || error->kind() == AIError::Kind::notLoggedIn))
            setStatus(provider.id, ProviderStatus{false, error->errorDescription(),
                                                  error->kind() == AIError::Kind::notLoggedIn});
        // A request the student cancelled ends here instead of trying another model.
        if (error && error->kind() == AIError::Kind::cancelled)
            break;
    }
    // Reached after a cancel or when the attempts are used up. The candidate list was not empty,
    // so at least one attempt ran and lastError is set.
    setBusyTasks(m_busyTasks - 1);
    std::rethrow_exception(lastError);
}

QCoro::Task<std::pair<QJsonValue, AIResponse>> AIRouter::runJSON(AIRequest request)
{
    AIResponse response = co_await run(std::move(request));
    // For a schema request run() has already made sure of the JSON. Parsing the text here serves
    // requests without a schema, whose reply may still contain some.
    std::optional<QJsonValue> json = response.json ? response.json : parseJSONLoosely(response.text);
    if (!json)
        throw AIError::badOutput(response.text);
    co_return std::pair<QJsonValue, AIResponse>(*json, std::move(response));
}
