#include "model_context.h"

#include "clock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QVersionNumber>
#include <sqlite3.h>

QString uuidText(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

void Record::markChanged() {
    if (!m_context) return;
    if (m_state == State::Saved) m_state = State::Changed;
    m_context->recordChanged(this);
}

void Record::adopt(Record* other) {
    if (!other) return;
    if (m_context && !other->m_context && other->m_state != State::Deleted) m_context->insertRecord(other);
    else if (!m_context && other->m_context && m_state != State::Deleted) other->m_context->insertRecord(this);
}

namespace {

// A prepared statement that is finalised with its owner.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt); }
};

// The store's own row key. Record fields may be named "id" (topics, concepts and
// materials carry a UUID of that name), so the key takes a name no field uses.
constexpr const char* kRowKey = "_pk";

QString quoted(const QString& name) { return QLatin1Char('"') + QString(name).replace('"', "\"\"") + QLatin1Char('"'); }

QString sqliteError(sqlite3* db) { return QString::fromUtf8(sqlite3_errmsg(db)); }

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
        sqlite3_bind_text(s, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    }
}

QVariant columnValue(sqlite3_stmt* s, int index) {
    switch (sqlite3_column_type(s, index)) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(s, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(s, index));
    default:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, index)),
                                          sqlite3_column_bytes(s, index)));
    }
}

const char* columnTypeName(ColumnType t) {
    switch (t) {
    case ColumnType::Integer: return "INTEGER";
    case ColumnType::Real: return "REAL";
    case ColumnType::Text: break;
    }
    return "TEXT";
}

} // namespace

struct ModelContext::Table {
    const EntityType* type = nullptr;
    std::vector<std::unique_ptr<Record>> owned; // every object ever created here
    QList<Record*> live;
    bool liveNeedsCompaction = false;
    QHash<qint64, Record*> byID;
    qint64 nextID = 1;
    Statement insert, update, remove;
};

ModelContext::ModelContext(sqlite3* db, QString path, QObject* parent)
    : QObject(parent), m_db(db), m_path(std::move(path)) {
    for (const EntityType* t : studySchema()) {
        auto table = std::make_unique<Table>();
        table->type = t;
        m_tables.push_back(std::move(table));
    }
    m_notifyTimer.setSingleShot(true);
    m_notifyTimer.setInterval(0);
    connect(&m_notifyTimer, &QTimer::timeout, this, [this] {
        StoreChange c = std::move(m_pendingChange);
        m_pendingChange = {};
        if (!c.entities.isEmpty()) emit changed(c);
    });
    m_autosaveTimer.setSingleShot(true);
    m_autosaveTimer.setInterval(300);
    connect(&m_autosaveTimer, &QTimer::timeout, this, [this] { trySave(); });
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { trySave(); });
}

ModelContext::~ModelContext() {
    if (hasChanges()) trySave();
    // Statements must be finalised before the connection closes.
    m_tables.clear();
    sqlite3_close_v2(m_db);
}

std::unique_ptr<ModelContext> ModelContext::openInMemory(QObject* parent) {
    Clock::pinLocalTimeZone();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const QString err = sqliteError(db);
        sqlite3_close_v2(db);
        throw StoreError(err.toStdString());
    }
    std::unique_ptr<ModelContext> ctx(new ModelContext(db, QString(), parent));
    ctx->createOrCheckSchema(true);
    return ctx;
}

std::unique_ptr<ModelContext> ModelContext::open(const QString& path, QObject* parent) {
    Clock::pinLocalTimeZone();
    sqlite3* db = nullptr;
    const QByteArray file = QFileInfo(path).absoluteFilePath().toUtf8();
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const QString err = sqliteError(db);
        sqlite3_close_v2(db);
        throw StoreError(err.toStdString());
    }
    auto fail = [&](const QString& message) {
        sqlite3_close_v2(db);
        throw StoreError(message.toStdString());
    };
    sqlite3_busy_timeout(db, 5000);

    // Look before touching anything: a file that is not ours is left as it was.
    int tableCount = 0;
    {
        Statement s;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &s.stmt, nullptr) != SQLITE_OK
            || sqlite3_step(s.stmt) != SQLITE_ROW)
            fail(QStringLiteral("%1 is not a study database (%2).").arg(path, sqliteError(db)));
        tableCount = sqlite3_column_int(s.stmt, 0);
    }
    if (tableCount > 0) {
        Statement s;
        if (sqlite3_prepare_v2(db, "SELECT value FROM tolvi_meta WHERE key = 'schemaVersion'", -1, &s.stmt, nullptr)
                != SQLITE_OK
            || sqlite3_step(s.stmt) != SQLITE_ROW)
            fail(QStringLiteral("%1 is not a study database.").arg(path));
        const QString stored = columnValue(s.stmt, 0).toString();
        const auto storedVersion = QVersionNumber::fromString(stored);
        if (storedVersion.isNull())
            fail(QStringLiteral("%1 is not a study database.").arg(path));
        if (QVersionNumber::compare(storedVersion, QVersionNumber::fromString(QLatin1String(kSchemaVersion))) > 0)
            fail(QStringLiteral("The study database was written by a newer version of Tolvi Study (schema %1).")
                     .arg(stored));
    }

    std::unique_ptr<ModelContext> ctx(new ModelContext(db, QFileInfo(path).absoluteFilePath(), parent));
    ctx->exec("PRAGMA journal_mode=WAL");
    ctx->exec("PRAGMA synchronous=NORMAL");
    ctx->createOrCheckSchema(tableCount == 0);
    ctx->loadAll();
    return ctx;
}

void ModelContext::exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        const QString message = QString::fromUtf8(err ? err : "unknown error");
        sqlite3_free(err);
        throw StoreError(message.toStdString());
    }
}

void ModelContext::createOrCheckSchema(bool fresh) {
    exec("PRAGMA foreign_keys=ON");
    exec("BEGIN IMMEDIATE");
    try {
        exec("CREATE TABLE IF NOT EXISTS tolvi_meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        for (const auto& t : m_tables) {
            const EntityType& type = *t->type;
            QStringList columns{QLatin1String(kRowKey) + QStringLiteral(" INTEGER PRIMARY KEY")};
            for (const FieldSpec& f : type.fields) {
                QString col = quoted(f.name) + QLatin1Char(' ') + QLatin1String(columnTypeName(f.column));
                if (f.isRelationship())
                    col += QStringLiteral(" REFERENCES %1(%3) ON DELETE %2 DEFERRABLE INITIALLY DEFERRED")
                               .arg(quoted(f.target()->name),
                                    f.deleteRule == DeleteRule::Cascade ? QStringLiteral("CASCADE")
                                                                        : QStringLiteral("SET NULL"),
                                    QLatin1String(kRowKey));
                columns << col;
            }
            exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
                     .arg(quoted(type.name), columns.join(QLatin1String(", ")))
                     .toUtf8()
                     .constData());
            // Columns added to a record type since the file was written.
            QSet<QString> present;
            {
                Statement s;
                const QByteArray q = QStringLiteral("PRAGMA table_info(%1)").arg(quoted(type.name)).toUtf8();
                sqlite3_prepare_v2(m_db, q.constData(), -1, &s.stmt, nullptr);
                while (s.stmt && sqlite3_step(s.stmt) == SQLITE_ROW)
                    present.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 1))));
            }
            for (const FieldSpec& f : type.fields) {
                if (present.contains(f.name)) continue;
                QString sql = QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                  .arg(quoted(type.name), quoted(f.name), QLatin1String(columnTypeName(f.column)));
                if (f.isRelationship())
                    sql += QStringLiteral(" REFERENCES %1(%3) ON DELETE %2 DEFERRABLE INITIALLY DEFERRED")
                               .arg(quoted(f.target()->name),
                                    f.deleteRule == DeleteRule::Cascade ? QStringLiteral("CASCADE")
                                                                        : QStringLiteral("SET NULL"),
                                    QLatin1String(kRowKey));
                exec(sql.toUtf8().constData());
            }
            for (const FieldSpec& f : type.fields) {
                if (!f.isRelationship() && !f.unique) continue;
                exec(QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3(%4)")
                         .arg(f.unique ? QStringLiteral("UNIQUE ") : QString(),
                              quoted(type.name + QLatin1Char('_') + f.name), quoted(type.name), quoted(f.name))
                         .toUtf8()
                         .constData());
            }
        }
        if (fresh)
            exec(QStringLiteral("INSERT OR REPLACE INTO tolvi_meta(key, value) VALUES('schemaVersion', '%1')")
                     .arg(QLatin1String(kSchemaVersion))
                     .toUtf8()
                     .constData());
        exec("COMMIT");
    } catch (...) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    // Prepared statements for saving.
    for (const auto& t : m_tables) {
        const EntityType& type = *t->type;
        QStringList names{QLatin1String(kRowKey)}, marks{QStringLiteral("?")}, sets;
        for (const FieldSpec& f : type.fields) {
            names << quoted(f.name);
            marks << QStringLiteral("?");
            sets << quoted(f.name) + QStringLiteral(" = ?");
        }
        const QByteArray ins = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(quoted(type.name), names.join(','), marks.join(','))
                                   .toUtf8();
        const QByteArray upd = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                   .arg(quoted(type.name), sets.join(','), QLatin1String(kRowKey))
                                   .toUtf8();
        const QByteArray del = QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quoted(type.name), QLatin1String(kRowKey)).toUtf8();
        if (sqlite3_prepare_v2(m_db, ins.constData(), -1, &t->insert.stmt, nullptr) != SQLITE_OK
            || sqlite3_prepare_v2(m_db, upd.constData(), -1, &t->update.stmt, nullptr) != SQLITE_OK
            || sqlite3_prepare_v2(m_db, del.constData(), -1, &t->remove.stmt, nullptr) != SQLITE_OK)
            throw StoreError(sqliteError(m_db).toStdString());
    }
}

void ModelContext::loadAll() {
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
    for (Table* t : order) {
        const EntityType& type = *t->type;
        QStringList names{QLatin1String(kRowKey)};
        for (const FieldSpec& f : type.fields) names << quoted(f.name);
        const QByteArray q =
            QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(names.join(','), quoted(type.name), QLatin1String(kRowKey)).toUtf8();
        Statement s;
        if (sqlite3_prepare_v2(m_db, q.constData(), -1, &s.stmt, nullptr) != SQLITE_OK)
            throw StoreError(sqliteError(m_db).toStdString());
        int rc;
        while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
            Record* r = type.make();
            t->owned.emplace_back(r);
            r->m_context = this;
            r->m_rowID = sqlite3_column_int64(s.stmt, 0);
            r->m_state = Record::State::Saved;
            int col = 1;
            for (const FieldSpec& f : type.fields) {
                const QVariant v = columnValue(s.stmt, col++);
                if (f.isRelationship()) {
                    if (!v.isNull()) f.link(*r, table(*f.target()).byID.value(v.toLongLong()));
                } else {
                    f.set(*r, v);
                }
            }
            t->live.append(r);
            t->byID.insert(r->m_rowID, r);
            t->nextID = std::max(t->nextID, r->m_rowID + 1);
        }
        if (rc != SQLITE_DONE) throw StoreError(sqliteError(m_db).toStdString());
    }
}

ModelContext::Table& ModelContext::table(const EntityType& type) const {
    for (const auto& t : m_tables)
        if (t->type == &type) return *t;
    throw StoreError(("Unknown record type " + type.name).toStdString());
}

const QList<Record*>& ModelContext::liveRows(const EntityType& type) const {
    Table& t = table(type);
    if (t.liveNeedsCompaction) {
        t.live.removeIf([](Record* r) { return r->m_state == Record::State::Deleted; });
        t.liveNeedsCompaction = false;
    }
    return t.live;
}

Record* ModelContext::recordByID(const EntityType& type, qint64 persistentID) const {
    Record* r = table(type).byID.value(persistentID);
    return r && r->m_state != Record::State::Deleted ? r : nullptr;
}

void ModelContext::insertRecord(Record* r) {
    if (!r) return;
    if (r->m_context == this) return;
    Q_ASSERT(!r->m_context);
    Table& t = table(r->entity());
    t.owned.emplace_back(r);
    r->m_context = this;
    r->m_state = Record::State::New;
    r->m_rowID = t.nextID++;
    t.live.append(r);
    t.byID.insert(r->m_rowID, r);
    noteChange(r, ChangeKind::Inserted);
    // Records linked to this one before it was inserted come along.
    for (const FieldSpec& f : r->entity().fields)
        if (f.isRelationship())
            if (Record* p = f.parent(*r); p && !p->m_context) insertRecord(p);
    for (Record* child : r->entity().children(*r))
        if (!child->m_context) insertRecord(child);
}

void ModelContext::remove(Record* r) {
    if (!r || r->m_context != this || r->m_state == Record::State::Deleted) return;
    const EntityType& type = r->entity();
    for (Record* child : type.children(*r)) remove(child);
    // References without cascade are cleared.
    for (const auto& other : m_tables)
        for (const FieldSpec& f : other->type->fields)
            if (f.isRelationship() && f.deleteRule == DeleteRule::Nullify && f.target() == &type)
                for (Record* o : liveRows(*other->type))
                    if (f.parent(*o) == r) {
                        f.link(*o, nullptr);
                        if (o->m_state == Record::State::Saved) o->m_state = Record::State::Changed;
                        noteChange(o);
                    }
    for (const FieldSpec& f : type.fields)
        if (f.isRelationship()) f.link(*r, nullptr);
    if (r->m_state != Record::State::New) m_pendingDeletes.insert(r);
    r->m_state = Record::State::Deleted;
    table(type).liveNeedsCompaction = true;
    noteChange(r, ChangeKind::Removed);
}

void ModelContext::recordChanged(Record* r) { noteChange(r); }

void ModelContext::noteChange(Record* r, ChangeKind kind) {
    StoreChange& c = m_pendingChange;
    c.entities.insert(r->entity().name);
    c.records.insert(r);
    const RecordKey key{r->entity().name, r->m_rowID};
    switch (kind) {
    case ChangeKind::Inserted:
        c.removed.remove(key);
        c.inserted.insert(key);
        break;
    case ChangeKind::Updated:
        if (!c.inserted.contains(key) && !c.removed.contains(key)) c.updated.insert(key);
        break;
    case ChangeKind::Removed:
        c.inserted.remove(key);
        c.updated.remove(key);
        c.removed.insert(key);
        break;
    }
    if (!m_notifyTimer.isActive()) m_notifyTimer.start();
    scheduleAutosave();
}

void ModelContext::scheduleAutosave() {
    if (m_autosave && !m_autosaveTimer.isActive()) m_autosaveTimer.start();
}

bool ModelContext::hasChanges() const {
    if (!m_pendingDeletes.isEmpty()) return true;
    for (const auto& t : m_tables)
        for (Record* r : t->live)
            if (r->hasChanges()) return true;
    return false;
}

void ModelContext::mergeUniqueInserts() {
    for (const auto& t : m_tables) {
        const FieldSpec* key = t->type->uniqueField();
        if (!key) continue;
        QHash<QString, Record*> holder;
        for (Record* r : liveRows(*t->type)) {
            const QString value = key->get(*r).toString();
            Record* existing = holder.value(value);
            if (!existing) {
                holder.insert(value, r);
                continue;
            }
            // A newly inserted record whose unique value is stored already updates that row.
            Record* keep = existing->m_state == Record::State::New && r->m_state != Record::State::New ? r : existing;
            Record* drop = keep == existing ? r : existing;
            if (drop->m_state != Record::State::New) continue; // two stored rows: nothing to merge
            for (const FieldSpec& f : t->type->fields)
                if (!f.isRelationship()) f.copy(*keep, *drop);
            if (keep->m_state == Record::State::Saved) keep->m_state = Record::State::Changed;
            drop->m_state = Record::State::Deleted;
            t->liveNeedsCompaction = true;
            holder.insert(value, keep);
            noteChange(drop, ChangeKind::Removed);
            noteChange(keep);
        }
    }
}

bool ModelContext::trySave(QString* error) {
    try {
        save();
        return true;
    } catch (const StoreError& e) {
        if (error) *error = e.message();
        return false;
    }
}

void ModelContext::save() {
    m_autosaveTimer.stop();
    mergeUniqueInserts();
    if (!hasChanges()) return;
    auto step = [this](sqlite3_stmt* s) {
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        if (rc != SQLITE_DONE) throw StoreError(sqliteError(m_db).toStdString());
    };
    exec("BEGIN IMMEDIATE");
    try {
        for (Record* r : std::as_const(m_pendingDeletes)) {
            Table& t = table(r->entity());
            sqlite3_bind_int64(t.remove.stmt, 1, r->m_rowID);
            step(t.remove.stmt);
        }
        for (const auto& t : m_tables) {
            for (Record* r : liveRows(*t->type)) {
                if (r->m_state == Record::State::New) {
                    sqlite3_stmt* s = t->insert.stmt;
                    sqlite3_bind_int64(s, 1, r->m_rowID);
                    int i = 2;
                    for (const FieldSpec& f : t->type->fields) bindValue(s, i++, f.get(*r));
                    step(s);
                } else if (r->m_state == Record::State::Changed) {
                    sqlite3_stmt* s = t->update.stmt;
                    int i = 1;
                    for (const FieldSpec& f : t->type->fields) bindValue(s, i++, f.get(*r));
                    sqlite3_bind_int64(s, i, r->m_rowID);
                    step(s);
                }
            }
        }
        exec("COMMIT");
    } catch (...) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    m_pendingDeletes.clear();
    for (const auto& t : m_tables)
        for (Record* r : t->live)
            if (r->m_state == Record::State::New || r->m_state == Record::State::Changed)
                r->m_state = Record::State::Saved;
    emit saved();
}

QMetaObject::Connection ModelContext::observe(const QString& entity, QObject* guard, std::function<void()> f) {
    return connect(this, &ModelContext::changed, guard, [entity, f = std::move(f)](const StoreChange& c) {
        if (c.touches(entity)) f();
    });
}
