#pragma once
// The study store: one SQLite file (or an in-memory database) holding the
// sixteen record types, used through one main context on the main thread.
//
// The context keeps an identity map (one object per loaded row), sees inserts,
// changes and deletes before they are saved, deletes in cascade, keeps unique
// fields to one row per value, tells observers what changed, and saves the
// pending changes in one transaction: explicitly with save(), soon after a
// change on the event loop, and when the application quits.
//
// Small tables are read whole when the store opens. The big ones (flashcards,
// questions, answers, AI usage, the answer cache) are read on demand: a query
// with a Where condition runs in SQLite and merges the unsaved changes; a child
// list of such a table is read the first time it is asked for. Large texts
// (material texts, cached answers, generated documents) are read on first use.
#include "cancellation.h"
#include "errors.h"
#include "record.h"
#include "store_query.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

struct sqlite3;
class AppSettings;
class StudyProfile;
class Concept;

// A stored row, named by its record type and row key (the record's
// persistentID); it still names the row after the record was deleted.
struct RecordKey {
    QString entity;
    qint64 id = 0;
    friend bool operator==(const RecordKey&, const RecordKey&) = default;
};
inline size_t qHash(const RecordKey& k, size_t seed = 0) { return qHashMulti(seed, k.entity, k.id); }

// What changed since the last notification. A record inserted and then changed
// within one batch is only inserted; a record changed or inserted and then
// deleted within one batch is only removed.
struct StoreChange {
    QSet<QString> entities;           // record type names
    QSet<const Record*> records;      // changed, inserted or deleted records
    QSet<RecordKey> inserted;         // new records
    QSet<RecordKey> updated;          // records already announced whose fields or links changed
    QSet<RecordKey> removed;          // deleted records
    bool touches(const QString& entity) const { return entities.contains(entity); }
    bool touches(const Record* r) const { return records.contains(r); }
    // The row keys of one record type among `inserted`, `updated` or `removed`.
    static QSet<qint64> idsOf(const QSet<RecordKey>& keys, const QString& entity) {
        QSet<qint64> out;
        for (const RecordKey& k : keys)
            if (k.entity == entity) out.insert(k.id);
        return out;
    }
};
Q_DECLARE_METATYPE(StoreChange)

class StoreError : public std::runtime_error, public UserFacingError {
public:
    using std::runtime_error::runtime_error;
    QString message() const override { return QString::fromUtf8(what()); }
};

// A query with a condition in C++. On a table read on demand it reads the whole
// table once; prefer a Query (Where) there.
template <class T>
struct FetchDescriptor {
    std::function<bool(const T&)> predicate;                // none: every record
    std::function<bool(const T&, const T&)> sortBy;         // strict "comes before"; stable
    std::optional<qsizetype> limit;
};

class ModelContext : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kSchemaVersion = "1.0.0";

    // Opens (or creates, private to the user) the store file and holds it for
    // this process: while it is open, no other process can open it (whatever
    // path leads to the file), and the hold ends with the process however it
    // ends. A link is followed to its file.
    // Throws StoreError, in the student's words, when the file is not a study
    // store, was written by a newer version, is a folder, is read-only, lies in
    // a folder that can't be written, is a link to nothing, is in use by
    // another copy of the program or another program, when the disk is full,
    // or when it cannot be opened. A refused file is left untouched.
    static std::unique_ptr<ModelContext> open(const QString& path, QObject* parent = nullptr);
    static std::unique_ptr<ModelContext> openInMemory(QObject* parent = nullptr);
    // Opens a store file for reading only, on any thread, beside the context
    // that holds it: no lock is taken, the schema is not touched, nothing is
    // checkpointed and nothing can be saved (save() throws). Every read sees
    // the file as it was at the first one. For readers off the GUI thread
    // that need records (the planner): make it, read, and drop it on the
    // thread that made it. Throws StoreError when the file is not a study
    // store this version can read.
    static std::unique_ptr<ModelContext> openReadOnly(const QString& path, QObject* parent = nullptr);
    bool readOnly() const { return m_readOnly; }
    // Opens the store file for writing many new records at once on another
    // thread (importing a subject file), beside the context of this process
    // that holds the file, sharing its lock: nothing is read when it opens
    // (every table is read on demand), it never saves by itself, and closing
    // it saves nothing. Make it, insert, save, and drop it on the thread that
    // made it; the holder then takes the new rows in with takeInStored().
    // While it saves, the holder's automatic saves wait for it rather than
    // hold up the GUI thread. Throws StoreError as open() does.
    static std::unique_ptr<ModelContext> openWriter(const QString& path);
    // Takes in the rows another connection of this process (a writer) added
    // to the file, by record type name: the records of the tables read when
    // the store opens are read now, parents first, and told as inserted; the
    // others are read when asked for. New records get keys above them.
    // Rows known already are left as they are.
    void takeInStored(const QHash<QString, QList<qint64>>& rows);
    // Called while save() writes new records (`done` of `total`); returning
    // false stops the save, which then throws and writes nothing.
    void setSaveProgress(std::function<bool(qsizetype done, qsizetype total)> progress) {
        m_saveProgress = std::move(progress);
    }
    ~ModelContext() override;

    QString path() const { return m_path; }   // empty for an in-memory store
    QString schemaVersion() const { return QString::fromLatin1(kSchemaVersion); }

    // ---- queries (never fail: a read error is logged and counts as no rows) ----
    template <class T>
    QList<T*> fetch(const FetchDescriptor<T>& d = {}) const {
        if (!d.predicate && !d.sortBy) return fetch<T>(Query{Where(), std::nullopt, d.limit});
        QList<T*> out;
        for (Record* r : liveRows(T::entityType())) {
            T* t = static_cast<T*>(r);
            if (!d.predicate || d.predicate(*t)) out.append(t);
        }
        if (d.sortBy) std::stable_sort(out.begin(), out.end(), [&](T* a, T* b) { return d.sortBy(*a, *b); });
        if (d.limit && out.size() > *d.limit) out.resize(std::max<qsizetype>(0, *d.limit));
        return out;
    }
    template <class T>
    QList<T*> fetch(std::function<bool(const T&)> predicate) const {
        return fetch<T>(FetchDescriptor<T>{std::move(predicate), {}, {}});
    }
    template <class T>
    QList<T*> fetch(const Query& q) const {
        return cast<T>(fetchRecords(T::entityType(), q));
    }
    template <class T>
    QList<T*> fetch(const Where& w) const {
        return fetch<T>(Query{w, std::nullopt, std::nullopt});
    }
    template <class T>
    T* first(std::function<bool(const T&)> predicate = {}) const {
        auto l = predicate ? fetch<T>(FetchDescriptor<T>{std::move(predicate), {}, 1})
                           : fetch<T>(Query{Where(), std::nullopt, 1});
        return l.isEmpty() ? nullptr : l.first();
    }
    template <class T>
    T* first(const Where& w, std::optional<SortBy> sort = std::nullopt) const {
        auto l = fetch<T>(Query{w, std::move(sort), 1});
        return l.isEmpty() ? nullptr : l.first();
    }
    template <class T>
    qsizetype count(std::function<bool(const T&)> predicate = {}) const {
        if (!predicate) return countRecords(T::entityType(), Where());
        qsizetype n = 0;
        for (Record* r : liveRows(T::entityType()))
            if (predicate(*static_cast<T*>(r))) ++n;
        return n;
    }
    template <class T>
    qsizetype count(const Where& w) const {
        return countRecords(T::entityType(), w);
    }
    qsizetype countOf(const EntityType& type) const { return countRecords(type, Where()); }
    // The record of a type with this persistent identifier, if it is live.
    template <class T>
    T* byID(qint64 persistentID) const {
        return static_cast<T*>(recordByID(T::entityType(), persistentID));
    }
    Record* recordByID(const EntityType& type, qint64 persistentID) const;

    QList<Record*> fetchRecords(const EntityType& type, const Query& q) const;
    qsizetype countRecords(const EntityType& type, const Where& w) const;
    // Calls `row` with the values of `columns` of every record of `type` that
    // passes `w`: the stored rows without unsaved changes (read in SQLite,
    // without making records of them), then the loaded records with unsaved
    // changes. Relationship columns give the parent's persistentID, and the
    // column kPersistentIDColumn the record's own.
    static constexpr const char* kPersistentIDColumn = "persistentID";
    void scan(const EntityType& type, const QStringList& columns, const Where& w,
              const std::function<void(const QVariant* values)>& row) const;
    // The persistent ids of the records of `type` whose stored rows are not
    // theirs now: inserted, changed or deleted and not saved yet. A copy of
    // the file's rows (a StoreSnapshot) is brought up to date by taking these
    // records from memory.
    QSet<qint64> unsavedIDs(const EntityType& type) const;
    // Whether a record of `type` was inserted, changed or deleted and not saved yet.
    bool hasUnsaved(const EntityType& type) const;
    // Reads the file's rows with `sql`, a read of the store's own tables (the
    // records' unsaved changes are not seen: check hasUnsaved first), and calls
    // `row` with each row's columns as numbers, NULL as NaN. For figures the
    // store computes over many rows without making records or values of them.
    // False, and logged, when the read fails; false as well, at once, once
    // `cancel` is cancelled.
    bool readNumbers(const QString& sql, const QVariantList& binds,
                     const std::function<void(const double* columns)>& row, const CancelToken& cancel = {}) const;

    // ---- changes ----
    // Takes ownership of a new record and returns it.
    template <class T>
    T* insert(T* record) {
        insertRecord(record);
        return record;
    }
    template <class T>
    T* insert(std::unique_ptr<T> record) {
        return insert(record.release());
    }
    // Deletes a record and, in cascade, its children.
    void remove(Record* record);
    // Saves the pending changes in one transaction; throws StoreError on failure
    // and emits saveFailed. Records that can't be written (a broken constraint)
    // stay pending while the other changes are saved, so one bad record never
    // blocks later saves.
    //
    // Another connection may have written the file meanwhile. New rows get
    // their keys checked against the file inside the transaction (a key taken
    // there is replaced by a free one, so nothing lands on another's row). A
    // changed record writes only the fields it changed: fields changed only
    // by the other connection are taken into the record, a count both sides
    // raised (a card's reviews, a concept's attempts) adds both raises, and
    // a field both changed to different values fails the save for that
    // record, as does deleting a row (or a row under it) that the other
    // changed or added to: the other's change is never overwritten unseen.
    //
    // Such a conflict ends with its report (saveFailed): the record takes
    // the file's row as it is now as its base, keeping what was changed here
    // in the fields both changed, and stays pending without a save of its
    // own; the next save (the student's next edit or retry, or quitting)
    // writes it. A row the other deleted (the record changed here, or the
    // parent of a new record) is deleted here too, with what hangs under it.
    void save();
    // save() that reports failure as false (and through saveFailed and the log).
    bool trySave(QString* error = nullptr);
    bool hasChanges() const;
    // Lets go of the large texts of saved records that were not read since the
    // previous call (they are read again on their next use); returns how many
    // records let go. A timer calls it every few minutes; a text a caller
    // still holds stays alive in the caller's copy.
    int releaseUnusedTexts();
    // Records whose large texts are in memory now.
    int heldTextCount() const;
    // Automatic saving soon after a change (on by default; needs an event loop).
    void setAutosaveEnabled(bool on) { m_autosave = on; }

    // Called by records when one of their fields changed.
    void recordChanged(Record* r);

    // ---- store helpers ----
    AppSettings* currentSettings();
    StudyProfile* profileNamed(const QString& name);
    StudyProfile* activeProfile();
    QList<Concept*> conceptsByIDs(const QStringList& ids);

    // ---- observation ----
    // Calls `f` after each batch of changes touching records of type `entity`,
    // for as long as `guard` lives.
    QMetaObject::Connection observe(const QString& entity, QObject* guard, std::function<void()> f);

signals:
    // Coalesced: emitted on the event loop after one or more changes.
    void changed(const StoreChange& change);
    void saved();
    // A save failed; `reason` says why in the student's words (never empty).
    void saveFailed(const QString& reason);

private:
    enum class Role { Holder, Reader, Writer };
    explicit ModelContext(sqlite3* db, QString path, QObject* parent, Role role = Role::Holder);
    struct Table;
    struct Statement;
    enum class ChangeKind { Inserted, Updated, Removed };
    template <class T>
    static QList<T*> cast(const QList<Record*>& records) {
        QList<T*> out;
        out.reserve(records.size());
        for (Record* r : records) out.append(static_cast<T*>(r));
        return out;
    }
    Table& table(const EntityType& type) const;
    const QList<Record*>& liveRows(const EntityType& type) const;
    void insertRecord(Record* r);
    void createOrCheckSchema(bool fresh);
    void prepareStatements();
    void loadEagerTables();
    void loadWholeTable(Table& t) const;
    Record* materialize(Table& t, Statement& s) const;
    Record* loadRow(Table& t, qint64 rowID) const;
    void loadLazyFields(Record* r) const;
    void loadChildren(Record* r) const;
    void noteChange(Record* r, ChangeKind kind = ChangeKind::Updated);
    void markDirty(Record* r);
    void scheduleAutosave();
    // Saving (store_save.cpp).
    void settleOrphans();
    void mergeUniqueInserts();
    void mergeInto(Record* drop, Record* keep);
    void takeOverRow(Record* r, qint64 rowID);
    void forwardMerged(Record* alias);
    void writeChanges();
    QSet<Record*> writeChangesIsolated(QString* firstError);
    void writeRecord(Table& t, Record* r);
    void writeUpdate(Table& t, Record* r);
    void assignNewKeys();
    void rekey(Table& t, Record* r, qint64 rowID);
    // Keeps the stored values of a saved record about to change (once per save).
    void keepBase(Record* r);
    // Fails the save of a deleted record whose row, or a row under it, the
    // other connection changed or added since this context read it.
    void checkDelete(Table& t, Record* r);
    // The deleted record whose row held `r`'s row (a cascading parent), if it is deleted here too.
    Record* deletedParent(Record* r) const;
    // The stored values of the row of `r`, as the record would hold them; false when there is none.
    bool readStored(Table& t, Record* r, QVariantList& values);
    [[noreturn]] void raiseConflict(const QString& reason) const;
    // Once a save ends: rows the other deleted go here too, and records
    // whose save met the other's change take the file's row as their base.
    void settleConflicts();
    void finishSave(const QSet<Record*>& leftPending);
    QString failureReason(const QString& sqliteMessage) const;
    void exec(const char* sql) const;
    // Throws the connection's last error, keeping its result code for failureReason().
    [[noreturn]] void raise() const;

    sqlite3* m_db = nullptr;
    // The lock on the store file, held while it is open (shared by the
    // contexts of this process on the same file).
    std::optional<QPair<quint64, quint64>> m_lockKey;
    mutable int m_lastCode = 0;
    QString m_path;
    mutable std::vector<std::unique_ptr<Table>> m_tables;
    struct Alias {
        Record* target = nullptr;
        QVariantList snapshot;
    };
    QHash<Record*, Alias> m_aliases; // new records merged into the row of their unique value
    // What a save learnt of the other connection's changes, settled once it ends.
    struct Rebase {
        QVariantList stored;      // the row's values now (see readStored)
        QSet<RecordKey> under;    // rows under a deleted record that this context did not know
    };
    QHash<Record*, Rebase> m_rebases;
    QSet<Record*> m_vanished;     // records whose rows the other deleted
    QSet<RecordKey> m_toldRows;   // rows under deleted records, already reported
    bool m_quiet = false;         // changes noted now schedule no save
    StoreChange m_pendingChange;
    QTimer m_notifyTimer;
    QTimer m_autosaveTimer;
    QTimer m_textSweepTimer;
    bool m_autosave = true;
    bool m_readOnly = false;
    Role m_role = Role::Holder;
    std::function<bool(qsizetype, qsizetype)> m_saveProgress;
    friend class Record;
};

// The record types of the store, in schema order.
const std::vector<const EntityType*>& studySchema();
