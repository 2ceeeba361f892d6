// The window swapping its content for a study session and back, on the large
// library (run under a display, e.g. `xvfb-run -a ./build/bench/session-swap-bench [runs]`).
//
// The program's window is opened on the page of the biggest subject, as the
// student would leave it to study. Then, 6 times by default: an empty
// session is made the active one (the runner covers the window) and, once the
// window has settled, ended (the sidebar and the page come back). Each
// direction is measured until the window settles:
// - the longest stretch the GUI thread spends without returning to the event
//   loop (goal: at most 50 ms);
// - the GUI thread's CPU time (the work itself, which a busy machine does not
//   stretch).
// The first start also loads the runner's QML types and is printed on its
// own; the rest as min / median / max. The resident memory is printed after
// the first and the last round.
#include "gui_stretch.h"
#include "large_library.h"
#include "private_home.h"

#include "app/app_shell.h"
#include "app/app_window.h"
#include "app/startup.h"
#include "design/fonts.h"
#include "model/app_settings.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "model/subject.h"
#include "shell/app_state.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The process's resident memory in MB, from /proc.
double residentMb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : -1;
}

void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The subject with the most concepts.
qint64 biggestSubject(ModelContext& store) {
    qint64 biggest = 0;
    qsizetype most = -1;
    for (Subject* s : store.fetch<Subject>()) {
        qsizetype n = 0;
        for (const Topic* t : s->topics()) n += t->concepts().size();
        if (n > most) most = n, biggest = s->persistentID();
    }
    return biggest;
}

// How long the window is given to settle after each swap.
constexpr int kSettleMs = 2500;

struct Figures {
    double stretch;
    double cpu;
};

// Runs `act`, then the event loop until the window has settled.
Figures measure(bench::GuiStretch& gui, const std::function<void()>& act) {
    const double cpuBefore = threadCpuMs();
    gui.restart();
    act();
    wait(kSettleMs);
    gui.pause();
    return {gui.longest(), threadCpuMs() - cpuBefore};
}
} // namespace

int main(int argc, char** argv) {
    const bench::PrivateHome home;
    bench::useUnixDispatcher();
    QApplication app(argc, argv);
    Startup::setApplicationIdentity();
    registerBundledFonts();
    const int runs = argc > 1 ? std::max(2, QString::fromLocal8Bit(argv[1]).toInt()) : 6;

    QTemporaryDir dir;
    const bench::Library library = bench::writeLibrary(dir.path(), 1.0);
    auto store = ModelContext::open(library.path);
    if (!store) return 1;
    store->currentSettings()->setOnboarded(true);
    store->save();
    QQmlApplicationEngine engine;
    if (!AppWindow::open(engine, *store, {QStringLiteral("tolvi-study")})) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    auto* shell = engine.findChild<AppShell*>();
    if (!window || !shell) return 1;
    window->resize(AppWindow::kDefaultSize.toSize());
    AppState* state = shell->state();
    state->openSubject(biggestSubject(*store));
    wait(kSettleMs);

    bench::GuiStretch gui;
    QList<double> enterStretch, enterCpu, leaveStretch, leaveCpu;
    double firstMb = 0;
    for (int run = 0; run < runs; ++run) {
        const Figures in = measure(gui, [&] {
            auto* session = store->insert(new StudySession());
            store->save();
            state->setActiveSession(session);
        });
        const Figures out = measure(gui, [&] { state->endSession(); });
        if (run == 0) {
            firstMb = residentMb();
            std::printf("first round, the runner's QML types loaded: start %.1f ms (%.1f ms CPU), end %.1f ms (%.1f ms CPU)\n",
                        in.stretch, in.cpu, out.stretch, out.cpu);
            continue;
        }
        enterStretch << in.stretch;
        enterCpu << in.cpu;
        leaveStretch << out.stretch;
        leaveCpu << out.cpu;
    }
    bench::printSpread("start: longest GUI-thread stretch", enterStretch, "goal <= 50 ms");
    bench::printSpread("start: GUI-thread CPU time", enterCpu, "the work itself");
    bench::printSpread("end: longest GUI-thread stretch", leaveStretch, "goal <= 50 ms");
    bench::printSpread("end: GUI-thread CPU time", leaveCpu, "the work itself");
    std::printf("resident memory: %.0f MB after the first round, %.0f MB after the last\n", firstMb, residentMb());
    return 0;
}
