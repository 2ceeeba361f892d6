// Subject page benchmark: opening the page of the biggest subject of the
// large library (run under a display, e.g.
// `xvfb-run -a ./build/bench/subject-page-bench`).
//
// For each run the library's store file is opened afresh (as after a
// launch: nothing of the subject loaded yet), and the page is made in a
// window and measured until its first painted frame with every part filled
// in (title, summary line, tests, the map's topic rows). The first run also
// loads the page's QML types (once per launch) and is printed on its own;
// then 5 runs are measured:
// - the longest stretch the GUI thread spends without returning to the event
//   loop (goal: at most 50 ms);
// - the time from the start of the run to that frame (goal: within 150 ms).
// Both are printed as min / median / max.
#include "gui_stretch.h"
#include "large_library.h"

#include "design/fonts.h"
#include "model/model_context.h"
#include "model/subject.h"
#include "model/study_map.h"
#include "shell/screen_context.h"
#include "shell/screen_slots.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {
// The subject with the most concepts, counted in the file.
qint64 biggestSubject(const QString& path, qsizetype* concepts) {
    auto store = ModelContext::open(path);
    qint64 biggest = 0;
    *concepts = -1;
    for (Subject* s : store->fetch<Subject>()) {
        qsizetype n = 0;
        for (const Topic* t : s->topics()) n += t->concepts().size();
        if (n > *concepts) *concepts = n, biggest = s->persistentID();
    }
    return biggest;
}

// The page is complete when its title, summary line and every topic row of
// its map card are there.
bool complete(QQuickItem* page) {
    auto* model = page->property("model").value<QObject*>();
    auto* card = page->findChild<QQuickItem*>(QStringLiteral("conceptMapCard"));
    return model && !model->property("summaryLine").toString().isEmpty() && card
           && card->property("complete").toBool();
}
} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) qputenv(name, home.path().toUtf8());
    QApplication app(argc, argv);
    registerBundledFonts();
    QTemporaryDir dir;
    const bench::Library library = bench::writeLibrary(dir.path(), 1.0);
    qsizetype concepts = 0;
    const qint64 subjectID = biggestSubject(library.path, &concepts);
    if (!subjectID) return 1;
    std::printf("biggest subject: %lld concepts\n", static_cast<long long>(concepts));

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    window.resize(1280, 820);
    window.show();

    bench::GuiStretch gui;

    QList<double> stretches, completes;
    std::unique_ptr<ModelContext> store;
    std::unique_ptr<AppState> state;
    std::unique_ptr<ScreenContext> context;
    QQuickItem* page = nullptr;
    int run = 0;
    qint64 startedAt = 0;
    bool measuring = false;

    std::function<void()> next;
    // Each painted frame: the run ends with the first one that shows the complete page.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &app, [&] {
        if (!measuring || !page || !complete(page)) return;
        measuring = false;
        completes << (gui.now() - startedAt) / 1e6;
        // Let the stretch of this frame end before reading it.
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
            std::printf("first opening, the page's QML types loaded: longest stretch %.1f ms, complete in %.1f ms\n",
                        stretches.takeFirst(), completes.takeFirst());
            bench::printSpread("longest GUI-thread stretch", stretches, "goal <= 50 ms");
            bench::printSpread("time to the complete page", completes, "goal <= 150 ms");
            QCoreApplication::quit();
            return;
        }
        ++run;
        // Opening the file is the launch's work, not the page's.
        store = ModelContext::open(library.path);
        state = std::make_unique<AppState>();
        context = std::make_unique<ScreenContext>(store.get(), state.get(), nullptr,
                                                  QStringList{QStringLiteral("subject-page-bench")});
        state->openSubject(subjectID);
        QTimer::singleShot(100, &app, [&] {
            gui.restart();
            startedAt = gui.now();
            measuring = true;
            QQmlComponent component(&engine, ScreenSlots::url(ScreenSlots::subject));
            QObject* made = component.createWithInitialProperties(
                {{QStringLiteral("context"), QVariant::fromValue(context.get())}});
            page = qobject_cast<QQuickItem*>(made);
            if (!page) {
                std::fprintf(stderr, "the subject page did not load: %s\n", qPrintable(component.errorString()));
                QCoreApplication::exit(1);
                return;
            }
            page->setParentItem(window.contentItem());
            page->setSize(window.size());
            window.update();
        });
    };
    QTimer::singleShot(300, &app, [&] { next(); });
    return app.exec();
}
