// The flow's model over a store file: the setup run's phases in each case
// (with and without an AI, failures and retries, skipping), going back and
// setting up again, a relaunch in the middle, finishing, and the terminal.
#include "../../study_ai/scripted_ai.h"
#include "onboarding_fixture.h"

#include "model/app_settings.h"
#include "model/material.h"
#include "model/study_map.h"
#include "model/subject.h"
#include "selftest/demo_library.h"
#include "support/test_stores.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>

namespace {
// The scripted reply to the course setup request. Its one exam is called "Tentamen", so a test can
// tell an exam that came from the AI from the "Exam" the run makes without one.
const QByteArray kSetupAnswer = R"({"name":"Statistiek 1","courseCode":"STAT1","language":"nl","term":"","gradeScaleMax":10,
 "passGrade":5.5,"summary":"","exams":[{"title":"Tentamen","type":"written","date":"2027-03-01","weight":1,
 "durationMinutes":120,"allowedAids":"","passRule":"","isRetake":false}]})";

// Builds the reply to one part of the map: a single topic with one concept and one card, so each
// differently named answer adds one topic. One arg() call fills both %1 places. The topic goes in
// without JSON escaping, so it must not hold quotes or backslashes.
QByteArray mapAnswer(const QString& topic) {
    return QStringLiteral(R"({"kind":"lectureNotes","topics":[{"name":"%1","examWeight":0.5,"concepts":[
        {"name":"%1 idea","keyPoints":["one","two"],"cards":[{"front":"Q","back":"A"}]}]}]})")
        .arg(topic)
        .toUtf8();
}

// A failing QVERIFY here marks the test as failed but returns only from this helper, so the
// calling test runs on. The file is closed when the QFile goes out of scope, so the text is
// written out before the caller uses the path.
void writeText(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Waits until the run has finished or stopped on an error.
bool settles(OnboardingModel& model) {
    // The wait handles events, which lets the run go on, and gives up after 20 seconds. True says
    // only that nothing is running: it is the same for success, for an error and for a run that
    // never started, so callers check phase() and error() afterwards.
    return QTest::qWaitFor([&] { return !model.setupRunning(); }, 20000);
}

QList<Subject*> subjects(ModelContext& store) { return store.fetch<Subject>(); }
} // namespace

// The test slots share no members: each builds its own store, state and model, mostly through
// OnboardingFixture, so a failed test leaves no data behind for the next.
class TestSetupRun : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with the test by the _data suffix and runs the test once for each row.
    void noAIMakesTheStandInTest_data();
    void noAIMakesTheStandInTest();
    void readyButDisabledProviderIsNoAI();
    void aiWithNothingToRead();
    void onlyFailedFilesAskSetupButNoMap();
    void courseSetupFailsThenRetryAndSkip();
    void mapFailsAtPartTwoThenRetry();
    void importProgressTexts();
    void backAndSetUpAgainReusesTheSubject();
    void relaunchGoesOnWithTheSubject();
    void finishStoresBeforeClosing();
    void failedFinishIsShownAndKeepsTheFlow();
    void stepIsKeptAndFooterFollows();
    void terminalGetsTheCommandAsOneArgument();
    void demoJumpsToTheReview();
};

void TestSetupRun::noAIMakesTheStandInTest_data() {
    QTest::addColumn<bool>("knowsDate");
    QTest::newRow("date unknown") << false;
    QTest::newRow("date known") << true;
}

void TestSetupRun::noAIMakesTheStandInTest() {
    QFETCH(bool, knowsDate);
    OnboardingFixture f;
    // Declared before the model, so it is destroyed after it. Scripted answers are used up in the
    // order they were queued.
    ScriptedAI ai;
    auto model = f.makeModel(5);
    model->setSubjectName("Stats");
    // The spaces and the newline around the text must be gone from the stored material. The date
    // in the text has no effect without an AI: the exam's date comes from the date field or the
    // default.
    model->setPasted("  Exam on 3 June\n");
    model->setKnowsDate(knowsDate);
    const QDateTime known(QDate(2027, 6, 3), QTime(9, 30));
    // Set in both rows, so the "date unknown" row also shows that a date left in the field is
    // ignored while knowsDate is false.
    model->setExamDate(known);
    model->primary(); // "Set it up"
    // The step changes within primary() itself, while the run goes on in the event loop and has to
    // be waited for.
    QCOMPARE(model->step(), 6);
    QVERIFY(settles(*model));
    QCOMPARE(model->phase(), 5);
    QCOMPARE(model->error(), QString());
    QVERIFY(ai.requests.isEmpty());

    Subject* subject = model->subject();
    QVERIFY(subject);
    QCOMPARE(subject->name(), QStringLiteral("Stats"));
    QCOMPARE(subject->materials().size(), 1);
    const Material* pasted = subject->materials().first();
    QCOMPARE(pasted->filename(), QStringLiteral("Pasted text"));
    QCOMPARE(pasted->extractedText(), QStringLiteral("Exam on 3 June"));
    QCOMPARE(pasted->kindRaw(), QStringLiteral("ownNotes"));
    QCOMPARE(pasted->weight(), 0.7);
    QCOMPARE(pasted->status(), QStringLiteral("extracted"));
    QCOMPARE(subject->exams().size(), 1);
    const Exam* exam = subject->exams().first();
    QCOMPARE(exam->title(), QStringLiteral("Exam"));
    // With knowsDate the exam gets 3 June 2027, 9:30, and counts as confirmed. Without it the exam
    // lands 28 days from today and stays unconfirmed.
    QCOMPARE(exam->dateConfirmed(), knowsDate);
    if (knowsDate) QCOMPARE(exam->date(), known);
    else QCOMPARE(exam->date().date(), QDate::currentDate().addDays(28));
    // The run has saved its own changes, so nothing waits for a later save. Going on after a
    // relaunch relies on this.
    QVERIFY(!f.store->hasChanges());
}

void TestSetupRun::readyButDisabledProviderIsNoAI() {
    OnboardingFixture f;
    f.readyProvider(false);
    ScriptedAI ai;
    auto model = f.makeModel(4);
    QCOMPARE(model->primaryTitle(), QStringLiteral("Continue without AI"));
    QVERIFY(!model->aiReady());
    // The first primary() only moves from step 4 to step 5; the second, after the paste, starts
    // the run.
    model->primary();
    model->setPasted("Matrices and vectors");
    model->primary();
    QVERIFY(settles(*model));
    // No request is sent into certain failure: the run goes on without AI.
    QCOMPARE(model->phase(), 5);
    QVERIFY(ai.requests.isEmpty());
    QCOMPARE(model->subject()->exams().size(), 1);
}

void TestSetupRun::aiWithNothingToRead() {
    OnboardingFixture f;
    f.readyProvider();
    ScriptedAI ai;
    // Opening the flow at step 6 starts the run without a primary(). With no name, paste or file,
    // the subject is called "New subject" and gets the one exam made without an AI, and no request
    // is sent although a provider is ready.
    auto model = f.makeModel(6);
    QVERIFY(settles(*model));
    QCOMPARE(model->phase(), 5);
    QVERIFY(ai.requests.isEmpty());
    QCOMPARE(model->subject()->name(), QStringLiteral("New subject"));
    QCOMPARE(model->subject()->exams().size(), 1);
    QVERIFY(model->subject()->topics().isEmpty());
    QCOMPARE(model->setupTitle(), QStringLiteral("Setting up New subject"));
}

void TestSetupRun::onlyFailedFilesAskSetupButNoMap() {
    OnboardingFixture f;
    f.readyProvider();
    ScriptedAI ai;
    ai.answerJSON(kSetupAnswer);
    const QString broken = f.dir.filePath("broken.pdf");
    // Plain text under a .pdf name cannot be read as a PDF. The material is kept with the status
    // "failed", and the run goes on instead of stopping with an error.
    writeText(broken, "not a pdf at all");
    auto model = f.makeModel(5);
    model->addDroppedUrls({QUrl::fromLocalFile(broken)});
    // Dropped files are looked up in the background, so the run must wait for this to start with
    // the file in its list.
    QVERIFY(QTest::qWaitFor([&] { return !model->findingFiles(); }));
    model->primary();
    QVERIFY(settles(*model));
    QCOMPARE(model->phase(), 5);
    QCOMPARE(ai.requests.size(), 1); // the course setup, no map
    QCOMPARE(model->subject()->materials().first()->status(), QStringLiteral("failed"));
    QCOMPARE(model->subject()->exams().size(), 1);
    // "Tentamen" shows that the exam came from the scripted answer and not from the path without
    // an AI.
    QCOMPARE(model->subject()->exams().first()->title(), QStringLiteral("Tentamen"));
}

void TestSetupRun::courseSetupFailsThenRetryAndSkip() {
    OnboardingFixture f;
    f.readyProvider();
    ScriptedAI ai;
    ai.fail(AIError::process("The model is busy."));
    auto model = f.makeModel(5);
    model->setPasted("Linear algebra notes");
    model->primary();
    QVERIFY(settles(*model));
    // Phase 2 is the course setup and phase 3 the map; phase 5 is the review, where a run that
    // succeeds ends. A failed run stays in the phase that failed, so that a retry can start there.
    QCOMPARE(model->phase(), 2);
    QVERIFY2(model->error().contains("busy"), qPrintable(model->error()));
    QVERIFY(model->subject()->exams().isEmpty());
    // While an error is shown, both footer buttons are out of use; retrySetup() and skipSetup()
    // are the ways on.
    QVERIFY(!model->primaryEnabled());
    QVERIFY(!model->backShown());

    // "Try again" asks the providers how they are now, then the course setup
    // again, without reading anything again.
    ai.answerJSON(kSetupAnswer);
    ai.answerJSON(mapAnswer("Vectors"));
    // Emptied so that the check below sees only the status questions the retry asks, not those
    // from before.
    f.backends->statusAsked.clear();
    model->retrySetup();
    QVERIFY(settles(*model));
    QCOMPARE(f.backends->statusAsked, QStringList{"prov"});
    QCOMPARE(model->phase(), 5);
    QCOMPARE(model->error(), QString());
    QCOMPARE(model->subject()->materials().size(), 1);
    QCOMPARE(model->subject()->exams().size(), 1);
    QCOMPARE(model->subject()->topics().size(), 1);

    // Skipping after a failure shows the review with what there is.
    OnboardingFixture g;
    g.readyProvider();
    ScriptedAI other;
    other.fail(AIError::process("The model is busy."));
    auto skipped = g.makeModel(5);
    skipped->setPasted("Notes");
    skipped->primary();
    QVERIFY(settles(*skipped));
    // Skipping adds nothing in place of the failed answer: the review opens with no exams at all,
    // unlike a run without an AI, which makes one.
    skipped->skipSetup();
    QCOMPARE(skipped->phase(), 5);
    QCOMPARE(skipped->error(), QString());
    QVERIFY(skipped->subject()->exams().isEmpty());
    QVERIFY(skipped->primaryEnabled());
}

void TestSetupRun::mapFailsAtPartTwoThenRetry() {
    OnboardingFixture f;
    f.readyProvider();
    ScriptedAI ai;
    // The files in this folder repeat a 14-byte phrase 2801, 2802 and 2803 times. That makes
    // 39,214 bytes for the first and a little more for the others, so no two are alike.
    const QString folder = f.dir.filePath("Course");
    QDir().mkpath(folder);
    // Three files too long to share a part of the map.
    for (int i = 1; i <= 3; ++i)
        writeText(folder + QString("/lecture %1.txt").arg(i), QByteArray("Lecture text. ").repeated(2800 + i));
    // Queued in request order: the course setup, part one of the map, then the failure that meets
    // part two.
    ai.answerJSON(kSetupAnswer);
    ai.answerJSON(mapAnswer("One"));
    ai.fail(AIError::process("Part two went wrong."));
    auto model = f.makeModel(5);
    model->addDroppedUrls({QUrl::fromLocalFile(folder)});
    QVERIFY(QTest::qWaitFor([&] { return !model->findingFiles(); }));
    QCOMPARE(model->fileCount(), 3);
    model->primary();
    QVERIFY(settles(*model));
    QCOMPARE(model->phase(), 3);
    QCOMPARE(model->detail(), QStringLiteral("part 2 / 3"));
    QVERIFY(model->error().contains("Part two"));

    // The retry maps only what is still unmapped.
    ai.answerJSON(mapAnswer("Two"));
    ai.answerJSON(mapAnswer("Three"));
    // Counted after the failure, so the two further requests are parts two and three. Asking again
    // for the course setup or part one would raise the count and use up the answers meant for the
    // others.
    const qsizetype asked = ai.requests.size();
    model->retrySetup();
    QVERIFY(settles(*model));
    QCOMPARE(model->phase(), 5);
    QCOMPARE(ai.requests.size(), asked + 2);
    // "One" was kept from before the failure; "Two" and "Three" came with the retry.
    QCOMPARE(model->subject()->topics().size(), 3);
    QCOMPARE(model->subject()->exams().size(), 1);
}

void TestSetupRun::importProgressTexts() {
    QCOMPARE(OnboardingModel::importProgressText(1, 3, "notes.pdf"), QStringLiteral("1 / 3 · notes.pdf"));
    QCOMPARE(OnboardingModel::mapProgressText(1, 4), QStringLiteral("part 1 / 4"));

    // No provider is made ready here, so the only details collected are those of the import.
    OnboardingFixture f;
    ScriptedAI ai;
    const QString folder = f.dir.filePath("Week");
    QDir().mkpath(folder);
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) writeText(folder + "/" + name, QByteArray("Text of ") + name);
    auto model = f.makeModel(5);
    model->addDroppedUrls({QUrl::fromLocalFile(folder)});
    QVERIFY(QTest::qWaitFor([&] { return !model->findingFiles(); }));
    QStringList details;
    // Connected before the run starts, because signals sent earlier are not delivered later. The
    // signal may come several times with the same detail, so repeats are left out and the list
    // keeps the order of first appearance.
    connect(model.get(), &OnboardingModel::setupChanged, this, [&] {
        if (!model->detail().isEmpty() && !details.contains(model->detail())) details << model->detail();
    });
    model->primary();
    QVERIFY(settles(*model));
    QCOMPARE(details, (QStringList{"1 / 3 · a.txt", "2 / 3 · b.txt", "3 / 3 · c.txt"}));
    QCOMPARE(model->detail(), QString()); // emptied when the next row started
}

void TestSetupRun::backAndSetUpAgainReusesTheSubject() {
    OnboardingFixture f;
    f.readyProvider();
    ScriptedAI ai;
    // Two full rounds of answers, one for each time the subject is set up.
    for (int i = 0; i < 2; ++i) {
        ai.answerJSON(kSetupAnswer);
        ai.answerJSON(mapAnswer("Vectors"));
    }
    auto model = f.makeModel(5);
    model->setPasted("Vectors and matrices");
    model->primary();
    QVERIFY(settles(*model));
    QCOMPARE(model->phase(), 5);
    Subject* subject = model->subject();
    // The second course setup answer says "Tentamen" again, so this title survives only if the
    // second run neither overwrites the exam nor adds another.
    subject->exams().first()->setTitle("Final exam"); // corrected on the review

    // Going back from the review resets the phase to 0 but keeps the subject, which the next run
    // fills further.
    model->back();
    QCOMPARE(model->step(), 5);
    QCOMPARE(model->phase(), 0);
    model->setPasted("Vectors and matrices, and determinants");
    model->primary();
    QVERIFY(settles(*model));
    QCOMPARE(model->phase(), 5);
    QCOMPARE(subjects(*f.store).size(), 1);
    // Compares pointers: it is the very same object, not a new one with equal contents.
    QCOMPARE(model->subject(), subject);
    // One pasted material, brought up to date; the tests as corrected, none twice.
    QCOMPARE(subject->materials().size(), 1);
    QCOMPARE(subject->materials().first()->extractedText(), QStringLiteral("Vectors and matrices, and determinants"));
    QCOMPARE(subject->exams().size(), 1);
    QCOMPARE(subject->exams().first()->title(), QStringLiteral("Final exam"));
}

void TestSetupRun::relaunchGoesOnWithTheSubject() {
    OnboardingFixture f;
    f.readyProvider();
    ScriptedAI ai;
    // The failure stops the first run after its subject and material are stored, the state an
    // early quit would leave.
    ai.fail(AIError::process("Quit during the run."));
    qint64 id = 0;
    {
        auto model = f.makeModel(5);
        model->setSubjectName("Physics");
        model->setPasted("Mechanics notes");
        model->primary();
        QVERIFY(settles(*model));
        // Only the id is carried out of the block. The model is destroyed at its end, while the
        // fixture keeps the store and the user defaults for the next one.
        id = model->subject()->persistentID();
    }
    // Queued before the model is made, since a model that comes back at step 6 starts the run on
    // its own.
    ai.answerJSON(kSetupAnswer);
    ai.answerJSON(mapAnswer("Mechanics"));
    auto relaunched = f.makeModel();
    QCOMPARE(relaunched->step(), 6);
    QVERIFY(settles(*relaunched));
    QCOMPARE(relaunched->phase(), 5);
    QCOMPARE(relaunched->subject()->persistentID(), id);
    QCOMPARE(subjects(*f.store).size(), 1);
    QCOMPARE(relaunched->subject()->materials().size(), 1);
    // The name typed in the first run wins over "Statistiek 1" from the AI's answer.
    QCOMPARE(relaunched->setupTitle(), QStringLiteral("Setting up Physics"));
}

void TestSetupRun::finishStoresBeforeClosing() {
    OnboardingFixture f;
    ScriptedAI ai;
    auto model = f.makeModel(5);
    model->setSubjectName("Chemistry");
    model->primary();
    QVERIFY(settles(*model));
    QVERIFY(model->firstSessionLine().startsWith("First session: 25 min"));
    QSignalSpy finished(model.get(), &OnboardingModel::finished);
    model->primary(); // "Start studying"
    QCOMPARE(finished.count(), 1);
    QCOMPARE(model->step(), 0);
    QCOMPARE(f.state.route(), Route::subject(model->subject()->persistentID()));
    // A second context on the same file reads what is really stored, not what the first one holds
    // in memory.
    auto reopened = ModelContext::open(f.dir.filePath("study.store"));
    QVERIFY(reopened->currentSettings()->onboarded());
    // A missing key also reads as 0. Either way no subject is left for a later launch to go on
    // with.
    QCOMPARE(f.userDefaults()->value(OnboardingModel::kSubjectKey).toLongLong(), 0);

    // "Skip for now" goes to Today.
    OnboardingFixture g;
    auto skipping = g.makeModel(5);
    skipping->skip();
    // No run has made a subject here, so there is none to open; the onboarded flag is stored all
    // the same.
    QCOMPARE(g.state.route(), Route(RoutePage::Today));
    QVERIFY(g.store->currentSettings()->onboarded());
}

void TestSetupRun::failedFinishIsShownAndKeepsTheFlow() {
    OnboardingFixture f;
    auto model = f.makeModel(5);
    // Another program removes the settings row: the flag cannot be stored.
    {
        auto other = ModelContext::open(f.dir.filePath("study.store"));
        // The row goes away in the file while the flow's own context still holds its settings
        // object, so the save made by skip() fails.
        other->remove(other->currentSettings());
        QVERIFY(other->trySave());
    }
    QSignalSpy finished(model.get(), &OnboardingModel::finished);
    model->skip();
    QCOMPARE(finished.count(), 0);
    QCOMPARE(model->step(), 5);
    // The flag must not stay set in memory after the failed save, or the app would count the flow
    // as done while the file says otherwise.
    QVERIFY(!f.store->currentSettings()->onboarded());
    QVERIFY2(f.state.toast().startsWith("Couldn't save your changes"), qPrintable(f.state.toast()));
}

void TestSetupRun::stepIsKeptAndFooterFollows() {
    OnboardingFixture f;
    auto model = f.makeModel(0);
    // The counter starts at one and the steps at zero: step 0 reads "1 of 7" and step 4 reads "5
    // of 7".
    QCOMPARE(model->counter(), QStringLiteral("1 of 7"));
    for (int i = 0; i < 4; ++i) model->primary();
    QCOMPARE(model->counter(), QStringLiteral("5 of 7"));
    QCOMPARE(f.userDefaults()->value(OnboardingModel::kStepKey).toInt(), 4);
    // The connect step asked the providers for their statuses; one turning
    // ready renames the button.
    QCOMPARE(model->primaryTitle(), QStringLiteral("Continue without AI"));
    f.readyProvider();
    QCOMPARE(model->primaryTitle(), QStringLiteral("Continue"));
    model->primary();
    QCOMPARE(model->step(), 5);
    QVERIFY(!model->primaryEnabled());
    // Blank text does not count as something to set up from; a subject name alone is enough.
    model->setPasted(" \n\t");
    QVERIFY(!model->primaryEnabled());
    model->setSubjectName("Biology");
    QVERIFY(model->primaryEnabled());
    // A second model made without a step number takes it from the user defaults, where the first
    // one stored it.
    QCOMPARE(f.makeModel()->step(), 5);
}

void TestSetupRun::terminalGetsTheCommandAsOneArgument() {
    OnboardingFixture f;
    // Both entries share the id "claude" and start switched off, so the checks at the end can tell
    // which of them the lookup by id picked.
    f.router->setProviders({ProviderConfig{"claude", ProviderKind::claudeCode, "Claude", false, {}, {}, {}},
                            ProviderConfig{"claude", ProviderKind::claudeCode, "Claude 2", false, {}, {}, {}}});
    // A stand-in terminal first on PATH records its arguments.
    const QString bin = f.dir.filePath("bin");
    const QString record = f.dir.filePath("argv.txt");
    QDir().mkpath(bin);
    // The script writes each argument followed by a line with "--", so "-e" is recorded as "-e", a
    // line break, "--" and another line break. arg() replaces only %1; the %s is left for the
    // shell's printf.
    writeText(bin + "/x-terminal-emulator", QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n--\\n' \"$a\"; done > '%1'\n")
                                                 .arg(record)
                                                 .toUtf8());
    // Without the execute permission the script would be passed over in the search through PATH.
    QFile::setPermissions(bin + "/x-terminal-emulator", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // PATH belongs to the whole process, so the old value is put back right after the launch,
    // before a check can end the test early.
    qputenv("PATH", bin.toUtf8() + ":" + path);

    auto model = std::make_unique<OnboardingModel>();
    model->setUserDefaults(f.userDefaults());
    model->startWith(f.context.get());
    const QVariantList rows = model->providerRows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.first().toMap().value("action").toString(), QStringLiteral("Log in"));
    // The && , the semicolon and the quotes would change meaning if the command were pasted into
    // another shell script; passed as one argument they arrive untouched.
    const QString command = "npm i -g @anthropic-ai/claude-code && claude; echo 'done'";
    model->runInTerminal(command, "claude");
    qputenv("PATH", path);

    // The terminal is a separate process, and the shell creates the record file empty before the
    // loop prints. Waiting for a size above zero therefore says more than waiting for the file to
    // exist.
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo(record).size() > 0; }, 10000));
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList argv = QString::fromUtf8(file.readAll()).split("\n--\n", Qt::SkipEmptyParts);
    QCOMPARE(argv.value(0), QStringLiteral("-e"));
    QCOMPARE(argv.value(1), QStringLiteral("/bin/sh"));
    QCOMPARE(argv.value(2), QStringLiteral("-c"));
    QCOMPARE(argv.last(), command); // whole, never spliced into the script
    // Only the first provider of that id is switched on, and the list is saved.
    QVERIFY(f.router->providers().at(0).enabled);
    QVERIFY(!f.router->providers().at(1).enabled);
    // Read through a separate QSettings on the file, so this checks the saved list and not the
    // router's own copy.
    QSettings saved(f.dir.filePath("router.ini"), QSettings::IniFormat);
    QVERIFY(saved.value(AIRouter::kProvidersKey).toString().contains("\"enabled\":true"));
    QVERIFY(f.state.toast().isEmpty());
}

void TestSetupRun::demoJumpsToTheReview() {
    // The same arguments are used both times: with a seeded subject the flow opens on the review,
    // and with an empty store there is nothing to review and it begins at step 0.
    for (const bool withSubject : {true, false}) {
        // The demo library as "--demo" seeds it, with its Dutch course names.
        auto store = TestStores::empty();
        if (withSubject) seedDemo(*store, false);
        AppState state;
        ScreenContext context(store.get(), &state, nullptr, {"tolvi-study", "--demo", "--onboarding", "--review"});
        QTemporaryDir dir;
        OnboardingModel model;
        model.setUserDefaults(std::make_unique<QSettings>(dir.filePath("defaults.ini"), QSettings::IniFormat));
        model.startWith(&context);
        if (!withSubject) {
            QCOMPARE(model.step(), 0);
            continue;
        }
        QCOMPARE(model.step(), 6);
        // No waiting here: the review is shown as soon as startWith() returns, without a setup
        // run.
        QCOMPARE(model.phase(), 5);
        QCOMPARE(model.subject()->name(), QStringLiteral("Lineaire Algebra"));
        QCOMPARE(model.reviewFolder(), QStringLiteral("Lineaire Algebra 2026"));
        QVERIFY(model.primaryEnabled());
        QVERIFY(model.backShown());
    }
}

// Runs with a QCoreApplication, which gives the waits their event loop without needing a display.
// The moc file is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestSetupRun)
#include "test_setup_run.moc"
