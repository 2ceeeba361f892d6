#include "app/app_window.h"
#include "app/launch_handover.h"
#include "app/startup.h"
#include "app/startup_refusal.h"
#include "design/fonts.h"
#include "design/rich_text_pool.h"
#include "materials/daily_reminder.h"
#include "model/model_context.h"
#include "selftest/self_test.h"

#include <QApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QSettings>
#include <cstdio>

namespace {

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

// The platforms to try, ending with the offscreen one, so that a display that
// cannot be reached (a stale DISPLAY) gives a clear message instead of an abort.
QByteArray platformsToTry() {
    return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb;offscreen" : "wayland;xcb;offscreen";
}

constexpr char kNoDisplay[] = "Couldn't open the window: no display was found.\n";

// The self-tests and the daily reminder never show the window.
bool showsWindow(const Startup::LaunchSwitches& switches) {
    return !switches.runsSelfTest && !switches.dailyReminder;
}

} // namespace

int main(int argc, char** argv) {
    const Startup::LaunchSwitches switches = Startup::LaunchSwitches::parse(argumentsOf(argc, argv));
    if (switches.help) {
        std::fputs(Startup::launchHelp().toLocal8Bit().constData(), stdout);
        return 0;
    }
    // Without any display the application is made offscreen, so launches that
    // show no window (and start-up's own errors) still work.
    const bool display = hasDisplay();
    const bool offscreenAsked = qgetenv("QT_QPA_PLATFORM") == "offscreen";
    if (!display) qputenv("QT_QPA_PLATFORM", "offscreen");
    else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", platformsToTry());
    // Rich text is drawn by web views, whose engine is set up before the application.
    RichTextPool::setUpWebEngine();
    QApplication app(argc, argv);
    Startup::setApplicationIdentity();
    // Where the student sees a window: not the offscreen platform, unless it was
    // asked for (when it stands in for a display that could not be reached).
    const bool visibleDisplay = QGuiApplication::platformName() != QLatin1String("offscreen");
    const bool windowPossible = display && (visibleDisplay || offscreenAsked);

    // Started by the daily timer: shows the saved reminder and ends, without the store.
    if (switches.dailyReminder) {
        exitWhenDone(&runDailyReminderSwitch);
        return app.exec();
    }

    // One window per store: a later launch on the same store hands its
    // switches to the window already open and ends (demo stores are each
    // their own).
    LaunchHandover::Receiver* launches = nullptr;
    if (showsWindow(switches) && !switches.demo && display) {
        using LaunchHandover::Claim;
        if (LaunchHandover::claim(Startup::storePath(), QCoreApplication::arguments(), &launches) == Claim::handedOver)
            return 0;
    }

    registerBundledFonts();
    QSettings userDefaults;
    Startup::Started started = Startup::start(QCoreApplication::arguments(), userDefaults);
    // A student who started the program from the menu has no terminal to read
    // why it stopped: the reason goes to a window or a notification too.
    if (started.refusal && showsWindow(switches)) return StartupRefusal::show(*started.refusal, visibleDisplay);
    if (started.exitCode) return *started.exitCode;

    // An asynchronous self-test ends the process itself with its code.
    if (!showsWindow(switches)) return app.exec();

    // A launch that shows the window ends at once when there is none to show it on.
    if (!windowPossible) {
        std::fputs(kNoDisplay, stderr);
        return 1;
    }
    AppWindow::quitOnTerminationSignals();
    QQmlApplicationEngine engine;
    if (!AppWindow::open(engine, *started.store, QCoreApplication::arguments(), launches)) return 1;
    RichTextPool::of(&engine)->warmUp();
    return app.exec();
}
