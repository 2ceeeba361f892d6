#include "model/model_context.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdio>

// Until the start-up sequence lands, the program opens (or creates) the store
// and reports where it is, its schema version and how many records it holds.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Tolvi Study");
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/study.store");
    try {
        auto ctx = ModelContext::open(path);
        std::printf("Store: %s\nSchema version: %s\n", qPrintable(path), qPrintable(ctx->schemaVersion()));
        for (const EntityType* t : studySchema())
            std::printf("  %-16s %lld\n", qPrintable(t->name),
                        static_cast<long long>(ctx->countOf(*t)));
    } catch (const StoreError& e) {
        std::fprintf(stderr, "Couldn't open the study database: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
