#include "settings_fixtures.h"

#include "ai/fake_http_server.h"
#include "ai/memory_key_store.h"
#include "ai/router_fixture.h"
#include "model/ai_records.h"
#include "support/test_stores.h"

#include <QTemporaryDir>

namespace {
// A router of a test's own, owned by the shell or context it serves.
class OwnRouter : public QObject {
public:
    OwnRouter() : router(std::make_unique<QSettings>(dir.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat))
    {
        setObjectName(QStringLiteral("ownRouter"));
    }
    QTemporaryDir dir;
    AIRouter router;
    std::unique_ptr<FakeHttpServer> server;
};

ScopedMemoryKeyStore& memoryKeys()
{
    static ScopedMemoryKeyStore keys;
    return keys;
}

OwnRouter* ownRouterOf(QObject* owner)
{
    return owner ? owner->findChild<OwnRouter*>(QStringLiteral("ownRouter"), Qt::FindDirectChildrenOnly) : nullptr;
}

ModelConfig model(const char* name, const char* label, double quality, double in, double out)
{
    return ModelConfig{QString::fromUtf8(name), QString::fromUtf8(label), quality, in, out, false, 3, true};
}
} // namespace

AppShell* SettingsFixtures::windowShell()
{
    memoryKeys();
    std::unique_ptr<ModelContext> store = TestStores::demo();
    auto* own = new OwnRouter();
    own->server = std::make_unique<FakeHttpServer>();
    own->server->setDefaultReply(FakeHttpServer::Reply::json(QJsonObject{{"data", QJsonArray()}}));
    own->router.setContainer(store.get());
    own->router.setProviders({ProviderConfig{QStringLiteral("anthropic-api"), ProviderKind::anthropicAPI,
                                             QStringLiteral("Anthropic API"), true, QStringLiteral("https://api.anthropic.com"),
                                             {model("claude-haiku-5-5", "Haiku 5.5", 6.8, 0.1, 0.5)}, {}}});
    auto* shell = new AppShell(store.get(), &own->router, new AppState(), this);
    shell->state()->setParent(shell);
    own->setParent(shell);
    store.release()->setParent(shell);
    return shell;
}

QString SettingsFixtures::loopbackURL(AppShell* shell) const
{
    const OwnRouter* own = ownRouterOf(shell);
    return own && own->server ? own->server->baseURL(QStringLiteral("/v1")) : QString();
}

QString SettingsFixtures::storedProviders(AppShell* shell) const
{
    const OwnRouter* own = ownRouterOf(shell);
    if (!own) return {};
    const QSettings defaults(own->dir.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat);
    return defaults.value(AIRouter::kProvidersKey).toString();
}

ScreenContext* SettingsFixtures::pictureContext()
{
    memoryKeys()->items.insert(QStringLiteral("provider.anthropic-api"), QStringLiteral("sk-ant-demo-4f2a"));
    std::unique_ptr<ModelContext> store = TestStores::demo();
    auto* own = new OwnRouter();
    own->router.setContainer(store.get());
    using K = ProviderKind;
    own->router.setProviders({
        {QStringLiteral("claude-sub"), K::claudeCode, QStringLiteral("Claude (subscription)"), true, {},
         {model("haiku", "Haiku", 6.8, 0.1, 0.5), model("sonnet", "Sonnet", 8.6, 2, 10)}, {}},
        {QStringLiteral("chatgpt-sub"), K::codexCLI, QStringLiteral("ChatGPT (subscription)"), false, {},
         {model("", "Codex default", 8.5, 1.25, 10)}, {}},
        {QStringLiteral("anthropic-api"), K::anthropicAPI, QStringLiteral("Anthropic API"), true,
         QStringLiteral("https://api.anthropic.com"),
         {model("claude-haiku-5-5", "Haiku 5.5", 6.8, 0.1, 0.5), model("claude-sonnet-5-5", "Sonnet 5.5", 8.6, 2, 10)}, {}},
        {QStringLiteral("ollama"), K::openAICompatible, QStringLiteral("Ollama (local, free)"), true,
         QStringLiteral("http://localhost:11434/v1"), {model("llama3.2", "Llama 3.2", 5.2, 0, 0)}, {}},
        {QStringLiteral("oru"), K::oru, QStringLiteral("Oru (Quillory AI) · quick answer checks"), false,
         QStringLiteral("https://oru.quillory.com"), {model("oru-latest", "Oru", 6, 0.042, 0)}, {}},
    });
    auto backends = std::make_shared<FakeBackends>();
    backends->scripts.insert(QStringLiteral("claude-sub"), FakeScript{ProviderStatus{true, QStringLiteral("ready"), true}, {}, {}});
    backends->scripts.insert(QStringLiteral("chatgpt-sub"),
                             FakeScript{ProviderStatus{false, QStringLiteral("codex isn't installed"), false}, {}, {}});
    backends->scripts.insert(QStringLiteral("anthropic-api"),
                             FakeScript{ProviderStatus{true, QStringLiteral("Key saved in keyring"), true}, {}, {}});
    backends->scripts.insert(QStringLiteral("ollama"),
                             FakeScript{ProviderStatus{false, QStringLiteral("Local server isn't running at http://localhost:11434/v1"), true}, {}, {}});
    backends->scripts.insert(QStringLiteral("oru"), FakeScript{ProviderStatus{false, QStringLiteral("Paste an API key"), true}, {}, {}});
    own->router.setProviderFactory([backends](const ProviderConfig& config) -> std::unique_ptr<AIProvider> {
        return std::make_unique<FakeProvider>(config, backends);
    });
    PlanUsage usage;
    usage.windows = {{QStringLiteral("five_hour"), 0.125, QDateTime(QDate(2026, 3, 10), QTime(16, 30))},
                     {QStringLiteral("seven_day"), 0.42, std::nullopt}};
    own->router.setPlanUsage({{QStringLiteral("claude-sub"), usage}});

    const QDateTime now = QDateTime::currentDateTime();
    const QList<std::tuple<const char*, const char*, const char*, int, int, bool, bool, double>> calls{
        {"anthropic-api", "claude-haiku-5-5", "gradeAnswer", 1480, 2300, true, false, 0.0021},
        {"claude-sub", "sonnet", "mapConcepts", 10400, 9100, true, false, 0},
        {"claude-sub", "haiku", "explain", 820, 0, true, true, 0},
        {"anthropic-api", "claude-sonnet-5-5", "generateQuiz", 2600, 6400, false, false, 0.0184},
    };
    int minutes = 0;
    for (const auto& [provider, modelName, task, tokens, ms, ok, cached, cost] : calls) {
        auto* row = store->insert(new AIUsage(QString::fromUtf8(provider), QString::fromUtf8(modelName), QString::fromUtf8(task)));
        row->setDate(now.addSecs(-60 * (minutes += 7)));
        row->setInputTokens(tokens * 3 / 4);
        row->setOutputTokens(tokens / 4);
        row->setMilliseconds(ms);
        row->setSuccess(ok);
        row->setCacheHit(cached);
        row->setCostUSD(cost);
        row->setSubscription(QString::fromUtf8(provider) == QLatin1String("claude-sub"));
    }
    store->save();

    auto* state = new AppState();
    auto* context = new ScreenContext(store.get(), state, &own->router, {QStringLiteral("test")}, this);
    state->setParent(context);
    own->setParent(context);
    store.release()->setParent(context);
    return context;
}
