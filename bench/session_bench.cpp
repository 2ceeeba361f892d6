// Session start benchmark: from "Start" on the setup sheet to the first block
// of the new session painted, on the large library (run under a display,
// e.g. `xvfb-run -a ./build/bench/session-bench`).
//
// Two starts are measured, each on the store file opened afresh (as after a
// launch): "Study now" (every subject ticked, the most urgent concepts, no
// time limit: all 20,000 concepts ranked) and "Quiz me" on one concept. A
// run begins with the Start action of the sheet's model (ranking, composing,
// saving, making the session the active one) and ends with the first frame
// that shows the runner with its first block's view made. The first run of
// each kind also loads the screens' QML types and is printed on its own; then
// 5 runs are measured:
// - the longest stretch the GUI thread spends without returning to the event
//   loop (goal: at most 50 ms);
// - the time from Start to that frame (goal: within 100 ms), with the part
//   Start itself takes and the GUI thread's CPU time up to the frame (the
//   work alone, which a busy machine does not stretch).
// All are printed as min / median / max.
#include "gui_stretch.h"
#include "large_library.h"
#include "private_home.h"
#include "quick_items.h"

#include "design/fonts.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "screens/session/session_setup_model.h"
#include "shell/screen_context.h"
#include "shell/screen_slots.h"

#include <QApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

namespace {
// The GUI thread's own CPU time in milliseconds: what its work costs
// whatever else the machine is doing meanwhile.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// How long the sheet is open before Start, in milliseconds.
constexpr int kChoosing = 1000;

// The runner shows its first block once the block's host has made its view.
bool blockShown(QQuickItem* runner) {
    QQuickItem* host = bench::findItem(runner, QStringLiteral("blockHost"));
    return host && host->property("view").value<QQuickItem*>() != nullptr;
}

// A concept of the library, for "Quiz me".
QString someConceptID(const QString& path) {
    auto store = ModelContext::open(path);
    const Concept* c = store->first<Concept>(Where());
    return c ? c->idText() : QString();
}
} // namespace

int main(int argc, char** argv) {
    bench::useUnixDispatcher();
    const bench::PrivateHome home;
    QApplication app(argc, argv);
    registerBundledFonts();
    QTemporaryDir dir;
    const bench::Library library = bench::writeLibrary(dir.path(), 1.0);
    const QString conceptID = someConceptID(library.path);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    window.resize(1280, 820);
    window.show();

    bench::GuiStretch gui;

    struct Kind {
        const char* name;
        bool quizMe;
    };
    const QList<Kind> kinds{{"Study now", false}, {"Quiz me", true}};
    int kind = 0;
    QList<double> stretches, shown, started, cpu;
    double cpuAtStart = 0;
    std::unique_ptr<ModelContext> store;
    std::unique_ptr<AppState> state;
    std::unique_ptr<ScreenContext> context;
    std::unique_ptr<SessionSetupModel> setup;
    QQuickItem* runner = nullptr;
    int run = 0;
    int waited = 0;  // runs whose Start waited for the concepts' figures being read
    qint64 startedAt = 0;
    bool measuring = false;

    std::function<void()> next;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &app, [&] {
        if (!measuring || !runner || !blockShown(runner)) return;
        measuring = false;
        shown << (gui.now() - startedAt) / 1e6;
        cpu << threadCpuMs() - cpuAtStart;
        QTimer::singleShot(50, &app, [&] {
            stretches << gui.longest();
            next();
        });
    });
    next = [&] {
        delete runner;
        runner = nullptr;
        setup.reset();
        context.reset();
        state.reset();
        store.reset();
        if (run == 6) {
            std::printf("%s, first start, the screens' QML types loaded: longest stretch %.1f ms, block shown in %.1f ms\n",
                        kinds[kind].name, stretches.takeFirst(), shown.takeFirst());
            started.takeFirst();
            cpu.takeFirst();
            bench::printSpread("longest GUI-thread stretch", stretches, "goal <= 50 ms");
            bench::printSpread("Start to the first block painted", shown, "goal <= 100 ms");
            bench::printSpread("  of which Start itself", started, "the session made and saved");
            bench::printSpread("GUI-thread CPU time to that frame", cpu, "the work itself, load aside");
            std::printf("Start waited for the concepts being read in %d of 6 runs\n", waited);
            waited = 0;
            stretches.clear();
            shown.clear();
            started.clear();
            cpu.clear();
            run = 0;
            if (++kind == kinds.size()) {
                QCoreApplication::quit();
                return;
            }
        }
        ++run;
        // Opening the file and the sheet are not part of Start.
        store = ModelContext::open(library.path);
        state = std::make_unique<AppState>();
        context = std::make_unique<ScreenContext>(store.get(), state.get(), nullptr,
                                                  QStringList{QStringLiteral("session-bench")});
        if (kinds[kind].quizMe) state->openSetup(0, {conceptID});
        else state->openSetup();
        setup = std::make_unique<SessionSetupModel>();
        setup->startWith(context.get());
        // The sheet is open a while before Start: the student chooses.
        QTimer::singleShot(kChoosing, &app, [&] {
            gui.restart();
            startedAt = gui.now();
            cpuAtStart = threadCpuMs();
            measuring = true;
            // The window puts the runner on screen once the session is active.
            QObject::connect(state.get(), &AppState::activeSessionChanged, &app, [&] {
                started << (gui.now() - startedAt) / 1e6;
                runner = bench::showScreen(engine, ScreenSlots::url(ScreenSlots::session), context.get(), window,
                                           "the session runner");
                if (!runner) QCoreApplication::exit(1);
            }, Qt::SingleShotConnection);
            if (!setup->startSession()) {
                std::fprintf(stderr, "the session did not start\n");
                QCoreApplication::exit(1);
                return;
            }
            if (setup->starting()) ++waited;
        });
    };
    QTimer::singleShot(300, &app, [&] { next(); });
    return app.exec();
}
