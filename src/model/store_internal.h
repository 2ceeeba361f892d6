#pragma once
// Inside the study store: the SQLite helpers and the per-table state shared by
// opening, querying and saving. Not for use outside the store.
#include "model_context.h"

#include "log.h"

#include <QBitArray>

#include <atomic>

#include <sqlite3.h>

namespace store {

// The store's own row key. Record fields may be named "id" (topics, concepts and
// materials carry a UUID of that name), so the key takes a name no field uses.
inline constexpr const char* kRowKey = "_pk";

// The result code of a save that met another connection's change: handled
// like a broken constraint (the record stays pending, the rest is saved).
inline constexpr int kConflictCode = (1 << 20) | SQLITE_CONSTRAINT;

// Writers (ModelContext::openWriter) of this process saving now: the
// holder's automatic saves wait for them.
extern std::atomic_int writersSaving;

QString quoted(const QString& name);
// Whether two column values are the same (numbers by value, NULL only as NULL).
bool sameValue(const QVariant& a, const QVariant& b);
QString sqliteError(sqlite3* db);
void bindValue(sqlite3_stmt* s, int index, const QVariant& v);
QVariant columnValue(sqlite3_stmt* s, int index);
// The SQL column list of `columns` of `type` (field names, or
// ModelContext::kPersistentIDColumn for the row key), filling `fields` with
// their fields (none for the row key); throws StoreError for an unknown field.
QString selectedColumns(const EntityType& type, const QStringList& columns, std::vector<const FieldSpec*>& fields);

} // namespace store

// A prepared statement that is finalised with its owner.
struct ModelContext::Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt); }
    void prepare(sqlite3* db, const QString& sql);
    // Steps once; resets and clears the bindings unless a row came back.
    int step();
    void reset();
};

struct ModelContext::Table {
    const EntityType* type = nullptr;
    // Every stored row is loaded (always for the tables read when the store opens).
    bool complete = true;
    bool hasLazyFields = false;
    bool hasOnDemandChildren = false;
    std::vector<std::unique_ptr<Record>> owned; // every object ever created here
    QList<Record*> live;                        // the live records, while complete
    bool liveNeedsCompaction = false;
    QHash<qint64, Record*> byID;                // the identity map
    QSet<Record*> dirty;                        // new or changed records
    QSet<Record*> deletes;                      // stored records deleted, not saved yet
    qint64 nextID = 1;
    QString columns;                            // the row key and the fields read with a row
    std::vector<const FieldSpec*> rowFields;    // those fields, in column order
    std::vector<const FieldSpec*> lazyFields;
    QSet<Record*> textsRead;                    // records whose large texts are in memory
    // The stored values of changed records, kept when they first changed after
    // a save: a field whose base is unknown (a large text not read then) was
    // not changed by this context.
    struct Base {
        QVariantList values;
        QBitArray unknown;
    };
    QHash<Record*, Base> base;
    Statement insert, update, remove, selectRow, selectLazy;
    QHash<QString, std::shared_ptr<Statement>> queries; // prepared query statements by SQL text

    Statement& query(sqlite3* db, const QString& sql);
    // The row keys of stored rows whose stored values may no longer be theirs,
    // as a JSON array for `json_each`.
    QByteArray staleKeys() const;
};
