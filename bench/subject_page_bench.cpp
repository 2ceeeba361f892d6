// Subject page benchmark: opening the page of the biggest subject of the
// large library (run under a display, e.g.
// `xvfb-run -a ./build/bench/subject-page-bench`).
//
// For each of 5 runs, the page is made afresh in a window over the library's
// store file and measured until its first painted frame:
// - the longest stretch the GUI thread spends without returning to the event
//   loop (goal: at most 50 ms);
// - the time from the start of the run to the first painted frame of the
//   complete page (goal: within 150 ms).
// Both are printed as min / median / max.
#include "large_library.h"

#include "model/model_context.h"
#include "model/ordering.h"
#include "model/study_map.h"
#include "model/subject.h"
#include "shell/screen_context.h"
#include "shell/screen_slots.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {
void print(const char* what, QList<double> values, const char* goal) {
    std::sort(values.begin(), values.end());
    std::printf("%-44s min %6.1f  median %6.1f  max %6.1f ms   (%s)\n", what, values.first(),
                values[values.size() / 2], values.last(), goal);
}
} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) qputenv(name, home.path().toUtf8());
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const bench::Library library = bench::writeLibrary(dir.path(), 1.0);
    auto store = ModelContext::open(library.path);

    // The biggest subject: the most concepts.
    Subject* biggest = nullptr;
    qsizetype most = -1;
    for (Subject* s : store->fetch<Subject>()) {
        const qsizetype n = allConcepts(s->sortedTopics()).size();
        if (n > most) most = n, biggest = s;
    }
    if (!biggest) return 1;
    std::printf("biggest subject: %lld concepts\n", static_cast<long long>(most));

    AppState state;
    ScreenContext context(store.get(), &state, nullptr, {QStringLiteral("subject-page-bench")});
    state.openSubject(biggest->persistentID());

    QQmlEngine engine;
    QQuickWindow window;
    window.resize(1280, 820);
    window.show();

    // The GUI thread's stretches away from the event loop.
    QElapsedTimer clock;
    clock.start();
    qint64 awakeAt = -1;
    double longest = 0;
    auto* dispatcher = QAbstractEventDispatcher::instance();
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [&] { awakeAt = clock.nsecsElapsed(); });
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [&] {
        if (awakeAt >= 0) longest = std::max(longest, (clock.nsecsElapsed() - awakeAt) / 1e6);
        awakeAt = -1;
    });

    QList<double> stretches, completes;
    QQuickItem* page = nullptr;
    int run = 0;
    std::function<void()> next = [&] {
        delete page;
        page = nullptr;
        if (run == 5) {
            print("longest GUI-thread stretch", stretches, "goal <= 50 ms");
            print("time to the complete page", completes, "goal <= 150 ms");
            QCoreApplication::quit();
            return;
        }
        ++run;
        longest = 0;
        const qint64 startedAt = clock.nsecsElapsed();
        awakeAt = startedAt;
        QQmlComponent component(&engine, ScreenSlots::url(ScreenSlots::subject));
        QObject* made = component.createWithInitialProperties({{QStringLiteral("context"),
                                                                 QVariant::fromValue(&context)}});
        page = qobject_cast<QQuickItem*>(made);
        if (!page) {
            std::fprintf(stderr, "the subject page did not load: %s\n", qPrintable(component.errorString()));
            QCoreApplication::exit(1);
            return;
        }
        page->setParentItem(window.contentItem());
        page->setSize(window.size());
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &app,
            [&, startedAt] {
                completes << (clock.nsecsElapsed() - startedAt) / 1e6;
                // Let the stretch of this frame end before reading it.
                QTimer::singleShot(50, &app, [&] {
                    stretches << longest;
                    next();
                });
            },
            Qt::SingleShotConnection);
        window.update();
    };
    QTimer::singleShot(200, &app, [&] { next(); });
    return app.exec();
}
