/*
 * Gives QML tests their contexts over in-memory stores, plus helpers that look up or add records,
 * read files and save window pictures. Record ids cross into QML as doubles, with 0 standing for
 * "no such record", so the result of one call can be passed to the next, as from oldestSubjectID
 * to firstConceptID. Lookups go through the context's live store, whereas queryStoreFile opens the
 * database file separately and sees only what was written there.
 */
#include "fixtures.h"

#include "support/test_stores.h"
#include "support/window_grab.h"

#include "model/generated.h"
#include "model/ordering.h"
#include "model/study_map.h"
#include "model/subject.h"

#include <QFile>
#include <QQuickWindow>

#include <sqlite3.h>

namespace {
// The context is made without a router (nullptr) and becomes the parent of both the state and the
// store, so deleting it frees them too.
ScreenContext* contextOver(std::unique_ptr<ModelContext> store, QObject* owner) {
    auto* state = new AppState();
    auto* context = new ScreenContext(store.get(), state, nullptr, {QStringLiteral("test")}, owner);
    state->setParent(context);
    store.release()->setParent(context);
    return context;
}
} // namespace

ScreenContext* Fixtures::demoContext(int documents) { return contextOver(TestStores::demo(documents), this); }

ScreenContext* Fixtures::emptyContext() { return contextOver(TestStores::empty(), this); }

QString Fixtures::savePng(QQuickItem* item, const QString& name) {
    // An item not yet placed in a window has nothing to grab, so the result is an empty path.
    if (!item || !item->window()) return {};
    const QString path = WindowGrab::pngPath(name);
    return WindowGrab::savePng(*item->window(), path) ? path : QString();
}

double Fixtures::oldestSubjectID(ScreenContext* context) {
    if (!context || !context->store()) return 0;
    FetchDescriptor<Subject> oldestFirst;
    oldestFirst.sortBy = [](const Subject& a, const Subject& b) { return a.createdAt() < b.createdAt(); };
    oldestFirst.limit = 1;
    const QList<Subject*> subjects = context->store()->fetch(oldestFirst);
    return subjects.isEmpty() ? 0 : double(subjects.first()->persistentID());
}

double Fixtures::addDocument(ScreenContext* context, const QString& title, const QString& markdown) {
    if (!context || !context->store()) return 0;
    ModelContext& store = *context->store();
    auto* doc = store.insert(new GeneratedDoc(GeneratedKind::summary, title, markdown));
    // The subject is looked up anew on each call, so the document goes to whichever subject is
    // oldest at that moment.
    doc->setSubject(store.byID<Subject>(qint64(oldestSubjectID(context))));
    store.save();
    return double(doc->persistentID());
}

double Fixtures::firstConceptID(ScreenContext* context, double subjectID) {
    const Subject* s = context && context->store() ? context->store()->byID<Subject>(qint64(subjectID)) : nullptr;
    const QList<Concept*> concepts = s ? allConcepts(s->sortedTopics()) : QList<Concept*>();
    return concepts.isEmpty() ? 0 : double(concepts.first()->persistentID());
}

QString Fixtures::scratchPath(const QString& name) { return m_scratch.filePath(name); }

QString Fixtures::environment(const QString& name) { return qEnvironmentVariable(name.toUtf8().constData()); }

QString Fixtures::fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QVariant Fixtures::queryStoreFile(const QString& path, const QString& sql) {
    sqlite3* db = nullptr;
    QVariant value;
    // Opening read-only means that a wrong path fails instead of creating an empty database.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW) {
            switch (sqlite3_column_type(statement, 0)) {
            case SQLITE_INTEGER: value = double(sqlite3_column_int64(statement, 0)); break;
            case SQLITE_FLOAT: value = sqlite3_column_double(statement, 0); break;
            // SQL NULL becomes a null value, which a test can tell apart from the invalid QVariant
            // returned when there is no row.
            case SQLITE_NULL: value = QVariant::fromValue(nullptr); break;
            // Text and blobs both end up here and are read as UTF-8 up to the first zero byte.
            default:
                value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            }
        }
        sqlite3_finalize(statement);
    }
    // The statement is finalized before this point because sqlite3_close refuses a connection with
    // open statements. Closing also runs after a failed open, which can still leave a handle to
    // free.
    sqlite3_close(db);
    return value;
}
