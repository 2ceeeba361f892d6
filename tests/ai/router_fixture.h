/*
 * Lets a test decide what each provider reports and answers, and then see what the router asked
 * for. Every back-end the factory makes shares one FakeBackends, and looks up its script there by
 * provider id at the moment it is called, so scripts can change after the router exists. The
 * router holds its own settings object over the file in the temporary directory, so a second
 * router made by the fixture starts from the same saved state.
 */
#pragma once
// A router over a temporary user-defaults file and an in-memory store, whose
// back-ends are scripted stand-ins registered per provider id.
#include "ai/router.h"
#include "await_task.h"
#include "model/ai_records.h"
#include "model/app_settings.h"
#include "model/model_context.h"

#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>
#include <QHash>
#include <QSettings>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

Q_DECLARE_METATYPE(AIRequest)
Q_DECLARE_METATYPE(ProviderConfig)
Q_DECLARE_METATYPE(ProviderStatus)

// What one scripted back-end does when asked.
struct FakeScript {
    // An id without a script reports this status too, because QHash::value gives a default-made
    // FakeScript for a missing key.
    ProviderStatus status{true, QStringLiteral("ready"), true};
    // Gives the answer or throws; absent: a plain "ok" answer.
    std::function<AIResponse(const AIRequest&, const ModelConfig&)> answer;
    // Wait on the event loop before answering.
    std::chrono::milliseconds delay{0};
};

struct FakeCall {
    QString providerID;
    QString model;
    AIRequest request;
};

// The scripts and the log of calls, shared by every back-end the factory makes.
struct FakeBackends {
    QHash<QString, FakeScript> scripts;
    QList<FakeCall> calls;
    QStringList statusAsked;
};

// Logs first, then waits, then answers, so a back-end that was asked shows in the log even when
// its script throws or the wait never ends.
class FakeProvider : public AIProvider {
public:
    FakeProvider(ProviderConfig config, std::shared_ptr<FakeBackends> backends)
        : m_config(std::move(config)), m_backends(std::move(backends))
    {
    }
    const ProviderConfig& config() const override { return m_config; }
    QCoro::Task<ProviderStatus> status() const override
    {
        m_backends->statusAsked.append(m_config.id);
        // A copy, so nothing points into the hash across the co_await; a test may change the
        // scripts during the wait without affecting this call.
        const FakeScript script = m_backends->scripts.value(m_config.id);
        if (script.delay.count() > 0)
            co_await QCoro::sleepFor(script.delay);
        co_return script.status;
    }
    QCoro::Task<AIResponse> complete(AIRequest request, ModelConfig model) const override
    {
        // The request is copied, not moved, because the script's answer still needs it below.
        m_backends->calls.append(FakeCall{m_config.id, model.name, request});
        const FakeScript script = m_backends->scripts.value(m_config.id);
        if (script.delay.count() > 0)
            co_await QCoro::sleepFor(script.delay);
        // An error thrown here leaves through the coroutine and reaches whoever awaits the task,
        // as a real back-end's failure would.
        if (script.answer)
            co_return script.answer(request, model);
        AIResponse response;
        response.text = QStringLiteral("ok");
        co_return response;
    }

private:
    ProviderConfig m_config;
    std::shared_ptr<FakeBackends> m_backends;
};

class RouterFixture {
public:
    // Without a store the router gets no container, and settings(), addUsage() and usageRows()
    // must not be called, as they dereference the store.
    explicit RouterFixture(bool withStore = true)
        : backends(std::make_shared<FakeBackends>())
    {
        if (withStore)
            store = ModelContext::openInMemory();
        // Comes last, since makeRouter() reads both `backends` and `store`.
        router = makeRouter();
    }

    QString settingsPath() const { return dir.filePath(QStringLiteral("defaults.ini")); }
    std::unique_ptr<QSettings> userDefaults() const
    {
        return std::make_unique<QSettings>(settingsPath(), QSettings::IniFormat);
    }
    // A router as the program starts one over the same user defaults and store.
    std::unique_ptr<AIRouter> makeRouter() const
    {
        auto made = std::make_unique<AIRouter>(userDefaults());
        auto shared = backends;
        // Captures the shared pointer, not the fixture, so the factory keeps the log and scripts
        // alive by itself.
        made->setProviderFactory([shared](const ProviderConfig& config) -> std::unique_ptr<AIProvider> {
            return std::make_unique<FakeProvider>(config, shared);
        });
        if (store)
            made->setContainer(store.get());
        return made;
    }

    AppSettings* settings() { return store->currentSettings(); }

    AIUsage* addUsage(const QString& providerID, const QString& model, AITask task, double cost, bool subscription,
                      const QDateTime& date, bool success = true)
    {
        auto* row = new AIUsage(providerID, model, Enums::rawValue(task));
        row->setCostUSD(cost);
        row->setSubscription(subscription);
        row->setDate(date);
        row->setSuccess(success);
        store->insert(row);
        return row;
    }

    QList<AIUsage*> usageRows() const
    {
        FetchDescriptor<AIUsage> byDate;
        // Oldest first, so a test can index rows by date whatever order they were inserted in.
        byDate.sortBy = [](const AIUsage& a, const AIUsage& b) { return a.date() < b.date(); };
        return store->fetch(byDate);
    }

    // Members are destroyed from the bottom up: the router goes before the store it was handed as
    // a raw pointer, and the directory with the settings file goes last.
    QTemporaryDir dir;
    std::unique_ptr<ModelContext> store;
    std::shared_ptr<FakeBackends> backends;
    std::unique_ptr<AIRouter> router;
};

// One provider of the given kind with the given models (all enabled).
inline ProviderConfig testProvider(const QString& id, ProviderKind kind, QList<ModelConfig> models,
                                   const QString& baseURL = {})
{
    // The id serves as the name as well, and the binary path stays empty.
    return ProviderConfig{id, kind, id, true, baseURL, std::move(models), QString()};
}

inline ModelConfig testModel(const QString& name, double quality, double inputPrice = 0, double outputPrice = 0,
                             bool vision = false, double latency = 2)
{
    // The label is the name in capitals, so "m1" shows as "M1" and a test can tell which of the
    // two a text used.
    return ModelConfig{name, name.toUpper(), quality, inputPrice, outputPrice, vision, latency, true};
}
