// The AI self-tests end to end: the real program in a home of its own, with a
// loopback OpenAI-compatible server (or a stand-in `claude` tool) configured as
// its only provider; checks their lines, files and exit codes.
#include "program_run.h"
#include "stand_in_providers.h"

#include <QTest>

namespace {

const QString kExplanation = QStringLiteral(
    "Een **lineaire transformatie** voldoet aan $T(u+v) = T(u) + T(v)$.\n\n```plot\n{\"fn\": \"x\"}\n```\n");

QString decision(AITask task, const QString& provider = QStringLiteral("Loopback")) {
    return label(task) + QStringLiteral(" → Test model via ") + provider;
}

QString systemMessage(const QJsonObject& completion) {
    for (const QJsonValue& m : completion.value("messages").toArray())
        if (m.toObject().value("role").toString() == QLatin1String("system")) return m.toObject().value("content").toString();
    return {};
}

} // namespace

class TestAISelfTests : public QObject {
    Q_OBJECT
private slots:
    void explainWritesTheFirstExplanation();
    void explainFailures_data();
    void explainFailures();
    void explainThroughStandInClaude();
};

void TestAISelfTests::explainWritesTheFirstExplanation() {
    ProgramHome home;
    LoopbackProvider provider(kExplanation);
    configureOnlyProvider(home, provider.config());
    const QString out = home.path("explanation.md");
    QFile old(out);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older, longer file that is replaced as a whole");
    old.close();

    const ProgramRun run = home.run({"--selftest-explain", out});
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(readTextFile(out), kExplanation);
    const QString figures = QStringLiteral("in %1 cached 0 out %2").arg(kPromptTokens).arg(kAnswerTokens);
    QCOMPARE(run.errLines(),
             (QStringList{QStringLiteral("explain: 0s · %1 · %2").arg(decision(AITask::explain), figures),
                          "has plot: true · has mermaid: false · has math: true",
                          QStringLiteral("second explain: %1 · visual: true").arg(figures)}));

    // Both calls carry both concepts as course notes: the same system prompt, in Dutch.
    const QList<QJsonObject> calls = provider.completions();
    QCOMPARE(calls.size(), 2);
    QCOMPARE(systemMessage(calls[0]), systemMessage(calls[1]));
    for (const char* name : {"Lineaire transformatie", "Rotatiematrix", "Dutch"})
        QVERIFY2(systemMessage(calls[0]).contains(name), name);
}

void TestAISelfTests::explainFailures_data() {
    QTest::addColumn<bool>("serverUp");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("calls");
    QTest::newRow("folder that does not exist") << true << "missing/explanation.md" << 1;
    QTest::newRow("target is a folder") << true << "runtime" << 1;
    QTest::newRow("no provider ready") << false << "explanation.md" << 0;
}

void TestAISelfTests::explainFailures() {
    QFETCH(bool, serverUp);
    QFETCH(QString, target);
    QFETCH(int, calls);
    ProgramHome home;
    auto provider = std::make_unique<LoopbackProvider>(kExplanation);
    configureOnlyProvider(home, provider->config());
    if (!serverUp) provider.reset();

    const ProgramRun run = home.run({"--selftest-explain", home.path(target)});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.errLines().size(), 1);
    QVERIFY2(run.err.startsWith("EXPLAIN FAILED: "), qPrintable(run.err));
    if (provider) QCOMPARE(provider->completions().size(), calls);
    QVERIFY(!QFile::exists(home.path("missing")));
    QVERIFY2(QDir(home.path()).entryList({"explanation*", "runtime.*"}, QDir::Files | QDir::Hidden).isEmpty(),
             "no file, and no temporary file, is left behind");
}

void TestAISelfTests::explainThroughStandInClaude() {
    ProgramHome home;
    configureOnlyProvider(home, installStandInClaude(home, kExplanation));
    const QString out = home.path("explanation.md");
    const ProgramRun run = home.run({"--selftest-explain", out});
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(readTextFile(out), kExplanation);
    QVERIFY2(run.errLines().value(0).contains(decision(AITask::explain, "Claude (subscription)")), qPrintable(run.err));
}

QTEST_GUILESS_MAIN(TestAISelfTests)
#include "test_ai_self_tests.moc"
