// Search benchmark: "Search everything" on the large library of the store
// benchmark (`./build/bench/search-bench [--runs N] [--keep DIR]`).
//
// 1. The first search after opening: the searchable texts of the five record
//    kinds read in SQLite into the index, then the hits.
// 2. One keystroke: the hits of the query typed so far (at most 40 described
//    from their records) with the matches marked, as the palette shows them,
//    for every prefix of two or more characters of a few typed queries.
// 3. The first keystroke after a concept changed: that kind's texts read anew.
//
// Each figure prints min / median / max in milliseconds; the goal for a
// keystroke is under 30 ms.
#include "large_library.h"

#include "app/app_shell.h"
#include "app/search_hits.h"
#include "app/search_palette_model.h"
#include "model/model_context.h"
#include "model/study_map.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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
    QList<double> first, keys, afterChange;
    qsizetype check = 0;
    double slowest = 0;
    QString slowestQuery;
    for (int run = 0; run < runs; ++run) {
        auto store = ModelContext::open(lib.path);
        store->setAutosaveEnabled(false);
        search::SearchIndex index(*store);
        QElapsedTimer t;
        t.start();
        check += keystroke(index, QStringLiteral("co"));
        first << msSince(t);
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
    report("first search (index read in SQLite)", first);
    report("one keystroke (goal under 30 ms)", keys);
    report("first keystroke after a concept changed", afterChange);
    std::printf("  slowest keystroke: \"%s\" %.2f ms\n", qPrintable(slowestQuery), slowest);
    std::printf("  (check %lld)\n", static_cast<long long>(check));
    return 0;
}
