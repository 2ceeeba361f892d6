// Today page benchmark on the large library (run under a display, e.g.
// `xvfb-run -a ./build/bench/today-bench`). Prints:
// - the page's figures: everything the page shows (cards due, today's plan,
//   tests, week, streak, mastery, captures, AI spend) derived on the reading
//   thread (a reader opened beside the store file, records made afresh), and
//   applied on the GUI thread with the page's bindings, 5 runs each (goal:
//   under 50 ms on the GUI thread);
// - the longest stretch the GUI thread spends away from the event loop
//   while a window starts on Today, from making the page to the frame
//   painted with its figures, 5 runs (goal: at most 50 ms);
// - the Plan page's fourteen days (plan, exams, tags, cards due by day) and
//   the Progress page's figures (84 days, mastery, forecasts, mistakes, AI
//   usage of 60 days), each page opened in a window on a store file: the
//   page made (its QML alone), its figures derived on the reading thread
//   (informational) and applied on the GUI thread with the page's bindings,
//   and the longest GUI-thread stretch from making the page until its
//   figures are painted and the frames after, 5 runs each (goal: under
//   50 ms, at most 50 ms);
// - cold start: a new process that opens the store, makes the window with
//   Today and paints it, from the process's start to its first frame and to
//   the frame with the figures (goal: under 1 s). The bench starts itself
//   again with "--cold <store>" for it; "--write <folder>" leaves the large
//   library there for timing a cold start by hand.
#include "gui_stretch.h"
#include "large_library.h"
#include "private_home.h"

#include "design/fonts.h"
#include "model/model_context.h"
#include "screens/today/plan_page_model.h"
#include "screens/today/progress_page_model.h"
#include "screens/today/today_page_model.h"
#include "shell/app_state.h"
#include "shell/screen_context.h"
#include "shell/screen_slots.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {
double msSinceProcessStart() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble();
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6 - startTicks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// The page of `slot`, made in `window` over `context`; null (and said) when it did not load.
QQuickItem* makePage(QQmlEngine& engine, QQuickWindow& window, ScreenContext* context,
                     const QString& slot = ScreenSlots::today) {
    QQmlComponent component(&engine, ScreenSlots::url(slot));
    auto* page = qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{QStringLiteral("context"), QVariant::fromValue(context)}}));
    if (!page) {
        std::fprintf(stderr, "the page %s did not load: %s\n", qPrintable(slot), qPrintable(component.errorString()));
        return nullptr;
    }
    page->setParentItem(window.contentItem());
    page->setSize(window.size());
    return page;
}

// The page's model; null when it has none.
TodayPageModel* modelOf(QQuickItem* page) {
    return page ? qobject_cast<TodayPageModel*>(page->property("model").value<QObject*>()) : nullptr;
}

// Runs the event loop for `ms` milliseconds.
void spin(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A page of `Model` opened in a window on the library at `path`: the time
// to make its QML, its figures derived on the reading thread and applied on
// the GUI thread, and the longest stretch away from the event loop from
// making the page until its figures are painted and the frames after them
// are made; 5 runs each.
template <class Model>
void benchPage(const QString& path, const QString& slot, bench::GuiStretch& gui, const char* name) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    window.resize(1280, 820);
    engine.setIncubationController(window.incubationController());
    window.show();
    QList<double> made, derived, applied, stretches;
    for (int run = 0; run < 6; ++run) {
        auto store = ModelContext::open(path);
        AppState state;
        ScreenContext context(store.get(), &state, nullptr, {QStringLiteral("today-bench")});
        spin(100);
        gui.restart();
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<QQuickItem> page(makePage(engine, window, &context, slot));
        if (!page) return;
        const double makeMs = clock.nsecsElapsed() / 1e6;
        const auto* model = qobject_cast<Model*>(page->property("model").value<QObject*>());
        QElapsedTimer waited;
        waited.start();
        while (!model->ready() && waited.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!model->ready()) {
            std::fprintf(stderr, "the figures of %s never came\n", qPrintable(slot));
            return;
        }
        QEventLoop painted;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &painted, &QEventLoop::quit);
        window.update();
        painted.exec();
        spin(300);
        if (run == 0) continue;  // the first also loads the page's QML types and warms the file's pages
        made << makeMs;
        derived << model->lastDerivationMs();
        applied << model->lastApplyMs();
        stretches << gui.longest();
    }
    const auto line = [name](const char* what) { return QByteArray(name) + ", " + what; };
    bench::printSpread(line("page made").constData(), made, "goal < 50 ms");
    bench::printSpread(line("derived, reading thread").constData(), derived, "informational");
    bench::printSpread(line("applied, GUI thread").constData(), applied, "goal < 50 ms");
    bench::printSpread(line("longest GUI-thread stretch").constData(), stretches, "goal <= 50 ms");
}

// The child process of the cold start: open, show Today, print at its first
// frame and at the first frame with the figures ("first figures"), with the
// time spent in its parts.
int coldStart(const QString& path, int argc, char** argv) {
    const double atMain = msSinceProcessStart();
    QApplication app(argc, argv);
    const double atApp = msSinceProcessStart();
    registerBundledFonts();
    const double atFonts = msSinceProcessStart();
    auto store = ModelContext::open(path);
    const double atStore = msSinceProcessStart();
    AppState state;
    ScreenContext context(store.get(), &state, nullptr, {QStringLiteral("today-bench")});
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    window.resize(1280, 820);
    // As the application's engine does: asynchronous parts are made between frames.
    engine.setIncubationController(window.incubationController());
    const double atEngine = msSinceProcessStart();
    QQuickItem* page = makePage(engine, window, &context);
    if (!page) return 1;
    const double atPage = msSinceProcessStart();
    window.show();
    double firstFrame = -1;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &app, [&] {
        if (firstFrame < 0) firstFrame = msSinceProcessStart();
        const TodayPageModel* model = modelOf(page);
        if (!model || !model->ready() || !page) return;
        page = nullptr;  // printed once: frames may still come before the loop ends
        std::printf("%.1f %.1f   (process to main %.0f, application %.0f, fonts %.0f, store open %.0f, engine %.0f, "
                    "page made %.0f, shown and painted %.0f; figures read %.0f on the reader)\n",
                    firstFrame, msSinceProcessStart(), atMain, atApp - atMain, atFonts - atApp, atStore - atFonts,
                    atEngine - atStore, atPage - atEngine, firstFrame - atPage, model->lastDerivationMs());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}
} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QByteArray(argv[1]) == "--cold") return coldStart(QString::fromLocal8Bit(argv[2]), argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--write") {
        QCoreApplication app(argc, argv);
        std::printf("%s\n", qPrintable(bench::writeLibrary(QString::fromLocal8Bit(argv[2]), 1.0).path));
        return 0;
    }

    const bench::PrivateHome home;
    bench::useUnixDispatcher();
    QApplication app(argc, argv);
    registerBundledFonts();
    QTemporaryDir dir;
    const bench::Library library = bench::writeLibrary(dir.path(), 1.0);

    // The figures alone, read on the reading thread.
    QList<double> derived;
    for (int run = 0; run < 6; ++run) {
        auto store = ModelContext::open(library.path);
        AppState state;
        ScreenContext context(store.get(), &state, nullptr, {QStringLiteral("today-bench")});
        TodayPageModel model;
        model.startWith(&context);
        QElapsedTimer waited;
        waited.start();
        while (!model.ready() && waited.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!model.ready()) {
            std::fprintf(stderr, "the figures never came\n");
            return 1;
        }
        if (run > 0) derived << model.lastDerivationMs();  // the first also warms the file's pages
    }
    bench::printSpread("the figures, reading thread", derived, "off the GUI thread");

    // The Plan and Progress pages.
    bench::GuiStretch pageGui;
    benchPage<PlanPageModel>(library.path, ScreenSlots::plan, pageGui, "Plan (14 days)");
    benchPage<ProgressPageModel>(library.path, ScreenSlots::progress, pageGui, "Progress");

    // The window starting on Today.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    window.resize(1280, 820);
    // As the application's engine does: asynchronous parts are made between frames.
    engine.setIncubationController(window.incubationController());
    window.show();
    bench::GuiStretch gui;
    QList<double> stretches, applied;
    std::unique_ptr<ModelContext> store;
    std::unique_ptr<AppState> state;
    std::unique_ptr<ScreenContext> context;
    QQuickItem* page = nullptr;
    bool measuring = false;
    int run = 0;
    std::function<void()> next;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &app, [&] {
        const TodayPageModel* model = modelOf(page);
        if (!measuring || !model || !model->ready()) return;
        measuring = false;
        applied << model->lastApplyMs();
        QTimer::singleShot(50, &app, [&] {
            stretches << gui.longest();
            next();
        });
    });
    next = [&] {
        delete page;
        page = nullptr;
        context.reset();
        state.reset();
        store.reset();
        if (run == 6) {
            stretches.takeFirst();  // the first also loads the page's QML types
            applied.takeFirst();
            bench::printSpread("the figures applied, GUI thread", applied, "goal < 50 ms");
            bench::printSpread("longest GUI-thread stretch", stretches, "goal <= 50 ms");
            QProcess cold;
            cold.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--cold"), library.path});
            cold.waitForFinished(60000);
            const QList<QByteArray> times = cold.readAllStandardOutput().trimmed().split(' ');
            std::printf("%-36s %s ms, with its figures %s ms   (goal < 1000 ms)\n   %s\n", "cold start to a painted Today",
                        times.value(0).constData(), times.value(1).constData(),
                        times.mid(2).join(' ').simplified().constData());
            std::fflush(stdout);
            QCoreApplication::quit();
            return;
        }
        ++run;
        store = ModelContext::open(library.path);
        state = std::make_unique<AppState>();
        context = std::make_unique<ScreenContext>(store.get(), state.get(), nullptr, QStringList{QStringLiteral("today-bench")});
        QTimer::singleShot(100, &app, [&] {
            gui.restart();
            measuring = true;
            page = makePage(engine, window, context.get());
            if (!page) QCoreApplication::exit(1);
            window.update();
        });
    };
    QTimer::singleShot(300, &app, [&] { next(); });
    return app.exec();
}
