/*
 * Builds screen contexts over the demo library whose study tasks run through a private router, and
 * lets a test steer and inspect the loopback server behind it. Each context carries a ContextAI
 * child that installs its access globally on construction and withdraws it on destruction. The
 * failing variant plugs in a scripted back-end that throws; the loopback variant points a provider
 * at a local HTTP server. The request and answer methods find that server again through the
 * child's object name, so they work with nothing but the context.
 */
#include "ai_fixtures.h"

#include "ai/fake_http_server.h"
#include "ai/memory_key_store.h"
#include "ai/router_fixture.h"
#include "support/router_access.h"
#include "support/test_stores.h"

#include "study_ai/ai_access.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace {

// What a context with its own AI holds: the router over a private
// user-defaults file and the context's store, its back-ends, and the access
// that sends the study tasks to it. Owned by the context.
class ContextAI : public QObject {
public:
    explicit ContextAI(ModelContext* store)
        : router(std::make_unique<QSettings>(dir.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat)),
          access(&router)
    {
        // serverOf() looks the object up by this name, so both strings have to stay equal.
        setObjectName(QStringLiteral("contextAI"));
        router.setContainer(store);
        StudyAI::setAIAccess(&access);
    }
    ~ContextAI() override
    {
        // The access is withdrawn only if it is still the installed one; when a later context has
        // replaced it, destroying this one must leave the newer access in place.
        if (&StudyAI::aiAccess() == &access) StudyAI::setAIAccess(nullptr);
    }

    void use(const ProviderConfig& provider)
    {
        router.setProviders({provider});
        router.setStatuses({{provider.id, ProviderStatus{true, QStringLiteral("ready"), true}}});
    }

    // Declaration order matters: the router's settings file lies in dir, and access keeps a
    // pointer to the router. Members are destroyed in reverse, so the folder outlives the router
    // that uses it.
    QTemporaryDir dir;
    AIRouter router;
    RouterAccess access;
    std::unique_ptr<FakeHttpServer> server;
};

// Wires store, window state and AI into one context, then makes the context the parent of all
// three. The store stays with the unique_ptr until the last step, where release() hands it over;
// the AI is also returned through `ai` so that the caller can configure its provider.
ScreenContext* contextWith(std::unique_ptr<ModelContext> store, QObject* owner, ContextAI*& ai)
{
    auto* state = new AppState();
    ai = new ContextAI(store.get());
    auto* context = new ScreenContext(store.get(), state, &ai->router, {QStringLiteral("test")}, owner);
    state->setParent(context);
    ai->setParent(context);
    store.release()->setParent(context);
    return context;
}

ScopedMemoryKeyStore& memoryKeys()
{
    // No keyring in a test: keys are read from memory (there are none).
    static ScopedMemoryKeyStore keys;
    return keys;
}

} // namespace

ScreenContext* AIFixtures::failingContext(const QString& message)
{
    ContextAI* ai = nullptr;
    ScreenContext* context = contextWith(TestStores::demo(), this, ai);
    // The factory's lambda holds a shared pointer to the back-ends, so the script stays alive
    // after this function returns, for as long as the router keeps the factory.
    auto backends = std::make_shared<FakeBackends>();
    FakeScript script;
    script.answer = [message](const AIRequest&, const ModelConfig&) -> AIResponse {
        throw AIError::process(message);
    };
    backends->scripts.insert(QStringLiteral("fake"), script);
    ai->router.setProviderFactory([backends](const ProviderConfig& config) -> std::unique_ptr<AIProvider> {
        return std::make_unique<FakeProvider>(config, backends);
    });
    ai->use(testProvider(QStringLiteral("fake"), ProviderKind::claudeCode, {testModel(QStringLiteral("fake-1"), 8)}));
    return context;
}

ScreenContext* AIFixtures::loopbackContext()
{
    memoryKeys();
    ContextAI* ai = nullptr;
    ScreenContext* context = contextWith(TestStores::demo(), this, ai);
    // The server has to exist before use() is called, because the provider's base URL is taken
    // from it.
    ai->server = std::make_unique<FakeHttpServer>();
    ai->server->setDefaultReply(FakeHttpServer::Reply::hanging());
    ai->use(testProvider(QStringLiteral("loopback"), ProviderKind::openAICompatible,
                         {testModel(QStringLiteral("mapper-1"), 8)}, ai->server->baseURL(QStringLiteral("/v1"))));
    return context;
}

namespace {

FakeHttpServer* serverOf(ScreenContext* context)
{
    QObject* found = context ? context->findChild<QObject*>(QStringLiteral("contextAI"), Qt::FindDirectChildrenOnly)
                             : nullptr;
    // ContextAI has no Q_OBJECT macro, so qobject_cast can't be used and the name is what
    // identifies the type. The result is null for a null context, one without this child, or a
    // failing context, whose server was never made.
    auto* ai = static_cast<ContextAI*>(found);
    return ai ? ai->server.get() : nullptr;
}

QByteArray chatEvent(const QJsonObject& object)
{
    // A server-sent event is a "data: " line closed by a blank line; the compact format keeps the
    // JSON on that single line.
    return "data: " + QJsonDocument(object).toJson(QJsonDocument::Compact) + "\n\n";
}

QByteArray deltaEvent(const QString& piece)
{
    return chatEvent({{"choices", QJsonArray{QJsonObject{{"delta", QJsonObject{{"content", piece}}}}}}});
}

} // namespace

int AIFixtures::loopbackRequests(ScreenContext* context) const
{
    const FakeHttpServer* server = serverOf(context);
    return server ? int(server->requests().size()) : -1;
}

QString AIFixtures::loopbackPrompt(ScreenContext* context, int index) const
{
    const FakeHttpServer* server = serverOf(context);
    if (!server || index < 0 || index >= server->requests().size())
        return {};
    const QJsonArray messages = server->requests().at(index).json().value("messages").toArray();
    // The last message is taken, so any message sent ahead of it, such as a system one, is
    // skipped.
    return messages.isEmpty() ? QString() : messages.last().toObject().value("content").toString();
}

void AIFixtures::queueAnswer(ScreenContext* context, const QString& text, int streamedNow)
{
    FakeHttpServer* server = serverOf(context);
    if (!server)
        return;
    if (streamedNow < 0) {
        server->enqueue(FakeHttpServer::Reply::json(
            {{"choices", QJsonArray{QJsonObject{{"message", QJsonObject{{"content", text}}}}}}}));
        return;
    }
    // For "Hello" and streamedNow 2, "He" goes out at once, and "llo" with the closing [DONE]
    // waits for finishStreams(). A count beyond the text's length sends it all first and leaves an
    // empty delta for later.
    server->enqueue(FakeHttpServer::Reply::eventStream(deltaEvent(text.left(streamedNow)),
                                                       deltaEvent(text.mid(streamedNow)) + "data: [DONE]\n\n"));
}

void AIFixtures::finishStreams(ScreenContext* context)
{
    if (FakeHttpServer* server = serverOf(context))
        server->finishStreams();
}
