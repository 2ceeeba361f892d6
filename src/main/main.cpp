#include "app/startup.h"
#include "design/fonts.h"
#include "materials/daily_reminder.h"
#include "model/model_context.h"
#include "selftest/self_test.h"

#include <QGuiApplication>
#include <QSettings>
#include <QtQml/qqmlextensionplugin.h>
#include <QtWebEngineQuick>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(Tolvi_DesignPlugin)

namespace {

// What a launch without a self-test shows until the window arrives: the store
// it opened, its schema version and how many records of each type it holds.
void printStoreSummary(const ModelContext& store) {
    const QString where = store.path().isEmpty() ? QStringLiteral("(in memory)") : store.path();
    std::printf("Store: %s\nSchema version: %s\n", qPrintable(where), qPrintable(store.schemaVersion()));
    for (const EntityType* t : studySchema())
        std::printf("  %-16s %lld\n", qPrintable(t->name), static_cast<long long>(store.countOf(*t)));
}

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name)) return true;
    return false;
}

// Whether this launch shows the window. Until the window arrives no launch
// does; the self-tests and the daily reminder never will.
bool showsWindow(const Startup::LaunchSwitches& switches) {
    Q_UNUSED(switches);
    return false;
}

} // namespace

int main(int argc, char** argv) {
    const Startup::LaunchSwitches switches = Startup::LaunchSwitches::parse(argumentsOf(argc, argv));
    // Launches without a window run where there is no display at all.
    if (!showsWindow(switches) && !hasDisplay()) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Rich text is drawn by a web view, whose engine is set up before the application.
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    Startup::setApplicationIdentity();

    // Started by the daily timer: shows the saved reminder and ends, without the store.
    if (switches.dailyReminder) {
        exitWhenDone(&runDailyReminderSwitch);
        return app.exec();
    }

    registerBundledFonts();
    QSettings userDefaults;
    Startup::Started started = Startup::start(QCoreApplication::arguments(), userDefaults);
    if (started.exitCode) return *started.exitCode;

    // An asynchronous self-test ends the process itself with its code.
    if (switches.runsSelfTest) return app.exec();

    printStoreSummary(*started.store);
    return 0;
}
