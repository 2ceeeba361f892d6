#pragma once
// The one object through which the program reaches AI models: the configured
// providers and their live state, the subscription plan usage, the ranking of
// models per request, the answer cache, the monthly spending and the usage log.
//
// Everything here runs on the main thread. Reads of the router's state go
// through its getters; every effective change of a property emits its
// ...Changed signal, and a write that changes nothing emits none. Views read
// the same state through the properties below, the configurations and
// statuses as gadget values.
#include "ai/ai_provider.h"
#include "ai/ai_types.h"
#include "model/model_context.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class AppSettings;
class QSettings;

class AIRouter : public QObject {
    Q_OBJECT
    // ProviderConfig values, in the user's order.
    Q_PROPERTY(QVariantList providers READ providerList NOTIFY providersChanged)
    // ProviderStatus values by provider id.
    Q_PROPERTY(QVariantMap statuses READ statusMap NOTIFY statusesChanged)
    Q_PROPERTY(QString lastDecision READ lastDecision NOTIFY lastDecisionChanged)
    Q_PROPERTY(qint64 busyTasks READ busyTasks NOTIFY busyTasksChanged)
    // PlanUsage values by provider id.
    Q_PROPERTY(QVariantMap planUsage READ planUsageMap NOTIFY planUsageChanged)
    Q_PROPERTY(QString lastProviderID READ lastProviderID NOTIFY lastProviderIDChanged)

public:
    // The record of one model for one task over the recent usage rows.
    struct Stats {
        qint64 calls = 0;
        qint64 ok = 0;
        qint64 ms = 0; // over the successful rows only
        qint64 ratingSum = 0;

        bool operator==(const Stats&) const = default;
    };

    // One ranked provider and model pair.
    struct Candidate {
        ProviderConfig provider;
        ModelConfig model;
        double score = 0;
        double estCostUSD = 0; // what the request counts against the monthly limit
        double estSeconds = 0;
        double quality = 0; // configured quality corrected by the statistics
    };

    // The candidates of one ranking, and why the list is empty when it is.
    struct Ranking {
        QList<Candidate> candidates;
        // Set when models could have answered but every one of them falls
        // below the task's minimum quality: that minimum.
        std::optional<double> qualityNeeded;
    };

    struct UsageTotals {
        qint64 tokens = 0;
        qint64 cached = 0;
        qint64 calls = 0;

        bool operator==(const UsageTotals&) const = default;
    };

    // Makes the back-end for a provider configuration.
    using ProviderFactory = std::function<std::unique_ptr<AIProvider>(const ProviderConfig&)>;

    // User-defaults keys.
    static constexpr const char* kProvidersKey = "providers.v1";
    static constexpr const char* kPlanUsageKey = "planUsage.v1";
    static constexpr const char* kLastProviderKey = "lastProvider";

    // The program's router, made on first use over the application's QSettings;
    // it also serves the hooks of the back-ends (router_hooks.h).
    static AIRouter& shared();

    // A router whose provider list, plan usage and last provider live in
    // `userDefaults` (the program uses shared(); tests pass their own file).
    explicit AIRouter(std::unique_ptr<QSettings> userDefaults, QObject* parent = nullptr);
    ~AIRouter() override;

    // The list used when no readable provider list is stored.
    static QList<ProviderConfig> defaultProviders();

    // ---- observed state ----
    const QList<ProviderConfig>& providers() const { return m_providers; }
    void setProviders(const QList<ProviderConfig>& providers);
    const QHash<QString, ProviderStatus>& statuses() const { return m_statuses; }
    void setStatuses(const QHash<QString, ProviderStatus>& statuses);
    const QString& lastDecision() const { return m_lastDecision; }
    qint64 busyTasks() const { return m_busyTasks; }
    const QHash<QString, PlanUsage>& planUsage() const { return m_planUsage; }
    void setPlanUsage(const QHash<QString, PlanUsage>& usage);
    const QString& lastProviderID() const { return m_lastProviderID; }
    // The store of the usage rows and cached answers; without one nothing is
    // cached or logged and spending is 0.
    ModelContext* container() const { return m_container; }
    void setContainer(ModelContext* container);

    // The observed state as views read it.
    QVariantList providerList() const;
    QVariantMap statusMap() const;
    QVariantMap planUsageMap() const;

    // Replaces the back-end factory (an empty function restores makeProvider).
    void setProviderFactory(ProviderFactory factory);
    // Routes the back-ends' usage log and provider-list hooks to this router.
    void connectUsageLog();

    // ---- provider list and statuses ----
    // Writes the whole provider list to the user defaults; false (logged)
    // when the user-defaults file cannot be written.
    bool saveProviders();
    // Writes the last provider and the plan usage that calls noted since the
    // last write to the user defaults, and flushes the file. A call only
    // notes them: they are written once for a run of calls, a moment after
    // the last change (kDefaultsWriteDelayMs), when the application quits
    // and when the router goes.
    void flushDefaults();
    static constexpr int kDefaultsWriteDelayMs = 2000;
    // How long after a noted change the defaults are written.
    void setDefaultsWriteDelay(int milliseconds) { m_defaultsWrite.setInterval(milliseconds); }
    // Asks every provider of the list, one after the other, for its status.
    QCoro::Task<void> refreshStatuses();
    // The same, started from a view; the statuses arrive through statusesChanged.
    Q_INVOKABLE void refresh();

    // ---- usage queries ----
    // Rates the newest successful usage row of the task: +1 when good, else -1.
    void rateLastUsage(AITask task, bool good);
    // Rates one usage row by its persistent id (a grade's own call); quiet
    // when there is no such row.
    void rateUsage(qint64 usageID, bool good);
    // US dollars spent on paid calls this calendar month, of one provider or all.
    double monthSpendUSD(const std::optional<QString>& providerID = std::nullopt) const;
    // monthSpendUSD for views: of one provider, or of all for an empty id.
    Q_INVOKABLE double monthSpend(const QString& providerID = {}) const;
    UsageTotals usageSince(const QDateTime& since) const;
    // Deletes every cached answer.
    void clearCache();

    // ---- ranking ----
    // Per-model statistics of the task over the last 60 days, keyed by
    // provider id + "/" + model name.
    QHash<QString, Stats> modelStats(AITask task) const;
    // The models that may answer the request, best first.
    QList<Candidate> rankCandidates(const AIRequest& request, const AppSettings* settings) const;
    // The same, with the reason for an empty list.
    Ranking rank(const AIRequest& request, const AppSettings* settings) const;
    // The quality a model must reach to be given the task.
    static double minimumQuality(AITask task);

    // ---- running requests ----
    // Answers from the cache or from up to three ranked models; throws the last
    // model's error (an AIError, or the platform's error passed on).
    QCoro::Task<AIResponse> run(AIRequest request);
    // run() for callers that need the answer's JSON; throws AIError::badOutput
    // when the answer holds none.
    QCoro::Task<std::pair<QJsonValue, AIResponse>> runJSON(AIRequest request);
    // Writes one usage row (the one writer of them); returns its persistent
    // id, 0 when there is no store.
    qint64 recordUsage(const AIResponse& response, AITask task, bool success);
    // The settings row of the store, or null.
    AppSettings* loadSettings() const;
    std::optional<QString> cachedText(const QString& key) const;
    // The answer-cache key of a request.
    static QString cacheKey(const AIRequest& request);

signals:
    void providersChanged();
    void statusesChanged();
    void lastDecisionChanged();
    void busyTasksChanged();
    void planUsageChanged();
    void lastProviderIDChanged();
    void containerChanged();

private:
    std::unique_ptr<AIProvider> makeBackend(const ProviderConfig& config) const;
    void setStatus(const QString& providerID, const ProviderStatus& status);
    void setLastDecision(const QString& line);
    void setBusyTasks(qint64 count);
    void noteReply(const ProviderConfig& provider, const AIResponse& response);
    void writeDefaultsSoon();
    void storeInCache(const AIRequest& request, const QString& key, const AIResponse& response);
    void noteStoreChange(const StoreChange& change);

    // This month's paid spending, read from the usage rows once and then kept
    // up to date as this router writes rows; read again when the month turns
    // or when usage rows change in any other way.
    struct MonthSpend {
        QDate month;
        QHash<QString, double> byProvider;
        double total = 0;
    };
    const MonthSpend& monthSpendFigures() const;
    // The usage rows the statistics of a task count, newest first: read once
    // per task (at most the newest kStatsRowLimit of the last 60 days) and
    // then kept up to date as this router writes rows, like the spending.
    struct StatsRow {
        QString key; // provider id + "/" + model name
        bool ok = false;
        qint64 ms = 0;
        qint64 rating = 0;
        QDateTime date;
    };
    static constexpr qsizetype kStatsRowLimit = 400;
    std::deque<StatsRow>& statsRows(AITask task) const;

    std::unique_ptr<QSettings> m_defaults;
    QList<ProviderConfig> m_providers;
    QHash<QString, ProviderStatus> m_statuses;
    QString m_lastDecision;
    qint64 m_busyTasks = 0;
    QHash<QString, PlanUsage> m_planUsage;
    QString m_lastProviderID;
    QPointer<ModelContext> m_container;
    ProviderFactory m_factory;
    bool m_hooksInstalled = false;
    mutable std::optional<MonthSpend> m_monthSpend;
    mutable QHash<QString, std::deque<StatsRow>> m_statsRows; // by task
    // Usage rows this router wrote since the store last reported its changes.
    qsizetype m_ownUsageRows = 0;
    QMetaObject::Connection m_storeChanges;
    // The last provider or the plan usage changed since the defaults were written.
    bool m_defaultsPending = false;
    QTimer m_defaultsWrite;
};
