#include "startup.h"

#include "ai/router.h"
#include "app/app_log.h"
#include "shell/interface_language.h"
#include "materials/daily_reminder.h"
#include "model/app_settings.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/private_files.h"
#include "model/study_profile.h"
#include "selftest/demo_library.h"
#include "selftest/self_test.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>

Q_LOGGING_CATEGORY(lcApp, "tolvi.app")

namespace Startup {

void setApplicationIdentity() {
    QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganisation));
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplication));
}

QString dataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Tolvi Study");
}

QString storePath() { return dataFolder() + QStringLiteral("/study.store"); }

LaunchSwitches LaunchSwitches::parse(const QStringList& arguments) {
    const QStringList args = arguments.mid(1);
    const auto has = [&](const char* whole) { return args.contains(QLatin1String(whole)); };
    const auto after = [&](const char* prefix) -> std::optional<QString> {
        const QLatin1String p(prefix);
        for (const QString& a : args)
            if (a.startsWith(p)) return a.mid(p.size());
        return std::nullopt;
    };
    LaunchSwitches s;
    s.demo = has("--demo");
    s.demoSite = has("--demo-site");
    s.onboarding = has("--onboarding");
    s.review = has("--review");
    s.light = has("--light");
    s.noSidebar = has("--no-sidebar");
    s.sidebarFilm = has("--sidebar-film");
    s.settingsAI = has("--settings=ai");
    s.resizeBench = has("--resize-bench");
    s.dailyReminder = has(kDailyReminderSwitch);
    s.help = has("--help") || has("-h");
    s.search = after("--search=");
    s.open = after("--open=");
    s.hitTest = after("--hittest=");
    s.size = after("--size=");
    s.selfTestMode = after("--selftest").has_value();
    s.runsSelfTest = chooseSelfTest(arguments).test != SelfTest::none;
    return s;
}

QString launchHelp() {
    return QStringLiteral(
        "Usage: tolvi-study [switch ...]\n"
        "\n"
        "Tolvi Study opens its window on your study data. Launch switches:\n"
        "  --demo               the demo library, held in memory: nothing is saved\n"
        "  --onboarding         with --demo: onboarding from its first step\n"
        "  --light              with --demo: light appearance\n"
        "  --demo-site          with --demo: the demo library in English\n"
        "  --review             with --demo: the setup review of the demo course\n"
        "  --no-sidebar         the sidebar hidden at start\n"
        "  --search=TEXT        the search palette open on TEXT\n"
        "  --open=PAGE          plan, progress, settings, setup, or a preview session\n"
        "                       (quiz, learn, report); anything else opens the oldest subject\n"
        "  --settings=ai        settings open on AI providers\n"
        "  --daily-reminder     show the saved daily reminder and end\n"
        "\n"
        "Self-tests (no window; the exit code is the result):\n"
        "  --selftest           the study road end to end on a built-in lecture\n"
        "  --selftest-quiz      write quiz questions\n"
        "  --selftest-grade     grade an open and a short answer\n"
        "  --selftest-explain FILE    write an explanation to FILE\n"
        "  --selftest-import PATH     import a file or folder\n"
        "  --selftest-setup PATH      import a file or folder and set up its course\n"
        "  --selftest-migrate FILE    open a copy of a store file with this version\n"
        "\n"
        "Developer measurements, printed to standard output:\n"
        "  --resize-bench       resize the window 70 times and print the time taken\n"
        "  --hittest=X,Y;...    name the items under window points\n"
        "  --size=WxH           resize the window\n"
        "  --sidebar-film       the sidebar slides closed and open again\n"
        "\n"
        "  -h, --help           print this and end\n");
}

void ensureDefaults(ModelContext& context) {
    if (context.count<AppSettings>() == 0) context.insert(new AppSettings());
    // Both presets come only into a store without any profile.
    if (context.count<StudyProfile>() == 0) {
        context.insert(new StudyProfile(QStringLiteral("Weekly")));
        context.insert(cramProfile());
    }
    QString error;
    if (!context.trySave(&error)) qCWarning(lcApp) << "The default settings were not saved:" << error;
}

void applyAppearanceDefault(ModelContext& context, QSettings& userDefaults) {
    const QString key = QString::fromLatin1(kAppearanceDefaultKey);
    if (userDefaults.value(key, false).toBool()) return;
    context.currentSettings()->setAppearance(QStringLiteral("system"));
    QString error;
    if (!context.trySave(&error)) {
        qCWarning(lcApp) << "The appearance default was not saved:" << error;
        return; // tried again at the next start
    }
    userDefaults.setValue(key, true);
}

void applyDemoMode(ModelContext& context, const LaunchSwitches& switches, QSettings& userDefaults) {
    if (!switches.demo) return;
    seedDemo(context, switches.demoSite);
    AppSettings* settings = context.currentSettings();
    settings->setOnboarded(!switches.onboarding);
    if (switches.light) settings->setAppearance(QStringLiteral("light"));
    if (switches.onboarding) userDefaults.setValue(QString::fromLatin1(kOnboardingStepKey), 0);
    QString error;
    if (!context.trySave(&error)) qCWarning(lcApp) << "The demo settings were not saved:" << error;
}

void installTranslation(const QSettings& userDefaults) {
    const QString code = InterfaceLanguage::savedInterfaceLanguage(userDefaults);
    // "Same as the system" follows the system's languages in their order.
    const QLocale locale = code.isEmpty() ? QLocale::system() : QLocale(code);
    // No table for the language: the texts stay English.
    installApplicationTranslation(locale);
}

Started start(const QStringList& arguments, QSettings& userDefaults) {
    const LaunchSwitches switches = LaunchSwitches::parse(arguments);
    installTranslation(userDefaults);
    installInterfaceLanguageOverride();

    // The preferences are the student's own like the store: the file is made
    // private (0600) before anything is written to it, and a rewrite keeps that.
    const QString preferences = userDefaults.fileName();
    QDir().mkpath(QFileInfo(QFileInfo(preferences).absolutePath()).absolutePath());
    if (!makePrivateFolder(QFileInfo(preferences).absolutePath()) || !makePrivateFile(preferences))
        qCWarning(lcApp) << "The preferences file is not private:" << preferences;

    Started started;
    // A folder that cannot be made shows up as the store failing to open. The
    // folder is the student's own: private (0700).
    QDir().mkpath(QFileInfo(dataFolder()).absolutePath());
    if (!makePrivateFolder(dataFolder())) qCWarning(lcApp) << "The data folder is not private:" << dataFolder();
    try {
        started.store = switches.demo ? ModelContext::openInMemory() : ModelContext::open(storePath());
    } catch (const StoreError& e) {
        std::fprintf(stderr, "Couldn't open the study database: %s\n", e.message().toUtf8().constData());
        started.exitCode = 1;
        started.refusal = localizedText("Couldn't open the study database: ") + e.message();
        return started;
    }
    ModelContext& store = *started.store;
    ensureDefaults(store);
    applyAppearanceDefault(store, userDefaults);
    applyDemoMode(store, switches, userDefaults);
    AIRouter::shared().setContainer(&store);
    started.exitCode = runSelfTests(arguments);
    return started;
}

} // namespace Startup
