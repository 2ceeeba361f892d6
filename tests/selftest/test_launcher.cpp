// The self-test launcher: which switch wins, the shared line pieces, and the
// migration check, in-process and through the real program.
#include "model/app_settings.h"
#include "model/material.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/study_profile.h"
#include "model/subject.h"
#include "program_run.h"
#include "selftest/self_test.h"

#include <QTest>

// Covers how the launcher picks a self-test and how the migration check reports. The first tests
// call the helpers directly: chooseSelfTest on argument lists, then the text and sorting
// functions. The later ones start the real program in a ProgramHome and judge it by exit code and
// output, where 0 means passed, 1 a refused store and 2 a switch used without its value. The
// migration test does both and holds the in-process line and the program's output to the same
// expected text.
class TestLauncher : public QObject {
    Q_OBJECT
private slots:
    void firstSwitchOfTheTableWins_data();
    void firstSwitchOfTheTableWins();
    void summaryLineAndExamOrder();
    void quotedListEscapes_data();
    void quotedListEscapes();
    void migrationOfAStoreMadeByTheProgram();
    void migrationRefusals_data();
    void migrationRefusals();
    void switchWithoutValueEndsWithAnError();
};

// The order in the launcher's table decides, not the order on the command line. The rows pin parts
// of it: migrate comes before quiz, quiz before grade and explain, setup before the plain
// --selftest.
void TestLauncher::firstSwitchOfTheTableWins_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("test");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("withoutValue");
    using T = SelfTest;
    QTest::newRow("nothing") << QStringList{"--demo"} << int(T::none) << "" << QStringList{};
    QTest::newRow("quiz before grade") << QStringList{"--selftest-grade", "--selftest-quiz"} << int(T::quiz) << ""
                                       << QStringList{};
    // A switch that needs a value but stands last can't be chosen. It is reported in the fourth
    // column and the search goes on, here to grade.
    QTest::newRow("migrate last, grade runs")
        << QStringList{"--selftest-grade", "--selftest-migrate"} << int(T::grade) << "" << QStringList{"--selftest-migrate"};
    QTest::newRow("explain last alone") << QStringList{"--selftest-explain"} << int(T::none) << ""
                                        << QStringList{"--selftest-explain"};
    // explain has --selftest-quiz as its value and so isn't reported as lacking one. quiz is still
    // chosen, since it stands earlier in the table.
    QTest::newRow("value is whatever follows")
        << QStringList{"--selftest-explain", "--selftest-quiz"} << int(T::quiz) << "" << QStringList{};
    // The opposite outcome to the row above: migrate stands before quiz in the table, so it wins
    // and the quiz switch serves as its value.
    QTest::newRow("migrate takes a switch as its value")
        << QStringList{"--selftest-migrate", "--selftest-quiz"} << int(T::migrate) << "--selftest-quiz" << QStringList{};
    QTest::newRow("first occurrence gives the value")
        << QStringList{"--selftest-import", "a", "--selftest-import", "b"} << int(T::importOnly) << "a" << QStringList{};
    QTest::newRow("setup") << QStringList{"--selftest-setup", "docs", "--selftest"} << int(T::setup) << "docs"
                           << QStringList{};
    // The first two arguments merely begin like a switch; matching by prefix would pick quiz for
    // --selftest-quizzes.
    QTest::newRow("only whole arguments") << QStringList{"--selftest-quizzes", "--selftest=1", "--selftest"}
                                          << int(T::full) << "" << QStringList{};
}

void TestLauncher::firstSwitchOfTheTableWins() {
    QFETCH(QStringList, arguments);
    QFETCH(int, test);
    QFETCH(QString, value);
    QFETCH(QStringList, withoutValue);
    // The program's own path goes in front, as in a real argument list.
    const SelfTestChoice choice = chooseSelfTest(QStringList{"/usr/bin/tolvi-study"} + arguments);
    QCOMPARE(int(choice.test), test);
    QCOMPARE(choice.value, value);
    QCOMPARE(choice.switchesWithoutValue, withoutValue);
}

void TestLauncher::summaryLineAndExamOrder() {
    auto ctx = ModelContext::openInMemory();
    Subject* s = ctx->insert(new Subject("Lineaire Algebra"));
    for (const char* name : {"a.pdf", "b.pdf"}) ctx->insert(new Material(name))->setSubject(s);
    QCOMPARE(subjectSummaryLine(*s), QStringLiteral("Lineaire Algebra (0 topics, 2 files)"));

    const QDateTime day(QDate(2027, 1, 20), QTime(9, 0));
    QList<Exam*> exams{new Exam("late", day.addDays(1)), new Exam("same 1", day), new Exam("same 2", day),
                       new Exam("early", day.addDays(-3))};
    for (Exam* e : exams) ctx->insert(e)->setSubject(s);
    // examDateAscending has to return false both ways for equal dates. stable_sort then keeps
    // "same 1" before "same 2", which a plain sort wouldn't promise.
    std::stable_sort(exams.begin(), exams.end(), examDateAscending);
    QStringList titles;
    for (const Exam* e : exams) titles << e->title();
    QCOMPARE(titles, (QStringList{"early", "same 1", "same 2", "late"}));
}

void TestLauncher::quotedListEscapes_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QStringList{} << "[]";
    QTest::newRow("two") << QStringList{"Weekly visuals=helpful", ""} << "[\"Weekly visuals=helpful\", \"\"]";
    // Quotes, backslash, newline and tab get a backslash escape. The apostrophe does too, although
    // the texts are enclosed in double quotes.
    QTest::newRow("escapes") << QStringList{"say \"hi\"\\ it's\n\tdone"} << "[\"say \\\"hi\\\"\\\\ it\\'s\\n\\tdone\"]";
    // Characters beyond ASCII must pass through as they are, not as numeric escapes.
    QTest::newRow("unicode stays") << QStringList{"2×2 en 3×3 · θ"} << "[\"2×2 en 3×3 · θ\"]";
}

void TestLauncher::quotedListEscapes() {
    QFETCH(QStringList, texts);
    QFETCH(QString, expected);
    QCOMPARE(quotedList(texts), expected);
}

void TestLauncher::migrationOfAStoreMadeByTheProgram() {
    ProgramHome home;
    QCOMPARE(home.runWindow({"--hittest=5,5"}, 1).exitCode, 0); // the program makes its store
    {
        // The block ends this context before the file is read below, so the snapshot is taken of a
        // store the test no longer holds open.
        auto ctx = ModelContext::open(home.storePath());
        Subject* s = ctx->insert(new Subject("Statistiek \"1\""));
        ctx->insert(new Topic("Kansen", 0))->setSubject(s);
        ctx->profileNamed("Cram")->setVisuals("always");
        ctx->currentSettings()->setStudyScreensFollowSubject(false);
        ctx->save();
    }
    // The test itself adds no profile called Weekly; it comes with the store the program made. The
    // subject's own quotes appear escaped because the summary lines go through the same quoting as
    // quotedList.
    const QString expected = QStringLiteral("migrate OK: [\"Statistiek \\\"1\\\" (1 topics, 0 files)\"] · profiles "
                                            "[\"Weekly visuals=helpful\", \"Cram visuals=always\"] · followSubject=false");
    // The check never writes: the file keeps its bytes and gets no companions.
    const auto snapshot = [&] {
        QFile file(home.storePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = snapshot();
    // Compared again after the check, so a helper file left beside the store fails the test even
    // if the store's bytes are the same.
    const QStringList filesBefore = QDir(home.dataFolder()).entryList(QDir::Files);
    QCOMPARE(checkStoreMigration(home.storePath()).line, expected);
    QCOMPARE(snapshot(), before);
    QCOMPARE(QDir(home.dataFolder()).entryList(QDir::Files), filesBefore);

    // Through the program, with a relative path: exactly one line on standard error.
    const ProgramRun run = home.run({"--selftest-migrate", "study.store"}, 60000, home.dataFolder());
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, expected + '\n');
    QVERIFY(run.out.isEmpty());

    // A store without settings row reads as a fresh one and is not changed.
    QTemporaryDir dir;
    const QString bare = dir.filePath("bare.store");
    // The temporary context is destroyed at the end of this statement, so the store is closed
    // before the check opens it.
    ModelContext::open(bare)->save();
    const MigrationReport report = checkStoreMigration(bare);
    QCOMPARE(report.line, QStringLiteral("migrate OK: [] · profiles [] · followSubject=true"));
    QCOMPARE(report.exitCode, 0);
    // followSubject=true was reported without a settings row being added to the store.
    QCOMPARE(ModelContext::open(bare)->count<AppSettings>(), 0);
}

void TestLauncher::migrationRefusals_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("description");
    QTest::newRow("no store") << "notes.txt" << "notes.txt is not a study database";
    QTest::newRow("folder") << "folder" << "folder is a folder, not a study database.";
    QTest::newRow("missing") << "gone.store" << "There is no file at";
    QTest::newRow("empty file") << "empty.store" << "empty.store is empty, not a study database.";
}

void TestLauncher::migrationRefusals() {
    QFETCH(QString, target);
    QFETCH(QString, description);
    ProgramHome home;
    QDir(home.path()).mkdir("folder");
    QFile notes(home.path("notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    // The file has content, so it must be refused for what it holds and not for being empty, which
    // is a row of its own.
    notes.write(QByteArray(2048, 'n'));
    notes.close();
    // Opening for writing creates the file, and the temporary QFile closes it at once, leaving
    // zero bytes.
    QVERIFY(QFile(home.path("empty.store")).open(QIODevice::WriteOnly));

    const ProgramRun run = home.run({"--selftest-migrate", home.path(target)});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.errLines().size(), 1);
    QVERIFY2(run.err.startsWith("MIGRATE FAILED: ") && run.err.contains(description), qPrintable(run.err));
    // Opening a store can create it, as the bare store in the test above shows, so the check has
    // to notice a missing file before it opens anything.
    QVERIFY2(!QFile::exists(home.path("gone.store")), "a missing store is not created");
    // A refused file must keep its size, which would change if the check set up a database in it.
    QCOMPARE(QFileInfo(home.path("notes.txt")).size(), 2048);
    QCOMPARE(QFileInfo(home.path("empty.store")).size(), 0);
}

void TestLauncher::switchWithoutValueEndsWithAnError() {
    ProgramHome home;
    const ProgramRun run = home.run({"--selftest-explain"}, 20000);
    // finished stays false if the program is still running when its time is up, so this is checked
    // before the exit code.
    QVERIFY2(run.finished, "the program ends instead of waiting in the background");
    // 2 tells a wrong command line apart from a check that ran and failed, which ends with 1.
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, QStringLiteral("--selftest-explain needs a value: the path of the file to write the explanation to.\n"));
}

// The test process needs no display of its own; the window belongs to the program it starts.
QTEST_GUILESS_MAIN(TestLauncher)
#include "test_launcher.moc"
