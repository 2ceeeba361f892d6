// The router with its real back-end factory: an OpenAI-compatible server of
// ours on the loopback interface answers, bills and refuses.
#include "fake_http_server.h"
#include "memory_key_store.h"
#include "router_fixture.h"

#include <QJsonArray>
#include <QTest>

namespace {
// The text sits under the first choice's message and the two token counts under "usage", the chat
// completions layout that the back-end has to take apart.
QJsonObject chatReply(const QString& content, qint64 promptTokens, qint64 completionTokens)
{
    return QJsonObject{
        {"choices", QJsonArray{QJsonObject{{"message", QJsonObject{{"role", "assistant"}, {"content", content}}}}}},
        {"usage", QJsonObject{{"prompt_tokens", promptTokens}, {"completion_tokens", completionTokens}}},
    };
}
} // namespace

class TestRouterLoopback : public QObject {
    Q_OBJECT

private slots:
    void realBackEndOverLoopback()
    {
        ScopedMemoryKeyStore keys;
        FakeHttpServer server;
        RouterFixture f;
        f.router->setProviderFactory({}); // the program's own back-ends
        // The last two numbers of the model are its prices per million input and output tokens,
        // and the spend checked below rests on them.
        f.router->setProviders({testProvider("lab", ProviderKind::openAICompatible,
                                             {testModel("tutor-9", 9, 2.0, 10.0)}, server.baseURL("/v1"))});
        f.router->setStatuses({{"lab", ProviderStatus{true, {}, true}}});

        AIRequest request;
        request.task = AITask::mapConcepts;
        request.system = "Map the course.";
        request.prompt = "Chapter 1: limits.";
        request.schema = "{\"type\":\"object\"}";

        // Billed, but no JSON: the row keeps what the reply cost.
        server.enqueue(FakeHttpServer::Reply::json(chatReply("I can't do that.", 100000, 20000)));
        try {
            awaitTask(f.router->run(request));
            QFAIL("no error");
        } catch (const AIError& error) {
            // The back-end read the reply without trouble; the run fails because the request has a
            // schema and the text holds no JSON.
            QCOMPARE(error.kind(), AIError::Kind::badOutput);
        }
        QList<AIUsage*> rows = f.usageRows();
        QCOMPARE(rows.size(), 1);
        QVERIFY(!rows[0]->success());
        QCOMPARE(rows[0]->inputTokens(), qint64(100000));
        QCOMPARE(rows[0]->outputTokens(), qint64(20000));
        // 100000 input tokens at 2.0 per million make 0.2, and 20000 output tokens at 10.0 make
        // another 0.2.
        QCOMPARE(f.router->monthSpendUSD(), 0.4);
        QCOMPARE(f.store->count<CachedResponse>(), 0);

        // A proper answer is cached; the same request then costs no request.
        server.enqueue(FakeHttpServer::Reply::json(chatReply("{\"topics\":[\"Limits\"]}", 50, 10)));
        // The refused answer was not cached, so the same request goes to the server a second time.
        const auto [json, response] = awaitTask(f.router->runJSON(request));
        QCOMPARE(json.toObject()["topics"].toArray().first().toString(), QString("Limits"));
        QCOMPARE(response.providerID, QString("lab"));
        QCOMPARE(server.requests().size(), 2);
        QCOMPARE(server.requests().last().path, QString("/v1/chat/completions"));

        const AIResponse hit = awaitTask(f.router->run(request));
        QVERIFY(hit.cacheHit);
        QCOMPARE(server.requests().size(), 2);
        // The three rows are the refused reply, the good one and the cache hit, which is logged
        // although the server saw nothing.
        QCOMPARE(f.usageRows().size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestRouterLoopback)
#include "test_router_loopback.moc"
