// Running requests through the router: the answer cache, fallback over up to
// three models, the usage rows, the decision line and the errors.
#include "model/clock.h"
#include "model/private_files.h"
#include "router_fixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {
// Calls with the same task and prompt build equal requests, so they share a cache key. The tests
// rely on this when they ask twice or insert a cache entry by hand.
AIRequest request(AITask task, const QString& prompt = QStringLiteral("What is entropy?"))
{
    AIRequest r;
    r.task = task;
    r.system = QStringLiteral("You are a tutor.");
    r.prompt = prompt;
    return r;
}

// The schema makes the router insist on JSON: a reply without any counts as a failed attempt.
AIRequest schemaRequest(AITask task)
{
    AIRequest r = request(task);
    r.schema = QStringLiteral("{\"type\":\"object\"}");
    return r;
}

// Providers "p1" … "pN" of the API kind, one paid model each, better first.
QList<ProviderConfig> apiProviders(int count)
{
    QList<ProviderConfig> list;
    // Quality falls by 0.1 per provider, from 9.9 for p1 and 9.8 for p2 to 9.5 for p5. The steps
    // give a strict order while each model stays above the floor of 8 that mapConcepts asks for.
    for (int i = 1; i <= count; ++i)
        list << testProvider(QStringLiteral("p%1").arg(i), ProviderKind::anthropicAPI,
                             {testModel(QStringLiteral("m%1").arg(i), 10 - i * 0.1, 1, 1, true, 1)});
    return list;
}

// The error is captured by value, because the script runs long after the argument of this function
// is gone. The explicit return type is needed, as a lambda that only throws would otherwise return
// void.
std::function<AIResponse(const AIRequest&, const ModelConfig&)> throws(AIError error)
{
    return [error](const AIRequest&, const ModelConfig&) -> AIResponse { throw error; };
}

// Each call hands out a fresh copy of the reply, so what the router fills in on one run does not
// leak into the next.
std::function<AIResponse(const AIRequest&, const ModelConfig&)> answers(AIResponse response)
{
    return [response](const AIRequest&, const ModelConfig&) { return response; };
}

// Returns the error of a run that is expected to fail. Only AIError is caught; a SystemError
// passes through to the test.
AIError runError(AIRouter& router, const AIRequest& r)
{
    try {
        awaitTask(router.run(r));
    } catch (const AIError& error) {
        return error;
    }
    return AIError::process(QStringLiteral("the run did not fail"));
}
} // namespace

// Each test builds its own RouterFixture, scripts the back-ends by provider id, runs a request and
// then compares three records: the calls the back-ends saw, the usage rows in the store and the
// router's own state. No state passes from one test to another.
class TestRouterRun : public QObject {
    Q_OBJECT

    // A router with ready providers p1…pN (statuses known, so no refresh).
    static void useProviders(RouterFixture& f, int count)
    {
        // Calling this again on the same fixture replaces the providers but keeps the scripts, so
        // p1 goes on answering as it was told before.
        f.router->setProviders(apiProviders(count));
        QHash<QString, ProviderStatus> ready;
        for (const ProviderConfig& p : f.router->providers())
            ready.insert(p.id, ProviderStatus{true, QString(), true});
        f.router->setStatuses(ready);
        f.settings()->setQualityBias(1); // p1 first, then p2 …
    }

private slots:
    void cacheKeyCoversTaskSystemPromptAndSchema()
    {
        const AIRequest base = schemaRequest(AITask::explain);
        // The key is a SHA-256 hash over task, system text and prompt, joined by the character
        // U+0001, with the schema appended straight after the prompt. Changing this layout makes
        // every answer already stored unreachable.
        QCOMPARE(AIRouter::cacheKey(base),
                 sha256Hex(QStringLiteral("explain\u0001You are a tutor.\u0001What is entropy?{\"type\":\"object\"}")));
        AIRequest other = base;
        // Images, the output limit and a pinned model do not enter the key, so requests that
        // differ only in these share one cached answer.
        other.images = {QUrl::fromLocalFile("/tmp/a.png")};
        other.maxOutputTokens = 99;
        other.pinnedModel = "claude-sub/opus";
        QCOMPARE(AIRouter::cacheKey(other), AIRouter::cacheKey(base));
        other.task = AITask::compare;
        QVERIFY(AIRouter::cacheKey(other) != AIRouter::cacheKey(base));
        // The separator keeps the border between system text and prompt. "A" with "B" and "AB"
        // with an empty prompt would both read "AB" without it, and one request would get the
        // other's answer.
        AIRequest moved = request(AITask::explain, "B");
        moved.system = "A";
        AIRequest joined = request(AITask::explain, "");
        joined.system = "AB";
        QVERIFY(AIRouter::cacheKey(moved) != AIRouter::cacheKey(joined));
    }

    // What calls noted and no timer wrote yet is written when the router goes.
    void routerThatGoesWritesWhatItNoted()
    {
        RouterFixture f;
        useProviders(f, 1);
        AIResponse reply;
        reply.text = "An answer.";
        reply.planUsage = PlanUsage{};
        reply.planUsage->windows = {PlanUsage::Window{"five_hour", 0.5, std::nullopt}};
        f.backends->scripts["p1"].answer = answers(reply);
        // With a delay of an hour the timer cannot fire during the test, so whatever is found
        // later was written by the destructor.
        f.router->setDefaultsWriteDelay(3600 * 1000);
        awaitTask(f.router->run(request(AITask::explain)));
        // Nothing is stored yet, which shows that the write below comes from the router's end and
        // not from the call.
        QVERIFY(!f.userDefaults()->contains(AIRouter::kLastProviderKey));
        // The old router has to go before the new one is made: its destructor does the write, and
        // a router reads the stored values when it is built.
        f.router.reset();
        const auto restarted = f.makeRouter();
        QCOMPARE(restarted->lastProviderID(), QString("p1"));
        QCOMPARE(restarted->planUsage().value("p1"), *reply.planUsage);
    }

    void answersAndCachesThenHitsTheCache()
    {
        RouterFixture f;
        useProviders(f, 1);
        PlanUsage plan;
        plan.windows = {PlanUsage::Window{"five_hour", 0.25, std::nullopt}};
        AIResponse reply;
        reply.text = "Entropy measures disorder.";
        reply.inputTokens = 40;
        reply.outputTokens = 8;
        reply.costUSD = 0.02;
        reply.subscription = true;
        reply.milliseconds = 1234;
        // The router must replace these two names with those of the provider and model it actually
        // asked; the checks for p1 and m1 after the run depend on that.
        reply.providerID = "made-up";
        reply.model = "made-up";
        reply.planUsage = plan;
        f.backends->scripts["p1"].answer = answers(reply);
        // A long delay first, so that the check right after the call cannot race with the timer.
        f.router->setDefaultsWriteDelay(3600 * 1000);

        const AIResponse first = awaitTask(f.router->run(request(AITask::explain)));
        QCOMPARE(first.providerID, QString("p1"));
        QCOMPARE(first.model, QString("m1"));
        // The decision line uses display names for the task and the model, hence "Explain" and
        // "M1", but the plain id for the provider.
        QCOMPARE(f.router->lastDecision(), QString("Explain → M1 via p1"));
        QCOMPARE(f.router->lastProviderID(), QString("p1"));
        QCOMPARE(f.router->planUsage().value("p1"), plan);
        QCOMPARE(f.router->busyTasks(), qint64(0));
        // The last provider and plan usage persist for the next start,
        // written after the call rather than in it (a disk flush per call).
        QVERIFY(!f.userDefaults()->contains(AIRouter::kLastProviderKey));
        // No further call is made before the wait, so the shorter delay has to reach the write
        // that is already pending.
        f.router->setDefaultsWriteDelay(1);
        QTRY_VERIFY(f.userDefaults()->contains(AIRouter::kLastProviderKey));
        // A second router on the same user defaults plays the next start of the program, while the
        // first one is still alive.
        const auto restarted = f.makeRouter();
        QCOMPARE(restarted->lastProviderID(), QString("p1"));
        QCOMPARE(restarted->planUsage().value("p1"), plan);

        // A subscription reply is logged at no cost.
        QList<AIUsage*> rows = f.usageRows();
        QCOMPARE(rows.size(), 1);
        // The reply claimed 0.02, but a plan has already paid for it. Logging that sum would count
        // it against the monthly limit.
        QCOMPARE(rows[0]->costUSD(), 0.0);
        QVERIFY(rows[0]->subscription());
        QCOMPARE(rows[0]->milliseconds(), qint64(1234));
        // The response carries the id of its own row, which lets a caller rate exactly this call
        // later.
        QCOMPARE(first.usageID, rows[0]->persistentID());
        QCOMPARE(f.store->count<CachedResponse>(), 1);

        // The same question again: from the cache, no model asked.
        const AIResponse second = awaitTask(f.router->run(request(AITask::explain)));
        QCOMPARE(f.backends->calls.size(), 1);
        QCOMPARE(second.text, reply.text);
        QVERIFY(second.cacheHit);
        // A hit names "cache" as provider and model, so the usage rows do not credit p1 with a
        // call it never got.
        QCOMPARE(second.providerID, QString("cache"));
        QCOMPARE(second.model, QString("cache"));
        // The request has no schema, so the cached text is not searched for JSON.
        QVERIFY(!second.json);
        QCOMPARE(f.router->lastDecision(), QString("Explain: answered from cache, 0 tokens"));
        rows = f.usageRows();
        QCOMPARE(rows.size(), 2);
        // Hits count as successful subscription use, with zero tokens and no cost, which keeps
        // them out of the month's spend.
        QVERIFY(rows[1]->cacheHit() && rows[1]->subscription() && rows[1]->success());
        QCOMPARE(second.usageID, rows[1]->persistentID());
        QCOMPARE(rows[1]->totalTokens(), qint64(0));
        QCOMPARE(rows[1]->costUSD(), 0.0);
    }

    void cacheHitWaitsForStatusesFirst()
    {
        RouterFixture f;
        // The entry is inserted under the key the router computes itself, so the lookup finds it
        // without an earlier run.
        f.store->insert(new CachedResponse(AIRouter::cacheKey(request(AITask::compare)), "stored"));
        QVERIFY(f.router->statuses().isEmpty());
        const AIResponse response = awaitTask(f.router->run(request(AITask::compare)));
        QCOMPARE(response.text, QString("stored"));
        // The fixture starts with the five default providers and no known statuses, so the run
        // asks all five before it returns the stored text.
        QCOMPARE(f.backends->statusAsked.size(), 5);
        QVERIFY(f.backends->calls.isEmpty());
        QCOMPARE(f.router->busyTasks(), qint64(0));
    }

    void taskThatIsNotCacheableAsksEveryTime()
    {
        RouterFixture f;
        useProviders(f, 1);
        // Grading is not cacheable. This planted entry must be ignored when reading, and must be
        // neither replaced nor joined by a new one when the answer arrives.
        f.store->insert(new CachedResponse(AIRouter::cacheKey(request(AITask::gradeAnswer)), "stale"));
        // "ok" is what an unscripted back-end of the fixture answers, so getting it proves that
        // the text did not come from the cache.
        QCOMPARE(awaitTask(f.router->run(request(AITask::gradeAnswer))).text, QString("ok"));
        QCOMPARE(awaitTask(f.router->run(request(AITask::gradeAnswer))).text, QString("ok"));
        QCOMPARE(f.backends->calls.size(), 2);
        QCOMPARE(f.store->count<CachedResponse>(), 1);
    }

    void fallsBackOverThreeModels()
    {
        RouterFixture f;
        useProviders(f, 5);
        for (int i = 1; i <= 5; ++i) {
            // Each provider fails with its own status, 501 for p1 up to 505 for p5, so the status
            // that reaches the caller tells which attempt was the last.
            f.backends->scripts[QStringLiteral("p%1").arg(i)].answer = throws(AIError::http(500 + i, "down"));
            // The short delay keeps the run unfinished when it is first looked at, so the busy
            // count can be seen while a model is working.
            f.backends->scripts[QStringLiteral("p%1").arg(i)].delay = std::chrono::milliseconds(5);
        }
        QSignalSpy busy(f.router.get(), &AIRouter::busyTasksChanged);
        auto running = f.router->run(request(AITask::gradeAnswer));
        // The run begins as soon as it is called and not when it is awaited, so the count is
        // already 1 here.
        QCOMPARE(f.router->busyTasks(), qint64(1));
        try {
            awaitTask(std::move(running));
            QFAIL("no error");
        } catch (const AIError& error) {
            QCOMPARE(error.kind(), AIError::Kind::http);
            // 503 belongs to p3: the run stops after three models although p4 and p5 are ready,
            // and passes on the last error rather than the first.
            QCOMPARE(error.status(), qint64(503));
        }
        QCOMPARE(f.router->busyTasks(), qint64(0));
        // One change up to 1 and one back to 0. Falling back to another model belongs to the same
        // task and does not notify again.
        QCOMPARE(busy.count(), 2);
        QCOMPARE(f.backends->calls.size(), 3);
        const QList<AIUsage*> rows = f.usageRows();
        // Every attempt leaves a row, in the order the models were tried.
        QCOMPARE(rows.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(rows[i]->providerID(), QStringLiteral("p%1").arg(i + 1));
            QCOMPARE(rows[i]->model(), QStringLiteral("m%1").arg(i + 1));
            QVERIFY(!rows[i]->success());
            // No reply came back, so there are no tokens to log, unlike a reply that arrived and
            // was then rejected.
            QCOMPARE(rows[i]->totalTokens(), qint64(0));
        }
        // The line is renewed for each attempt and ends up naming the last model tried, even
        // though that one failed too.
        QCOMPARE(f.router->lastDecision(), QString("Grade answer → M3 via p3"));
        // Errors other than "not installed" and "not logged in" leave statuses alone.
        QVERIFY(f.router->statuses()["p1"].ready);
    }

    void platformErrorOfTheLastModelPassesUnchanged()
    {
        RouterFixture f;
        useProviders(f, 2);
        f.backends->scripts["p1"].answer = throws(AIError::process("crashed"));
        f.backends->scripts["p2"].answer = [](const AIRequest&, const ModelConfig&) -> AIResponse {
            // This is not an AIError, so it checks that the router handles other exception types
            // as well: the attempt is logged, the busy count goes down and the type survives.
            throw SystemError(SystemError::Domain::network, 1, "Connection refused");
        };
        try {
            awaitTask(f.router->run(request(AITask::explain)));
            QFAIL("no error");
        } catch (const SystemError& error) {
            QCOMPARE(error.message(), QString("Connection refused"));
        }
        // Both failures are logged, the AIError of p1 and the SystemError of p2.
        QCOMPARE(f.usageRows().size(), 2);
        QCOMPARE(f.router->busyTasks(), qint64(0));
    }

    void toolProblemsMarkTheProvider_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<ProviderStatus>("status");
        // The expected detail is the text of the error itself. The last flag tells the two cases
        // apart: false when the tool is missing, true when it is there but logged out.
        QTest::newRow("not installed") << int(AIError::Kind::notInstalled)
                                       << ProviderStatus{false, "Claude Code isn't installed on this computer.", false};
        QTest::newRow("not logged in") << int(AIError::Kind::notLoggedIn)
                                       << ProviderStatus{false, "Claude Code isn't logged in.", true};
    }

    void toolProblemsMarkTheProvider()
    {
        QFETCH(int, kind);
        QFETCH(ProviderStatus, status);
        RouterFixture f;
        useProviders(f, 2);
        const AIError error = AIError::Kind(kind) == AIError::Kind::notInstalled ? AIError::notInstalled("Claude Code")
                                                                                 : AIError::notLoggedIn("Claude Code");
        f.backends->scripts["p1"].answer = throws(error);
        // The failure of p1 costs the caller nothing but time, as p2 answers in the same run.
        const AIResponse response = awaitTask(f.router->run(request(AITask::explain)));
        QCOMPARE(response.providerID, QString("p2"));
        QCOMPARE(f.router->statuses()["p1"], status);
        // The next ranking skips the provider until the next refresh.
        QCOMPARE(f.router->rankCandidates(request(AITask::explain), f.settings()).size(), 1);
    }

    void withoutCandidates_data()
    {
        QTest::addColumn<bool>("settingsRow");
        QTest::addColumn<double>("limit");
        QTest::addColumn<double>("spent");
        QTest::addColumn<int>("kind");
        // The comparison is "reached", not "exceeded": with a limit of 0, a spend of 0 is already
        // over budget.
        QTest::newRow("limit 0, nothing spent") << true << 0.0 << 0.0 << int(AIError::Kind::overBudget);
        QTest::newRow("under the limit") << true << 2.0 << 1.0 << int(AIError::Kind::noProvider);
        // Without a settings row the limit falls back to 5, so 5.0 spent is over budget and 4.99
        // in the next row is not.
        QTest::newRow("no settings: limit 5 reached") << false << 0.0 << 5.0 << int(AIError::Kind::overBudget);
        QTest::newRow("no settings: under 5") << false << 0.0 << 4.99 << int(AIError::Kind::noProvider);
    }

    void withoutCandidates()
    {
        QFETCH(bool, settingsRow);
        QFETCH(double, limit);
        QFETCH(double, spent);
        QFETCH(int, kind);
        RouterFixture f;
        f.router->setProviders(apiProviders(1));
        // The only provider is not ready, so the ranking is empty in every row. The spend alone
        // then decides which of the two errors the caller gets.
        f.router->setStatuses({{"p1", ProviderStatus{false, "No key", true}}});
        // The settings are touched only in this case, so the other rows run on the default limit.
        if (settingsRow)
            f.settings()->setMonthlyCostLimitUSD(limit);
        if (spent > 0)
            f.addUsage("p1", "m1", AITask::explain, spent, false, Clock::now());
        const qsizetype rowsBefore = f.usageRows().size();
        QSignalSpy busy(f.router.get(), &AIRouter::busyTasksChanged);
        QCOMPARE(int(runError(*f.router, request(AITask::explain)).kind()), kind);
        // The run failed before it asked a model, so there is no attempt to log and the busy count
        // never moved.
        QCOMPARE(f.usageRows().size(), rowsBefore);
        QCOMPARE(busy.count(), 0);
    }

    // Connected, ready models that are all below the task's minimum quality:
    // the run says so (which task, which quality), not that nothing is
    // connected. A model that is not ready, or that is out of budget, does
    // not count as too weak.
    void modelsBelowTheTasksQuality_data()
    {
        QTest::addColumn<double>("quality");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<int>("kind");
        // Mapping concepts needs a quality of at least 8, so 7 is too weak and exactly 8 in the
        // last row is enough.
        QTest::newRow("7 for the map") << 7.0 << true << int(AIError::Kind::belowQuality);
        QTest::newRow("7, not ready") << 7.0 << false << int(AIError::Kind::noProvider);
        // A kind of -1 is not an error kind; it marks the row in which the run has to succeed.
        QTest::newRow("8 is enough") << 8.0 << true << -1;
    }
    void modelsBelowTheTasksQuality()
    {
        QFETCH(double, quality);
        QFETCH(bool, ready);
        QFETCH(int, kind);
        RouterFixture f;
        // Both prices are 0, so the budget cannot be what excludes the model.
        f.router->setProviders({testProvider("ollama", ProviderKind::openAICompatible,
                                             {testModel("llama", quality, 0, 0, true, 1)})});
        f.router->setStatuses({{"ollama", ProviderStatus{ready, QString(), true}}});
        const AIRouter::Ranking ranking = f.router->rank(request(AITask::mapConcepts), f.settings());
        if (kind < 0) {
            QCOMPARE(ranking.candidates.size(), 1);
            // The needed quality is set only when quality is the reason that nothing is left to
            // choose.
            QVERIFY(!ranking.qualityNeeded);
            awaitTask(f.router->run(request(AITask::mapConcepts)));
            return;
        }
        const AIError error = runError(*f.router, request(AITask::mapConcepts));
        QCOMPARE(int(error.kind()), kind);
        if (error.kind() == AIError::Kind::belowQuality) {
            // The error carries the floor of the task, 8, and not the 7 the model has, so the
            // message can say what to look for.
            QCOMPARE(error.qualityNeeded(), 8.0);
            QVERIFY2(error.errorDescription().contains("Build concept map"), qPrintable(error.errorDescription()));
        }
        // The same model is good enough for a task with a lower floor.
        QCOMPARE(f.router->rankCandidates(request(AITask::explain), f.settings()).size(), ready ? 1 : 0);
    }

    // A reply without JSON for a schema request is a failed attempt, but it was
    // paid for: its row keeps the real tokens and cost.
    void rejectedReplyIsLoggedWithWhatItCost()
    {
        RouterFixture f;
        useProviders(f, 2);
        AIResponse prose;
        prose.text = "Sure! Here is a summary.";
        prose.inputTokens = 300;
        prose.outputTokens = 90;
        prose.costUSD = 0.012;
        // The back-end reports success here; it is the router that rejects the reply, because the
        // request has a schema and the prose holds no JSON.
        f.backends->scripts["p1"].answer = answers(prose);
        AIResponse good;
        good.text = "{\"ok\":true}";
        // The JSON is given next to the text, as a back-end does that has parsed its reply itself.
        good.json = QJsonObject{{"ok", true}};
        f.backends->scripts["p2"].answer = answers(good);

        // The caller sees only the good answer of p2; the rejected one shows up in the usage rows
        // alone.
        const auto [json, response] = awaitTask(f.router->runJSON(schemaRequest(AITask::gradeAnswer)));
        QCOMPARE(json.toObject()["ok"].toBool(), true);
        QCOMPARE(response.providerID, QString("p2"));
        const QList<AIUsage*> rows = f.usageRows();
        QCOMPARE(rows.size(), 2);
        QVERIFY(!rows[0]->success());
        QCOMPARE(rows[0]->providerID(), QString("p1"));
        QCOMPARE(rows[0]->inputTokens(), qint64(300));
        QCOMPARE(rows[0]->outputTokens(), qint64(90));
        QCOMPARE(rows[0]->costUSD(), 0.012);
        // The good reply names no cost, so the month holds just the 0.012 of the rejected one.
        QCOMPARE(f.router->monthSpendUSD(), 0.012);

        // With one model only, the caller gets the unreadable-answer error.
        useProviders(f, 1);
        const AIError error = runError(*f.router, schemaRequest(AITask::gradeAnswer));
        QCOMPARE(error.kind(), AIError::Kind::badOutput);
        // The error carries the rejected text, so a caller can show what the model said instead.
        QCOMPARE(error.text(), prose.text);
        // A rejected reply still came from p1, so it counts as the provider last used.
        QCOMPARE(f.router->lastProviderID(), QString("p1"));
    }

    void cacheKeepsOnlyReadableAnswers_data()
    {
        QTest::addColumn<bool>("withSchema");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QJsonValue>("json");
        QTest::addColumn<QString>("stored"); // empty: nothing cached
        const QJsonObject object{{"topics", QJsonArray{"a"}}};
        // The text is kept word for word when it can be read back, and the JSON is stored in its
        // place when it cannot. An answer that is empty or only white space is not kept at all.
        QTest::newRow("plain answer") << false << "An answer." << QJsonValue() << "An answer.";
        QTest::newRow("empty answer") << false << "" << QJsonValue() << "";
        QTest::newRow("blank answer") << false << " \n" << QJsonValue() << "";
        QTest::newRow("JSON read from the text")
            << true << "Here: {\"topics\":[\"a\"]}" << QJsonValue(object) << "Here: {\"topics\":[\"a\"]}";
        QTest::newRow("JSON that did not come from the text")
            << true << "Done." << QJsonValue(object) << "{\"topics\":[\"a\"]}";
        QTest::newRow("JSON without text") << true << "" << QJsonValue(object) << "{\"topics\":[\"a\"]}";
    }

    void cacheKeepsOnlyReadableAnswers()
    {
        QFETCH(bool, withSchema);
        QFETCH(QString, text);
        QFETCH(QJsonValue, json);
        QFETCH(QString, stored);
        RouterFixture f;
        useProviders(f, 1);
        AIResponse reply;
        reply.text = text;
        // A null column means that the back-end gave no JSON. Assigning it anyway would give the
        // reply a JSON value of null, which is not the same as none.
        if (!json.isUndefined() && !json.isNull())
            reply.json = json;
        f.backends->scripts["p1"].answer = answers(reply);
        // Mapping concepts is a cacheable task; with one that is not, every row would find an
        // empty cache.
        const AIRequest r = withSchema ? schemaRequest(AITask::mapConcepts) : request(AITask::mapConcepts);
        awaitTask(f.router->run(r));

        const std::optional<QString> cached = f.router->cachedText(AIRouter::cacheKey(r));
        // A missing entry reads as an empty string here, which matches how the data column marks
        // that nothing was cached.
        QCOMPARE(cached.value_or(QString()), stored);
        if (stored.isEmpty())
            return;
        // The cached answer reads back as the same JSON.
        const AIResponse hit = awaitTask(f.router->run(r));
        QVERIFY(hit.cacheHit);
        // The cache holds only text, so this JSON was parsed again from the entry. That is why
        // "Done." could not be stored for a reply whose JSON came from elsewhere.
        if (withSchema)
            QCOMPARE(hit.json, std::optional<QJsonValue>(json));
    }

    void unreadableCacheEntryFailsRunJSON()
    {
        RouterFixture f;
        useProviders(f, 1);
        const AIRequest r = schemaRequest(AITask::classifyMaterial);
        // Such an entry would not be written by the router itself, which stores only text that
        // yields the JSON again, so the test plants it.
        f.store->insert(new CachedResponse(AIRouter::cacheKey(r), "no json here"));
        const AIResponse hit = awaitTask(f.router->run(r));
        // Plain run does not treat this as an error: it returns the text and leaves the JSON
        // empty. Only runJSON, which promises a value, turns the gap into one.
        QVERIFY(hit.cacheHit && !hit.json);
        try {
            awaitTask(f.router->runJSON(r));
            QFAIL("no error");
        } catch (const AIError& error) {
            QCOMPARE(error.kind(), AIError::Kind::badOutput);
            QCOMPARE(error.text(), QString("no json here"));
        }
        // The entry stays and no model is asked in its place, so the same request fails the same
        // way until the cache is cleared.
        QCOMPARE(f.store->count<CachedResponse>(), 1);
        QVERIFY(f.backends->calls.isEmpty());

        // Without a schema, runJSON reads the JSON out of the text.
        AIResponse reply;
        // The array is found in the middle of other text, so the reply need not be pure JSON.
        reply.text = "Result: [1, 2]";
        f.backends->scripts["p1"].answer = answers(reply);
        const auto [json, response] = awaitTask(f.router->runJSON(request(AITask::quickCapture)));
        QCOMPARE(json.toArray().size(), 2);
    }

    void cancelledRequestStops()
    {
        RouterFixture f;
        useProviders(f, 3);
        // The back-end reports the cancellation itself, as it does when the user stops a call that
        // is already running.
        f.backends->scripts["p1"].answer = throws(AIError::cancelled());
        QCOMPARE(runError(*f.router, request(AITask::explain)).kind(), AIError::Kind::cancelled);
        // A cancellation is not a failure of the model, so p2 and p3 are not tried although both
        // are ready.
        QCOMPARE(f.backends->calls.size(), 1);
        // The call had begun, so it is logged like any other attempt that brought no answer.
        QCOMPARE(f.usageRows().size(), 1);
        QVERIFY(!f.usageRows().first()->success());
        QCOMPARE(f.router->busyTasks(), qint64(0));

        // A request cancelled before it ran asks no model and logs nothing.
        CancellationSource source;
        // Cancelled before the token is handed to the request, so the router finds it set at the
        // start of the run.
        source.cancel();
        AIRequest early = request(AITask::explain);
        early.cancel = source.token();
        QCOMPARE(runError(*f.router, early).kind(), AIError::Kind::cancelled);
        // Both counts are still those of the first half of the test.
        QCOMPARE(f.backends->calls.size(), 1);
        QCOMPARE(f.usageRows().size(), 1);
    }

    void withoutStoreNothingIsCachedOrLogged()
    {
        // The argument leaves the fixture without a store, so the router has nowhere to keep
        // answers, rows or settings.
        RouterFixture f(false);
        f.router->setProviders(apiProviders(1));
        f.router->setStatuses({{"p1", ProviderStatus{true, {}, true}}});
        QCOMPARE(awaitTask(f.router->run(request(AITask::explain))).text, QString("ok"));
        QCOMPARE(awaitTask(f.router->run(request(AITask::explain))).text, QString("ok"));
        // The same cacheable question reaches the model twice, which would be one call and one hit
        // with a store.
        QCOMPARE(f.backends->calls.size(), 2);
        QCOMPARE(f.router->monthSpendUSD(), 0.0);
    }
};

// This main sets up a QCoreApplication without a window system. The runs and timers above need its
// event loop, but no display.
QTEST_GUILESS_MAIN(TestRouterRun)
#include "test_router_run.moc"
