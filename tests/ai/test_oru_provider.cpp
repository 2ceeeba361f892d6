// The quick check: eligibility, the request body, the thresholds, what it
// settles and returns, and its usage rows, over the loopback test server.
#include "ai/oru_provider.h"
#include "ai/router_hooks.h"
#include "await_task.h"
#include "fake_http_server.h"
#include "memory_key_store.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

namespace {

// Builds an item about one fixed question, so tests differ only in type, answer and accepted
// answers. Points and scheme keep the defaults of QuickCheckItem, and settledGrades relies on that
// for its item without a scheme.
QuickCheckItem item(const QString& type, const QString& answer, const QStringList& accepted = {"Paris"})
{
    QuickCheckItem i;
    i.questionType = type;
    i.prompt = "Capital of France?";
    i.acceptedAnswers = accepted;
    i.explanation = "Paris is the capital.";
    i.answerText = answer;
    return i;
}

// Builds the answers part of a reply. The names count from one, as in the request: {0.9, 0.1}
// becomes a1 with 0.9 and a2 with 0.1.
QJsonObject answers(const QList<double>& probabilities)
{
    QJsonObject object;
    for (int i = 0; i < probabilities.size(); ++i)
        object.insert(QStringLiteral("a%1").arg(i + 1), QJsonObject{{"noul", probabilities[i]}});
    return object;
}

} // namespace

// All tests share one server, whose address is written to the settings once, and two hooks that
// read and fill the members below. init() therefore has to reset replies, usage, providers and
// keys before each test, or one test's leftovers would change the next one's counts.
class TestOruProvider : public QObject {
    Q_OBJECT

    FakeHttpServer m_server;
    // Holds the arguments of one call to the usage writer, so a test can check both how many calls
    // were logged and what each contained.
    struct UsageRow {
        AIResponse figures;
        AITask task;
        bool success;
    };
    QList<UsageRow> m_usage;
    // The hook returns this list at the time it is called, so a test changes the configured
    // providers just by assigning to it.
    QList<ProviderConfig> m_providers;
    // Optional so that the in-memory store lives for one test only: init() creates it and
    // cleanup() drops it.
    std::optional<ScopedMemoryKeyStore> m_keys;

    ProviderConfig oruConfig(bool enabled = true)
    {
        ProviderConfig c;
        c.id = "oru";
        c.kind = ProviderKind::oru;
        c.name = "Oru";
        c.enabled = enabled;
        // The two models differ in their last flag, and the one with false comes first. Since the
        // requests are expected to name oru-2, simply taking the first model would fail.
        c.models = {ModelConfig{"oru-off", "Off", 5, 0, 0, false, 1, false}, ModelConfig{"oru-2", "Two", 5, 0, 0, false, 1, true}};
        return c;
    }
    QuickCheckOutcome check(const QList<QuickCheckItem>& items) { return awaitTask(OruProvider::quickCheck(items)); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // QSettings built without arguments uses these two names, so they must be set before the
        // address is stored. They also keep the clear() in cleanupTestCase away from the real
        // application's settings.
        QCoreApplication::setOrganizationName("TolviTest");
        QCoreApplication::setApplicationName("ai_oru_provider");
        QSettings().setValue("oru.host.v1", m_server.baseURL());
        RouterHooks::setUsageWriter(
            [this](const AIResponse& figures, AITask task, bool success) { m_usage.append({figures, task, success}); });
        RouterHooks::setProviderListSource([this] { return m_providers; });
    }
    void cleanupTestCase()
    {
        QSettings().clear();
        // Both hooks captured this object, so they are emptied before it is destroyed.
        RouterHooks::setUsageWriter({});
        RouterHooks::setProviderListSource({});
    }
    void init()
    {
        // The in-memory store must be in place before the key is written at the end of this
        // method; otherwise the write would go to whichever store was active.
        m_keys.emplace();
        m_usage.clear();
        m_server.clear();
        // A disabled provider stands first, under an id of its own and with no key. Tests that
        // expect an answer thus also show that it is passed over in favour of the enabled one.
        m_providers = {oruConfig(false), oruConfig()};
        m_providers[0].id = "oru-disabled";
        awaitTask(writeKeyringKey(QStringLiteral("oru-key"), providerKeyAccount("oru")));
    }
    void cleanup() { m_keys.reset(); }

    // An item qualifies when its type isn't ruled out, its answer isn't empty, there is at least
    // one accepted answer and the answer has fewer than 300 characters. The rows break one
    // condition at a time.
    void eligibility_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<bool>("eligible");
        QTest::newRow("fill blank") << "fillBlank" << "paris" << QStringList{"Paris"} << true;
        // The answer isn't trimmed, so three spaces count as an answer and the item stays
        // eligible.
        QTest::newRow("short answer of spaces") << "shortAnswer" << "   " << QStringList{"x"} << true;
        // Types are ruled out by name, so one that the check doesn't know is let through.
        QTest::newRow("unknown type") << "essayish" << "x" << QStringList{"x"} << true;
        QTest::newRow("multiple choice") << "multipleChoice" << "x" << QStringList{"x"} << false;
        QTest::newRow("open") << "open" << "x" << QStringList{"x"} << false;
        QTest::newRow("empty answer") << "fillBlank" << "" << QStringList{"x"} << false;
        QTest::newRow("no accepted answer") << "fillBlank" << "x" << QStringList{} << false;
        QTest::newRow("299 characters") << "shortAnswer" << QString(299, 'a') << QStringList{"x"} << true;
        QTest::newRow("300 characters") << "shortAnswer" << QString(300, 'a') << QStringList{"x"} << false;
        // One thumb with its skin tone is two code points and four UTF-16 units, so this string
        // has 1196 units. It passes only because the limit counts characters as a reader sees
        // them.
        QTest::newRow("299 emoji are 299 characters")
            << "shortAnswer" << QString::fromUtf8("👍🏽").repeated(299) << QStringList{"x"} << true;
    }
    void eligibility()
    {
        QFETCH(QString, type);
        QFETCH(QString, answer);
        QFETCH(QStringList, accepted);
        QFETCH(bool, eligible);
        QCOMPARE(OruProvider::canQuickCheck(type, answer, accepted), eligible);
    }

    void nothingSentWithoutProviderOrKey()
    {
        const QList<QuickCheckItem> items{item("fillBlank", "Paris")};
        m_providers = {oruConfig(false)};
        QVERIFY(!awaitTask(OruProvider::isUsable()));
        // Without a usable provider the check doesn't fail: it hands back every index as
        // unsettled, so the caller can grade those items in another way.
        QCOMPARE(check(items).unsettled, QList<int>{0});
        // The provider is enabled again before the key is removed, so the second half fails for
        // the missing key alone.
        m_providers = {oruConfig()};
        awaitTask(writeKeyringKey(QString(), providerKeyAccount("oru")));
        QVERIFY(!awaitTask(OruProvider::isUsable()));
        QCOMPARE(check(items).unsettled, QList<int>{0});
        // Both attempts must stop before the network, and a check that sent nothing writes no
        // usage row either.
        QVERIFY(m_server.requests().isEmpty());
        QVERIFY(m_usage.isEmpty());
    }

    void requestBodyNamesEligibleItemsInOrder()
    {
        QVERIFY(awaitTask(OruProvider::isUsable()));
        // Both probabilities are 0.5, which is undecided, so the test can look at the request and
        // at the order of the unsettled items without any verdicts.
        m_server.enqueue(FakeHttpServer::Reply::json({{"answers", answers({0.5, 0.5})}}));
        const QuickCheckOutcome outcome = check({item("fillBlank", "paris", {"Paris", "paris (city)"}),
                                                 item("multipleChoice", "B"), item("shortAnswer", "Lyon")});
        // Items that were never sent come first, then the undecided ones in the order they were
        // sent: index 1 is the multiple choice, followed by 0 and 2.
        QCOMPARE(outcome.unsettled, (QList<int>{1, 0, 2}));
        QVERIFY(outcome.verdicts.isEmpty());

        const FakeHttpServer::Request& sent = m_server.requests().at(0);
        QCOMPARE(sent.path, QStringLiteral("/v1/vardex"));
        QCOMPARE(sent.header("Authorization"), QByteArray("Bearer oru-key"));
        QCOMPARE(sent.header("Content-Type"), QByteArray("application/json"));
        const QJsonObject body = sent.json();
        QCOMPARE(body["model"].toString(), QStringLiteral("oru-2"));
        const QJsonArray items = body["state"].toObject()["items"].toArray();
        QCOMPARE(items.size(), 2);
        // The number n counts the items sent, not the positions in the caller's list. "Lyon" is at
        // index 2 there but goes out as n = 2 and question a2, because the multiple choice before
        // it is left out. Several accepted answers are joined with " | ".
        QCOMPARE(items[0].toObject(), (QJsonObject{{"n", 1}, {"question", "Capital of France?"},
                                                   {"correct_answer", "Paris | paris (city)"}, {"student_answer", "paris"}}));
        QCOMPARE(items[1].toObject()["n"].toInt(), 2);
        QCOMPARE(items[1].toObject()["student_answer"].toString(), QStringLiteral("Lyon"));
        const QJsonObject questions = body["questions"].toObject();
        QCOMPARE(questions.keys(), (QStringList{"a1", "a2"}));
        // The instructions name the item by the same n as in the state; that number is what ties
        // question a2 to its item.
        QCOMPARE(questions["a2"].toObject(),
                 (QJsonObject{{"type", "noul"},
                              {"instructions", "Item 2: the student_answer is correct, meaning the same as correct_answer. "
                                               "Spelling, word order, notation and language may differ; a different "
                                               "value, term or concept is not correct."}}));
    }

    // Both limits belong to the undecided range: 0.35 and 0.65 settle nothing, while 0.349 is
    // wrong and 0.651 is right. Changing a strict comparison to an inclusive one would break the
    // first two rows.
    void thresholds_data()
    {
        QTest::addColumn<double>("p");
        QTest::addColumn<int>("verdict"); // -1 undecided, 0 wrong, 1 right
        QTest::newRow("0.35") << 0.35 << -1;
        QTest::newRow("0.65") << 0.65 << -1;
        QTest::newRow("0.5") << 0.5 << -1;
        QTest::newRow("0.349") << 0.349 << 0;
        QTest::newRow("0.651") << 0.651 << 1;
    }
    void thresholds()
    {
        QFETCH(double, p);
        QFETCH(int, verdict);
        m_server.enqueue(FakeHttpServer::Reply::json({{"answers", answers({p})}}));
        const QuickCheckOutcome outcome = check({item("fillBlank", "x")});
        if (verdict < 0) {
            QCOMPARE(outcome.unsettled, QList<int>{0});
            return;
        }
        QCOMPARE(outcome.verdicts.size(), 1);
        QCOMPARE(outcome.verdicts[0].right, verdict == 1);
        QVERIFY(outcome.unsettled.isEmpty());
    }

    void settledGrades()
    {
        QuickCheckItem withScheme = item("shortAnswer", "Paris");
        withScheme.maxPoints = 3;
        withScheme.hasScheme = true;
        withScheme.firstCriterion = "Names the city";
        const QuickCheckItem noScheme = item("fillBlank", "Lyon");
        // Three of the four items are sent, and the reply treats each differently: 0.9 is right,
        // 0.1 is wrong, and a3 has no probability and so stays undecided.
        m_server.enqueue(FakeHttpServer::Reply::json(
            {{"answers", QJsonObject{{"a1", QJsonObject{{"noul", 0.9}}}, {"a2", QJsonObject{{"noul", 0.1}}},
                                     {"a3", QJsonObject{}}}},
             {"usage", QJsonObject{{"input_tokens", 1000000}}},
             {"model", "oru-2-2026"}}));
        const QuickCheckOutcome outcome =
            check({withScheme, noScheme, item("fillBlank", "Marseille"), item("trueFalse", "true")});
        // Index 3, the true/false item, was never sent and so comes before index 2, which was sent
        // but got no usable answer.
        QCOMPARE(outcome.unsettled, (QList<int>{3, 2}));
        QCOMPARE(outcome.verdicts.size(), 2);

        const QuickCheckVerdict& right = outcome.verdicts[0];
        QCOMPARE(right.index, 0);
        QVERIFY(right.right);
        // A right answer earns all the points of its item, here 3 of 3, and takes the first
        // criterion of the scheme as its label. It carries no feedback and no mistake types.
        QCOMPARE(right.score, 3.0);
        QCOMPARE(right.maxScore, 3.0);
        QCOMPARE(right.criterion, QStringLiteral("Names the city"));
        QVERIFY(right.feedback.isEmpty() && right.mistakeTypes.isEmpty());
        // The verdict names the provider's id and the configured model. The usage row below has
        // the model reported in the reply instead, oru-2-2026.
        QCOMPARE(right.gradedBy, QStringLiteral("oru/oru-2"));

        const QuickCheckVerdict& wrong = outcome.verdicts[1];
        QCOMPARE(wrong.index, 1);
        QVERIFY(!wrong.right);
        // A wrong answer gets no partial points. Without a scheme the maximum is 1 and the
        // criterion a fixed text, while the item's explanation serves as the feedback.
        QCOMPARE(wrong.score, 0.0);
        QCOMPARE(wrong.maxScore, 1.0);
        QCOMPARE(wrong.criterion, QStringLiteral("Correct answer"));
        QCOMPARE(wrong.feedback, QStringLiteral("Paris is the capital."));
        QCOMPARE(wrong.mistakeTypes, QStringList{"factual"});

        QCOMPARE(m_usage.size(), 1);
        const AIResponse& row = m_usage[0].figures;
        QCOMPARE(row.providerID, QStringLiteral("oru"));
        QCOMPARE(row.model, QStringLiteral("oru-2-2026"));
        QCOMPARE(m_usage[0].task, AITask::gradeAnswer);
        QCOMPARE(row.inputTokens, 1000000);
        QCOMPARE(row.outputTokens, 0);
        // One million input tokens cost 0.042 in all, and there are no output tokens to add. The
        // comparison leaves a tiny margin for floating-point rounding.
        QVERIFY(qAbs(row.costUSD - 0.042) < 1e-12);
        QVERIFY(m_usage[0].success && !row.subscription && !row.cacheHit);
    }

    void failedReplyLogsAndReturnsEverything_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("cutOff");
        // This body would settle the item as right, since 0.9 is above 0.65. In the 500 and
        // cut-off rows the item must still come back unsettled, which shows that the answer wasn't
        // used.
        const QByteArray sure = R"({"answers":{"a1":{"noul":0.9}}})";
        QTest::newRow("500") << 500 << sure << false;
        QTest::newRow("not json") << 200 << QByteArray("oops") << false;
        // The reply reports 5 input tokens but has no answers. It counts as failed, and the usage
        // row must show 0 tokens, as in the other rows.
        QTest::newRow("no answers") << 200 << QByteArray(R"({"usage":{"input_tokens":5}})") << false;
        // The transfer breaks after a whole-looking body: the reply is incomplete.
        QTest::newRow("cut off") << 200 << sure << true;
    }
    void failedReplyLogsAndReturnsEverything()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, cutOff);
        m_server.enqueue(cutOff ? FakeHttpServer::Reply::broken(status, body, FakeHttpServer::Reply::Break::cutOff)
                                : FakeHttpServer::Reply::raw(status, body));
        const QuickCheckOutcome outcome = check({item("multipleChoice", "A"), item("fillBlank", "Paris")});
        // The multiple choice was never sent and the other item's request failed. Both end up in
        // the same list, so no item is lost for the caller.
        QCOMPARE(outcome.unsettled, (QList<int>{0, 1}));
        QVERIFY(outcome.verdicts.isEmpty());
        QCOMPARE(m_usage.size(), 1);
        QVERIFY(!m_usage[0].success);
        // A failed request is logged once, without tokens or cost. The row takes the configured
        // model's id, since there is no accepted reply to take a name from.
        QCOMPARE(m_usage[0].figures.model, QStringLiteral("oru-2"));
        QCOMPARE(m_usage[0].figures.inputTokens, 0);
        QCOMPARE(m_usage[0].figures.costUSD, 0.0);
        QVERIFY(m_usage[0].figures.milliseconds >= 0);
    }

    // A quick-check address that sends the request on keeps the key: the
    // second server hears nothing and every answer goes to the other graders.
    void redirectIsNotFollowed()
    {
        FakeHttpServer elsewhere(QHostAddress(QStringLiteral("127.0.0.2")));
        QVERIFY(elsewhere.isListening());
        // If the redirect were followed, this answer of 0.9 would settle the item, so the
        // unsettled result below is a second sign that it wasn't.
        elsewhere.setDefaultReply(FakeHttpServer::Reply::json({{"answers", answers({0.9})}}));
        m_server.enqueue(FakeHttpServer::Reply::redirect(307, elsewhere.baseURL("/v1/vardex")));
        const QuickCheckOutcome outcome = check({item("fillBlank", "Paris")});
        QCOMPARE(outcome.unsettled, QList<int>{0});
        QCOMPARE(m_server.requests().size(), 1);
        QTest::qWait(50);
        QVERIFY(elsewhere.requests().isEmpty());
        QCOMPARE(m_usage.size(), 1);
        QVERIFY(!m_usage[0].success);
    }

    void providerInterface()
    {
        const OruProvider provider(oruConfig());
        // With a key saved the provider reports ready. Without one it stays installed but not
        // ready, and the detail text then points to the place where a key can be had.
        QCOMPARE(awaitTask(provider.status()), (ProviderStatus{true, "Key saved · used for quick answer checks", true}));
        awaitTask(writeKeyringKey(std::nullopt, providerKeyAccount("oru")));
        const ProviderStatus keyless = awaitTask(provider.status());
        QVERIFY(!keyless.ready && keyless.installed);
        QVERIFY(keyless.detail.contains(OruProvider::keyConsole()));
        try {
            // The key is already gone at this point, yet the error must be about writing text: the
            // provider refuses this kind of request whatever its state.
            awaitTask(provider.complete(AIRequest{}, ModelConfig{}));
            QFAIL("no error");
        } catch (const AIError& error) {
            QCOMPARE(error.errorDescription(),
                     QStringLiteral("Oru only answers yes/no and choice questions; it can't write text."));
        }
        // A configuration without models still needs a name to send, so a fixed one stands in.
        QCOMPARE(OruProvider::modelName(ProviderConfig{}), QStringLiteral("oru-latest"));
    }
};

QTEST_GUILESS_MAIN(TestOruProvider)
#include "test_oru_provider.moc"
