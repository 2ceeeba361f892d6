/*
 * Opens a study database in SQLite and keeps its rows as linked record objects. Opening goes in a
 * fixed order: path checks, file lock, connection, version check, schema, prepared statements,
 * rows. Each table has a map from row key to object, so a row is one object however it is reached,
 * and sets of dirty and deleted records that wait for a save. Changes meet in noteChange, which
 * gathers them for observers and starts the autosave timer. Large texts and on-demand tables are
 * read at first use.
 */
#include "model_context.h"
#include "wal_checkpoints.h"

#include "clock.h"
#include "localization.h"
#include "store_internal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QVersionNumber>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>


using namespace store;

QString uuidText(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

// Keeps the earlier values of a record that has a row in the file. A New record has no stored
// values to compare with, so it is passed over.
void Record::aboutToChange() {
    if (m_context && (m_state == State::Saved || m_state == State::Changed)) m_context->keepBase(this);
}

// A New record stays New, as it has no row to update yet, and only a Saved one turns Changed. A
// Merged record hands its change on instead of becoming dirty itself, and a Deleted one ignores
// it.
void Record::markChanged() {
    if (!m_context) return;
    if (m_state == State::Merged) {
        m_context->forwardMerged(this);
        return;
    }
    if (m_state == State::Deleted) return;
    if (m_state == State::Saved) m_state = State::Changed;
    m_context->recordChanged(this);
}

// Linking two records brings the loose one into the other's context, whichever side it is on. When
// both have a context, or neither has, nothing happens here.
void Record::adopt(Record* other) {
    if (!other) return;
    if (m_context && !other->m_context && other->m_state != State::Deleted) m_context->insertRecord(other);
    else if (!m_context && other->m_context && m_state != State::Deleted) other->m_context->insertRecord(this);
}

// Per thread, so that a context reading rows on one thread doesn't leave records made on another
// without an identifier.
thread_local bool Record::s_materializing = false;

// A record built from a row gets its identifier from the column right afterwards, so no random one
// is made for it while rows are being read.
QUuid Record::newIdentifier() { return s_materializing ? QUuid() : QUuid::createUuid(); }

// A record outside a context has no row to read from; its flag is just dropped and the fields keep
// the values they have.
void Record::fetchLazyFields() const {
    if (m_context) m_context->loadLazyFields(const_cast<Record*>(this));
    m_lazyPending = false;
}

void Record::fetchChildren() const {
    if (m_context) m_context->loadChildren(const_cast<Record*>(this));
    m_childrenPending = false;
}

namespace store {

// An SQL identifier doubles the quotes inside it: a"b becomes "a""b".
QString quoted(const QString& name) { return QLatin1Char('"') + QString(name).replace('"', "\"\"") + QLatin1Char('"'); }

// Compares by content rather than by variant type, because SQLite hands a stored bool back as an
// integer: true equals 1, and 1 equals 1.0. Null equals only null.
bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
    const auto isNumber = [](const QVariant& v) {
        const int t = v.typeId();
        return t == QMetaType::LongLong || t == QMetaType::Int || t == QMetaType::Bool || t == QMetaType::Double;
    };
    if (isNumber(a) && isNumber(b)) {
        // Two whole numbers are compared as integers, since a double can't tell neighbouring
        // values above 2^53 apart.
        if (a.typeId() == QMetaType::Double || b.typeId() == QMetaType::Double) return a.toDouble() == b.toDouble();
        return a.toLongLong() == b.toLongLong();
    }
    return a.toString() == b.toString();
}

QString sqliteError(sqlite3* db) {
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    return message.isEmpty() ? QStringLiteral("SQLite error %1").arg(sqlite3_extended_errcode(db)) : message;
}

void bindValue(sqlite3_stmt* s, int index, const QVariant& v) {
    if (v.isNull() || !v.isValid()) {
        sqlite3_bind_null(s, index);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Bool:
        sqlite3_bind_int64(s, index, v.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_bind_double(s, index, v.toDouble());
        break;
    default: {
        const QByteArray utf8 = v.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once. The buffer ends with this block,
        // long before the statement is stepped.
        sqlite3_bind_text(s, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    }
}

// Goes by the type of the stored value, not by the column's declared type, so callers must be
// ready for a null in any column.
QVariant columnValue(sqlite3_stmt* s, int index) {
    switch (sqlite3_column_type(s, index)) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(s, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(s, index));
    default:
        // The explicit byte count keeps a text whole even when it holds a zero character.
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, index)),
                                          sqlite3_column_bytes(s, index)));
    }
}

} // namespace store

namespace {

const char* columnTypeName(ColumnType t) {
    switch (t) {
    case ColumnType::Integer: return "INTEGER";
    case ColumnType::Real: return "REAL";
    case ColumnType::Text: break;
    }
    return "TEXT";
}

// The deferred check waits for COMMIT, so within one transaction a child row may be written before
// its parent, or a parent deleted before its child.
QString referenceClause(const FieldSpec& f) {
    return QStringLiteral(" REFERENCES %1(%3) ON DELETE %2 DEFERRABLE INITIALLY DEFERRED")
        .arg(quoted(f.target()->name),
             f.deleteRule == DeleteRule::Cascade ? QStringLiteral("CASCADE") : QStringLiteral("SET NULL"),
             QLatin1String(kRowKey));
}

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString unwritableFolderMessage(const QString& path) {
    return localizedText("The study database can't be opened because its folder can't be written: %1")
        .arg(shown(QFileInfo(path).absolutePath()));
}
QString readOnlyMessage(const QString& path) {
    return localizedText("The study database can't be opened because it is read-only: %1").arg(shown(path));
}
QString folderMessage(const QString& path) {
    return localizedText("The study database can't be opened because %1 is a folder, not a file.").arg(shown(path));
}
QString brokenLinkMessage(const QString& path, const QString& target) {
    // Both paths go in with a single arg call, so a "%2" inside the first path is not taken for
    // the second placeholder.
    return localizedText("The study database can't be opened because %1 is a link to %2, which doesn't exist.")
        .arg(shown(path), shown(target));
}
QString fullDiskMessage() {
    return localizedText("The disk is full. Free some space on this computer and try again.");
}
QString inUseByCopyMessage() {
    return localizedText("Another copy of Tolvi Study is using the study database. Close it and try again.");
}
QString inUseByProgramMessage() {
    return localizedText("Another program is using the study database. Close it and try again.");
}

// A used-up quota counts as a full disk, since freeing space helps with both.
bool isFullDisk(int systemErrno) { return systemErrno == ENOSPC || systemErrno == EDQUOT; }

// Whether this user may change the file: its write permission, also where the
// system would let the user write anyway (the administrator).
bool fileIsWritable(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    // A file that can't be looked at, a missing one included, counts as not writable.
    if (::stat(native.constData(), &info) != 0) return false;
    if (info.st_uid == ::geteuid() && !(info.st_mode & S_IWUSR)) return false;
    return ::access(native.constData(), W_OK) == 0;
}

// What an SQLite failure while opening means, in the student's words; empty
// when it is none of the known causes.
QString openFailure(int code, int systemErrno, const QString& path) {
    // The low byte of an extended code is its primary code: 778 (a failed write) & 0xff gives 10,
    // SQLITE_IOERR. A full disk is asked about first, because it can also arrive as an I/O error,
    // which would be worded below as an unwritable folder.
    if ((code & 0xff) == SQLITE_FULL || isFullDisk(systemErrno)) return fullDiskMessage();
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return inUseByProgramMessage();
    case SQLITE_READONLY:
        // SQLite gives this code also when it can't write the files beside the database, so the
        // file's own permission decides which of the two is named.
        if (!fileIsWritable(path)) return readOnlyMessage(path);
        return unwritableFolderMessage(path);
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_IOERR:
    case SQLITE_AUTH:
        return unwritableFolderMessage(path);
    default:
        return {};
    }
}

// The locks this process holds, one per store file (by the file's device and
// inode, so every name of the file, hard links included, finds the same
// lock): every context of this process on a file shares its lock, which is
// let go when the last of them closes.
struct HeldLock {
    int fd = -1;
    // How many contexts share the descriptor; releaseLock closes it when this reaches zero.
    int users = 0;
    QString path; // the name SQLite knows the file by: its log and index are named after it
};
// Guards the table below. takeLock holds it from the look-up to the insertion, so two threads
// opening the same file can't both miss the entry and open a second descriptor.
QMutex heldLocksMutex;
QHash<QPair<quint64, quint64>, HeldLock>& heldLocks() {
    static QHash<QPair<quint64, quint64>, HeldLock> locks;
    return locks;
}

QPair<quint64, quint64> fileKey(const struct stat& info) { return {quint64(info.st_dev), quint64(info.st_ino)}; }

// Takes the lock of the store file at `path` and returns its key. The lock
// is an flock() on the store file itself, not on a file beside it: whatever
// name leads another process to the file (a link, a hard link, a copy of the
// program with another home), it finds the file held, and no file that a
// cleaner could delete stands in for it. flock() locks are the kernel's, so
// one held by a process that died, however it died, is gone; they are apart
// from the record locks SQLite takes on the same file.
//
// The descriptor stays open while the lock is held and is closed only after
// the last connection of this process to the file: closing any descriptor of
// a file drops the record locks the process holds on it, SQLite's included.
// For the same reason a file this process holds already is looked up by its
// name, never opened again.
QPair<quint64, quint64> takeLock(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    QMutexLocker locker(&heldLocksMutex);
    struct stat named {};
    if (::stat(native.constData(), &named) == 0) {
        if (auto it = heldLocks().find(fileKey(named)); it != heldLocks().end()) {
            // The same file under another name would get a log of its own beside the first.
            if (it->path != path) throw StoreError(inUseByCopyMessage().toStdString());
            ++it->users;
            return it.key();
        }
    }
    // Reading rights are enough for flock(). O_CLOEXEC matters because a child process that
    // inherited the descriptor would keep the lock alive after this process let go of it.
    // O_NOFOLLOW refuses a link as the last part of the path; open() has resolved links before it
    // gets here.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) throw StoreError(unwritableFolderMessage(path).toStdString());
    struct stat info {};
    ::fstat(fd, &info);
    // The key comes from the descriptor, not from the earlier look-up by name, so it belongs to
    // the file really locked even if the name was given to another file in between.
    const QPair<quint64, quint64> key = fileKey(info);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, as the calls below may overwrite errno.
        const int error = errno;
        if (error == EWOULDBLOCK) {
            ::close(fd);
            throw StoreError(inUseByCopyMessage().toStdString());
        }
        // A file system without locks: the saves still check for other writers.
        qCWarning(lcModel) << "The study database could not be locked:" << std::strerror(error);
    }
    // Entered also when the file system has no locks: later contexts of this process must still
    // find the open descriptor and the name in use.
    heldLocks().insert(key, HeldLock{fd, 1, path});
    return key;
}

void releaseLock(const QPair<quint64, quint64>& key) {
    QMutexLocker locker(&heldLocksMutex);
    auto it = heldLocks().find(key);
    // With two users the first release only counts down to 1 and returns; the second reaches 0,
    // and closing the descriptor then gives up the kernel's lock.
    if (it == heldLocks().end() || --it->users > 0) return;
    ::close(it->fd);
    heldLocks().erase(it);
}

// A lock taken while opening, let go unless the opened context takes it over.
struct OpeningLock {
    // Emptied with std::exchange once a context has taken the key over, so the lock is released by
    // exactly one of the two.
    std::optional<QPair<quint64, quint64>> key;
    OpeningLock() = default;
    OpeningLock(const OpeningLock&) = delete;
    ~OpeningLock() {
        if (key) releaseLock(*key);
    }
};

// For use while no context owns the connection yet. The handle is closed here and the lock follows
// as the stack unwinds, so the lock outlasts the connection. SQLite wants a handle closed even
// after a failed open, and the _v2 form accepts statements the caller still has open, finishing
// the close when they are finalised. The message must be built before the call, as it is read from
// the handle.
[[noreturn]] void refuse(sqlite3* db, const QString& message) {
    sqlite3_close_v2(db);
    throw StoreError(message.toStdString());
}

// A new store file is created readable and writable by its owner only.
void createPrivateFile(const QString& path) {
    // The file is made here because neither takeLock nor SQLite is allowed to create it in open().
    // It starts with no bytes, which SQLite reads as a database without tables.
    if (QFileInfo::exists(path)) return;
    if (!QFileInfo(QFileInfo(path).absolutePath()).isWritable())
        throw StoreError(unwritableFolderMessage(path).toStdString());
    // With O_EXCL, a file that appeared since the check above makes this fail instead of being
    // taken for a newly made private one.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int error = errno;
        if (isFullDisk(error)) throw StoreError(fullDiskMessage().toStdString());
        throw StoreError(unwritableFolderMessage(path).toStdString());
    }
    ::close(fd);
}

} // namespace

void ModelContext::Statement::prepare(sqlite3* db, const QString& sql) {
    // Finalising a null statement does nothing, so this serves the first preparation and a later
    // one alike. The pointer is cleared at once, so that a failure below doesn't leave it pointing
    // at the finalised statement.
    sqlite3_finalize(stmt);
    stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        throw StoreError(sqliteError(db).toStdString());
}

// After the last row or an error the statement is reset here and can be bound again. After
// SQLITE_ROW it stays on the row for reading, and a caller that stops there must reset it, since
// an unfinished SELECT keeps its read of the file open.
int ModelContext::Statement::step() {
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW) reset();
    return rc;
}

void ModelContext::Statement::reset() {
    // A reset alone keeps the bound values; clearing them also frees the copies of bound texts.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
}

// Prepares a statement once for each SQL text and hands the same one out afterwards. Two loops
// over the same text at the same time would therefore disturb each other's position.
ModelContext::Statement& ModelContext::Table::query(sqlite3* db, const QString& sql) {
    auto& slot = queries[sql];
    if (!slot) {
        slot = std::make_shared<Statement>();
        slot->prepare(db, sql);
    }
    return *slot;
}

// Writes the keys of the stored rows that a save would update or delete as a JSON array, such as
// [4,9,12], or [] when there are none. New records are left out, having no row yet. The keys come
// in no particular order.
QByteArray ModelContext::Table::staleKeys() const {
    QByteArray json("[");
    auto add = [&json](const Record* r) {
        if (json.size() > 1) json += ',';
        json += QByteArray::number(r->persistentID());
    };
    for (const Record* r : dirty)
        if (r->m_state == Record::State::Changed) add(r);
    for (const Record* r : deletes) add(r);
    return json + ']';
}

// While this is above zero, a context's autosave puts itself off by another interval instead of
// waiting for the file's write lock.
std::atomic_int store::writersSaving{0};

// Takes over the connection, which the destructor closes. The role sets the behaviour: only a
// Holder saves by itself, sweeps unused texts and saves as the application quits. The tables start
// without statements; prepareStatements must run before a row is read.
ModelContext::ModelContext(sqlite3* db, QString path, QObject* parent, Role role)
    : QObject(parent), m_db(db), m_path(std::move(path)), m_autosave(role == Role::Holder),
      m_readOnly(role == Role::Reader), m_role(role) {
    for (const EntityType* t : studySchema()) {
        auto table = std::make_unique<Table>();
        table->type = t;
        // Tables that aren't on demand count as complete from the start. That holds for an empty
        // store, and for a stored one loadEagerTables makes it true by reading the rows.
        table->complete = !t->onDemand;
        for (const FieldSpec& f : t->fields)
            if (f.lazy) table->hasLazyFields = true;
        m_tables.push_back(std::move(table));
    }
    // A second pass, because a target's table may come later than the one that refers to it.
    // Material is on demand and refers to Subject, so the Subject table is marked: its records
    // must fetch children before listing them.
    for (const auto& t : m_tables)
        for (const FieldSpec& f : t->type->fields)
            if (f.isRelationship() && t->type->onDemand) table(*f.target()).hasOnDemandChildren = true;
    m_notifyTimer.setSingleShot(true);
    // With no delay the timer fires when control returns to the event loop, so a run of changes
    // made in one go reaches observers as a single signal.
    m_notifyTimer.setInterval(0);
    connect(&m_notifyTimer, &QTimer::timeout, this, [this] {
        // The batch is taken out before the signal goes out, so changes made by an observer start
        // a new batch instead of growing the one being delivered.
        StoreChange c = std::move(m_pendingChange);
        m_pendingChange = {};
        if (!c.entities.isEmpty()) emit changed(c);
    });
    m_autosaveTimer.setSingleShot(true);
    m_autosaveTimer.setInterval(300);
    connect(&m_autosaveTimer, &QTimer::timeout, this, [this] {
        // A writer of this process holds the file's write lock for a while: try again after it.
        if (writersSaving.load() > 0) return m_autosaveTimer.start();
        trySave();
    });
    m_textSweepTimer.setInterval(std::chrono::minutes(3));
    connect(&m_textSweepTimer, &QTimer::timeout, this, &ModelContext::releaseUnusedTexts);
    // Returning here also leaves out the save at quitting, connected below.
    if (m_role != Role::Holder) return;  // a reader or writer lives briefly and saves only when told
    m_textSweepTimer.start();
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { trySave(); });
}

// The order is save, checkpoints, statements, connection, lock. The checkpoint object is deleted
// by hand because, as a child, it would otherwise go in QObject's destructor, after the connection
// has been closed.
ModelContext::~ModelContext() {
    if (m_role == Role::Holder && hasChanges()) trySave();
    // A checkpoint of the log ends before the connection and the lock go.
    delete findChild<WalCheckpoints*>(QStringLiteral("walCheckpoints"), Qt::FindDirectChildrenOnly);
    // Statements must be finalised before the connection closes.
    m_tables.clear();
    sqlite3_close_v2(m_db);
    // The lock goes last, once nothing of this context writes the file.
    if (m_lockKey) releaseLock(*m_lockKey);
}

// Nothing is locked or loaded: the store belongs to this connection alone and starts without rows,
// so creating the tables and preparing the statements is enough.
std::unique_ptr<ModelContext> ModelContext::openInMemory(QObject* parent) {
    Clock::pinLocalTimeZone();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        refuse(db, sqliteError(db));
    std::unique_ptr<ModelContext> ctx(new ModelContext(db, QString(), parent));
    ctx->createOrCheckSchema(true);
    ctx->prepareStatements();
    return ctx;
}

// Up to the creation of the context, failures go through refuse() or a plain throw; from then on
// the context owns the connection and the lock, and its destructor gives both back. The schema is
// written only after the file has proved to be empty or a study database of a known version.
std::unique_ptr<ModelContext> ModelContext::open(const QString& path, QObject* parent) {
    Clock::pinLocalTimeZone();
    QString absolute = QFileInfo(path).absoluteFilePath();
    // A link is followed: the store, its journal and its lock are the file's.
    if (const QFileInfo link(absolute); link.isSymLink()) {
        if (!link.exists()) throw StoreError(brokenLinkMessage(absolute, link.symLinkTarget()).toStdString());
        absolute = link.canonicalFilePath();
    }
    // Asked before the file is created, since createPrivateFile returns quietly for anything that
    // exists, folders included.
    if (QFileInfo(absolute).isDir()) throw StoreError(folderMessage(absolute).toStdString());
    createPrivateFile(absolute);
    // A store lives beside its journal files: the folder must be writable too.
    if (!QFileInfo(QFileInfo(absolute).absolutePath()).isWritable())
        throw StoreError(unwritableFolderMessage(absolute).toStdString());
    // SQLite would open a write-protected file read-only without complaint and fail at the first
    // write, so the permission is checked beforehand.
    if (!fileIsWritable(absolute)) throw StoreError(readOnlyMessage(absolute).toStdString());
    OpeningLock lock;
    lock.key = takeLock(absolute);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(absolute.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const QString known = openFailure(sqlite3_extended_errcode(db), sqlite3_system_errno(db), absolute);
        refuse(db, known.isEmpty() ? sqliteError(db) : known);
    }
    // Waits up to five seconds for a lock held by another connection before a call fails as busy.
    sqlite3_busy_timeout(db, 5000);

    // Look before touching anything: a file that is not ours is left as it was.
    int tableCount = 0;
    {
        Statement s;
        // Opening alone doesn't read the file; this first query does, so here a file that is no
        // database shows itself. It is prepared directly, not through Statement::prepare, whose
        // exception would leave the connection open while no context owns it.
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &s.stmt, nullptr) != SQLITE_OK
            || sqlite3_step(s.stmt) != SQLITE_ROW) {
            const QString known = openFailure(sqlite3_extended_errcode(db), sqlite3_system_errno(db), absolute);
            if (!known.isEmpty()) refuse(db, known);
            refuse(db, QStringLiteral("%1 is not a study database (%2).").arg(path, sqliteError(db)));
        }
        tableCount = sqlite3_column_int(s.stmt, 0);
    }
    // A file without tables is taken as new. One with tables must hold a version in tolvi_meta, or
    // it belongs to some other program.
    if (tableCount > 0) {
        Statement s;
        if (sqlite3_prepare_v2(db, "SELECT value FROM tolvi_meta WHERE key = 'schemaVersion'", -1, &s.stmt, nullptr)
                != SQLITE_OK
            || sqlite3_step(s.stmt) != SQLITE_ROW)
            refuse(db, QStringLiteral("%1 is not a study database.").arg(path));
        const QString stored = columnValue(s.stmt, 0).toString();
        const auto storedVersion = QVersionNumber::fromString(stored);
        if (storedVersion.isNull()) refuse(db, QStringLiteral("%1 is not a study database.").arg(path));
        // Versions compare number by number, so 1.10 is newer than 1.9, which a comparison of
        // texts would get wrong. An older version passes, and the schema check adds the columns it
        // lacks.
        if (QVersionNumber::compare(storedVersion, QVersionNumber::fromString(QLatin1String(kSchemaVersion))) > 0)
            refuse(db, QStringLiteral("The study database was written by a newer version of Tolvi Study (schema %1).")
                           .arg(stored));
    }

    std::unique_ptr<ModelContext> ctx(new ModelContext(db, absolute, parent));
    // From here the context's destructor releases the lock, after closing the connection. refuse()
    // must not be called any more, as it would close the connection a second time.
    ctx->m_lockKey = std::exchange(lock.key, std::nullopt);
    try {
        // With a write-ahead log, readers keep their view while a save is written. NORMAL goes
        // with it: a power cut may cost the latest commits, but it doesn't damage the file.
        ctx->exec("PRAGMA journal_mode=WAL");
        ctx->exec("PRAGMA synchronous=NORMAL");
        // Reads map the file instead of copying its pages, and a large library's
        // indexes stay in the page cache.
        ctx->exec("PRAGMA mmap_size=268435456");
        // A negative size is counted in KiB, so this is 32 MiB.
        ctx->exec("PRAGMA cache_size=-32768");
        // The log is copied back into the file on a thread of its own.
        new WalCheckpoints(db, absolute, ctx.get());
        // The three calls build on each other: the statements name the columns the schema check
        // may have to add, and the loading uses the column lists the statements were made with.
        ctx->createOrCheckSchema(tableCount == 0);
        ctx->prepareStatements();
        ctx->loadEagerTables();
    } catch (const StoreError& e) {
        // The code kept at the moment of failure comes first, because calls made since, such as
        // the ROLLBACK, may have replaced the connection's own. It is zero when the error was
        // thrown without being recorded.
        const QString known = openFailure(ctx->m_lastCode ? ctx->m_lastCode : sqlite3_extended_errcode(db),
                                          sqlite3_system_errno(db), absolute);
        qCWarning(lcModel) << "Opening the study database failed:" << e.message();
        if (!known.isEmpty()) throw StoreError(known.toStdString());
        throw;
    }
    return ctx;
}

// Opens a view of the file that takes no lock of this program and so works beside a holder.
// NOMUTEX leaves out SQLite's own locking, so the connection must not be used by two threads at
// once.
std::unique_ptr<ModelContext> ModelContext::openReadOnly(const QString& path, QObject* parent) {
    const QString absolute = QFileInfo(path).canonicalFilePath();
    if (absolute.isEmpty()) throw StoreError(QStringLiteral("%1 does not exist.").arg(path).toStdString());
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(absolute.toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK)
        refuse(db, sqliteError(db));
    sqlite3_busy_timeout(db, 5000);
    {
        Statement s;
        if (sqlite3_prepare_v2(db, "SELECT value FROM tolvi_meta WHERE key = 'schemaVersion'", -1, &s.stmt, nullptr)
                != SQLITE_OK
            || sqlite3_step(s.stmt) != SQLITE_ROW)
            refuse(db, QStringLiteral("%1 is not a study database.").arg(path));
        const auto stored = QVersionNumber::fromString(columnValue(s.stmt, 0).toString());
        if (stored.isNull() || QVersionNumber::compare(stored, QVersionNumber::fromString(QLatin1String(kSchemaVersion))) > 0)
            refuse(db, QStringLiteral("%1 is not a study database this version can read.").arg(path));
    }
    std::unique_ptr<ModelContext> ctx(new ModelContext(db, absolute, parent, Role::Reader));
    // One read transaction for the reader's life: every read sees one state of the file.
    ctx->exec("BEGIN");
    // BEGIN by itself fixes nothing yet: SQLite settles on one state of the file at the first read
    // after it.
    ctx->exec("PRAGMA cache_size=-32768");
    ctx->prepareStatements();
    ctx->loadEagerTables();
    return ctx;
}

std::unique_ptr<ModelContext> ModelContext::openWriter(const QString& path) {
    // The holder's own name of the file (path()): SQLite keeps one log per name.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!QFileInfo::exists(absolute)) throw StoreError(QStringLiteral("%1 does not exist.").arg(path).toStdString());
    OpeningLock lock;
    // When a holder in this process has the file open under the same name, this only adds a user
    // to its lock. The lock then lasts until the later of the two closes.
    lock.key = takeLock(absolute);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(absolute.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        const QString known = openFailure(sqlite3_extended_errcode(db), sqlite3_system_errno(db), absolute);
        refuse(db, known.isEmpty() ? sqliteError(db) : known);
    }
    sqlite3_busy_timeout(db, 5000);
    std::unique_ptr<ModelContext> ctx(new ModelContext(db, absolute, nullptr, Role::Writer));
    ctx->m_lockKey = std::exchange(lock.key, std::nullopt);
    // Foreign keys are switched on per connection, not stored in the file; without this a writer's
    // deletes wouldn't cascade.
    ctx->exec("PRAGMA foreign_keys=ON");
    {
        Statement s;
        s.prepare(db, QStringLiteral("SELECT value FROM tolvi_meta WHERE key = 'schemaVersion'"));
        // A writer doesn't change the schema, so it accepts its own version only, neither older
        // nor newer. A plain throw is enough, as the context owns the connection by now.
        if (s.step() != SQLITE_ROW || columnValue(s.stmt, 0).toString() != QLatin1String(kSchemaVersion))
            throw StoreError(QStringLiteral("%1 is not a study database this version can write.").arg(path).toStdString());
        s.reset();
    }
    // Nothing is loaded here. Marked incomplete, a table has recordByID look in the file instead
    // of taking a row missing from the map for one that doesn't exist.
    for (const auto& t : ctx->m_tables) t->complete = false;
    ctx->prepareStatements();
    return ctx;
}

// Brings rows saved by another context into this one and reports them as inserted. Keys already
// loaded are skipped, so naming a row twice does no harm.
void ModelContext::takeInStored(const QHash<QString, QList<qint64>>& rows) {
    // The schema's order has parents before their children.
    for (const EntityType* type : studySchema()) {
        const auto keys = rows.constFind(type->name);
        if (keys == rows.cend() || keys->isEmpty()) continue;
        Table& t = table(*type);
        for (qint64 key : *keys) {
            // Keeps new keys clear of the stored ones, also for tables whose rows aren't read now:
            // with nextID 8, a stored key 10 moves it to 11.
            t.nextID = std::max(t.nextID, key + 1);
            // An incomplete table reads its rows from the file when they are asked for, so it
            // needs nothing but the raised counter.
            if (!t.complete || t.byID.contains(key)) continue;
            if (Record* r = loadRow(t, key)) noteChange(r, ChangeKind::Inserted);
        }
    }
}

void ModelContext::raise() const {
    // Kept apart from the connection, whose last code the next call replaces; open() chooses its
    // wording by it.
    m_lastCode = sqlite3_extended_errcode(m_db);
    throw StoreError(sqliteError(m_db).toStdString());
}

void ModelContext::exec(const char* sql) const {
    char* err = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        m_lastCode = sqlite3_extended_errcode(m_db);
        // The message is copied before sqlite3_free, as SQLite allocated it and it is gone
        // afterwards.
        const QString message = err ? QString::fromUtf8(err) : sqliteError(m_db);
        sqlite3_free(err);
        throw StoreError(message.toStdString());
    }
}

// Creates what is missing and leaves the rest alone, so it can run at every opening. Columns that
// the file has but the record type doesn't are neither read nor dropped.
void ModelContext::createOrCheckSchema(bool fresh) {
    // Must come before BEGIN: SQLite ignores this setting inside a transaction.
    exec("PRAGMA foreign_keys=ON");
    // IMMEDIATE takes the write lock at the start, so a busy file is noticed before any table is
    // touched. The single transaction leaves the schema either fully updated or as it was.
    exec("BEGIN IMMEDIATE");
    try {
        exec("CREATE TABLE IF NOT EXISTS tolvi_meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        for (const auto& t : m_tables) {
            const EntityType& type = *t->type;
            // SQLite makes an INTEGER PRIMARY KEY the row's own number, so finding a row by its
            // key needs no further index.
            QStringList columns{QLatin1String(kRowKey) + QStringLiteral(" INTEGER PRIMARY KEY")};
            for (const FieldSpec& f : type.fields) {
                QString col = quoted(f.name) + QLatin1Char(' ') + QLatin1String(columnTypeName(f.column));
                if (f.isRelationship()) col += referenceClause(f);
                columns << col;
            }
            exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
                     .arg(quoted(type.name), columns.join(QLatin1String(", ")))
                     .toUtf8()
                     .constData());
            // Columns added to a record type since the file was written.
            QSet<QString> present;
            {
                // Column 1 of table_info is the column's name. The inner block ends the statement
                // before the table is altered below.
                Statement s;
                s.prepare(m_db, QStringLiteral("PRAGMA table_info(%1)").arg(quoted(type.name)));
                while (sqlite3_step(s.stmt) == SQLITE_ROW)
                    present.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 1))));
            }
            for (const FieldSpec& f : type.fields) {
                // A table just created has all its columns and passes through unchanged. In an
                // older one the added column is NULL in the rows already there, which SQLite also
                // requires of an added column with a REFERENCES clause.
                if (present.contains(f.name)) continue;
                QString sql = QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                  .arg(quoted(type.name), quoted(f.name), QLatin1String(columnTypeName(f.column)));
                if (f.isRelationship()) sql += referenceClause(f);
                exec(sql.toUtf8().constData());
            }
            // Names an index after its table and columns, such as Material_subject, which lets IF
            // NOT EXISTS recognise it next time. Indexes come after the added columns because they
            // may cover one of them.
            auto index = [&](bool unique, const QStringList& cols) {
                QStringList names;
                for (const QString& c : cols) names << quoted(c);
                exec(QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3(%4)")
                         .arg(unique ? QStringLiteral("UNIQUE ") : QString(),
                              quoted(type.name + QLatin1Char('_') + cols.join(QLatin1Char('_'))), quoted(type.name),
                              names.join(QLatin1Char(',')))
                         .toUtf8()
                         .constData());
            };
            // References are indexed so that fetching a parent's children, and the cascade of a
            // delete, don't scan the whole child table.
            for (const FieldSpec& f : type.fields)
                if (f.isRelationship() || f.unique) index(f.unique, {f.name});
            for (const QStringList& cols : type.indexes) index(false, cols);
        }
        // Written in the same transaction as the tables, so a new file never has tables without
        // the version that open() insists on.
        if (fresh)
            exec(QStringLiteral("INSERT OR REPLACE INTO tolvi_meta(key, value) VALUES('schemaVersion', '%1')")
                     .arg(QLatin1String(kSchemaVersion))
                     .toUtf8()
                     .constData());
        exec("COMMIT");
    } catch (...) {
        // Called directly, not through exec(), so that a failing ROLLBACK neither hides the first
        // error nor replaces the code kept for open().
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Builds each table's statements from its field list. For fields a and b the insert binds key, a,
// b, while the update binds a, b and then the key, because its WHERE comes last. It must run once
// per context: a second run would add the fields to the lists again.
void ModelContext::prepareStatements() {
    for (const auto& t : m_tables) {
        const EntityType& type = *t->type;
        QStringList names{QLatin1String(kRowKey)}, marks{QStringLiteral("?")}, sets, read{QLatin1String(kRowKey)},
            lazy;
        for (const FieldSpec& f : type.fields) {
            names << quoted(f.name);
            marks << QStringLiteral("?");
            sets << quoted(f.name) + QStringLiteral(" = ?");
            if (f.lazy) {
                lazy << quoted(f.name);
                // The pointer stays valid because the field lists belong to the record types,
                // which outlive the context.
                t->lazyFields.push_back(&f);
            } else {
                read << quoted(f.name);
                // Filled in step with the column list, so that materialize can pair the columns
                // with the fields by position alone.
                t->rowFields.push_back(&f);
            }
        }
        t->columns = read.join(QLatin1Char(','));
        const QString table = quoted(type.name), key = QLatin1String(kRowKey);
        t->insert.prepare(m_db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(','), marks.join(',')));
        t->update.prepare(m_db, QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table, sets.join(','), key));
        t->remove.prepare(m_db, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, key));
        t->selectRow.prepare(m_db, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(t->columns, table, key));
        if (!lazy.isEmpty())
            t->selectLazy.prepare(m_db, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(lazy.join(','), table, key));
        Statement max;
        max.prepare(m_db, QStringLiteral("SELECT max(%1) FROM %2").arg(key, table));
        // On an empty table max() still yields one row, holding NULL, which reads as 0 and makes
        // the first key 1.
        if (max.step() == SQLITE_ROW) t->nextID = sqlite3_column_int64(max.stmt, 0) + 1;
    }
}

// Goes over the tables until each has a place, taking one once its targets are placed: Subject
// comes before Material. A type may refer to itself, but two types that refer to each other would
// never be ready, and the loop would not end.
void ModelContext::loadEagerTables() {
    // Parents before children, so that every relationship finds its row.
    std::vector<Table*> order;
    QSet<const EntityType*> placed;
    while (order.size() < m_tables.size()) {
        for (const auto& t : m_tables) {
            if (placed.contains(t->type)) continue;
            bool ready = true;
            for (const FieldSpec& f : t->type->fields)
                if (f.isRelationship() && f.target() != t->type && !placed.contains(f.target())) ready = false;
            if (ready) {
                order.push_back(t.get());
                placed.insert(t->type);
            }
        }
    }
    for (Table* t : order)
        if (!t->type->onDemand) loadWholeTable(*t);
}

// Reads every stored row of a table not loaded yet; the table is complete afterwards.
void ModelContext::loadWholeTable(Table& t) const {
    Statement s;
    s.prepare(m_db, QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(t.columns, quoted(t.type->name), QLatin1String(kRowKey)));
    QList<Record*> live;
    int rc;
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        Record* r = materialize(t, s);
        // A row whose record was deleted or merged in memory can still be in the file until the
        // save, and it must not come back to life in the list.
        if (r && r->m_state != Record::State::Deleted && r->m_state != Record::State::Merged) live.append(r);
    }
    // A read that broke off throws before the table is touched, so it stays incomplete and the
    // next request reads it again.
    if (rc != SQLITE_DONE) throw StoreError(sqliteError(m_db).toStdString());
    // New records come after the stored ones, in the order they were made.
    const qsizetype stored = live.size();
    for (Record* r : std::as_const(t.dirty))
        if (r->m_state == Record::State::New) live.append(r);
    // Only the new records are sorted, as the stored ones came ordered by key. They need it
    // because a set has no order of its own; keys are handed out in rising order, so the key gives
    // the order of making.
    std::sort(live.begin() + stored, live.end(), [](Record* a, Record* b) { return a->m_rowID < b->m_rowID; });
    t.live = live;
    t.complete = true;
}

// The record of the row at the statement's current position: the loaded one
// if there is one (the identity map), else a new object made from the columns.
Record* ModelContext::materialize(Table& t, Statement& s) const {
    const qint64 rowID = sqlite3_column_int64(s.stmt, 0);
    // A record already loaded is returned as it is, with its unsaved edits and its current parent;
    // the values just read from the file are not copied over it.
    if (Record* known = t.byID.value(rowID)) return known;
    const EntityType& type = *t.type;
    // Set around the construction alone, so that the default identifier isn't generated for an
    // object whose stored one follows.
    Record::s_materializing = true;
    Record* r = type.make();
    Record::s_materializing = false;
    t.owned.emplace_back(r);
    r->m_context = const_cast<ModelContext*>(this);
    r->m_rowID = rowID;
    r->m_state = Record::State::Saved;
    r->m_lazyPending = t.hasLazyFields;
    r->m_childrenPending = t.hasOnDemandChildren;
    // Entered in the map before the links are followed, so that a row referring back to itself
    // finds this object and no second one is made.
    t.byID.insert(rowID, r);
    int col = 1;
    for (const FieldSpec* f : t.rowFields) {
        const QVariant v = columnValue(s.stmt, col++);
        // A link goes through recordByID, which yields null when the parent is missing or deleted.
        // In a complete table it looks only among the loaded rows, which is why parents are loaded
        // first.
        if (!f->isRelationship()) f->set(*r, v);
        else if (!v.isNull()) f->link(*r, recordByID(*f->target(), v.toLongLong()));
    }
    return r;
}

// Reads one row by its key, and returns null both when there is none and, after a warning, when
// the read fails. Callers look in byID first, as a row already loaded would be listed in `live`
// twice.
Record* ModelContext::loadRow(Table& t, qint64 rowID) const {
    Statement& s = t.selectRow;
    sqlite3_bind_int64(s.stmt, 1, rowID);
    Record* r = nullptr;
    const int rc = s.step();
    if (rc == SQLITE_ROW) {
        r = materialize(t, s);
        s.reset();
        // Only a complete table keeps this list up to date; for another, loadWholeTable builds it
        // from the file.
        if (t.complete) t.live.append(r);
    } else if (rc != SQLITE_DONE) {
        qCWarning(lcModel) << "Reading a" << t.type->name << "failed:" << sqliteError(m_db);
    }
    return r;
}

void ModelContext::loadLazyFields(Record* r) const {
    Table& t = table(r->entity());
    r->m_lazyPending = false;
    // A New record has no row, so its texts are the ones set on it. The statement exists only for
    // types that have lazy fields.
    if (r->m_state == Record::State::New || !t.selectLazy.stmt) return;
    sqlite3_bind_int64(t.selectLazy.stmt, 1, r->m_rowID);
    const int rc = t.selectLazy.step();
    if (rc == SQLITE_ROW) {
        int col = 0;
        for (const FieldSpec* f : t.lazyFields) f->set(*r, columnValue(t.selectLazy.stmt, col++));
        t.selectLazy.reset();
        // Remembered so that releaseUnusedTexts can let the texts go again.
        t.textsRead.insert(r);
    } else if (rc != SQLITE_DONE) {
        qCWarning(lcModel) << "Reading the texts of a" << t.type->name << "failed:" << sqliteError(m_db);
    }
}

// Drops texts in two steps: a sweep clears the mark of use, and the next one empties the fields if
// the mark is still clear. With a sweep every three minutes, a text goes between three and six
// minutes after it was last used.
int ModelContext::releaseUnusedTexts() {
    int released = 0;
    for (const auto& t : m_tables) {
        for (auto it = t->textsRead.begin(); it != t->textsRead.end();) {
            Record* r = *it;
            if (r->m_state == Record::State::Deleted || r->m_state == Record::State::Merged) {
                it = t->textsRead.erase(it);
            } else if (r->m_lazyUsed || r->m_state != Record::State::Saved) {
                // Read lately, or holding an unsaved edit: kept, and looked at again next time.
                r->m_lazyUsed = false;
                ++it;
            } else {
                for (const FieldSpec* f : t->lazyFields) f->set(*r, QVariant());
                // Marks the fields as not read, so the next use fetches them from the row again
                // instead of showing the emptied values.
                r->m_lazyPending = true;
                it = t->textsRead.erase(it);
                ++released;
            }
        }
    }
    if (released) qCDebug(lcModel) << "Let go of the large texts of" << released << "records";
    return released;
}

// Counts records rather than texts: a material whose two texts were read counts once.
int ModelContext::heldTextCount() const {
    int n = 0;
    for (const auto& t : m_tables) n += int(t->textsRead.size());
    return n;
}

// Fetches the children of a stored record from the tables not read in full. Materialising a row
// links it to its parent, so the results need no collecting. A child loaded earlier and since
// moved to another parent stays there, even if the file still has it here.
void ModelContext::loadChildren(Record* parent) const {
    parent->m_childrenPending = false;
    if (parent->m_state == Record::State::New) return;
    for (const auto& t : m_tables) {
        if (t->complete) continue;
        for (const FieldSpec& f : t->type->fields) {
            if (!f.isRelationship() || f.target() != &parent->entity()) continue;
            // Children already loaded were put in the list when they were linked.
            Statement& s = t->query(m_db, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
                                              .arg(t->columns, quoted(t->type->name), quoted(f.name), QLatin1String(kRowKey)));
            sqlite3_bind_int64(s.stmt, 1, parent->m_rowID);
            while (s.step() == SQLITE_ROW) materialize(*t, s);
        }
    }
}

// Types are compared by address, so the argument must be the one object that entityType() returns,
// not a copy of it.
ModelContext::Table& ModelContext::table(const EntityType& type) const {
    for (const auto& t : m_tables)
        if (t->type == &type) return *t;
    throw StoreError(("Unknown record type " + type.name).toStdString());
}

// Reads an on-demand table in full at the first call. If that fails, the list holds whatever was
// there before, and the next call tries again. The reference is to the table's own list, so
// inserting records while looping over it disturbs the loop.
const QList<Record*>& ModelContext::liveRows(const EntityType& type) const {
    Table& t = table(type);
    if (!t.complete) {
        try {
            loadWholeTable(t);
        } catch (const StoreError& e) {
            qCWarning(lcModel) << "Reading" << type.name << "failed:" << e.message();
        }
    }
    // Removal only sets this flag, and the list is swept here once, so deleting many rows doesn't
    // search the list for each of them.
    if (t.liveNeedsCompaction) {
        t.live.removeIf([](Record* r) { return r->m_state == Record::State::Deleted || r->m_state == Record::State::Merged; });
        t.liveNeedsCompaction = false;
    }
    return t.live;
}

Record* ModelContext::recordByID(const EntityType& type, qint64 persistentID) const {
    Table& t = table(type);
    // Deleted records stay in the map until they are dropped from it. Finding one here keeps
    // loadRow from fetching its row, still in the file before the save, as a live record.
    Record* r = t.byID.value(persistentID);
    if (!r && !t.complete) r = loadRow(t, persistentID);
    return r && r->m_state != Record::State::Deleted && r->m_state != Record::State::Merged ? r : nullptr;
}

// Takes over a loose record together with the loose records linked to it: a material brings its
// subject, and the subject its other materials. The key is given now, not at the save, so the
// record can be found by it at once.
void ModelContext::insertRecord(Record* r) {
    if (!r) return;
    if (r->m_context == this) return;
    Q_ASSERT(!r->m_context);
    Table& t = table(r->entity());
    t.owned.emplace_back(r);
    // Set before the links are followed: the recursion stops at records that have a context, and
    // without this a parent and its child would insert each other endlessly.
    r->m_context = this;
    r->m_state = Record::State::New;
    r->m_rowID = t.nextID++;
    if (t.complete) t.live.append(r);
    t.byID.insert(r->m_rowID, r);
    t.dirty.insert(r);
    noteChange(r, ChangeKind::Inserted);
    // Records linked to this one before it was inserted come along.
    for (const FieldSpec& f : r->entity().fields)
        if (f.isRelationship())
            if (Record* p = f.parent(*r); p && !p->m_context) insertRecord(p);
    for (Record* child : r->entity().children(*r))
        if (!child->m_context) insertRecord(child);
}

// Marks a record and its children as deleted, clears other records' references to it, and leaves
// the file to the next save. Removing it again does nothing.
void ModelContext::remove(Record* r) {
    if (!r || r->m_context != this || r->m_state == Record::State::Deleted || r->m_state == Record::State::Merged)
        return;
    const EntityType& type = r->entity();
    // The values it was read with: the save tells another program's change of the row from none.
    keepBase(r);
    // Children still only in the file are fetched first, so that they too are removed as records
    // and reported to observers.
    r->loadChildren();
    for (Record* child : type.children(*r)) remove(child);
    // References without cascade are cleared.
    for (const auto& other : m_tables)
        for (const FieldSpec& f : other->type->fields)
            if (f.isRelationship() && f.deleteRule == DeleteRule::Nullify && f.target() == &type)
                for (Record* o : liveRows(*other->type))
                    if (f.parent(*o) == r) {
                        // The order counts: the old values are kept before the link is cleared,
                        // and the state becomes Changed before markDirty, which passes over a
                        // record that is still Saved.
                        keepBase(o);
                        f.link(*o, nullptr);
                        if (o->m_state == Record::State::Saved) o->m_state = Record::State::Changed;
                        markDirty(o);
                        noteChange(o);
                    }
    for (const FieldSpec& f : type.fields)
        if (f.isRelationship()) f.link(*r, nullptr);
    Table& t = table(type);
    t.dirty.remove(r);
    // A record that was never saved has no row to delete, so it just drops out of the pending
    // work.
    if (r->m_state != Record::State::New) t.deletes.insert(r);
    r->m_state = Record::State::Deleted;
    t.liveNeedsCompaction = true;
    noteChange(r, ChangeKind::Removed);
}

void ModelContext::recordChanged(Record* r) {
    markDirty(r);
    noteChange(r);
}

void ModelContext::markDirty(Record* r) {
    if (r->m_state == Record::State::New || r->m_state == Record::State::Changed) table(r->entity()).dirty.insert(r);
}

// Folds a change into the batch for observers, so that each key ends up in one of the three sets,
// with its net effect.
void ModelContext::noteChange(Record* r, ChangeKind kind) {
    if (m_role == Role::Writer) return; // nobody observes a writer, whose holder tells of its rows
    StoreChange& c = m_pendingChange;
    c.entities.insert(r->entity().name);
    c.records.insert(r);
    // A key stays usable after the record itself is gone, so removals can be told by it.
    const RecordKey key{r->entity().name, r->m_rowID};
    switch (kind) {
    case ChangeKind::Inserted:
        c.removed.remove(key);
        c.inserted.insert(key);
        break;
    case ChangeKind::Updated:
        // A record inserted or removed in this batch isn't also reported as updated, because the
        // stronger change covers it.
        if (!c.inserted.contains(key) && !c.removed.contains(key)) c.updated.insert(key);
        break;
    case ChangeKind::Removed:
        // Key 7 inserted and removed in one batch is reported as removed only, though observers
        // never heard of its insertion.
        c.inserted.remove(key);
        c.updated.remove(key);
        c.removed.insert(key);
        break;
    }
    if (!m_notifyTimer.isActive()) m_notifyTimer.start();
    scheduleAutosave();
}

void ModelContext::scheduleAutosave() {
    // A running timer isn't started again, so the save comes about 300 ms after the first change
    // and a steady stream of edits can't keep pushing it off.
    if (m_autosave && !m_quiet && !m_autosaveTimer.isActive()) m_autosaveTimer.start();
}

bool ModelContext::hasChanges() const {
    for (const auto& t : m_tables)
        if (!t->dirty.isEmpty() || !t->deletes.isEmpty()) return true;
    return false;
}

// The connection belongs to `guard` and ends with it, so f may use what the guard keeps alive. f
// runs at most once per batch, however many records of the type changed.
QMetaObject::Connection ModelContext::observe(const QString& entity, QObject* guard, std::function<void()> f) {
    return connect(this, &ModelContext::changed, guard, [entity, f = std::move(f)](const StoreChange& c) {
        if (c.touches(entity)) f();
    });
}
