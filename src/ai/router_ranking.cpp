// Which model answers a request: quality (corrected by the task's record),
// estimated cost and estimated time, weighed by the student's quality bias,
// within the monthly limit for paid calls.
#include "ai/router.h"

#include "ai/http_transport.h"

#include "model/text_length.h"
#include "model/ai_records.h"
#include "model/app_settings.h"
#include "model/clock.h"
#include "model/model_context.h"

#include <algorithm>

namespace {

// What the ranking assumes about a task. The output estimate feeds both the cost and the time
// estimate.
struct TaskRouting {
    qint64 outputEstimate; // assumed output tokens
    double minimumQuality;
    bool readsMaterial; // falls under "keep material local only"
};

// Indexed by taskIndex(). Course set-up sends the files' text, so it reads
// material like the map and the classifier do.
constexpr TaskRouting kTaskRouting[] = {
    {60, 5, true},     // classifyMaterial
    {3000, 8, true},   // mapConcepts
    {600, 5, false},   // makeFlashcards
    {600, 6.5, false}, // explain
    {600, 6.5, false}, // compare
    {600, 6.5, false}, // recallGaps
    {600, 6.5, false}, // explainBackCheck
    {1200, 6.5, false}, // generateQuiz
    {250, 5, false},   // gradeAnswer
    {1200, 8, false},  // regrade
    {1200, 6.5, false}, // workedProblem
    {3000, 8, false},  // practiceExam
    {600, 6.5, false}, // tutorChat
    {3000, 8, false},  // generateDoc
    {600, 6.5, false}, // sessionReport
    {3000, 8, true},   // transcribeImage
    {60, 5, false},    // quickCapture
    {250, 6.5, true},  // setupSubject
};
// Catches a missing or extra row, but not a wrong order: a new task needs its row at the position
// taskIndex() gives it.
static_assert(std::size(kTaskRouting) == 18);

constexpr qint64 kStatsWindowSeconds = 5'184'000; // 60 days
constexpr double kSubscriptionCostFactor = 0.35;

QString statsKey(const ProviderConfig& provider, const ModelConfig& model)
{
    return provider.id + QLatin1Char('/') + model.name;
}

} // namespace

// Returns the cached rows themselves, not a copy. The store must exist, which modelStats checks
// before calling.
std::deque<AIRouter::StatsRow>& AIRouter::statsRows(AITask task) const
{
    const QString raw = Enums::rawValue(task);
    const QDateTime since = Clock::now().addSecs(-kStatsWindowSeconds);
    auto found = m_statsRows.find(raw);
    if (found == m_statsRows.end()) {
        std::deque<StatsRow> rows;
        // The newest rows, through the (task, date) index: a read that does
        // not grow with the log.
        const Query recent{Where::eq(QStringLiteral("task"), raw) && Where::gt(QStringLiteral("date"), since)
                               && Where::eq(QStringLiteral("cacheHit"), false),
                           SortBy{QStringLiteral("date"), true}, kStatsRowLimit};
        for (const AIUsage* row : container()->fetch<AIUsage>(recent))
            rows.push_back(StatsRow{row->providerID() + QLatin1Char('/') + row->model(), row->success(),
                                    row->milliseconds(), row->userRating(), row->date()});
        found = m_statsRows.insert(raw, std::move(rows));
    }
    // Rows age out of the window as time goes on; the oldest are at the back.
    while (!found->empty() && found->back().date <= since)
        found->pop_back();
    return *found;
}

QHash<QString, AIRouter::Stats> AIRouter::modelStats(AITask task) const
{
    QHash<QString, Stats> stats;
    if (!container())
        return stats;
    for (const StatsRow& row : statsRows(task)) {
        Stats& entry = stats[row.key];
        entry.calls += 1;
        entry.ratingSum += row.rating;
        // Failed rows count as calls but add no time, so ms divided by ok is the mean time of a
        // successful answer.
        if (row.ok) {
            entry.ok += 1;
            entry.ms += row.ms;
        }
    }
    return stats;
}

double AIRouter::minimumQuality(AITask task) { return kTaskRouting[taskIndex(task)].minimumQuality; }

QList<AIRouter::Candidate> AIRouter::rankCandidates(const AIRequest& request, const AppSettings* settings) const
{
    return rank(request, settings).candidates;
}

// Works in two passes. The first filters the provider and model pairs and estimates cost, time and
// quality; the second scales cost and time by the largest values found, which are known only once
// all candidates are in.
AIRouter::Ranking AIRouter::rank(const AIRequest& request, const AppSettings* settings) const
{
    const double bias = settings ? settings->qualityBias() : 0.35;
    const bool preferSubscriptions = settings ? settings->preferSubscriptions() : true;
    const double limit = settings ? settings->monthlyCostLimitUSD() : 5.0;
    const double spend = monthSpendUSD();
    const QHash<QString, Stats> stats = modelStats(request.task);

    // Counts four characters as one token and adds 50: 3,000 characters in all give 800 tokens.
    const qint64 inputTokens = (characterCount(request.system) + characterCount(request.prompt)
                                + (request.schema ? characterCount(*request.schema) : 0))
                                   / 4
                               + 50;
    const TaskRouting& routing = kTaskRouting[taskIndex(request.task)];
    const double outEst = double(routing.outputEstimate);
    const bool localOnly = settings && settings->keepMaterialLocalOnly() && routing.readsMaterial;
    // Spending equal to the limit is already over it, so a limit of 0 rules out paid calls
    // altogether.
    const bool underBudget = spend < limit;
    // The configured latency stands for up to 300 output tokens and grows beyond that: 600 tokens
    // double it, 60 leave it unchanged.
    const double latencyFactor = std::max(outEst / 300.0, 1.0);
    const bool needsVision = request.task == AITask::transcribeImage || !request.images.isEmpty();

    QList<Candidate> candidates;
    bool droppedForQuality = false;
    for (const ProviderConfig& provider : m_providers) {
        // Providers of this kind fail every complete() call, so they must not become candidates.
        if (!provider.enabled || provider.kind == ProviderKind::oru)
            continue;
        // A provider whose status is not yet known stays in; only a known status that isn't ready
        // excludes it.
        const auto status = m_statuses.constFind(provider.id);
        if (status != m_statuses.constEnd() && !status->ready)
            continue;
        if (localOnly && !isLocalURL(provider.baseURL))
            continue;
        const bool commandLine = isCommandLine(provider.kind);
        const bool mayPay = commandLine || underBudget;

        for (const ModelConfig& model : provider.models) {
            if (!model.enabled)
                continue;
            if (needsVision && !model.vision)
                continue;
            // Over the limit, models with both prices at zero can still be used, and command-line
            // providers are exempt through mayPay.
            if (!mayPay && model.inputPrice + model.outputPrice > 0)
                continue;
            const QString key = statsKey(provider, model);
            if (request.pinnedModel && *request.pinnedModel != key)
                continue;

            const auto record = stats.constFind(key);
            const bool hasRecord = record != stats.constEnd();
            double quality = model.quality;
            // From three calls on, the record corrects the configured quality, with a 95% success
            // rate as the neutral point. Quality 8 with 8 successes in 10 calls and a rating sum
            // of -2 loses 1.2 and 0.3, giving 6.5.
            if (hasRecord && record->calls > 2) {
                const double calls = double(record->calls);
                quality = model.quality + (double(record->ok) / calls - 0.95) * 8
                          + (double(record->ratingSum) / calls) * 1.5;
            }
            // A pinned model skips the quality minimum, but not the status, budget, vision or
            // local-only filters.
            if (!request.pinnedModel && quality < routing.minimumQuality) {
                droppedForQuality = true;
                continue;
            }

            // Prices are per million tokens: at 3 and 15, 1,000 input and 600 output tokens cost
            // 0.012. A preferred command-line provider is ranked as if that were 0.0042, while its
            // estCostUSD is 0.
            const double cost = (model.inputPrice * double(inputTokens) + model.outputPrice * outEst) / 1'000'000.0;
            const double effectiveCost = commandLine && preferSubscriptions ? cost * kSubscriptionCostFactor : cost;
            // Three successes are needed before measured time replaces the configured latency;
            // 12,000 ms over 3 successes gives 4 seconds.
            const double seconds = hasRecord && record->ok >= 3
                                       ? (double(record->ms) / double(record->ok)) / 1000.0
                                       : model.latency * latencyFactor;
            // The effective cost rides in `score` until every candidate is known.
            candidates.append(Candidate{provider, model, effectiveCost, commandLine ? 0.0 : cost, seconds, quality});
        }
    }
    if (candidates.isEmpty())
        return Ranking{{}, droppedForQuality ? std::optional(routing.minimumQuality) : std::nullopt};

    // The small starting values keep the divisions below from dividing by zero when all candidates
    // are free or take no time.
    double maxCost = 0.000001;
    double maxSeconds = 0.5;
    for (const Candidate& candidate : candidates) {
        maxCost = std::max(maxCost, candidate.score);
        maxSeconds = std::max(maxSeconds, candidate.estSeconds);
    }
    for (Candidate& candidate : candidates) {
        const double effectiveCost = candidate.score;
        // With bias 0.35, quality 8, the highest cost and half the longest time, the score is 0.28
        // - 0.8 * 0.65 = -0.24. Scores can be negative and compare only within one ranking.
        candidate.score = (candidate.quality * bias) / 10
                          - ((effectiveCost / maxCost) * 0.6 + (candidate.estSeconds / maxSeconds) * 0.4) * (1 - bias);
    }
    // The stable sort leaves equal scores in the order of the provider list and of each provider's
    // models.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    return Ranking{std::move(candidates), std::nullopt};
}
