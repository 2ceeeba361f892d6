// The three HTTP back-ends over the loopback test server: request bodies,
// headers and endpoints, reply reading, costs, and their failures.
#include "ai/http_providers.h"
#include "await_task.h"
#include "expect_ai_error.h"
#include "fake_http_server.h"
#include "memory_key_store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fills ModelConfig by position, so a reordered field there would silently change what the tests
// mean. The prices are dollars per million tokens, as the cost checks further down show; with the
// default of 0 a test need not think about cost.
ModelConfig model(const QString& name, double inputPrice = 0, double outputPrice = 0)
{
    return ModelConfig{name, name, 8, inputPrice, outputPrice, true, 1, true};
}

// Leaves the schema, images, output cap and onText unset. That makes it a plain-text request; a
// test that wants JSON sets schema on the returned copy.
AIRequest request(AITask task, const QString& prompt = "Prompt")
{
    AIRequest r;
    r.task = task;
    r.system = "System";
    r.prompt = prompt;
    return r;
}

// The id depends on the kind alone, so two configs of one kind share a keyring account. A test can
// therefore change baseURL after saving a key and still have that key found. An empty baseURL is a
// case of its own, covered by anthropicEmptyBaseUsesPublicEndpoint.
ProviderConfig provider(ProviderKind kind, const QString& baseURL = {})
{
    ProviderConfig c;
    c.id = "test-" + Enums::rawValue(kind);
    c.kind = kind;
    c.name = "Test provider";
    c.baseURL = baseURL;
    return c;
}

// Port 0 lets the system pick a free port. The URL is built while the probe still listens, since
// serverPort() has no port to report once it is closed; the probe's destructor then frees the port
// on return, and a connection to it is refused.
QString closedPortURL()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return QStringLiteral("http://127.0.0.1:%1/v1").arg(probe.serverPort());
}

} // namespace

// Qt Test runs the private slots in declaration order on one object. The image files are shared by
// the tests, while key stores and servers are local to each test that needs them. The public
// endpoints of the Anthropic and Gemini back-ends are static, so a test that changes one must put
// it back before its first check that can return early.
class TestHttpProviders : public QObject {
    Q_OBJECT

    QTemporaryDir m_images;
    // Paths inside m_images, filled once by initTestCase. The files vanish with the temporary
    // directory when the test object is destroyed.
    QString m_png, m_jpg, m_gif;

    // Stores the key under the account name derived from the config's id, not in a provider
    // object, so a back-end built earlier finds it on its next call. Callers declare a
    // ScopedMemoryKeyStore first, which has to be alive when this writes.
    void saveKey(const ProviderConfig& config, const QString& key)
    {
        awaitTask(writeKeyringKey(key, providerKeyAccount(config.id)));
    }
    // The QFile closes as it goes out of scope, so the bytes are flushed to disk before the caller
    // sees the path.
    static QString writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

private slots:
    void initTestCase()
    {
        // The upper-case suffix must still come out as image/png. In the literal the hex escape
        // stops after 89 because P is not a hex digit, so the file starts with the single byte
        // 0x89 followed by "PNG-bytes".
        m_png = writeFile(m_images.filePath("shot.PNG"), "\x89PNG-bytes");
        // The content has no JPEG signature, so the image/jpeg expected in anthropicBody has to
        // come from the file name.
        m_jpg = writeFile(m_images.filePath("photo.jpg"), "jpeg-bytes");
        m_gif = writeFile(m_images.filePath("anim.gif"), "GIF89a");
    }

    // --- Anthropic Messages ----------------------------------------------

    void anthropicTokenLimit_data()
    {
        // Enum values travel as int and are cast back in the test. A cap of -1 means the request
        // sets no limit, and the expected value is then the default for that task.
        QTest::addColumn<int>("task");
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("gradeAnswer") << int(AITask::gradeAnswer) << qint64(-1) << qint64(1024);
        QTest::newRow("mapConcepts") << int(AITask::mapConcepts) << qint64(-1) << qint64(12000);
        QTest::newRow("generateQuiz") << int(AITask::generateQuiz) << qint64(-1) << qint64(4800);
        // Uses mapConcepts, whose default is 12000, so a result of 500 can only come from the
        // request.
        QTest::newRow("explicit cap wins") << int(AITask::mapConcepts) << qint64(500) << qint64(500);
    }
    void anthropicTokenLimit()
    {
        QFETCH(int, task);
        QFETCH(qint64, cap);
        QFETCH(qint64, expected);
        AIRequest r = request(AITask(task));
        // The -1 rows must leave maxOutputTokens untouched; assigning -1 would count as setting it
        // and the default would no longer be what is tested.
        if (cap > 0)
            r.maxOutputTokens = cap;
        // toInteger() gives 0 for a missing or non-numeric member, so a body without max_tokens
        // fails every row.
        QCOMPARE(AnthropicAPIProvider::body(r, model("m"))["max_tokens"].toInteger(), expected);
    }

    void anthropicBody()
    {
        AIRequest r = request(AITask::regrade, "Look.");
        r.schema = R"({"type":"object"})";
        // Two readable files and one that does not exist. The missing one must be dropped without
        // an error, which the content size below confirms: two images plus the prompt make 3.
        r.images = {QUrl::fromLocalFile(m_png), QUrl::fromLocalFile(m_jpg), QUrl::fromLocalFile("/missing/x.png")};
        const QJsonObject body = AnthropicAPIProvider::body(r, model("claude-x"));
        QCOMPARE(body["model"].toString(), QStringLiteral("claude-x"));
        // The extra parentheses are needed around a braced list: without them the preprocessor
        // would split it at its commas into several macro arguments.
        QCOMPARE(body["system"].toArray(),
                 (QJsonArray{QJsonObject{{"type", "text"}, {"text", "System"}, {"cache_control", QJsonObject{{"type", "ephemeral"}}}}}));
        // Effort depends on the task, medium for regrade here and low for explain below. The
        // schema is held as text in the request but must arrive as a parsed object, not as a
        // quoted string.
        QCOMPARE(body["output_config"].toObject(),
                 (QJsonObject{{"effort", "medium"},
                              {"format", QJsonObject{{"type", "json_schema"}, {"schema", QJsonObject{{"type", "object"}}}}}}));
        // Order matters in this array: the images come first, in request order, and the prompt is
        // the last block. The OpenAI and Gemini bodies put the text first instead.
        const QJsonArray content = body["messages"].toArray()[0].toObject()["content"].toArray();
        QCOMPARE(content.size(), 3);
        QCOMPARE(content[0].toObject()["source"].toObject(),
                 (QJsonObject{{"type", "base64"}, {"media_type", "image/png"}, {"data", QString::fromLatin1(QByteArray("\x89PNG-bytes").toBase64())}}));
        QCOMPARE(content[1].toObject()["source"].toObject()["media_type"].toString(), QStringLiteral("image/jpeg"));
        QCOMPARE(content[2].toObject(), (QJsonObject{{"type", "text"}, {"text", "Look."}}));

        // A schema that is not JSON leaves the effort alone.
        AIRequest broken = request(AITask::explain);
        broken.schema = "not json";
        QCOMPARE(AnthropicAPIProvider::body(broken, model("m"))["output_config"].toObject(), (QJsonObject{{"effort", "low"}}));
    }

    void anthropicRoundTrip()
    {
        ScopedMemoryKeyStore keys;
        FakeHttpServer server;
        const ProviderConfig config = provider(ProviderKind::anthropicAPI, server.baseURL());
        // The spaces around the key are deliberate: they show that a key pasted with stray blanks
        // still reaches the server in usable form.
        saveKey(config, " sk-ant ");
        // The answer is split over text blocks with two distractors between them: a thinking block
        // and a text block whose text is a number. Joining "{\"a\":" and "1}" while both
        // distractors add nothing gives {"a":1}. The stop reason max_tokens is not treated as a
        // failure when the joined text still parses.
        server.enqueue(FakeHttpServer::Reply::json(QJsonObject{
            {"content", QJsonArray{QJsonObject{{"type", "text"}, {"text", "{\"a\":"}},
                                   QJsonObject{{"type", "thinking"}, {"thinking", "hmm"}},
                                   QJsonObject{{"type", "text"}, {"text", 5}},
                                   QJsonObject{{"type", "text"}, {"text", "1}"}}}},
            {"stop_reason", "max_tokens"},
            {"usage", QJsonObject{{"input_tokens", 100}, {"cache_creation_input_tokens", 50},
                                  {"cache_read_input_tokens", 1000}, {"output_tokens", 10}}}}));
        AIRequest r = request(AITask::explain);
        // An empty object is enough to turn on JSON reading; without a schema, response.json would
        // stay unset.
        r.schema = "{}";
        const AnthropicAPIProvider backend(config);
        const AIResponse response = awaitTask(backend.complete(r, model("claude-x", 3, 15)));

        const FakeHttpServer::Request& sent = server.requests().at(0);
        QCOMPARE(sent.path, QStringLiteral("/v1/messages"));
        QCOMPARE(sent.header("x-api-key"), QByteArray("sk-ant")); // header values lose outer spaces on the wire
        QCOMPARE(sent.header("anthropic-version"), QByteArray("2026-10-21"));
        // Ties the wire to the static body() helper, so what anthropicBody and anthropicTokenLimit
        // check there also holds for requests really sent.
        QCOMPARE(sent.json(), AnthropicAPIProvider::body(r, model("claude-x", 3, 15)));
        QCOMPARE(response.text, QStringLiteral("{\"a\":1}"));
        QCOMPARE(response.json, std::optional<QJsonValue>(QJsonObject{{"a", 1}}));
        // Fresh input and cache writes are added together, 100 + 50; the 1000 tokens read from the
        // cache are reported apart from them.
        QCOMPARE(response.inputTokens, 150);
        QCOMPARE(response.cachedTokens, 1000);
        QCOMPARE(response.outputTokens, 10);
        // Per million tokens: 150 input at 3 is 450, 1000 cached at a tenth of the input price is
        // 300, and 10 output at 15 is 150. The sum of 900 gives 0.0009 dollars. A tolerance is
        // used because the sum is floating point.
        QVERIFY(qAbs(response.costUSD - 0.0009) < 1e-12);
        QVERIFY(!response.subscription && !response.cacheHit && !response.planUsage);
        QVERIFY(response.milliseconds >= 0);
    }

    void anthropicFailures()
    {
        ScopedMemoryKeyStore keys;
        FakeHttpServer server;
        ProviderConfig config = provider(ProviderKind::anthropicAPI, server.baseURL());
        // This one back-end serves the checks before and after the key is saved, which shows that
        // the key is looked up per call and not read once at construction.
        const AnthropicAPIProvider keyless(config);
        AIError error = expectAIError([&] { awaitTask(keyless.complete(request(AITask::explain), model("m"))); });
        QCOMPARE(error.errorDescription(), QStringLiteral("Test provider isn't logged in."));
        QCOMPARE(awaitTask(keyless.status()), (ProviderStatus{false, "Paste an API key", true}));
        // Neither the failed completion nor the status check may contact the server while no key
        // is stored.
        QVERIFY(server.requests().isEmpty());

        saveKey(config, "sk");
        QCOMPARE(awaitTask(keyless.status()), (ProviderStatus{true, "Key saved in keyring", true}));
        // The reply has readable text, yet the refusal in stop_reason must win: "No." is not
        // handed back as an answer.
        server.enqueue(FakeHttpServer::Reply::json({{"stop_reason", "refusal"},
                                                    {"content", QJsonArray{QJsonObject{{"type", "text"}, {"text", "No."}}}}}));
        error = expectAIError([&] { awaitTask(keyless.complete(request(AITask::explain), model("m"))); });
        QCOMPARE(error.errorDescription(),
                 QStringLiteral("The AI's answer couldn't be read: The model declined this request."));

        // 529 is outside the standard HTTP codes. It must be passed on unchanged in status() so
        // that callers can tell it from other failures.
        server.enqueue(FakeHttpServer::Reply::raw(529, R"({"type":"error","error":{"type":"overloaded_error"}})"));
        error = expectAIError([&] { awaitTask(keyless.complete(request(AITask::explain), model("m"))); });
        QCOMPARE(error.kind(), AIError::Kind::http);
        QCOMPARE(error.status(), 529);

        // The key never goes over plain http to a remote host.
        config.baseURL = "http://api.example.invalid";
        // The id is unchanged, so the saved key is still found and the failure cannot be a missing
        // login. The .invalid domain is reserved and does not resolve, so no real host could be
        // reached even if a request went out.
        const AnthropicAPIProvider plain(config);
        error = expectAIError([&] { awaitTask(plain.complete(request(AITask::explain), model("m"))); });
        QCOMPARE(error.kind(), AIError::Kind::process);
        QVERIFY(error.errorDescription().contains("https"));
    }

    // Each back-end, pointed at a server that sends the request on to another
    // address: the key reaches only the configured server (which was given it)
    // and the other one hears nothing.
    void redirectNeverCarriesTheKeyOn_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("Anthropic") << int(ProviderKind::anthropicAPI);
        QTest::newRow("OpenAI-compatible") << int(ProviderKind::openAICompatible);
        QTest::newRow("Gemini") << int(ProviderKind::geminiAPI);
    }
    void redirectNeverCarriesTheKeyOn()
    {
        QFETCH(int, kind);
        ScopedMemoryKeyStore keys;
        FakeHttpServer configured;
        FakeHttpServer elsewhere(QHostAddress(QStringLiteral("127.0.0.2")));
        QVERIFY(elsewhere.isListening());
        elsewhere.setDefaultReply(FakeHttpServer::Reply::json({}));
        // 308 tells a client to repeat the same method and body at the new address, so a client
        // that followed it would send the whole POST again, headers included.
        configured.setDefaultReply(FakeHttpServer::Reply::redirect(308, elsewhere.baseURL("/stolen")));
        // Both static endpoints are redirected whatever the row's kind, because the Gemini
        // back-end takes its address from there and not from the config. The back-end under test
        // is built through makeProvider, so one body serves all three rows.
        AnthropicAPIProvider::setPublicEndpoint(configured.baseURL());
        GeminiAPIProvider::setPublicEndpoint(configured.baseURL());
        const ProviderConfig config = provider(ProviderKind(kind), configured.baseURL("/v1"));
        saveKey(config, "sk-secret");
        const std::unique_ptr<AIProvider> backend = makeProvider(config);
        const AIError error = expectAIError([&] { awaitTask(backend->complete(request(AITask::explain), model("m"))); });
        // Reset before the first comparison: a failing QCOMPARE returns from the function, and the
        // endpoint would otherwise still point at a dead server in later tests. An empty string
        // brings back the built-in address.
        AnthropicAPIProvider::setPublicEndpoint({});
        GeminiAPIProvider::setPublicEndpoint({});
        QCOMPARE(error.kind(), AIError::Kind::http);
        QCOMPARE(error.status(), 308);
        // The error has to name the redirect target, so that a user can see where the server
        // wanted to send the request.
        QVERIFY2(error.errorDescription().contains(elsewhere.baseURL("/stolen")), qPrintable(error.errorDescription()));
        // Exactly one request also rules out a retry against the configured server.
        QCOMPARE(configured.requests().size(), 1);
        // Keeps the event loop running for a moment so that a late second request could still
        // arrive. Without the wait, the empty list would prove little.
        QTest::qWait(50);
        QVERIFY(elsewhere.requests().isEmpty());
    }

    // A reply without the member that carries the answer: a request for JSON
    // fails naming that member; a plain request gets an empty answer.
    void missingAnswerMemberIsNamed_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("named");
        // The raw string R"("content")" includes the double quotes, so the message must contain
        // the member name in quotes and not merely the word.
        QTest::newRow("Anthropic") << int(ProviderKind::anthropicAPI) << QByteArray(R"({"usage":{}})")
                                   << R"("content")";
        QTest::newRow("OpenAI, no choices") << int(ProviderKind::openAICompatible) << QByteArray(R"({"id":"x"})")
                                            << R"("choices")";
        // Here the outer members exist and an inner one is absent; the message must name the level
        // that is really missing, "content" rather than "choices".
        QTest::newRow("OpenAI, no content") << int(ProviderKind::openAICompatible)
                                            << QByteArray(R"({"choices":[{"message":{"role":"assistant"}}]})")
                                            << R"("content")";
        QTest::newRow("Gemini, no candidates") << int(ProviderKind::geminiAPI) << QByteArray(R"({})")
                                               << R"("candidates")";
        QTest::newRow("Gemini, no parts") << int(ProviderKind::geminiAPI)
                                          << QByteArray(R"({"candidates":[{"finishReason":"STOP"}]})")
                                          << R"("parts")";
    }
    void missingAnswerMemberIsNamed()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, reply);
        QFETCH(QString, named);
        const QJsonObject object = QJsonDocument::fromJson(reply).object();
        AIRequest asking = request(AITask::mapConcepts);
        // Captures asking by reference, so the same lambda reads first as plain text and then as
        // JSON once the schema is set. readReply is static and takes a parsed object, so no server
        // or key is needed.
        const auto read = [&] {
            switch (ProviderKind(kind)) {
            case ProviderKind::anthropicAPI: return AnthropicAPIProvider::readReply(object, asking, model("m"));
            case ProviderKind::openAICompatible: return OpenAICompatibleProvider::readReply(object, asking, model("m"));
            default: return GeminiAPIProvider::readReply(object, asking, model("m"));
            }
        };
        QCOMPARE(read().text, QString());
        asking.schema = QStringLiteral(R"({"type":"object"})");
        const AIError error = expectAIError([&] { read(); });
        QCOMPARE(error.kind(), AIError::Kind::badOutput);
        QVERIFY2(error.errorDescription().startsWith("The AI's answer couldn't be read: the reply has no "),
                 qPrintable(error.errorDescription()));
        QVERIFY2(error.errorDescription().contains(named), qPrintable(error.errorDescription()));
    }

    void anthropicEmptyBaseUsesPublicEndpoint()
    {
        ScopedMemoryKeyStore keys;
        FakeHttpServer server;
        // Stands in for the real address, which an empty baseURL falls back to; the request
        // arriving at this server proves the fallback.
        AnthropicAPIProvider::setPublicEndpoint(server.baseURL());
        const ProviderConfig config = provider(ProviderKind::anthropicAPI);
        saveKey(config, "sk");
        // An empty object has neither content nor usage. For a plain request that yields empty
        // text and zero token counts instead of an error.
        server.enqueue(FakeHttpServer::Reply::json({}));
        const AnthropicAPIProvider backend(config);
        const AIResponse response = awaitTask(backend.complete(request(AITask::explain), model("m")));
        AnthropicAPIProvider::setPublicEndpoint({});
        QCOMPARE(server.requests().at(0).path, QStringLiteral("/v1/messages"));
        QCOMPARE(response.text, QString());
        QCOMPARE(response.inputTokens, 0);
        // Checked after the reset, so it confirms both the built-in address and that the override
        // is gone.
        QCOMPARE(AnthropicAPIProvider::publicEndpoint(), QStringLiteral("https://api.anthropic.com"));
    }

    // --- OpenAI-compatible -----------------------------------------------

    void openAILocalStatus()
    {
        ScopedMemoryKeyStore keys;
        FakeHttpServer server;
        // The body is not JSON on purpose: a 200 status is enough, and the list of models is not
        // read.
        server.enqueue(FakeHttpServer::Reply::raw(200, "anything"));
        const OpenAICompatibleProvider local(provider(ProviderKind::openAICompatible, server.baseURL("/v1")));
        QCOMPARE(awaitTask(local.status()), (ProviderStatus{true, "Local server is running", true}));
        QCOMPARE(server.requests().at(0).method, QByteArray("GET"));
        QCOMPARE(server.requests().at(0).path, QStringLiteral("/v1/models"));

        // A server that answers is running, whatever it answers.
        server.enqueue(FakeHttpServer::Reply::raw(404, "no"));
        // The server is reported as not ready, but with its status code, which keeps this case
        // apart from the "isn't running" text for a refused connection.
        QCOMPARE(awaitTask(local.status()),
                 (ProviderStatus{false, "The server at " + server.baseURL("/v1") + " answered 404", true}));

        const QString closed = closedPortURL();
        const OpenAICompatibleProvider gone(provider(ProviderKind::openAICompatible, closed));
        QCOMPARE(awaitTask(gone.status()), (ProviderStatus{false, "Local server isn't running at " + closed, true}));
        // Without a server a keyless completion still goes out and fails with the connection error.
        QVERIFY_THROWS_EXCEPTION(SystemError, awaitTask(gone.complete(request(AITask::explain), model("m"))));
    }

    // A local server that wants a key: the check sends the saved one, and a
    // refusal says what was refused instead of "not running".
    void openAILocalStatusWithKey()
    {
        ScopedMemoryKeyStore keys;
        FakeHttpServer server;
        const ProviderConfig config = provider(ProviderKind::openAICompatible, server.baseURL("/v1"));
        const OpenAICompatibleProvider local(config);
        const QString base = server.baseURL("/v1");

        // Without a saved key a 401 reads as "needs an API key". The same code after a key was
        // sent reads as "refused the saved key", so the message depends on whether there was a key
        // to refuse.
        server.enqueue(FakeHttpServer::Reply::raw(401, R"({"error":"missing key"})"));
        QCOMPARE(awaitTask(local.status()), (ProviderStatus{false, "The server at " + base + " needs an API key", true}));
        // header() gives an empty value for an absent header, so this shows that nothing was sent
        // as Authorization.
        QCOMPARE(server.requests().at(0).header("Authorization"), QByteArray());

        saveKey(config, "sk-right");
        server.enqueue(FakeHttpServer::Reply::raw(200, R"({"data":[]})"));
        QCOMPARE(awaitTask(local.status()), (ProviderStatus{true, "Local server is running", true}));
        QCOMPARE(server.requests().at(1).header("Authorization"), QByteArray("Bearer sk-right"));

        // Both codes are used by servers for a bad key and must lead to the same message.
        for (int refusal : {401, 403}) {
            server.enqueue(FakeHttpServer::Reply::raw(refusal, R"({"error":"bad key"})"));
            QCOMPARE(awaitTask(local.status()),
                     (ProviderStatus{false, "The server at " + base + " refused the saved key", true}));
        }
    }

    void openAIRemoteStatusSendsNothing()
    {
        ScopedMemoryKeyStore keys;
        // The host begins with "localhost" but is a remote name; a test for locality that looked
        // only at the prefix would get it wrong. For a remote service the status tells whether a
        // key is stored and does not depend on an answer.
        const ProviderConfig config = provider(ProviderKind::openAICompatible, "https://localhost.example.com/v1");
        const OpenAICompatibleProvider remote(config);
        QCOMPARE(awaitTask(remote.status()), (ProviderStatus{false, "Paste an API key", true}));
        saveKey(config, "sk");
        QCOMPARE(awaitTask(remote.status()), (ProviderStatus{true, "Key saved in keyring", true}));
        QVERIFY(!remote.isLocal());
    }

    void openAIRoundTrip()
    {
        ScopedMemoryKeyStore keys;
        FakeHttpServer server;
        const ProviderConfig config = provider(ProviderKind::openAICompatible, server.baseURL("/v1"));
        // Local and keyless: no Authorization header, text content.
        server.enqueue(FakeHttpServer::Reply::json(
            {{"choices", QJsonArray{QJsonObject{{"message", QJsonObject{{"content", QJsonValue::Null}}}}}}}));
        AIRequest plain = request(AITask::explain);
        // The exact body comparison below has no token limit member, so a cap set on the request
        // is not passed on by this back-end.
        plain.maxOutputTokens = 500;
        const OpenAICompatibleProvider backend(config);
        AIResponse response = awaitTask(backend.complete(plain, model("llama")));
        const FakeHttpServer::Request& first = server.requests().at(0);
        QCOMPARE(first.path, QStringLiteral("/v1/chat/completions"));
        QVERIFY(!first.hasHeader("Authorization"));
        // With no image the user content is a plain string. Once an image is attached, as in the
        // second request, it becomes an array of parts.
        QCOMPARE(first.json(),
                 (QJsonObject{{"model", "llama"},
                              {"messages", QJsonArray{QJsonObject{{"role", "system"}, {"content", "System"}},
                                                      QJsonObject{{"role", "user"}, {"content", "Prompt"}}}}}));
        QCOMPARE(response.text, QString());

        // With a key, an image and a schema.
        saveKey(config, "sk-local");
        server.enqueue(FakeHttpServer::Reply::json(
            {{"choices", QJsonArray{QJsonObject{{"message", QJsonObject{{"content", "[1]"}}}}}},
             {"usage", QJsonObject{{"prompt_tokens", 1000}, {"completion_tokens", 200}}}}));
        AIRequest rich = request(AITask::explain);
        // The missing file is skipped, so two parts remain: the text first, then the one image as
        // a data URL.
        rich.images = {QUrl::fromLocalFile(m_png), QUrl::fromLocalFile("/missing.png")};
        rich.schema = R"({"type":"array"})";
        response = awaitTask(backend.complete(rich, model("gpt", 0.15, 0.6)));
        const FakeHttpServer::Request& second = server.requests().at(1);
        QCOMPARE(second.header("Authorization"), QByteArray("Bearer sk-local"));
        const QJsonObject body = second.json();
        const QJsonArray parts = body["messages"].toArray()[1].toObject()["content"].toArray();
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts[0].toObject(), (QJsonObject{{"type", "text"}, {"text", "Prompt"}}));
        QCOMPARE(parts[1].toObject()["image_url"].toObject()["url"].toString(),
                 "data:image/png;base64," + QString::fromLatin1(QByteArray("\x89PNG-bytes").toBase64()));
        QCOMPARE(body["response_format"].toObject(),
                 (QJsonObject{{"type", "json_schema"},
                              {"json_schema", QJsonObject{{"name", "answer"}, {"schema", QJsonObject{{"type", "array"}}}}}}));
        QCOMPARE(response.json, std::optional<QJsonValue>(QJsonArray{1}));
        // 1000 input tokens at 0.15 and 200 output tokens at 0.6 per million are 150 + 120 = 270
        // millionths of a dollar.
        QVERIFY(qAbs(response.costUSD - 0.00027) < 1e-12);
        QCOMPARE(response.cachedTokens, 0);
    }

    // A plain-text answer that someone reads as it comes is streamed: each
    // piece reaches onText as soon as it has arrived; the whole text and the
    // usage of the last event make the answer. A server that answers whole
    // is read as usual, and a JSON answer is never streamed.
    void openAIStreamsPlainText()
    {
        ScopedMemoryKeyStore keys;
        FakeHttpServer server;
        const OpenAICompatibleProvider backend(provider(ProviderKind::openAICompatible, server.baseURL("/v1")));
        // Builds one server-sent event; the blank line at its end is what marks the event as
        // complete.
        const auto event = [](const QJsonObject& object) {
            return "data: " + QJsonDocument(object).toJson(QJsonDocument::Compact) + "\n\n";
        };
        const auto delta = [&](const QString& piece) {
            return event({{"choices", QJsonArray{QJsonObject{{"delta", QJsonObject{{"content", piece}}}}}}});
        };
        // The reply comes in two parts, and the second is held back until finishStreams(). The
        // first opens with a comment line, which a reader must skip. The last data event has no
        // choices but carries the usage, and "[DONE]" is not JSON and must not be parsed as an
        // answer.
        server.enqueue(FakeHttpServer::Reply::eventStream(
            ": keep-alive\n\n" + delta("Row ") + delta("operations"),
            delta(" keep it.")
                + event({{"choices", QJsonArray{}}, {"usage", QJsonObject{{"prompt_tokens", 40}, {"completion_tokens", 6}}}})
                + "data: [DONE]\n\n"));
        QStringList seen;
        AIRequest asked = request(AITask::tutorChat);
        // The callback receives the whole text so far, not the new piece: "Row " is followed by
        // "Row operations". A display can simply replace what it shows.
        asked.onText = [&seen](const QString& text) { seen << text; };
        // The task is started but not awaited, because the reply cannot end before finishStreams()
        // is called. Waiting here would block the test before it could look at the partial text.
        QCoro::Task<AIResponse> answering = backend.complete(asked, model("llama", 1, 2));
        QTRY_COMPARE(seen, (QStringList{"Row ", "Row operations"}));
        server.finishStreams();
        // A QCoro task can be moved but not copied, hence the move into awaitTask.
        const AIResponse streamed = awaitTask(std::move(answering));
        QCOMPARE(seen.last(), QStringLiteral("Row operations keep it."));
        QCOMPARE(streamed.text, QStringLiteral("Row operations keep it."));
        QCOMPARE(streamed.inputTokens, 40);
        QCOMPARE(streamed.outputTokens, 6);
        // 40 input tokens at 1 and 6 output tokens at 2 per million come to 52 millionths of a
        // dollar, so the usage of the final event did reach the cost.
        QVERIFY(qAbs(streamed.costUSD - (40 * 1 + 6 * 2) / 1e6) < 1e-12);
        const QJsonObject body = server.requests().at(0).json();
        QCOMPARE(body["stream"], QJsonValue(true));
        // Asks the server for the closing usage event; without it the stream would carry no token
        // counts.
        QCOMPARE(body["stream_options"].toObject(), (QJsonObject{{"include_usage", true}}));
        QCOMPARE(server.requests().at(0).header("Accept"), QByteArray("text/event-stream"));

        // The request still asks for a stream, but the server replies with one ordinary JSON
        // object, and that must be read as a normal answer.
        server.enqueue(FakeHttpServer::Reply::json(
            {{"choices", QJsonArray{QJsonObject{{"message", QJsonObject{{"content", "Whole."}}}}}}}));
        QCOMPARE(awaitTask(backend.complete(asked, model("llama"))).text, QStringLiteral("Whole."));

        server.enqueue(FakeHttpServer::Reply::json(
            {{"choices", QJsonArray{QJsonObject{{"message", QJsonObject{{"content", "[1]"}}}}}}}));
        AIRequest json = asked;
        json.schema = R"({"type":"array"})";
        // The earlier calls left text in the list, so it is emptied before checking that a JSON
        // request does not call onText.
        seen.clear();
        QCOMPARE(awaitTask(backend.complete(json, model("llama"))).json, std::optional<QJsonValue>(QJsonArray{1}));
        QVERIFY(!server.requests().last().json().contains("stream"));
        QVERIFY(seen.isEmpty());

        // An error status is read whole and says what the server said.
        server.enqueue(FakeHttpServer::Reply::raw(429, R"({"error":"slow down"})"));
        const AIError error = expectAIError([&] { awaitTask(backend.complete(asked, model("llama"))); });
        QCOMPARE(error.kind(), AIError::Kind::http);
        QCOMPARE(error.status(), 429);
    }

    void openAIRemoteRules()
    {
        ScopedMemoryKeyStore keys;
        ProviderConfig config = provider(ProviderKind::openAICompatible, "https://api.example.invalid/v1");
        // A remote address without a key is refused as not logged in, whereas a local one is
        // allowed to go out without a key in openAIRoundTrip.
        const OpenAICompatibleProvider keyless(config);
        const AIError error = expectAIError([&] { awaitTask(keyless.complete(request(AITask::explain), model("m"))); });
        QCOMPARE(error.kind(), AIError::Kind::notLoggedIn);

        config.baseURL = "http://api.example.invalid/v1";
        // With a key saved, the failure below can only concern the plain http address, the same
        // rule that anthropicFailures checks.
        saveKey(config, "sk");
        const OpenAICompatibleProvider plain(config);
        const AIError refused = expectAIError([&] { awaitTask(plain.complete(request(AITask::explain), model("m"))); });
        QCOMPARE(refused.kind(), AIError::Kind::process);
    }

    // --- Gemini API -------------------------------------------------------

    void geminiRoundTrip()
    {
        ScopedMemoryKeyStore keys;
        FakeHttpServer server;
        GeminiAPIProvider::setPublicEndpoint(server.baseURL());
        // The configured address is one that cannot resolve, yet the round trip succeeds: this
        // back-end ignores baseURL and uses the public endpoint.
        const ProviderConfig config = provider(ProviderKind::geminiAPI, "https://configured.example.invalid");
        saveKey(config, "g-key");
        // Of the two candidates the first alone is read, and within it the part without text is
        // skipped, which gives "one two".
        server.enqueue(FakeHttpServer::Reply::json(
            {{"candidates",
              QJsonArray{QJsonObject{{"content", QJsonObject{{"parts", QJsonArray{QJsonObject{{"text", "one "}},
                                                                                  QJsonObject{{"inline", 1}},
                                                                                  QJsonObject{{"text", "two"}}}}}}},
                         QJsonObject{{"content", QJsonObject{{"parts", QJsonArray{QJsonObject{{"text", "ignored"}}}}}}}}},
             {"usageMetadata", QJsonObject{{"promptTokenCount", 2000}, {"candidatesTokenCount", 100},
                                           {"cachedContentTokenCount", 1500}}}}));
        AIRequest r = request(AITask::regrade);
        r.images = {QUrl::fromLocalFile(m_gif), QUrl::fromLocalFile("/missing.gif")};
        r.maxOutputTokens = 10;
        const GeminiAPIProvider backend(config);
        const AIResponse response = awaitTask(backend.complete(r, model("gemini-2.5-flash", 0.3, 2.5)));
        GeminiAPIProvider::setPublicEndpoint({});

        const FakeHttpServer::Request& sent = server.requests().at(0);
        // The model name goes into the path and not into the body, which is why body() in
        // geminiSchemaAndKey takes no model.
        QCOMPARE(sent.path, QStringLiteral("/v1beta/models/gemini-2.5-flash:generateContent"));
        QCOMPARE(sent.header("x-goog-api-key"), QByteArray("g-key"));
        const QJsonObject body = sent.json();
        // keys() is sorted, so the order here is alphabetical. Exactly two members means that the
        // cap of 10 is not sent, and that generationConfig is absent without a schema.
        QCOMPARE(body.keys(), (QStringList{"contents", "system_instruction"}));
        QCOMPARE(body["system_instruction"].toObject(),
                 (QJsonObject{{"parts", QJsonArray{QJsonObject{{"text", "System"}}}}}));
        const QJsonArray parts = body["contents"].toArray()[0].toObject()["parts"].toArray();
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts[0].toObject(), (QJsonObject{{"text", "Prompt"}}));
        QCOMPARE(parts[1].toObject()["inline_data"].toObject()["mime_type"].toString(), QStringLiteral("image/gif"));
        QCOMPARE(response.text, QStringLiteral("one two"));
        QVERIFY(!response.json);
        // Here the prompt count is kept whole, and the 1500 cached tokens are part of the 2000;
        // the Anthropic counts are separate instead.
        QCOMPARE(response.inputTokens, 2000);
        QCOMPARE(response.cachedTokens, 1500);
        // The full 2000 tokens at 0.3 are 600 and 100 output tokens at 2.5 are 250, together 850
        // millionths of a dollar. The cached share gets no discount in this figure.
        QVERIFY(qAbs(response.costUSD - 0.00085) < 1e-12);
    }

    void geminiSchemaAndKey()
    {
        ScopedMemoryKeyStore keys;
        AIRequest r = request(AITask::explain);
        r.schema = R"({"type":"object"})";
        // A schema brings in two settings together: the JSON MIME type and the parsed schema
        // itself.
        QCOMPARE(GeminiAPIProvider::body(r)["generationConfig"].toObject(),
                 (QJsonObject{{"responseMimeType", "application/json"}, {"responseJsonSchema", QJsonObject{{"type", "object"}}}}));
        const GeminiAPIProvider keyless(provider(ProviderKind::geminiAPI));
        QCOMPARE(awaitTask(keyless.status()).detail, QStringLiteral("Paste an API key"));
        const AIError error = expectAIError([&] { awaitTask(keyless.complete(r, model("m"))); });
        QCOMPARE(error.kind(), AIError::Kind::notLoggedIn);
        QCOMPARE(GeminiAPIProvider::publicEndpoint(), QStringLiteral("https://generativelanguage.googleapis.com"));
    }
};

// Gives the tests a QCoreApplication, whose event loop the network code needs, without requiring a
// display. The .moc include after it must stay, since a Q_OBJECT class defined in a .cpp file gets
// its meta-object code that way.
QTEST_GUILESS_MAIN(TestHttpProviders)
#include "test_http_providers.moc"
