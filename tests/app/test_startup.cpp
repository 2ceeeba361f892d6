// Start-up: the launch switches, the default records, the one-time appearance
// reset and demo mode in-process; then the real program's first launch, its
// store in memory under "--demo" and its one fatal error.
#include "app/startup.h"
#include "model/app_settings.h"
#include "model/model_context.h"
#include "model/study_profile.h"
#include "model/subject.h"
#include "../selftest/program_run.h"

#include <QTest>

namespace {
QStringList profileNames(const ModelContext& ctx) {
    QStringList names;
    for (const StudyProfile* p : ctx.fetch<StudyProfile>()) names << p->name();
    return names;
}
} // namespace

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
    void developerSwitchesPrintTheirLines();
    void demoSearchOpensWithHits();
};

void TestStartup::switchesAreWholeOrFirstPrefix() {
    using S = Startup::LaunchSwitches;
    const S plain = S::parse({"--demo", "tolvi-study"});
    QVERIFY2(!plain.demo, "the program's own name is no switch");

    const S s = S::parse({"tolvi-study", "--demo", "--demo-site", "--lightx", "--search=first", "--search=second",
                          "--open=", "--size=900x600", "--selftest-bogus"});
    QVERIFY(s.demo && s.demoSite);
    QVERIFY2(!s.light, "a switch matches only a whole argument");
    QCOMPARE(s.search, std::optional<QString>("first"));
    QCOMPARE(s.open, std::optional<QString>(""));
    QCOMPARE(s.size, std::optional<QString>("900x600"));
    QVERIFY(!s.hitTest);
    QVERIFY2(s.selfTestMode, "any argument beginning with --selftest keeps the program in the background");
    QVERIFY2(!s.runsSelfTest, "no switch of the self-test table is present");

    const S t = S::parse({"tolvi-study", "--selftest-quiz", "--no-sidebar", "--settings=ai"});
    QVERIFY(t.noSidebar && t.settingsAI && t.selfTestMode);
    QVERIFY(t.runsSelfTest);
}

void TestStartup::defaultsOnlyWhereMissing_data() {
    QTest::addColumn<bool>("withSettings");
    QTest::addColumn<QStringList>("profilesBefore");
    QTest::addColumn<QStringList>("profilesAfter");
    QTest::newRow("empty store") << false << QStringList{} << QStringList{"Weekly", "Cram"};
    QTest::newRow("only Cram, no settings") << false << QStringList{"Cram"} << QStringList{"Cram"};
    QTest::newRow("already complete") << true << QStringList{"Weekly", "Cram"} << QStringList{"Weekly", "Cram"};
}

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
    QCOMPARE(ctx->count<AppSettings>(), 1);
    QCOMPARE(profileNames(*ctx), profilesAfter);
    if (profilesBefore.isEmpty()) QCOMPARE(ctx->profileNamed("Cram")->focusMinutes(), cramProfile()->focusMinutes());
}

void TestStartup::appearanceResetRunsOnce() {
    QTemporaryDir dir;
    QSettings defaults(dir.filePath("prefs.conf"), QSettings::IniFormat);
    auto ctx = ModelContext::openInMemory();
    Startup::ensureDefaults(*ctx);
    ctx->currentSettings()->setAppearance("dark"); // chosen before this version
    Startup::applyAppearanceDefault(*ctx, defaults);
    QCOMPARE(ctx->currentSettings()->appearance(), QStringLiteral("system"));
    QVERIFY(defaults.value(Startup::kAppearanceDefaultKey).toBool());
    QVERIFY(!ctx->hasChanges());

    ctx->currentSettings()->setAppearance("dark"); // chosen afterwards: kept
    Startup::applyAppearanceDefault(*ctx, defaults);
    QCOMPARE(ctx->currentSettings()->appearance(), QStringLiteral("dark"));
}

void TestStartup::demoModeSettings_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("subjects");
    QTest::addColumn<bool>("onboarded");
    QTest::addColumn<QString>("appearance");
    QTest::addColumn<QVariant>("onboardingStep");
    QTest::newRow("demo") << QStringList{"--demo"} << 3 << true << "system" << QVariant();
    QTest::newRow("demo onboarding") << QStringList{"--demo", "--onboarding"} << 3 << false << "system" << QVariant(0);
    QTest::newRow("demo light") << QStringList{"--light", "--demo"} << 3 << true << "light" << QVariant();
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
    defaults.setValue(Startup::kOnboardingStepKey, 4);
    auto ctx = ModelContext::openInMemory();
    Startup::ensureDefaults(*ctx);
    Startup::applyDemoMode(*ctx, Startup::LaunchSwitches::parse(QStringList{"tolvi-study"} + arguments), defaults);
    QCOMPARE(ctx->count<Subject>(), subjects);
    QCOMPARE(ctx->currentSettings()->onboarded(), onboarded);
    QCOMPARE(ctx->currentSettings()->appearance(), appearance);
    QCOMPARE(defaults.value(Startup::kOnboardingStepKey).toInt(), onboardingStep.isNull() ? 4 : onboardingStep.toInt());
    QVERIFY(!ctx->hasChanges());
}

void TestStartup::firstLaunchMakesStoreAndDefaults() {
    ProgramHome home;
    const ProgramRun run = home.runWindow({"--hittest=5,5"}, 1);
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.err));
    QVERIFY2(run.out.startsWith("HIT 5.0,5.0: "), qPrintable(run.out));
    QVERIFY(QFileInfo(home.storePath()).isFile());
    {
        auto ctx = ModelContext::open(home.storePath());
        QCOMPARE(ctx->count<AppSettings>(), 1);
        QCOMPARE(profileNames(*ctx), (QStringList{"Weekly", "Cram"}));
        QCOMPARE(ctx->currentSettings()->appearance(), QStringLiteral("system"));
        ctx->currentSettings()->setAppearance("dark");
        ctx->save();
    }
    QVERIFY(home.settings()->value(Startup::kAppearanceDefaultKey).toBool());

    // The second launch leaves the choice and the records alone.
    QCOMPARE(home.runWindow({"--hittest=5,5"}, 1).exitCode, 0);
    auto ctx = ModelContext::open(home.storePath());
    QCOMPARE(ctx->currentSettings()->appearance(), QStringLiteral("dark"));
    QCOMPARE(ctx->count<StudyProfile>(), 2);
}

void TestStartup::demoLaunchWritesNoStore() {
    ProgramHome home;
    const ProgramRun run = home.runWindow({"--demo", "--onboarding", "--hittest=300,300"}, 1);
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.err));
    QVERIFY2(run.out.contains("FullWindowPlaceholder"), qPrintable(run.out)); // onboarding fills the window
    QVERIFY2(!QFile::exists(home.storePath()), "no study data of a demo run reaches the disk");
    QCOMPARE(home.settings()->value(Startup::kOnboardingStepKey).toInt(), 0);
}

void TestStartup::unreadableStoreIsFatal() {
    ProgramHome home;
    QDir().mkpath(home.dataFolder());
    QFile file(home.storePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'z'));
    file.close();
    const QByteArray before = QByteArray(4096, 'z');

    const ProgramRun run = home.run({});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith("Couldn't open the study database: "), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestStartup::demoSearchOpensWithHits() {
    ProgramHome home;
    // The title of the palette's first hit row, read after 2.5 s.
    const ProgramRun run = home.runWindow({"--demo", "--search=det", "--hittest=640,190"}, 1);
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.err));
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

    const ProgramRun background = home.runWindow({"--demo", "--selftest-nothing", "--hittest=120,200"}, 1, 4000);
    QVERIFY2(background.out.isEmpty(), "a self-test switch keeps the measurements off");
}

QTEST_GUILESS_MAIN(TestStartup)
#include "test_startup.moc"
