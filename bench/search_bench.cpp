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
// Each figure prints min / median / max in milliseconds; the goal for a
// keystroke, and for the main thread's longest busy time, is under 30 ms.
#include "large_library.h"

#include "app/app_shell.h"
#include "shell/app_state.h"
#include "model/search_index.h"
#include "app/search_palette_model.h"
#include "model/model_context.h"
#include "model/study_map.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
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
    return 0;
}
