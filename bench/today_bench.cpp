// Today, Plan and Progress page benchmark on the large library (run under a
// display, e.g. `xvfb-run -a ./build/bench/today-bench`). Prints:
// - the page's figures: one derivation of everything the page shows (cards
//   due, today's plan, tests, week, streak, mastery, captures, AI spend) on
//   the store file opened afresh, 5 runs (goal: under 50 ms);
// - the Plan page's fourteen days (plan, exams, tags, cards due by day) and
//   the Progress page's figures (84 days, mastery, forecasts, mistakes, AI
//   usage of 60 days), each derived once more, 5 runs (goal: under 50 ms);
// - the longest stretch the GUI thread spends away from the event loop
//   while a window shows Today, Plan or Progress, from making the page to
//   its first painted frame, 5 runs each (goal: at most 50 ms);
// - cold start: a new process that opens the store, makes the window with
//   Today and paints it, from the process's start to that frame (goal: under
//   1 s). The bench starts itself again with "--cold <store>" for it.
#include "gui_stretch.h"
#include "large_library.h"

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

// The child process of the cold start: open, show Today, print at its first frame.
int coldStart(const QString& path, int argc, char** argv) {
    QApplication app(argc, argv);
    registerBundledFonts();
    auto store = ModelContext::open(path);
    AppState state;
    ScreenContext context(store.get(), &state, nullptr, {QStringLiteral("today-bench")});
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    window.resize(1280, 820);
    QQuickItem* page = makePage(engine, window, &context);
    if (!page) return 1;
    window.show();
    QObject::connect(&window, &QQuickWindow::frameSwapped, &app, [&] {
        std::printf("%.1f\n", msSinceProcessStart());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}
} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QByteArray(argv[1]) == "--cold") return coldStart(QString::fromLocal8Bit(argv[2]), argc, argv);

    QTemporaryDir home;
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) qputenv(name, home.path().toUtf8());
    QApplication app(argc, argv);
    registerBundledFonts();
    QTemporaryDir dir;
    const bench::Library library = bench::writeLibrary(dir.path(), 1.0);

    // The figures alone.
    const auto derive = [&](const char* what, auto made) {
        QList<double> figures;
        for (int run = 0; run < 6; ++run) {
            auto store = ModelContext::open(library.path);
            AppState state;
            ScreenContext context(store.get(), &state, nullptr, {QStringLiteral("today-bench")});
            auto model = made();
            model->startWith(&context);  // the first derivation loads what the store reads on demand
            QElapsedTimer clock;
            clock.start();
            model->refresh();
            if (run > 0) figures << clock.nsecsElapsed() / 1e6;
        }
        bench::printSpread(what, figures, "goal < 50 ms");
    };
    derive("the page's figures", [] { return std::make_unique<TodayPageModel>(); });
    derive("the Plan page's 14 days", [] { return std::make_unique<PlanPageModel>(); });
    derive("the Progress page's figures", [] { return std::make_unique<ProgressPageModel>(); });

    // The window showing each page in turn.
    const QStringList pages{ScreenSlots::today, ScreenSlots::plan, ScreenSlots::progress};
    const char* const stretchNames[] = {"longest GUI-thread stretch", "longest GUI-thread stretch, Plan",
                                        "longest GUI-thread stretch, Progress"};
    int pageIndex = 0;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    window.resize(1280, 820);
    window.show();
    bench::GuiStretch gui;
    QList<double> stretches;
    std::unique_ptr<ModelContext> store;
    std::unique_ptr<AppState> state;
    std::unique_ptr<ScreenContext> context;
    QQuickItem* page = nullptr;
    bool measuring = false;
    int run = 0;
    std::function<void()> next;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &app, [&] {
        if (!measuring) return;
        measuring = false;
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
        if (run == 6 && pageIndex + 1 < pages.size()) {
            stretches.takeFirst();  // the first also loads the page's QML types
            bench::printSpread(stretchNames[pageIndex], stretches, "goal <= 50 ms");
            stretches.clear();
            run = 0;
            ++pageIndex;
        }
        if (run == 6) {
            stretches.takeFirst();
            bench::printSpread(stretchNames[pageIndex], stretches, "goal <= 50 ms");
            QProcess cold;
            cold.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--cold"), library.path});
            cold.waitForFinished(60000);
            std::printf("%-36s %s ms   (goal < 1000 ms)\n", "cold start to a painted Today",
                        cold.readAllStandardOutput().trimmed().constData());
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
            page = makePage(engine, window, context.get(), pages[pageIndex]);
            if (!page) QCoreApplication::exit(1);
            window.update();
        });
    };
    QTimer::singleShot(300, &app, [&] { next(); });
    return app.exec();
}
