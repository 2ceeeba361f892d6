/*
 * Brings up the main window and ties it to the rest of the process. The open function builds state
 * and shell, passes the shell to QML as an initial property and loads the scene; only then does it
 * add the quit save, the launch task, the handover of later launches and the developer switches.
 * The engine owns the shell and the shell owns the state. Termination signals end in an ordinary
 * quit, so the same save runs.
 */
#include "app_window.h"

#include "ai/router.h"
#include "app/app_log.h"
#include "app/app_shell.h"
#include "shell/app_state.h"
#include "app/developer_switches.h"
#include "app/launch_handover.h"
#include "app/launch_task.h"
#include "model/model_context.h"
#include "selftest/preview_session.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace AppWindow {

QSizeF placementSize(const QSizeF& visible) {
    // True when either side is zero or less, so a size with one usable side also gives the
    // default.
    if (visible.isEmpty()) return kDefaultSize;
    // A visible area of 1920 by 1040 gives 1651.2 by 915.2; one of 2560 by 1400 would give 2201.6
    // by 1232 and is held to 1700 by 1100.
    const double w = std::min(0.86 * visible.width(), 1700.0);
    const double h = std::min(0.88 * visible.height(), 1100.0);
    // The minimum comes last and wins over the display: 600 by 500 gives 516 by 440, raised to 680
    // by 540.
    return {std::max(w, kMinimumSize.width()), std::max(h, kMinimumSize.height())};
}

LaunchTask::PreviewSeeder previewSeeder(const QStringList& arguments) {
    const bool demo = arguments.mid(1).contains(QLatin1String("--demo"));
    return [demo](ModelContext& context, const QString& kind) {
        return demo ? PreviewSession::seed(context, kind) : nullptr;
    };
}

namespace {
void startLaunchTask(AppShell& shell, ModelContext& store, const QStringList& arguments) {
    AIRouter& router = AIRouter::shared();
    // The task gets the state by reference and the store by pointer, so both must live while it
    // runs.
    QCoro::connect(LaunchTask::run(arguments, *shell.state(), &store, [&router] { return router.refreshStatuses(); },
                                   previewSeeder(arguments)),
                   &shell, [] {});
}
} // namespace

bool open(QQmlApplicationEngine& engine, ModelContext& store, const QStringList& arguments,
          LaunchHandover::Receiver* launches) {
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/app.tolvi.study.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("app.tolvi.study"));
    // Made without a parent, because the shell that will own it needs it as an argument first.
    auto* state = AppState::forArguments(arguments);
    auto* shell = new AppShell(&store, &AIRouter::shared(), state, &engine, arguments);
    state->setParent(shell);
    // Must come before the load: sidebarFilm is a CONSTANT property, so QML is not told of a later
    // change.
    shell->setSidebarFilm(arguments.mid(1).contains(QLatin1String("--sidebar-film")));

    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the default QSizeF counts as empty, which leads to kDefaultSize.
    const QSizeF size = placementSize(screen ? QSizeF(screen->availableSize()) : QSizeF());
    // Our QML modules are compiled into the program under this path.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setInitialProperties({{QStringLiteral("shell"), QVariant::fromValue(shell)},
                                 {QStringLiteral("width"), qRound(size.width())},
                                 {QStringLiteral("height"), qRound(size.height())}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tolvi/App/Main.qml")));
    // A failed load shows only as a missing root object; leaving here means no task or connection
    // is started for it.
    if (engine.rootObjects().isEmpty()) return false;

    // Everything the window changes is saved by the store soon after; what is
    // still pending when the program ends is saved on the way out.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, shell, [shell] { shell->saveNow(); });
    // Waits for the event loop, so the task starts after this function has returned; `arguments`
    // is copied for that reason, while `store` must outlive the call.
    QTimer::singleShot(0, shell, [shell, &store, arguments] { startLaunchTask(*shell, store, arguments); });
    // Under a self-test switch the program stays in the background.
    const bool background = LaunchTask::firstAfter(arguments, QStringLiteral("--selftest")).has_value();
    if (auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first()); window && !background) {
        window->raise();
        window->requestActivate();
    }
    if (launches) {
        // The window may be gone when a later launch arrives; the pointer is then null and the
        // switches are still applied.
        QPointer<QQuickWindow> window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        QObject::connect(launches, &LaunchHandover::Receiver::launched, shell,
                         [shell, &store, window](const QStringList& later) {
                             if (window) {
                                 if (window->windowStates() & Qt::WindowMinimized) window->showNormal();
                                 window->raise();
                                 window->requestActivate();
                             }
                             LaunchTask::applySwitches(later, *shell->state(), &store);
                         });
    }
    // Comes after the load because schedule looks for a visible window and counts its delays from
    // that window's frame.
    DeveloperSwitches::schedule(arguments);
    return true;
}

namespace {
int signalPipe[2] = {-1, -1};

// Runs in signal context, where only async-signal-safe calls such as write are allowed. The byte
// wakes the notifier, which logs and quits from the event loop.
void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}
} // namespace

void quitOnTerminationSignals() {
    // A first descriptor of 0 or more means an earlier call has set this up.
    if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier] {
        char byte;
        [[maybe_unused]] const auto read = ::read(signalPipe[0], &byte, 1);
        // Further signals must not activate the notifier again while the program is ending.
        notifier->setEnabled(false);
        qCInfo(lcApp) << "ending on a termination signal";
        QCoreApplication::quit();
    });
    // Handlers go in last, when the socket pair and its notifier are ready to take the byte.
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
}

} // namespace AppWindow
