// Search benchmark: "Search everything" on the large library of the store
// benchmark (`./build/bench/search-bench [--runs N] [--keep DIR]`).
//
// 1. The first search after opening, as the palette does it: the library's
//    texts read on a worker thread while "co" is typed, then the hits, then
//    the mastery figures of the 20 subjects listed, worked out a few at a
//    time. It prints the longest time the main thread was busy without
//    returning to the event loop (what the window freezes for), the time
//    until the hits show, and the time until their figures are all in.
// 2. The same first search all on the calling thread (the index read in
//    SQLite and every figure worked out before the hits are given).
// 3. One keystroke: the hits of the query typed so far (at most 40 described
//    from their records) with the matches marked, as the palette shows them,
//    for every prefix of two or more characters of a few typed queries.
// 4. The first keystroke after a concept changed: that kind's texts read anew.
//
// 5. One keystroke to the screen: a key typed into the palette's field in a
//    window, to the end of the frame that shows its hits, against the same
//    key typed into a bare text field (the frame that merely echoes it), in
//    turn (goal: median under 16 ms, max under 33 ms). Needs a display
//    (`xvfb-run -a`); skipped without one.
//
// 6. The same library with one subject named by 5 MB of "N" (a name stored
//    before names had a limit): one keystroke of queries that match it and
//    of others, through the index and through the palette's model (the
//    rows it lays out), and, with a display, to the screen.
//
// Each figure prints min / median / max in milliseconds; the goal for a
// keystroke, and for the main thread's longest busy time, is under 30 ms.
#include "quick_items.h"
#include "large_library.h"

#include "app/app_shell.h"
#include "shell/app_state.h"
#include "model/search_index.h"
#include "app/search_palette_model.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/subject.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

double msSince(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

void report(const char* what, QList<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("  %-44s %8.2f / %8.2f / %8.2f ms  (%lld samples)\n", what, ms.first(), ms.at(ms.size() / 2), ms.last(),
                static_cast<long long>(ms.size()));
}

// The palette's work for one query: the hits and their marked lines.
qsizetype keystroke(search::SearchIndex& index, const QString& query) {
    qsizetype shown = 0;
    for (const search::Hit& h : index.hits(query))
        shown += SearchPaletteModel::highlighted(h.title, query).size() + SearchPaletteModel::highlighted(h.sub, query).size();
    return shown;
}

struct FirstSearch {
    double busyToHits = 0, busyToFigures = 0, toHits = 0, toFigures = 0;
};

// Whether every subject and topic hit shows its mastery.
bool figuresIn(const SearchPaletteModel& palette) {
    for (const QVariant& row : palette.hitRows()) {
        const QVariantMap hit = row.toMap();
        if (hit.value(QStringLiteral("accent")).toBool() && !hit.value(QStringLiteral("sub")).toString().contains(QStringLiteral("mastery")))
            return false;
    }
    return true;
}

// The palette opened on a store just opened and "co" typed, the event loop
// turning until the hits and their figures are in.
FirstSearch paletteFirstSearch(ModelContext& store, QSettings& defaults) {
    AppState state;
    AppShell shell(&store, nullptr, &state);
    SearchPaletteModel palette;
    palette.setUserDefaults(&defaults);
    FirstSearch out;
    QElapsedTimer total;
    total.start();
    double* longest = &out.busyToHits;
    auto busy = [&longest](const auto& work) {
        QElapsedTimer t;
        t.start();
        work();
        *longest = std::max(*longest, msSince(t));
    };
    auto turn = [] { QCoreApplication::processEvents(); };
    busy([&] { palette.startWith(shell.context()); });
    busy([&] { palette.setQuery(QStringLiteral("c")); });
    busy([&] { palette.setQuery(QStringLiteral("co")); });
    while (palette.searching() || palette.hitRows().isEmpty()) busy(turn);
    out.toHits = msSince(total);
    longest = &out.busyToFigures;
    while (!figuresIn(palette)) busy(turn);
    out.toFigures = msSince(total);
    return out;
}

// From a key pressed in `field` to the end of the frame after it (the event
// loop turning until the window has swapped a frame with the key's effect).
double keyToFrame(QQuickWindow& window, QQuickItem* field, QChar key) {
    bool swapped = false;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
    field->forceActiveFocus();
    QElapsedTimer t;
    t.start();
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(key));
    QCoreApplication::sendEvent(&window, &press);
    QCoreApplication::sendEvent(&window, &release);
    window.requestUpdate();
    while (!swapped)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    const double ms = msSince(t);
    QObject::disconnect(connection);
    return ms;
}
// The palette and a bare text field side by side in one window, typed into in
// turn; each query is typed out and then cleared.
void keystrokeToFrame(const QString& storePath, const QStringList& typed, int runs) {
    auto store = ModelContext::open(storePath);
    store->setAutosaveEnabled(false);
    AppState state;
    AppShell shell(store.get(), nullptr, &state);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nimport Tolvi.App\nimport Tolvi.Design\n"
        "Item { id: root; width: 1280; height: 820\n"
        "  required property AppShell shell\n"
        "  SearchPalette { objectName: 'palette'; x: 300; y: 80; width: 680; shell: root.shell }\n"
        "  TextInput { objectName: 'echo'; x: 20; y: 20; width: 240; height: 30; font.pointSize: 14 } }",
        QUrl(QStringLiteral("qrc:/bench/KeystrokeBench.qml")));
    std::unique_ptr<QObject> made(component.createWithInitialProperties({{"shell", QVariant::fromValue(&shell)}}));
    auto* root = qobject_cast<QQuickItem*>(made.get());
    if (!root) {
        std::fprintf(stderr, "The palette could not be made: %s\n", qPrintable(component.errorString()));
        return;
    }
    QQuickWindow window;
    window.resize(1280, 820);
    root->setParentItem(window.contentItem());
    window.show();
    QQuickItem* palette = bench::findItem(root, QStringLiteral("searchField"));
    QQuickItem* echo = bench::findItem(root, QStringLiteral("echo"));
    // The library's texts are read before the keys are timed.
    for (const QChar c : QStringLiteral("co")) keyToFrame(window, palette, c);
    auto& index = search::SearchIndex::forStore(*store);
    while (!index.prepare()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    auto* vm = qvariant_cast<SearchPaletteModel*>(bench::findItem(root, QStringLiteral("palette"))->property("model"));
    QList<double> paletteMs, echoMs;
    for (int run = 0; run < runs; ++run) {
        for (const QString& query : typed) {
            vm->setQuery(QString());
            echo->setProperty("text", QString());
            QCoreApplication::processEvents();
            for (const QChar c : query) {
                echoMs << keyToFrame(window, echo, c);
                paletteMs << keyToFrame(window, palette, c);
            }
        }
    }
    const auto median = [](QList<double> v) {
        std::sort(v.begin(), v.end());
        return v.at(v.size() / 2);
    };
    std::printf(" one keystroke to the screen, typed in turn:\n");
    report("palette: key to frame (goal median < 16, max < 33)", paletteMs);
    report("bare text field: key to frame", echoMs);
    std::printf("  ratio of medians %.2f\n", median(paletteMs) / median(echoMs));
}

// The library with its first subject named by 5 MB of "N".
void longNameKeystrokes(const QString& storePath, int runs) {
    {
        auto store = ModelContext::open(storePath);
        store->setAutosaveEnabled(false);
        store->first<Subject>()->setName(QString(5 * 1024 * 1024, QLatin1Char('N')));
        store->save();
    }
    const QStringList typed{QStringLiteral("NN"), QStringLiteral("nnn"), QStringLiteral("course 7"), QStringLiteral("co")};
    QList<double> indexMs, paletteMs;
    QSettings defaults(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tolvi-search-bench"));
    for (int run = 0; run < runs; ++run) {
        auto store = ModelContext::open(storePath);
        store->setAutosaveEnabled(false);
        search::SearchIndex index(*store);
        while (!index.prepare()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        qsizetype shown = 0;
        // The hits' figures are worked out once, as the palette does before the student types on.
        for (const QString& query : typed) shown += keystroke(index, query);
        for (const QString& query : typed) {
            QElapsedTimer t;
            t.start();
            shown += keystroke(index, query);
            indexMs << msSince(t);
        }
        AppState state;
        AppShell shell(store.get(), nullptr, &state);
        SearchPaletteModel palette;
        palette.setUserDefaults(&defaults);
        palette.startWith(shell.context());
        while (palette.searching() || !search::SearchIndex::forStore(*store).isReady())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        for (const QString& query : typed) {
            palette.setQuery(QString());
            for (qsizetype n = 1; n <= query.size(); ++n) {
                QElapsedTimer t;
                t.start();
                palette.setQuery(query.left(n));
                paletteMs << msSince(t);
            }
        }
        if (shown == 0) std::printf("  (no hits?)\n");
    }
    std::printf(" a subject named by 5 MB of \"N\" in the library:\n");
    report("one keystroke, index and marked lines", indexMs);
    report("one keystroke, the palette's rows", paletteMs);
    if (QGuiApplication::platformName() != QLatin1String("offscreen") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        keystrokeToFrame(storePath, typed, runs);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    int runs = 5;
    QString keep;
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--keep")) keep = args[i + 1];
        if (args[i] == QLatin1String("--runs")) runs = std::max(1, args[i + 1].toInt());
    }
    QTemporaryDir dir;
    const bench::Library lib = bench::writeLibrary(keep.isEmpty() ? dir.path() : keep, 1.0);
    std::printf("search-bench: 20 subjects, 200 topics, 20,000 concepts, 100,000 cards, 200 materials; %d runs\n", runs);

    const QStringList typed{QStringLiteral("concept 42"), QStringLiteral("second point"), QStringLiteral("lecture text"),
                            QStringLiteral("course 7"), QStringLiteral("no such thing")};
    QList<double> busyToHits, busyToFigures, toHits, toFigures, first, keys, afterChange;
    qsizetype check = 0;
    double slowest = 0;
    QString slowestQuery;
    QSettings defaults(dir.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat);
    for (int run = 0; run < runs; ++run) {
        auto opened = ModelContext::open(lib.path);
        opened->setAutosaveEnabled(false);
        const FirstSearch palette = paletteFirstSearch(*opened, defaults);
        busyToHits << palette.busyToHits;
        busyToFigures << palette.busyToFigures;
        toHits << palette.toHits;
        toFigures << palette.toFigures;
        opened.reset();

        auto store = ModelContext::open(lib.path);
        store->setAutosaveEnabled(false);
        search::SearchIndex index(*store);
        QElapsedTimer t;
        t.start();
        check += keystroke(index, QStringLiteral("co"));
        first << msSince(t);
        // The kinds that search did not need are read before typing on.
        if (!index.prepare()) {
            QEventLoop loop;
            QObject::connect(&index, &search::SearchIndex::ready, &loop, &QEventLoop::quit);
            loop.exec();
        }
        for (const QString& query : typed) {
            for (qsizetype n = 2; n <= query.size(); ++n) {
                t.restart();
                check += keystroke(index, query.left(n));
                keys << msSince(t);
                if (keys.last() > slowest) {
                    slowest = keys.last();
                    slowestQuery = query.left(n);
                }
            }
        }
        // A change to one concept: the concepts' texts are read again on the next keystroke.
        if (Concept* c = store->first<Concept>()) c->setNotes(QStringLiteral("changed %1").arg(run));
        QCoreApplication::processEvents();
        t.restart();
        check += keystroke(index, QStringLiteral("changed"));
        afterChange << msSince(t);
    }
    std::printf(" the palette's first search (\"co\": 20 subjects and their mastery):\n");
    report("main thread busy at most, to the hits", busyToHits);
    report("until the hits show", toHits);
    report("main thread busy at most, to the figures", busyToFigures);
    report("until their mastery figures are in", toFigures);
    report("all on the main thread, hits with figures", first);
    report("one keystroke (goal under 30 ms)", keys);
    report("first keystroke after a concept changed", afterChange);
    std::printf("  slowest keystroke: \"%s\" %.2f ms\n", qPrintable(slowestQuery), slowest);
    std::printf("  (check %lld)\n", static_cast<long long>(check));
    if (QGuiApplication::platformName() == QLatin1String("offscreen") || qEnvironmentVariableIsEmpty("DISPLAY"))
        std::printf(" one keystroke to the screen: skipped (no display)\n");
    else
        keystrokeToFrame(lib.path, typed, runs);
    longNameKeystrokes(lib.path, runs);
    return 0;
}
