// The Codex CLI back-end's reading of a run, without the tool: the last
// message, the JSON event lines on standard output (token counts, plan
// windows anywhere in an event) and the output tail of a run without answer.
#include "ai/cli_providers.h"

#include "expect_ai_error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// One compact object per line, as Codex prints its events; rows join several to test how later
// events act on earlier ones.
QString line(const QJsonObject& object) { return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + "\n"; }

// Puts the windows three levels down, so a row passes only if rate_limits is searched for inside
// the event and not just at its top.
QJsonObject limits(const QJsonObject& windows) { return {{"msg", QJsonObject{{"info", QJsonObject{{"rate_limits", windows}}}}}}; }

// Has no reset time, so describe() prints such a window without the "in ...s" part.
QJsonObject window(double usedPercent) { return {{"used_percent", usedPercent}}; }

// What a reading produced, in one line: tokens, cost, answer JSON and plan windows.
QString describe(const AIResponse& r)
{
    // Six decimals are enough for costs of a few tokens: 0.000425 would read as 0.00 with two.
    QString text = QStringLiteral("in %1 cached %2 out %3 cost %4")
                       .arg(r.inputTokens)
                       .arg(r.cachedTokens)
                       .arg(r.outputTokens)
                       .arg(r.costUSD, 0, 'f', 6);
    if (!r.json)
        text += " no json";
    else if (r.json->isArray())
        text += " json " + QJsonDocument(r.json->toArray()).toJson(QJsonDocument::Compact);
    else
        text += " json " + QJsonDocument(r.json->toObject()).toJson(QJsonDocument::Compact);
    if (!r.planUsage)
        return text + " no plan";
    for (const PlanUsage::Window& w : r.planUsage->windows) {
        text += QStringLiteral(" %1 %2").arg(w.kind).arg(w.utilization);
        // A few milliseconds pass between the reading and this line, so 3599.99 seconds may remain
        // of 3600; rounding brings back the whole number the row expects.
        if (w.resetsAt)
            text += QStringLiteral(" in %1s").arg(qRound(QDateTime::currentDateTimeUtc().msecsTo(*w.resetsAt) / 1000.0));
    }
    return text;
}

} // namespace

class TestCodexOutput : public QObject {
    Q_OBJECT
private slots:
    void readsTheRun_data()
    {
        QTest::addColumn<QString>("lastMessage");
        QTest::addColumn<QString>("stdoutText");
        QTest::addColumn<bool>("schema");
        QTest::addColumn<QString>("expected");

        QTest::newRow("text only") << "Entropy measures..." << QString() << false << "in 0 cached 0 out 0 cost 0.000000 no json no plan";
        // Without a schema the text is not parsed, however much it looks like JSON. The cost is
        // 1000 × 1.25 / 1e6 + 100 × 10 / 1e6 = 0.00225.
        QTest::newRow("JSON text without a schema stays text")
            << R"({"a":1})" << line({{"usage", QJsonObject{{"input_tokens", 1000}, {"output_tokens", 100}}}}) << false
            << "in 1000 cached 0 out 100 cost 0.002250 no json no plan";
        // The JSON is picked out from the words around it, while the response text keeps them.
        QTest::newRow("schema answer read loosely")
            << "Here it is: {\"topics\": [1]} done" << QString() << true << "in 0 cached 0 out 0 cost 0.000000 json {\"topics\":[1]} no plan";
        // An answer that doesn't fit the schema is no error at this level: the text is returned
        // and the JSON stays empty.
        QTest::newRow("schema answer that is no JSON") << "sorry" << QString() << true << "in 0 cached 0 out 0 cost 0.000000 no json no plan";
        // The second event's input count of 1.5 is not a whole number, so it is ignored and 100
        // stays. The cost then comes from 100 input and 30 output tokens.
        QTest::newRow("later counts replace earlier ones, missing ones stay")
            << "x"
            << line({{"usage", QJsonObject{{"input_tokens", 100}, {"cached_input_tokens", 60}, {"output_tokens", 10}}}})
                   + "not json at all\n" + line({{"usage", QJsonObject{{"output_tokens", 30}, {"input_tokens", 1.5}}}})
            << false << "in 100 cached 60 out 30 cost 0.000425 no json no plan";
        QTest::newRow("plan windows deep in an event")
            << "x" << line(limits({{"primary", QJsonObject{{"used_percent", 42}, {"resets_in_seconds", 3600}}}, {"secondary", window(7.5)}}))
            << false << "in 0 cached 0 out 0 cost 0.000000 no json primary 0.42 in 3600s secondary 0.075";
        // "42" is text and not a number, so primary is dropped. "weekly" is readable but not
        // reported, since primary and secondary are the windows looked for.
        QTest::newRow("unreadable windows are skipped")
            << "x" << line(limits({{"primary", QJsonObject{{"used_percent", "42"}}}, {"secondary", window(50)}, {"weekly", window(9)}}))
            << false << "in 0 cached 0 out 0 cost 0.000000 no json secondary 0.5";
        // Neither a window that is a number nor a rate_limits that is one yields a plan, so the 10
        // percent of the first event must survive both.
        QTest::newRow("no readable window keeps the earlier plan")
            << "x" << line(limits({{"primary", window(10)}})) + line(limits({{"primary", 3}})) + line({{"rate_limits", 5}})
            << false << "in 0 cached 0 out 0 cost 0.000000 no json primary 0.1";
        QTest::newRow("a line feed is an answer") << "\n" << QString() << false << "in 0 cached 0 out 0 cost 0.000000 no json no plan";
    }
    void readsTheRun()
    {
        QFETCH(QString, lastMessage);
        QFETCH(QString, stdoutText);
        QFETCH(bool, schema);
        QFETCH(QString, expected);
        AIRequest request;
        if (schema)
            request.schema = R"({"type":"object"})";
        const ModelConfig model{"gpt-5", "GPT-5", 5, 1.25, 10, false, 1, true};
        // "warnings" stands for standard error. With a last message present it must neither cause
        // an error nor show up in the response.
        const AIResponse response = CodexProvider::readOutput(lastMessage, stdoutText, "warnings", request, model, 1234);
        QCOMPARE(describe(response), expected);
        // The text is the last message unchanged, even when JSON was taken out of it.
        QCOMPARE(response.text, lastMessage);
        QCOMPARE(response.milliseconds, 1234);
        QVERIFY(response.subscription);
    }

    void withoutLastMessageTheOutputTailIsTheError_data()
    {
        QTest::addColumn<QString>("stdoutText");
        QTest::addColumn<QString>("stderrText");
        QTest::addColumn<QString>("expected");
        QTest::newRow("standard error") << QString() << "Not logged in" << "Not logged in";
        // Standard error comes first, so the joined text has 1000 + 100 characters; its last 400
        // are 300 "E" and all 100 "o".
        QTest::newRow("the last 400 characters of both")
            << QString(100, 'o') << QString(600, 'e') + QString(400, 'E') << QString(300, 'E') + QString(100, 'o');
        QTest::newRow("nothing printed") << QString() << QString() << "Codex CLI ended without an answer.";
        // Output of nothing but white space counts as no output, so the fixed message is used
        // instead of a blank one.
        QTest::newRow("only blank lines") << "\n\n" << "  " << "Codex CLI ended without an answer.";
    }
    void withoutLastMessageTheOutputTailIsTheError()
    {
        QFETCH(QString, stdoutText);
        QFETCH(QString, stderrText);
        QFETCH(QString, expected);
        // The null string stands for a run that left no last message. That differs from the row
        // above where a lone line feed is accepted as an answer.
        const AIError error = expectAIError([&] {
            CodexProvider::readOutput(QString(), stdoutText, stderrText, AIRequest{}, ModelConfig{}, 0);
        });
        QCOMPARE(error.kind(), AIError::Kind::process);
        QCOMPARE(error.errorDescription(), expected);
    }
};

QTEST_GUILESS_MAIN(TestCodexOutput)
#include "test_codex_output.moc"
