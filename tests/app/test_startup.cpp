// Start-up: the launch switches, the default records, the one-time appearance
// reset and demo mode in-process; then the real program's first launch, its
// store in memory under "--demo" and its one fatal error.
#include "app/launch_handover.h"
#include "app/startup.h"
#include "model/app_settings.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/study_profile.h"
#include "model/subject.h"
#include "shell/interface_language.h"
#include "../selftest/program_run.h"
#include "../support/notification_stand_in.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {
// Names come out in the order fetch returns the records and are not sorted here. The callers
// compare against ordered lists such as Weekly, Cram, so they check that order as well as the
// contents.
QStringList profileNames(const ModelContext& ctx) {
    QStringList names;
    for (const StudyProfile* p : ctx.fetch<StudyProfile>()) names << p->name();
    return names;
}
} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot whose name ends in
// _data supplies the rows for the test it is named after. Tests that write files make their own
// QTemporaryDir or ProgramHome, so one test's store and preferences do not reach the next. The
// in-process tests call the Startup functions on a ModelContext directly; the later ones start the
// built program and judge it by exit code, output and what it left on disk.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void switchesAreWholeOrFirstPrefix();
    void defaultsOnlyWhereMissing_data();
    void defaultsOnlyWhereMissing();
    void appearanceResetRunsOnce();
    void demoModeSettings_data();
    void demoModeSettings();
    void firstLaunchMakesStoreAndDefaults();
    void demoLaunchWritesNoStore();
    void unreadableStoreIsFatal();
    void startupFailuresSayWhatTheyAre_data();
    void startupFailuresSayWhatTheyAre();
    void secondLaunchIsHandedToTheWindow();
    void helpPrintsTheSwitches();
    void withoutAWindowTheLaunchEndsAtOnce_data();
    void withoutAWindowTheLaunchEndsAtOnce();
    void refusalIsNotifiedWithoutADisplay();
    void refusalWaitsInAWindowOnADisplay();
    void developerSwitchesPrintTheirLines();
    void demoSearchOpensWithHits();
    void savedLanguageShowsAtTheNextLaunch();
};

void TestStartup::switchesAreWholeOrFirstPrefix() {
    using S = Startup::LaunchSwitches;
    // The first element stands where the program's path goes, so the parser skips it even when it
    // reads like a switch.
    const S plain = S::parse({"--demo", "tolvi-study"});
    QVERIFY2(!plain.demo, "the program's own name is no switch");

    // One list covers several matching rules: --lightx must not count as --light, the first of two
    // --search= values wins, and --demo-site is a switch of its own beside --demo.
    const S s = S::parse({"tolvi-study", "--demo", "--demo-site", "--lightx", "--search=first", "--search=second",
                          "--open=", "--size=900x600", "--selftest-bogus"});
    QVERIFY(s.demo && s.demoSite);
    QVERIFY2(!s.light, "a switch matches only a whole argument");
    QCOMPARE(s.search, std::optional<QString>("first"));
    // An empty value still counts as given: the optional holds an empty string, which differs from
    // the nullopt of a switch that is absent.
    QCOMPARE(s.open, std::optional<QString>(""));
    QCOMPARE(s.size, std::optional<QString>("900x600"));
    QVERIFY(!s.hitTest);
    QVERIFY2(s.selfTestMode, "any argument beginning with --selftest keeps the program in the background");
    QVERIFY2(!s.runsSelfTest, "no switch of the self-test table is present");

    // --selftest-quiz is a known self-test, so both flags are set here, while --selftest-bogus
    // above sets selfTestMode alone. The two must stay apart: the prefix keeps the program in the
    // background, and the full name selects a test.
    const S t = S::parse({"tolvi-study", "--selftest-quiz", "--no-sidebar", "--settings=ai"});
    QVERIFY(t.noSidebar && t.settingsAI && t.selfTestMode);
    QVERIFY(t.runsSelfTest);
}

void TestStartup::defaultsOnlyWhereMissing_data() {
    QTest::addColumn<bool>("withSettings");
    QTest::addColumn<QStringList>("profilesBefore");
    QTest::addColumn<QStringList>("profilesAfter");
    QTest::newRow("empty store") << false << QStringList{} << QStringList{"Weekly", "Cram"};
    // The default profiles are added as a set. One existing profile is enough to keep Weekly from
    // being added, though the absent settings record is still created.
    QTest::newRow("only Cram, no settings") << false << QStringList{"Cram"} << QStringList{"Cram"};
    QTest::newRow("already complete") << true << QStringList{"Weekly", "Cram"} << QStringList{"Weekly", "Cram"};
}

// Each block closes its context before the next one opens the same path, so the final checks read
// what was saved to disk and not objects still in memory.
void TestStartup::defaultsOnlyWhereMissing() {
    QFETCH(bool, withSettings);
    QFETCH(QStringList, profilesBefore);
    QFETCH(QStringList, profilesAfter);
    QTemporaryDir dir;
    const QString path = dir.filePath("study.store");
    {
        auto ctx = ModelContext::open(path);
        if (withSettings) ctx->insert(new AppSettings());
        for (const QString& name : profilesBefore) ctx->insert(new StudyProfile(name));
        ctx->save();
    }
    {
        auto ctx = ModelContext::open(path);
        Startup::ensureDefaults(*ctx);
        Startup::ensureDefaults(*ctx); // a second launch adds nothing
        QVERIFY2(!ctx->hasChanges(), "the defaults are saved");
    }
    auto ctx = ModelContext::open(path);
    // One settings record is expected in every row, whether it was inserted beforehand or made by
    // ensureDefaults, so a duplicate fails as surely as a missing one.
    QCOMPARE(ctx->count<AppSettings>(), 1);
    QCOMPARE(profileNames(*ctx), profilesAfter);
    // In the empty row Cram was made by ensureDefaults and must carry the values of cramProfile().
    // In the other rows the test built it from a bare name, so its minutes say nothing about the
    // defaults.
    if (profilesBefore.isEmpty()) QCOMPARE(ctx->profileNamed("Cram")->focusMinutes(), cramProfile()->focusMinutes());
}

void TestStartup::appearanceResetRunsOnce() {
    QTemporaryDir dir;
    QSettings defaults(dir.filePath("prefs.conf"), QSettings::IniFormat);
    auto ctx = ModelContext::openInMemory();
    Startup::ensureDefaults(*ctx);
    ctx->currentSettings()->setAppearance("dark"); // chosen before this version
    // The preference key is absent on this first call, so the stored "dark" is replaced by
    // "system", the key is set and the record is saved.
    Startup::applyAppearanceDefault(*ctx, defaults);
    QCOMPARE(ctx->currentSettings()->appearance(), QStringLiteral("system"));
    QVERIFY(defaults.value(Startup::kAppearanceDefaultKey).toBool());
    QVERIFY(!ctx->hasChanges());

    ctx->currentSettings()->setAppearance("dark"); // chosen afterwards: kept
    // The key now holds true, which turns the second call into a no-op. Without that mark each
    // launch would undo the student's choice.
    Startup::applyAppearanceDefault(*ctx, defaults);
    QCOMPARE(ctx->currentSettings()->appearance(), QStringLiteral("dark"));
}

void TestStartup::demoModeSettings_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("subjects");
    QTest::addColumn<bool>("onboarded");
    QTest::addColumn<QString>("appearance");
    // A null variant means the saved onboarding step must stay as it was; a number is the value it
    // must be set to.
    QTest::addColumn<QVariant>("onboardingStep");
    QTest::newRow("demo") << QStringList{"--demo"} << 3 << true << "system" << QVariant();
    QTest::newRow("demo onboarding") << QStringList{"--demo", "--onboarding"} << 3 << false << "system" << QVariant(0);
    QTest::newRow("demo light") << QStringList{"--light", "--demo"} << 3 << true << "light" << QVariant();
    // --light and --onboarding take effect here only together with --demo: without it no subjects
    // are added and the appearance stays at the default.
    QTest::newRow("light and onboarding without demo")
        << QStringList{"--light", "--onboarding"} << 0 << false << "system" << QVariant();
}

void TestStartup::demoModeSettings() {
    QFETCH(QStringList, arguments);
    QFETCH(int, subjects);
    QFETCH(bool, onboarded);
    QFETCH(QString, appearance);
    QFETCH(QVariant, onboardingStep);
    QTemporaryDir dir;
    QSettings defaults(dir.filePath("prefs.conf"), QSettings::IniFormat);
    // Starting from 4 makes a reset to 0 distinguishable from a step left alone: the demo
    // onboarding row must end at 0, the others at 4.
    defaults.setValue(Startup::kOnboardingStepKey, 4);
    auto ctx = ModelContext::openInMemory();
    Startup::ensureDefaults(*ctx);
    // The program name goes in front because the parser skips the first element; without it the
    // first switch of each row would be lost.
    Startup::applyDemoMode(*ctx, Startup::LaunchSwitches::parse(QStringList{"tolvi-study"} + arguments), defaults);
    QCOMPARE(ctx->count<Subject>(), subjects);
    QCOMPARE(ctx->currentSettings()->onboarded(), onboarded);
    QCOMPARE(ctx->currentSettings()->appearance(), appearance);
    QCOMPARE(defaults.value(Startup::kOnboardingStepKey).toInt(), onboardingStep.isNull() ? 4 : onboardingStep.toInt());
    QVERIFY(!ctx->hasChanges());
}

void TestStartup::firstLaunchMakesStoreAndDefaults() {
    ProgramHome home;
    // The hit test makes the window report what lies under a point, which proves that the
    // interface really loaded and not merely that the process ended well.
    const ProgramRun run = home.runWindow({"--hittest=5,5"}, 1);
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.err));
    QVERIFY2(run.out.startsWith("HIT 5.0,5.0: "), qPrintable(run.out));
    QVERIFY(QFileInfo(home.storePath()).isFile());
    {
        // This context lives in its own block so that the store is released before the second
        // launch. A store still held here would make the program refuse to start.
        auto ctx = ModelContext::open(home.storePath());
        QCOMPARE(ctx->count<AppSettings>(), 1);
        QCOMPARE(profileNames(*ctx), (QStringList{"Weekly", "Cram"}));
        QCOMPARE(ctx->currentSettings()->appearance(), QStringLiteral("system"));
        ctx->currentSettings()->setAppearance("dark");
        ctx->save();
    }
    QVERIFY(home.settings()->value(Startup::kAppearanceDefaultKey).toBool());
    // The preferences are as private as the store.
    struct stat preferences {};
    QCOMPARE(::stat(QFile::encodeName(home.settingsPath()).constData(), &preferences), 0);
    // The mask drops the file type bits from st_mode and leaves the permissions; 0600 is read and
    // write for the owner and nothing for group or others.
    QCOMPARE(int(preferences.st_mode & 0777), 0600);

    // The second launch leaves the choice and the records alone.
    QCOMPARE(home.runWindow({"--hittest=5,5"}, 1).exitCode, 0);
    // "dark" survives because the first launch already set the appearance key, and the profile
    // count stays at 2 because the defaults are not added again.
    auto ctx = ModelContext::open(home.storePath());
    QCOMPARE(ctx->currentSettings()->appearance(), QStringLiteral("dark"));
    QCOMPARE(ctx->count<StudyProfile>(), 2);
}

void TestStartup::demoLaunchWritesNoStore() {
    ProgramHome home;
    const ProgramRun run = home.runWindow({"--demo", "--onboarding", "--hittest=300,300"}, 1);
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.err));
    QVERIFY2(run.out.contains("WelcomeStep"), qPrintable(run.out)); // onboarding fills the window
    QVERIFY2(!QFile::exists(home.storePath()), "no study data of a demo run reaches the disk");
    QCOMPARE(home.settings()->value(Startup::kOnboardingStepKey).toInt(), 0);
}

void TestStartup::unreadableStoreIsFatal() {
    ProgramHome home;
    QDir().mkpath(home.dataFolder());
    QFile file(home.storePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A page of the letter z lacks the header SQLite expects at the start of a database, so the
    // file exists and can be read but cannot be opened as a store.
    file.write(QByteArray(4096, 'z'));
    file.close();
    const QByteArray before = QByteArray(4096, 'z');

    const ProgramRun run = home.run({});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith("Couldn't open the study database: "), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The bytes must be unchanged: a file the program cannot read may still matter to the student,
    // so it must not be replaced with a fresh store.
    QCOMPARE(file.readAll(), before);
}

// Each way the store can fail to open, set up for real, against the sentence
// the student reads; the store file, where there is one, is left as it was.
void TestStartup::startupFailuresSayWhatTheyAre_data() {
    // The setup word selects the branch in the test that prepares the failure, so a new row needs
    // a matching branch there.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message"); // %1 the store's path, %2 the missing target
    QTest::newRow("disk full") << "full"
                               << "The disk is full. Free some space on this computer and try again.";
    QTest::newRow("read-only file") << "read-only"
                                    << "The study database can't be opened because it is read-only: %1";
    QTest::newRow("folder") << "folder"
                            << "The study database can't be opened because %1 is a folder, not a file.";
    QTest::newRow("link to nothing")
        << "broken link" << "The study database can't be opened because %1 is a link to %2, which doesn't exist.";
    QTest::newRow("in use by another copy")
        << "lock" << "Another copy of Tolvi Study is using the study database. Close it and try again.";
    QTest::newRow("in use by another program")
        << "busy" << "Another program is using the study database. Close it and try again.";
}

void TestStartup::startupFailuresSayWhatTheyAre() {
    QFETCH(QString, setup);
    QFETCH(QString, message);
    ProgramHome home;
    QDir().mkpath(home.dataFolder());
    // The folder "elsewhere" is not created, so a link to this path has no target. The path also
    // fills %2 in the expected sentence.
    const QString store = home.storePath(), missing = home.path("elsewhere/study.store");
    std::unique_ptr<ModelContext> holder;
    sqlite3* other = nullptr;
    // The read-only, lock and busy rows need a real store, made here and closed at once. The
    // folder and link rows need the path free, and the full row gets its data folder from the
    // mount below.
    if (setup != QLatin1String("full") && setup != QLatin1String("folder") && setup != QLatin1String("broken link"))
        ModelContext::open(store).reset();
    if (setup == QLatin1String("read-only")) QFile::setPermissions(store, QFileDevice::ReadOwner);
    if (setup == QLatin1String("folder")) QVERIFY(QDir().mkpath(store));
    if (setup == QLatin1String("broken link")) QVERIFY(QFile::link(missing, store));
    // The holder stays open until the test returns, so the launched program meets a store that is
    // in use by another ModelContext.
    if (setup == QLatin1String("lock")) holder = ModelContext::open(store);
    if (setup == QLatin1String("busy")) {
        // Another program holds a write transaction for longer than start-up waits.
        QCOMPARE(sqlite3_open(store.toUtf8().constData(), &other), SQLITE_OK);
        // EXCLUSIVE takes the write lock at once, where a plain BEGIN would wait for the first
        // statement. The connection bypasses ModelContext, which is why the expected sentence
        // speaks of another program and not another copy.
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // A path that cannot be read as a file gives an empty array. In the folder, link and full rows
    // both hashes are therefore empty, and the comparison at the end fails if a readable file has
    // appeared there.
    const auto hash = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
    };
    const QByteArray before = hash(store);

    ProgramRun run;
    if (setup == QLatin1String("full")) {
        // The data folder is a small file system, filled up, mounted in a
        // namespace of the program's own (nothing of it outlives the run).
        QProcess process;
        process.setProcessEnvironment(home.environment());
        // The user namespace maps the caller to root, which lets an ordinary user mount inside it.
        // After the script, "sh" becomes $0, the data folder $1 and the program $2. dd is meant to
        // run out of space, so its result is ignored, and exec gives the program the shell's place
        // so that its exit code comes through.
        process.start(QStringLiteral("unshare"),
                      {"--user", "--map-root-user", "--mount", "sh", "-c",
                       "mount -t tmpfs -o size=512k tmpfs \"$1\" || exit 77; "
                       "dd if=/dev/zero of=\"$1/filler\" bs=4k 2>/dev/null; exec \"$2\"",
                       "sh", home.path("data"), QStringLiteral(TOLVI_STUDY_PROGRAM)});
        if (!process.waitForFinished(60000)) QFAIL("the run under a full disk did not end");
        // Code 77 is the script's own sign that the mount failed, which keeps a machine without
        // this ability apart from a program that failed, whose expected code is 1.
        if (process.exitCode() == 77 || process.error() == QProcess::FailedToStart)
            QSKIP("no small file system can be mounted here (unshare or mount is not allowed)");
        // This run was started by hand and not through ProgramHome, so its result is copied into
        // the same structure and the checks below serve every row.
        run.finished = true;
        run.exitCode = process.exitCode();
        run.err = QString::fromUtf8(process.readAllStandardError());
    } else {
        // A self-test is one more writer of the store: it is refused like a window.
        run = home.run(setup == QLatin1String("lock") ? QStringList{"--selftest-quiz"} : QStringList{});
    }
    // The raw connection is released before the checks, because a failing QVERIFY leaves the
    // function at once and would skip any clean-up after it.
    if (other) {
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 1);
    const QString expected = QStringLiteral("Couldn't open the study database: ") + message.arg(store, missing);
    // The whole line must match, path included, but other lines may stand beside it on standard
    // error.
    QVERIFY2(run.errLines().contains(expected), qPrintable(run.err));
    QCOMPARE(hash(store), before);
    if (setup == QLatin1String("broken link")) QVERIFY2(!QFile::exists(missing), "nothing is made at a link's target");
}

// A second launch on the same store hands its switches to the window already
// open and ends; the window follows them.
void TestStartup::secondLaunchIsHandedToTheWindow() {
    const QString bus = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (bus.isEmpty()) QSKIP("no session bus: run the tests under dbus-run-session");
    ProgramHome home;
    // Both launches share this environment, so they see the same store and the same bus. The
    // offscreen platform gives them a window without a display, and the logging rule switches on
    // the info line the test waits for.
    QProcessEnvironment env = home.environment();
    env.insert("DBUS_SESSION_BUS_ADDRESS", bus);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_LOGGING_RULES", "tolvi.app.info=true");
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(TOLVI_STUDY_PROGRAM), {});
    QVERIFY(first.waitForStarted());
    // The bus name is derived from the store's path, so launches on the same store meet under one
    // name.
    const QString name = LaunchHandover::serviceName(home.storePath());
    QDBusConnection session = QDBusConnection::sessionBus();
    // The second launch must wait until the first owns the name; started earlier, it could find no
    // window to hand its switches to.
    QTRY_VERIFY_WITH_TIMEOUT(session.interface()->isServiceRegistered(name).value(), 30000);

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(TOLVI_STUDY_PROGRAM), {"--open=plan", "--search=waves"});
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitCode(), 0);
    QByteArray log;
    // The macro evaluates this expression again and again, and each read empties the pipe.
    // Appending to log keeps the earlier output, so a message split across two reads is still
    // found.
    QTRY_VERIFY_WITH_TIMEOUT((log += first.readAllStandardError()).contains("a later launch was handed to this window"),
                             15000);
    QVERIFY2(log.contains("--open=plan") && log.contains("--search=waves"), log.constData());
    // Taking over the switches must not end the first window; it has to be running still when it
    // is told to stop.
    QVERIFY(first.state() == QProcess::Running);

    first.terminate();
    QVERIFY(first.waitForFinished(15000));
    // The name went with the window: the next launch is a window of its own.
    QTRY_VERIFY_WITH_TIMEOUT(!session.interface()->isServiceRegistered(name).value(), 10000);
}

// "--help" needs no display and no store: it prints the switches and ends.
void TestStartup::helpPrintsTheSwitches() {
    ProgramHome home;
    for (const char* help : {"--help", "-h"}) {
        const ProgramRun run = home.run({help}, 15000);
        QVERIFY2(run.finished, "the help ends by itself");
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith("Usage: tolvi-study"), qPrintable(run.out));
        // The names ending in "=" are the switches that take a value, and the help must show them
        // in that form.
        for (const char* name : {"--demo", "--onboarding", "--light", "--no-sidebar", "--search=", "--open=",
                                 "--selftest", "--resize-bench", "--hittest=", "--size=", "--help"})
            QVERIFY2(run.out.contains(QLatin1String(name)), name);
        QVERIFY(run.err.isEmpty());
    }
    QVERIFY2(!QFile::exists(home.storePath()), "the help opens no store");
}

// A launch that should show the window, where no window can be shown: no
// display at all, or one that cannot be reached. It says so and ends with an
// error, without waiting.
void TestStartup::withoutAWindowTheLaunchEndsAtOnce_data() {
    QTest::addColumn<QString>("display");
    QTest::newRow("no display") << QString();
    QTest::newRow("a display nobody serves") << QStringLiteral(":97");
}
void TestStartup::withoutAWindowTheLaunchEndsAtOnce() {
    QFETCH(QString, display);
    ProgramHome home;
    QProcessEnvironment env = home.environment();
    // For the row without a display the variable is left out altogether, which is a different case
    // from a DISPLAY that names a server nobody runs.
    if (!display.isEmpty()) env.insert("DISPLAY", display);
    const ProgramRun run = home.runIn(env, {}, 30000);
    QVERIFY2(run.finished, "the launch ends by itself");
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errLines().contains("Couldn't open the window: no display was found."), qPrintable(run.err));
}

// A refused start-up (the store is held by another copy) from the menu, with
// no terminal: besides the line on standard error, the reason reaches the
// desktop as a notification, and the program ends with an error at once.
void TestStartup::refusalIsNotifiedWithoutADisplay() {
    const QString bus = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (bus.isEmpty()) QSKIP("no session bus: run the tests under dbus-run-session");
    QDBusConnection service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("notices"));
    NotificationStandIn notices;
    // Registration fails if a desktop's real notification service already owns this name, so the
    // test needs a bus of its own.
    QVERIFY(service.registerService(QStringLiteral("org.freedesktop.Notifications")));
    QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &notices,
                                   QDBusConnection::ExportAllSlots));
    ProgramHome home;
    QDir().mkpath(home.dataFolder());
    const auto holder = ModelContext::open(home.storePath());
    QProcessEnvironment env = home.environment();
    env.insert("DBUS_SESSION_BUS_ADDRESS", bus);
    const ProgramRun run = home.runIn(env, {}, 30000);
    service.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    QDBusConnection::disconnectFromBus(QStringLiteral("notices"));

    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 1);
    const QString reason = QStringLiteral("Couldn't open the study database: Another copy of Tolvi Study is using the "
                                          "study database. Close it and try again.");
    QVERIFY2(run.errLines().contains(reason), qPrintable(run.err));
    // Exactly one notification is expected, with the same wording as the line on standard error
    // but without the title.
    QCOMPARE(notices.shown.size(), 1);
    QCOMPARE(notices.shown.first().title, QStringLiteral("Tolvi Study couldn't start"));
    QCOMPARE(notices.shown.first().body, reason);
}

// On a display the reason shows in a window, which stays until the student
// closes it: the program does not end on its own meanwhile.
void TestStartup::refusalWaitsInAWindowOnADisplay() {
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty()) QSKIP("no display: run the tests under xvfb-run");
    ProgramHome home;
    QDir().mkpath(home.dataFolder());
    const auto holder = ModelContext::open(home.storePath());
    QProcessEnvironment env = home.environment();
    env.insert("DISPLAY", display);
    // The program is expected to outlast these 4 seconds, so here reaching the limit is the
    // success and an early end is the failure.
    const ProgramRun run = home.runIn(env, {}, 4000);
    QVERIFY2(!run.finished, "the window waits for the student");
    QVERIFY2(run.err.contains("Couldn't open the study database: Another copy"), qPrintable(run.err));
}

void TestStartup::demoSearchOpensWithHits() {
    ProgramHome home;
    // The title of the palette's first hit row, read after 2.5 s.
    const ProgramRun run = home.runWindow({"--demo", "--search=det", "--hittest=640,190"}, 1);
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.err));
    // The chain starts at the innermost item under the point and goes outward through its parents,
    // so this fragment places a text inside a button of the palette.
    QVERIFY2(run.out.contains("TLText < Column < TLPlainButton"), qPrintable(run.out));
}

void TestStartup::developerSwitchesPrintTheirLines() {
    ProgramHome home;
    // The window is resized to 900 × 600 after 0.6 s; the points are read after 2.5 s.
    const ProgramRun run = home.runWindow({"--demo", "--size=900x600", "--hittest=120,200;1,2,3;950,300"}, 2);
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.err));
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    // The "Progress" row of the sidebar, from its title up.
    QCOMPARE(lines[0], QString("HIT 120.0,200.0: TLText < Row < SidebarItem < Column < Sidebar < QQuickItem"));
    QCOMPARE(lines[1], QString("HIT 950.0,300.0: ")); // beyond the resized window: nothing

    // The switch names no existing self-test, yet its prefix alone puts the program in self-test
    // mode, so the same point that printed a line above prints none.
    const ProgramRun background = home.runWindow({"--demo", "--selftest-nothing", "--hittest=120,200"}, 1, 4000);
    QVERIFY2(background.out.isEmpty(), "a self-test switch keeps the measurements off");
}

// The interface language saved by the settings' picker is the language of the
// next launch: the real program's start-up message shows it, until the
// choice goes back to the system's language.
void TestStartup::savedLanguageShowsAtTheNextLaunch() {
    ProgramHome home;
    QVERIFY(QDir().mkpath(home.storePath())); // a folder: start-up stops and says so
    // The English sentence doubles as the key for its translation, so it must match the program's
    // wording exactly.
    const char* id = "The study database can't be opened because %1 is a folder, not a file.";
    // Takes the words before the path, since the path differs from run to run. The language is set
    // back before returning, so the test process does not stay in the last one asked for.
    const auto opening = [id](const QString& code) {
        applyInterfaceLanguage(code);
        const QString text = localizedText(id).section(QStringLiteral("%1"), 0, 0);
        applyInterfaceLanguage(std::nullopt);
        return text;
    };
    // The program is a separate process, so the language can reach it only through the saved
    // preference, not through what opening() applied here.
    const auto launchIn = [&home](const QString& code) {
        InterfaceLanguage::saveInterfaceLanguage(code, *home.settings());
        const ProgramRun run = home.run({});
        // Any other outcome is returned with a marker in front, so the failing check below prints
        // what the program really said.
        return run.finished && run.exitCode == 1 ? run.err : QStringLiteral("no start-up failure: ") + run.err;
    };
    const QString english = opening(QStringLiteral("en"));
    for (const QString code : {"de", "ja", "pl"}) {
        const QString shown = launchIn(code);
        // A missing translation would fall back to English on both sides and the next check would
        // pass for nothing, so the words must first differ from the English ones.
        QVERIFY2(opening(code) != english, qPrintable(code));
        QVERIFY2(shown.contains(opening(code)), qPrintable(shown));
    }
    // An empty code stands for the system's language. It is saved over "pl" from the last round,
    // so this also shows that an earlier choice can be taken back.
    QVERIFY2(launchIn(QString()).contains(english), "the system's language (C) is English");
}

// The test process itself needs no display, because the windows belong to the programs it starts.
QTEST_GUILESS_MAIN(TestStartup)
#include "test_startup.moc"
