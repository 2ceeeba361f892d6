// Saving the study store: only what changed, in one transaction.
#include "localization.h"
#include "store_internal.h"

using namespace store;

namespace {

bool isConstraint(int code) { return (code & 0xff) == SQLITE_CONSTRAINT; }

} // namespace

// A new or changed record linked to a deleted parent (an AI task that finished
// after the student deleted what it worked on) goes the way the parent's
// children went: deleted with it, or unlinked where the link is only a reference.
void ModelContext::settleOrphans() {
    bool again = true;
    while (again) {
        again = false;
        for (const auto& t : m_tables) {
            const QList<Record*> dirty(t->dirty.cbegin(), t->dirty.cend());
            for (Record* r : dirty) {
                if (r->m_state == Record::State::Deleted) continue;
                for (const FieldSpec& f : t->type->fields) {
                    if (!f.isRelationship()) continue;
                    Record* p = f.parent(*r);
                    if (!p || !p->isDeleted()) continue;
                    if (f.deleteRule == DeleteRule::Cascade) {
                        qCInfo(lcModel) << "A new" << t->type->name << "belonged to a deleted" << p->entity().name
                                        << "and is deleted with it";
                        remove(r);
                        again = true;
                        break;
                    }
                    keepBase(r);
                    f.link(*r, nullptr);
                    noteChange(r);
                }
            }
        }
    }
}

// A new record whose unique value is stored already (or held by another new
// record) is written into that row. When the row's record is loaded, it takes
// the new values and the new record passes its later edits on to it; else the
// new record becomes the row's record.
void ModelContext::mergeUniqueInserts() {
    for (const auto& t : m_tables) {
        const FieldSpec* key = t->type->uniqueField();
        if (!key || t->dirty.isEmpty()) continue;
        QList<Record*> dirty(t->dirty.cbegin(), t->dirty.cend());
        std::sort(dirty.begin(), dirty.end(), [](Record* a, Record* b) { return a->m_rowID < b->m_rowID; });
        QHash<QString, Record*> holder;
        for (Record* r : dirty)
            if (r->m_state == Record::State::Changed) holder.insert(key->get(*r).toString(), r);
        Statement& stored = t->query(m_db, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                               .arg(QLatin1String(kRowKey), quoted(t->type->name), quoted(key->name)));
        for (Record* r : dirty) {
            if (r->m_state != Record::State::New) continue;
            const QVariant value = key->get(*r);
            if (Record* keep = holder.value(value.toString())) {
                mergeInto(r, keep);
                continue;
            }
            bindValue(stored.stmt, 1, value);
            qint64 rowID = 0;
            if (stored.step() == SQLITE_ROW) {
                rowID = sqlite3_column_int64(stored.stmt, 0);
                stored.reset();
            }
            Record* owner = rowID ? t->byID.value(rowID) : nullptr;
            if (owner && owner->m_state == Record::State::Saved) {
                mergeInto(r, owner);
            } else if (rowID && !owner) {
                takeOverRow(r, rowID);
                holder.insert(value.toString(), r);
            } else {
                // No row holds the value, or its record is deleted or changing it in this save.
                holder.insert(value.toString(), r);
            }
        }
    }
}

void ModelContext::mergeInto(Record* drop, Record* keep) {
    Table& t = table(drop->entity());
    keepBase(keep);
    Alias alias{keep, {}};
    for (const FieldSpec& f : t.type->fields) {
        if (f.isRelationship()) continue;
        f.copy(*keep, *drop);
        alias.snapshot << f.get(*drop);
    }
    if (keep->m_state == Record::State::Saved) keep->m_state = Record::State::Changed;
    markDirty(keep);
    noteChange(drop, ChangeKind::Removed);
    noteChange(keep);
    t.dirty.remove(drop);
    t.byID.remove(drop->m_rowID);
    drop->m_state = Record::State::Merged;
    drop->m_rowID = keep->m_rowID;
    t.liveNeedsCompaction = true;
    m_aliases.insert(drop, alias);
}

void ModelContext::takeOverRow(Record* r, qint64 rowID) {
    Table& t = table(r->entity());
    noteChange(r, ChangeKind::Removed);
    t.byID.remove(r->m_rowID);
    r->m_rowID = rowID;
    r->m_state = Record::State::Changed;
    t.byID.insert(rowID, r);
    noteChange(r);
}

void ModelContext::forwardMerged(Record* alias) {
    auto it = m_aliases.find(alias);
    if (it == m_aliases.end()) return;
    Record* target = it->target;
    if (target->m_state == Record::State::Deleted) return;
    keepBase(target);
    bool changed = false;
    int i = 0;
    for (const FieldSpec& f : alias->entity().fields) {
        if (f.isRelationship()) continue;
        const QVariant now = f.get(*alias);
        if (now != it->snapshot[i]) {
            f.copy(*target, *alias);
            it->snapshot[i] = now;
            changed = true;
        }
        ++i;
    }
    if (!changed) return;
    if (target->m_state == Record::State::Saved) target->m_state = Record::State::Changed;
    recordChanged(target);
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
    if (m_readOnly) throw StoreError("This copy of the study data is open for reading only.");
    settleOrphans();
    mergeUniqueInserts();
    if (!hasChanges()) return;
    QString reason;
    m_lastCode = 0;
    try {
        writeChanges();
        finishSave({});
        return;
    } catch (const StoreError& e) {
        reason = failureReason(e.message());
        if (!isConstraint(m_lastCode)) {
            qCWarning(lcModel) << "Saving the study data failed:" << e.message();
            emit saveFailed(reason);
            throw StoreError(reason.toStdString());
        }
    }
    // A broken constraint: write every record that can be written, keep the rest pending.
    QString first;
    QSet<Record*> failed;
    try {
        failed = writeChangesIsolated(&first);
        finishSave(failed);
    } catch (const StoreError& e) {
        first = e.message();
    }
    reason = failureReason(first.isEmpty() ? reason : first);
    qCWarning(lcModel) << "Saving the study data failed:" << first << "-" << failed.size() << "record(s) left unsaved";
    emit saveFailed(reason);
    throw StoreError(reason.toStdString());
}

void ModelContext::keepBase(Record* r) {
    Table& t = table(r->entity());
    const std::vector<FieldSpec>& fields = t.type->fields;
    const auto it = t.base.find(r);
    if (it == t.base.end()) {
        // Only a saved record's values are the stored ones.
        if (r->m_state != Record::State::Saved) return;
        Table::Base base;
        base.unknown.resize(qsizetype(fields.size()));
        for (size_t i = 0; i < fields.size(); ++i) {
            const bool unread = fields[i].lazy && r->m_lazyPending;
            base.unknown.setBit(qsizetype(i), unread);
            base.values << (unread ? QVariant() : fields[i].get(*r));
        }
        t.base.insert(r, base);
        return;
    }
    // Large texts read since the base was kept are still as stored.
    if (r->m_lazyPending) return;
    for (size_t i = 0; i < fields.size(); ++i)
        if (it->unknown.testBit(qsizetype(i))) {
            it->values[qsizetype(i)] = fields[i].get(*r);
            it->unknown.clearBit(qsizetype(i));
        }
}

void ModelContext::raiseConflict(const QString& reason) const {
    m_lastCode = kConflictCode;
    throw StoreError(reason.toStdString());
}

namespace {

QString deletedElsewhereMessage() {
    return localizedText("The study data could not be saved: something you changed was deleted by another program "
                         "at the same time.");
}
QString changedElsewhereMessage() {
    return localizedText("The study data could not be saved: another program changed the same thing at the same "
                         "time.");
}

} // namespace

// A new record whose key another connection gave to a row of its own since
// the store opened gets a key above every stored row.
void ModelContext::assignNewKeys() {
    for (const auto& t : m_tables) {
        QList<Record*> fresh;
        for (Record* r : std::as_const(t->dirty))
            if (r->m_state == Record::State::New) fresh.append(r);
        if (fresh.isEmpty()) continue;
        std::sort(fresh.begin(), fresh.end(), [](Record* a, Record* b) { return a->m_rowID < b->m_rowID; });
        const QString table = quoted(t->type->name), key = QLatin1String(kRowKey);
        Statement& max = t->query(m_db, QStringLiteral("SELECT max(%1) FROM %2").arg(key, table));
        qint64 top = 0;
        if (const int rc = max.step(); rc == SQLITE_ROW) {
            top = sqlite3_column_int64(max.stmt, 0);
            max.reset();
        } else {
            raise();
        }
        t->nextID = std::max(t->nextID, top + 1);
        Statement& stored = t->query(m_db, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(table, key));
        for (Record* r : std::as_const(fresh)) {
            if (r->m_rowID > top) continue;
            sqlite3_bind_int64(stored.stmt, 1, r->m_rowID);
            const int rc = stored.step();
            if (rc == SQLITE_DONE) continue;
            if (rc != SQLITE_ROW) raise();
            stored.reset();
            qint64 free = t->nextID++;
            while (t->byID.contains(free)) free = t->nextID++;
            qCWarning(lcModel) << "Another program stored a" << t->type->name << "under key" << r->m_rowID
                               << "meanwhile; the new one takes key" << free;
            rekey(*t, r, free);
        }
    }
}

void ModelContext::rekey(Table& t, Record* r, qint64 rowID) {
    noteChange(r, ChangeKind::Removed);
    t.byID.remove(r->m_rowID);
    r->m_rowID = rowID;
    t.byID.insert(rowID, r);
    for (auto it = m_aliases.begin(); it != m_aliases.end(); ++it)
        if (it->target == r) it.key()->m_rowID = rowID;
    noteChange(r, ChangeKind::Inserted);
}

void ModelContext::writeRecord(Table& t, Record* r) {
    if (r->m_state != Record::State::New) return writeUpdate(t, r);
    sqlite3_stmt* s = t.insert.stmt;
    sqlite3_bind_int64(s, 1, r->m_rowID);
    int i = 2;
    for (const FieldSpec& f : t.type->fields) bindValue(s, i++, f.get(*r));
    if (t.insert.step() != SQLITE_DONE) raise();
}

// Writes the fields this context changed since the record was last saved, and
// takes in those only another connection changed meanwhile (see save()).
void ModelContext::writeUpdate(Table& t, Record* r) {
    const std::vector<FieldSpec>& fields = t.type->fields;
    const auto base = t.base.find(r);
    if (base == t.base.end()) {
        // A new record that took over a stored row: all of it is written.
        sqlite3_stmt* s = t.update.stmt;
        int i = 1;
        for (const FieldSpec& f : fields) bindValue(s, i++, f.get(*r));
        sqlite3_bind_int64(s, i, r->m_rowID);
        if (t.update.step() != SQLITE_DONE) raise();
        if (sqlite3_changes(m_db) != 1) {
            qCWarning(lcModel) << "A changed" << t.type->name << "was deleted by another program meanwhile";
            raiseConflict(deletedElsewhereMessage());
        }
        return;
    }
    const QString table = quoted(t.type->name), key = QLatin1String(kRowKey);
    QStringList names;
    for (const FieldSpec& f : fields) names << quoted(f.name);
    Statement& read = t.query(m_db, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(names.join(','), table, key));
    sqlite3_bind_int64(read.stmt, 1, r->m_rowID);
    if (const int rc = read.step(); rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE) raise();
        qCWarning(lcModel) << "A changed" << t.type->name << r->m_rowID << "was deleted by another program meanwhile";
        raiseConflict(deletedElsewhereMessage());
    }
    // Stored values read through a record of their own, so that they compare
    // in the form the record writes them.
    const std::unique_ptr<Record> stored(t.type->make());
    QStringList sets, conflicts;
    QVariantList written;
    struct Taken {
        qsizetype index;
        QVariant value;
        Record* parent = nullptr;
    };
    QList<Taken> taken;
    for (size_t n = 0; n < fields.size(); ++n) {
        const qsizetype i = qsizetype(n);
        if (base->unknown.testBit(i)) continue;
        const FieldSpec& f = fields[n];
        QVariant theirs = columnValue(read.stmt, int(n));
        if (!f.isRelationship()) {
            f.set(*stored, theirs);
            theirs = f.get(*stored);
        }
        const QVariant mine = f.get(*r);
        const bool changedHere = !sameValue(mine, base->values[i]);
        const bool changedThere = !sameValue(theirs, base->values[i]);
        if (changedHere) {
            if (changedThere && !sameValue(mine, theirs)) conflicts << f.name;
            sets << quoted(f.name) + QStringLiteral(" = ?");
            written << mine;
        } else if (changedThere) {
            Taken change{i, theirs};
            if (f.isRelationship() && !theirs.isNull()) {
                change.parent = recordByID(*f.target(), theirs.toLongLong());
                if (!change.parent) conflicts << f.name; // a parent this context does not know
            }
            taken << change;
        }
    }
    read.reset();
    if (!conflicts.isEmpty()) {
        qCWarning(lcModel) << "A changed" << t.type->name << r->m_rowID << "was changed by another program meanwhile:"
                           << conflicts.join(QLatin1String(", "));
        raiseConflict(changedElsewhereMessage());
    }
    if (!sets.isEmpty()) {
        Statement& update = t.query(m_db, QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table, sets.join(','), key));
        int i = 1;
        for (const QVariant& v : std::as_const(written)) bindValue(update.stmt, i++, v);
        sqlite3_bind_int64(update.stmt, i, r->m_rowID);
        if (update.step() != SQLITE_DONE) raise();
        if (sqlite3_changes(m_db) != 1) raiseConflict(deletedElsewhereMessage());
    }
    // What only the other connection changed comes into the record.
    for (const Taken& change : std::as_const(taken)) {
        const FieldSpec& f = fields[size_t(change.index)];
        if (f.isRelationship()) f.link(*r, change.parent);
        else f.set(*r, change.value);
        base->values[change.index] = change.value;
    }
    if (!taken.isEmpty()) {
        qCInfo(lcModel) << "A" << t.type->name << r->m_rowID << "takes in" << taken.size()
                        << "field(s) another program changed meanwhile";
        noteChange(r);
    }
}

void ModelContext::writeChanges() {
    exec("BEGIN IMMEDIATE");
    try {
        assignNewKeys();
        for (const auto& t : m_tables)
            for (Record* r : std::as_const(t->deletes)) {
                sqlite3_bind_int64(t->remove.stmt, 1, r->m_rowID);
                if (t->remove.step() != SQLITE_DONE) raise();
            }
        // Changed rows before new ones, so that a unique value can move to a new record.
        for (const auto& t : m_tables)
            for (Record* r : std::as_const(t->dirty))
                if (r->m_state == Record::State::Changed) writeRecord(*t, r);
        for (const auto& t : m_tables)
            for (Record* r : std::as_const(t->dirty))
                if (r->m_state == Record::State::New) writeRecord(*t, r);
        exec("COMMIT");
    } catch (...) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Writes each change on its own savepoint and leaves out those that break a
// constraint (relationship constraints are checked before the commit); returns
// the records left out.
QSet<Record*> ModelContext::writeChangesIsolated(QString* firstError) {
    QSet<Record*> failed;
    int firstCode = 0;
    for (int attempt = 0; attempt < 4; ++attempt) {
        exec("BEGIN IMMEDIATE");
        try {
            assignNewKeys();
            auto attemptWrite = [&](Table& t, Record* r, const std::function<void()>& write) {
                if (failed.contains(r)) return;
                exec("SAVEPOINT one");
                try {
                    write();
                    exec("RELEASE one");
                } catch (const StoreError& e) {
                    exec("ROLLBACK TO one");
                    exec("RELEASE one");
                    if (firstError->isEmpty()) {
                        *firstError = e.message();
                        firstCode = m_lastCode;
                    }
                    failed.insert(r);
                    Q_UNUSED(t);
                }
            };
            for (const auto& t : m_tables)
                for (Record* r : std::as_const(t->deletes))
                    attemptWrite(*t, r, [&] {
                        sqlite3_bind_int64(t->remove.stmt, 1, r->m_rowID);
                        if (t->remove.step() != SQLITE_DONE) raise();
                    });
            for (const auto& t : m_tables)
                for (Record* r : std::as_const(t->dirty)) attemptWrite(*t, r, [&] { writeRecord(*t, r); });
            // Rows whose parent row is missing.
            bool broken = false;
            Statement check;
            check.prepare(m_db, QStringLiteral("PRAGMA foreign_key_check"));
            while (sqlite3_step(check.stmt) == SQLITE_ROW) {
                const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0)));
                const qint64 rowID = sqlite3_column_int64(check.stmt, 1);
                for (const auto& t : m_tables)
                    if (t->type->name == name)
                        if (Record* r = t->byID.value(rowID)) {
                            failed.insert(r);
                            broken = true;
                            if (firstError->isEmpty()) *firstError = QStringLiteral("FOREIGN KEY constraint failed");
                        }
            }
            if (broken) {
                exec("ROLLBACK");
                continue;
            }
            exec("COMMIT");
            if (firstCode) m_lastCode = firstCode; // the reason given is the first one's
            return failed;
        } catch (...) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }
    throw StoreError(firstError->toStdString());
}

void ModelContext::finishSave(const QSet<Record*>& leftPending) {
    for (const auto& t : m_tables) {
        QSet<Record*> stillDirty, stillDeleted;
        for (Record* r : std::as_const(t->dirty)) {
            if (leftPending.contains(r)) {
                stillDirty.insert(r);
                continue;
            }
            r->m_state = Record::State::Saved;
            // Texts written now may be let go later, like texts read from the file.
            if (t->hasLazyFields) t->textsRead.insert(r);
        }
        for (Record* r : std::as_const(t->deletes))
            if (leftPending.contains(r)) stillDeleted.insert(r);
        t->dirty = stillDirty;
        t->deletes = stillDeleted;
        // Saved records start over from what they wrote; those left pending keep theirs.
        t->base.removeIf([&stillDirty](const auto& entry) { return !stillDirty.contains(entry.key()); });
    }
    if (leftPending.isEmpty()) emit saved();
}

QString ModelContext::failureReason(const QString& sqliteMessage) const {
    if (m_lastCode == kConflictCode) return sqliteMessage; // said in the student's words already
    const int code = m_lastCode & 0xff;
    if (code == SQLITE_FULL) return QStringLiteral("The study data could not be saved: the disk is full.");
    if (code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM)
        return QStringLiteral("The study data could not be saved: the study database can't be written.");
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        return QStringLiteral("The study data could not be saved: another program is using the study database.");
    const QString detail = sqliteMessage.trimmed().isEmpty() ? QStringLiteral("SQLite error %1").arg(code) : sqliteMessage.trimmed();
    return QStringLiteral("The study data could not be saved (%1).").arg(detail);
}
