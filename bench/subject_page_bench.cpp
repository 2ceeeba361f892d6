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
//
// Then the same for a subject with 500 materials in 40 folders (each with
// 20,000 characters of text): the page is complete once the materials card
// has made every row; the longest GUI-thread stretch is the card's figure
// (goal: at most 50 ms).
//
// Last, the transcription editor of the biggest subject's first material
// (its text as long as a lecture's), opened on the complete page of a store
// opened afresh: measured from the opening until the first painted frame
// that shows the sheet with the whole text in it. The first opening also
// makes the sheet (once per launch) and is printed on its own.
#include "gui_stretch.h"
#include "large_library.h"
#include "private_home.h"
#include "quick_items.h"

#include "design/fonts.h"
#include "model/material.h"
#include "model/model_context.h"
#include "model/subject.h"
#include "model/study_map.h"
#include "shell/screen_context.h"
#include "shell/screen_slots.h"

#include <QApplication>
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

// A subject of `count` materials spread over `folders` folders, written to the file; its id.
qint64 addMaterialsSubject(const QString& path, int count, int folders) {
    auto store = ModelContext::open(path);
    auto* subject = store->insert(new Subject(QStringLiteral("Course files")));
    const QString text(20000, QLatin1Char('x'));
    for (int i = 0; i < count; ++i) {
        auto* m = store->insert(new Material(QStringLiteral("Lecture %1.pdf").arg(i + 1)));
        m->setFolderPath(QStringLiteral("Course/Week %1").arg(i % folders + 1));
        m->setKindRaw(QStringLiteral("slides"));
        m->setStatus(i % 7 == 0 ? QStringLiteral("mapped") : QStringLiteral("extracted"));
        m->setExtractedText(text);
        m->setPageCount(12);
        m->setSubject(subject);
    }
    store->save();
    return subject->persistentID();
}

// The page is complete when its title, summary line, every topic row of its
// map card and every row of its materials card are there.
bool complete(QQuickItem* page) {
    if (!page) return false;
    auto* model = page->property("model").value<QObject*>();
    auto* card = bench::findItem(page, QStringLiteral("conceptMapCard"));
    auto* materials = bench::findItem(page, QStringLiteral("materialsCard"));
    return model && !model->property("summaryLine").toString().isEmpty() && card
           && card->property("complete").toBool() && materials && materials->property("complete").toBool();
}
// The materials card's editor is open with the whole of the material's text in it.
bool editorShown(QQuickItem* page, qsizetype characters) {
    auto* card = bench::findItem(page, QStringLiteral("materialsCard"));
    auto* editor = card ? card->property("editor").value<QObject*>() : nullptr;
    if (!editor || !editor->property("opened").toBool()) return false;
    auto* sheetContent = editor->property("contentItem").value<QQuickItem*>();
    auto* text = bench::findItem(sheetContent, QStringLiteral("transcription"));
    return text && text->property("length").toLongLong() == characters;
}
} // namespace

int main(int argc, char** argv) {
    const bench::PrivateHome home;
    bench::useUnixDispatcher();
    QApplication app(argc, argv);
    registerBundledFonts();
    QTemporaryDir dir;
    const bench::Library library = bench::writeLibrary(dir.path(), 1.0);
    qsizetype concepts = 0;
    const qint64 subjectID = biggestSubject(library.path, &concepts);
    if (!subjectID) return 1;
    std::printf("biggest subject: %lld concepts\n", static_cast<long long>(concepts));
    const qint64 materialsSubjectID = addMaterialsSubject(library.path, 500, 40);
    qint64 shownID = subjectID;

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    window.resize(1280, 820);
    window.show();
    // As in the program, whose window (made in QML) lends its engine this controller:
    // asynchronous parts are made in the window's idle time.
    engine.setIncubationController(window.incubationController());

    bench::GuiStretch gui;

    // The first material of the biggest subject and the length of its text.
    qint64 editedID = 0;
    qsizetype editedLength = 0;
    {
        auto file = ModelContext::open(library.path);
        const Subject* s = file->byID<Subject>(subjectID);
        if (!s || s->materials().isEmpty()) return 1;
        editedID = s->materials().first()->persistentID();
        editedLength = s->materials().first()->effectiveText().size();
    }

    QList<double> stretches, completes;
    std::unique_ptr<ModelContext> store;
    std::unique_ptr<AppState> state;
    std::unique_ptr<ScreenContext> context;
    QQuickItem* page = nullptr;
    int run = 0;
    qint64 startedAt = 0;
    bool measuring = false;
    // From the editor's runs on: the page is made unmeasured, then the editor opened.
    bool editorRuns = false;
    bool editorAsked = false;

    std::function<void()> next;
    const auto endRun = [&] {
        measuring = false;
        completes << (gui.now() - startedAt) / 1e6;
        // Let the stretch of this frame end before reading it.
        QTimer::singleShot(50, &app, [&] {
            stretches << gui.longest();
            next();
        });
    };
    // Each painted frame: the run ends with the first one that shows the complete page (or the open editor).
    QObject::connect(&window, &QQuickWindow::frameSwapped, &app, [&] {
        if (editorRuns) {
            if (!editorAsked && complete(page)) {
                editorAsked = true;
                QTimer::singleShot(100, &app, [&] {
                    auto* card = bench::findItem(page, QStringLiteral("materialsCard"));
                    auto* model = card ? card->property("model").value<QObject*>() : nullptr;
                    if (!model) QCoreApplication::exit(1);
                    gui.restart();
                    startedAt = gui.now();
                    measuring = true;
                    QMetaObject::invokeMethod(model, "openEditor", Q_ARG(qint64, editedID));
                    window.update();
                });
            } else if (measuring && editorShown(page, editedLength)) {
                endRun();
            }
            return;
        }
        if (!measuring || !complete(page)) return;
        endRun();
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
            stretches.clear();
            completes.clear();
            std::printf("a subject with 500 materials in 40 folders:\n");
            shownID = materialsSubjectID;
        }
        if (run == 11) {
            bench::printSpread("longest GUI-thread stretch (card)", stretches, "goal <= 50 ms");
            bench::printSpread("time to every material row", completes, "no goal");
            stretches.clear();
            completes.clear();
            std::printf("the editor of a material of %lld characters:\n", static_cast<long long>(editedLength));
            shownID = subjectID;
            editorRuns = true;
        }
        if (run == 17) {
            std::printf("first opening, the sheet made: longest stretch %.1f ms, shown in %.1f ms\n",
                        stretches.takeFirst(), completes.takeFirst());
            bench::printSpread("longest GUI-thread stretch (editor)", stretches, "goal <= 50 ms");
            bench::printSpread("time to the text shown", completes, "no goal");
            QCoreApplication::quit();
            return;
        }
        ++run;
        editorAsked = false;
        // Opening the file is the launch's work, not the page's.
        store = ModelContext::open(library.path);
        state = std::make_unique<AppState>();
        context = std::make_unique<ScreenContext>(store.get(), state.get(), nullptr,
                                                  QStringList{QStringLiteral("subject-page-bench")});
        state->openSubject(shownID);
        QTimer::singleShot(100, &app, [&] {
            if (!editorRuns) {
                gui.restart();
                startedAt = gui.now();
                measuring = true;
            }
            page = bench::showScreen(engine, ScreenSlots::url(ScreenSlots::subject), context.get(), window,
                                     "the subject page");
            if (!page) QCoreApplication::exit(1);
        });
    };
    QTimer::singleShot(300, &app, [&] { next(); });
    return app.exec();
}
