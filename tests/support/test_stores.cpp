/*
 * Prepares stores for tests, in memory or at a path: default records come first, then optional
 * demo content, and a save ends the set-up. The settings are marked as onboarded.
 */
#include "test_stores.h"

#include "app/startup.h"
#include "model/app_settings.h"
#include "model/generated.h"
#include "model/subject.h"
#include "selftest/demo_library.h"

namespace TestStores {

namespace {

std::unique_ptr<ModelContext> seeded(std::unique_ptr<ModelContext> store, int documents) {
    Startup::ensureDefaults(*store);
    seedDemo(*store, true);
    store->currentSettings()->setOnboarded(true);
    // Fetched after seeding, so the documents below can be attached to the demo subjects.
    const QList<Subject*> subjects = store->fetch<Subject>();
    const QList<GeneratedKind> kinds = {GeneratedKind::summary, GeneratedKind::cheatSheet, GeneratedKind::glossary,
                                        GeneratedKind::mindMap};
    // The newest document is longer than a viewer in a small window.
    QString longTail;
    // Numbering starts at 3 because the body already holds two points; together they make 30.
    for (int n = 3; n <= 30; ++n) longTail += QStringLiteral("- point %1\n").arg(n);
    for (int i = 0; i < documents; ++i) {
        const QString body = QStringLiteral("# Notes %1\n\n- first point\n- second point\n").arg(i + 1);
        // Kinds repeat in turn: with four kinds, document index 5 becomes a cheat sheet.
        auto* doc = store->insert(new GeneratedDoc(kinds[i % kinds.size()], QStringLiteral("Study notes %1").arg(i + 1),
                                                   i == 0 ? body + longTail : body));
        // Each document is an hour older than the one before, so index 0, with the long tail, is
        // the newest.
        doc->setCreatedAt(QDateTime::currentDateTime().addSecs(-3600 * (i + 1)));
        if (!subjects.isEmpty()) doc->setSubject(subjects[i % subjects.size()]);
    }
    store->save();
    return store;
}

} // namespace

std::unique_ptr<ModelContext> demo(int documents) { return seeded(ModelContext::openInMemory(), documents); }

std::unique_ptr<ModelContext> demoAt(const QString& path) { return seeded(ModelContext::open(path), 0); }

// An empty path is the signal for emptyAt() to stay in memory.
std::unique_ptr<ModelContext> empty() { return emptyAt(QString()); }

std::unique_ptr<ModelContext> emptyAt(const QString& path) {
    auto store = path.isEmpty() ? ModelContext::openInMemory() : ModelContext::open(path);
    Startup::ensureDefaults(*store);
    store->currentSettings()->setOnboarded(true);
    store->save();
    return store;
}

} // namespace TestStores
