// Saving the study store: only what changed, in one transaction.
#include "localization.h"
#include "store_internal.h"

using namespace store;

namespace {

// SQLite's extended result codes keep the primary code in the low byte, so every kind of
// constraint matches: SQLITE_CONSTRAINT_UNIQUE is 2067 (0x813), and 0x813 & 0xff is 0x13, or 19,
// which is SQLITE_CONSTRAINT. save() uses this to choose between giving up and writing record by
// record.
bool isConstraint(int code) { return (code & 0xff) == SQLITE_CONSTRAINT; }

} // namespace

// A new or changed record linked to a deleted parent (an AI task that finished
// after the student deleted what it worked on) goes the way the parent's
// children went: deleted with it, or unlinked where the link is only a reference.
void ModelContext::settleOrphans() {
    // A record removed here can itself be the parent of a record in a table already passed, so the
    // passes go on until one removes nothing. Unlinking deletes no record and needs no further
    // pass.
    bool again = true;
    while (again) {
        again = false;
        for (const auto& t : m_tables) {
            // Walks a copy, because remove() and noteChange() are called inside the loop and the
            // set must not change under the iteration.
            const QList<Record*> dirty(t->dirty.cbegin(), t->dirty.cend());
            for (Record* r : dirty) {
                // The copy can still hold a record that an earlier remove() in this pass took
                // along.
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
                        // The record is gone, so its other links no longer matter.
                        break;
                    }
                    // The base has to be taken before the link changes; afterwards the stored
                    // parent could no longer be read from the record.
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
    // Runs before anything is written and only touches memory and record states. Each new record
    // ends up in one of three ways: merged into another record, turned into the owner of a stored
    // row, or left new for an INSERT.
    for (const auto& t : m_tables) {
        const FieldSpec* key = t->type->uniqueField();
        if (!key || t->dirty.isEmpty()) continue;
        QList<Record*> dirty(t->dirty.cbegin(), t->dirty.cend());
        // A set has no fixed order. Sorted by row key, the new record with the lowest key becomes
        // the holder: if 12 and 15 share a value that no row or changed record has, 15 is merged
        // into 12.
        std::sort(dirty.begin(), dirty.end(), [](Record* a, Record* b) { return a->m_rowID < b->m_rowID; });
        // Maps a unique value, as text, to the unsaved record that will hold it. Changed records
        // go in first, since the file may not have their new value yet and the query below would
        // miss it.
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
            // Zero stands for "no row found" in the tests below.
            qint64 rowID = 0;
            if (stored.step() == SQLITE_ROW) {
                rowID = sqlite3_column_int64(stored.stmt, 0);
                // A statement that has returned a row must be reset before it can be bound again
                // for the next record.
                stored.reset();
            }
            Record* owner = rowID ? t->byID.value(rowID) : nullptr;
            // Only an unchanged owner is merged into. A changed owner that still had this value
            // would have been found in holder above, so one that gets here has moved to another
            // value, and the new record can have the old one.
            if (owner && owner->m_state == Record::State::Saved) {
                mergeInto(r, owner);
            } else if (rowID && !owner) {
                // The row is stored but no record for it is loaded. From here on the record counts
                // as the value's holder, so a later new record with the same value merges into it.
                takeOverRow(r, rowID);
                holder.insert(value.toString(), r);
            } else {
                // No row holds the value, or its record is deleted or changing it in this save.
                holder.insert(value.toString(), r);
            }
        }
    }
}

// Copies the plain fields of drop over those of keep and turns drop into an alias. Relationships
// are not copied: keep stays linked as it was. Afterwards drop is in neither dirty nor byID, so
// the save writes only keep.
void ModelContext::mergeInto(Record* drop, Record* keep) {
    Table& t = table(drop->entity());
    // Must come before the copying, while a saved record still has its stored values.
    keepBase(keep);
    // The snapshot holds the plain fields only, in field order. forwardMerged() counts its index
    // the same way, so both loops have to skip the same fields.
    Alias alias{keep, {}};
    for (const FieldSpec& f : t.type->fields) {
        if (f.isRelationship()) continue;
        f.copy(*keep, *drop);
        alias.snapshot << f.get(*drop);
    }
    // A keep that is itself new stays New, because it has no row yet and must be inserted, not
    // updated.
    if (keep->m_state == Record::State::Saved) keep->m_state = Record::State::Changed;
    markDirty(keep);
    noteChange(drop, ChangeKind::Removed);
    noteChange(keep);
    t.dirty.remove(drop);
    t.byID.remove(drop->m_rowID);
    drop->m_state = Record::State::Merged;
    // Both objects now carry the same row key; rekey() keeps it that way if keep gets another key
    // later.
    drop->m_rowID = keep->m_rowID;
    t.liveNeedsCompaction = true;
    m_aliases.insert(drop, alias);
}

// Makes a new record the owner of a stored row: with key 40 and a value stored in row 7, it
// becomes record 7 in state Changed, and so is updated instead of inserted. It has no base, which
// tells writeUpdate() to write all its fields.
void ModelContext::takeOverRow(Record* r, qint64 rowID) {
    Table& t = table(r->entity());
    // The removal is noted while the record still has its old key, the change below once it has
    // the new one.
    noteChange(r, ChangeKind::Removed);
    t.byID.remove(r->m_rowID);
    r->m_rowID = rowID;
    r->m_state = Record::State::Changed;
    t.byID.insert(rowID, r);
    noteChange(r);
}

// Passes on the fields edited on a merged record since the last call, found by comparing with the
// snapshot. Fields that are the same as in the snapshot are not copied, so the target keeps its
// own later edits there. Does nothing for a record that is no alias or whose target is deleted.
void ModelContext::forwardMerged(Record* alias) {
    auto it = m_aliases.find(alias);
    if (it == m_aliases.end()) return;
    Record* target = it->target;
    if (target->m_state == Record::State::Deleted) return;
    // As in mergeInto(), the target's stored values have to be kept before a copy overwrites them.
    keepBase(target);
    bool changed = false;
    int i = 0;
    for (const FieldSpec& f : alias->entity().fields) {
        if (f.isRelationship()) continue;
        const QVariant now = f.get(*alias);
        if (now != it->snapshot[i]) {
            f.copy(*target, *alias);
            // Without this the next call would forward the same edit again, over anything the
            // target was given in between.
            it->snapshot[i] = now;
            changed = true;
        }
        // Advances for plain fields only, in step with the snapshot; a relationship leaves the
        // loop body earlier.
        ++i;
    }
    if (!changed) return;
    if (target->m_state == Record::State::Saved) target->m_state = Record::State::Changed;
    recordChanged(target);
}

// Turns a StoreError into a false result, with the message in *error unless error is null. Other
// exceptions pass through.
bool ModelContext::trySave(QString* error) {
    try {
        save();
        return true;
    } catch (const StoreError& e) {
        if (error) *error = e.message();
        return false;
    }
}

// Tries everything in one transaction first. Only a failure with a constraint code leads to the
// second try, which writes record by record; any other failure leaves all changes pending. Once
// the second try has been needed, save() throws even if most records were written, so an exception
// does not mean that nothing was saved.
void ModelContext::save() {
    m_autosaveTimer.stop();
    if (m_readOnly) throw StoreError("This copy of the study data is open for reading only.");
    // Counts this context among the saving writers for the length of the call. The destructor
    // takes it off again on each way out, the exceptions included.
    struct Writing {
        bool counted;
        explicit Writing(bool writer) : counted(writer) {
            if (counted) ++writersSaving;
        }
        ~Writing() {
            if (counted) --writersSaving;
        }
    } writing(m_role == Role::Writer);
    // Orphans go first, so that a record about to be deleted neither takes over a row nor merges
    // into another record. Both steps can change what is pending, so hasChanges() is asked after
    // them.
    settleOrphans();
    mergeUniqueInserts();
    if (!hasChanges()) return;
    QString reason;
    // Cleared so that the choice below goes by this save's error and not by one left from an
    // earlier call.
    m_lastCode = 0;
    m_rebases.clear();
    m_vanished.clear();
    try {
        writeChanges();
        finishSave({});
        return;
    } catch (const StoreError& e) {
        reason = failureReason(e.message());
        // A conflict found by raiseConflict() is judged by the same test, through kConflictCode.
        if (!isConstraint(m_lastCode)) {
            qCWarning(lcModel) << "Saving the study data failed:" << e.message();
            m_rebases.clear();
            m_vanished.clear();
            emit saveFailed(reason);
            throw StoreError(reason.toStdString());
        }
    }
    // A broken constraint: write every record that can be written, keep the rest pending.
    QString first;
    QSet<Record*> failed;
    try {
        failed = writeChangesIsolated(&first);
        // Reached only after a commit. If the isolated write throws, this is skipped and every
        // change stays pending with its base.
        finishSave(failed);
    } catch (const StoreError& e) {
        first = e.message();
    }
    reason = failureReason(first.isEmpty() ? reason : first);
    qCWarning(lcModel) << "Saving the study data failed:" << first << "-" << failed.size() << "record(s) left unsaved";
    // Comes after finishSave(), which keeps the base values of the records left pending; settling
    // needs those. It comes before the signal, so that listeners find the records already settled.
    settleConflicts();
    emit saveFailed(reason);
    throw StoreError(reason.toStdString());
}

// Remembers a saved record's values as the stored ones, for the later comparison with the file.
// Call it before changing a field. The first call takes the base and later calls leave known
// values alone, so several edits between two saves are all compared with the same stored state.
// New records get no base.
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
            // A large text not read yet is marked unknown, so that its empty placeholder is not
            // taken for the stored value.
            const bool unread = fields[i].lazy && r->m_lazyPending;
            base.unknown.setBit(qsizetype(i), unread);
            base.values << (unread ? QVariant() : fields[i].get(*r));
        }
        t.base.insert(r, base);
        return;
    }
    // Large texts read since the base was kept are still as stored.
    if (r->m_lazyPending) return;
    // Fills in the texts that were unknown and clears their marks. From then on writeUpdate() and
    // checkDelete() compare them like other fields.
    for (size_t i = 0; i < fields.size(); ++i)
        if (it->unknown.testBit(qsizetype(i))) {
            it->values[qsizetype(i)] = fields[i].get(*r);
            it->unknown.clearBit(qsizetype(i));
        }
}

// The code set here makes failureReason() pass the message on unchanged. Callers that can settle
// the conflict put the record in m_vanished or m_rebases first, since this does not return.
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
    // Runs inside the write transaction, so no other connection can take a key between this check
    // and the INSERT.
    for (const auto& t : m_tables) {
        QList<Record*> fresh;
        for (Record* r : std::as_const(t->dirty))
            if (r->m_state == Record::State::New) fresh.append(r);
        if (fresh.isEmpty()) continue;
        // In key order, so that replacement keys rise in the same order as the old ones.
        std::sort(fresh.begin(), fresh.end(), [](Record* a, Record* b) { return a->m_rowID < b->m_rowID; });
        const QString table = quoted(t->type->name), key = QLatin1String(kRowKey);
        Statement& max = t->query(m_db, QStringLiteral("SELECT max(%1) FROM %2").arg(key, table));
        // max() gives one row even for an empty table, with a NULL that reads as 0. Any result
        // other than a row is therefore an error.
        qint64 top = 0;
        if (const int rc = max.step(); rc == SQLITE_ROW) {
            top = sqlite3_column_int64(max.stmt, 0);
            max.reset();
        } else {
            raise();
        }
        // Example: new records 11 and 12 are waiting, nextID is 13, and another program has stored
        // rows 11 to 14. top is 14, nextID becomes 15, and the two records move to 15 and 16 if
        // those are free in byID.
        t->nextID = std::max(t->nextID, top + 1);
        Statement& stored = t->query(m_db, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(table, key));
        for (Record* r : std::as_const(fresh)) {
            // A key above the highest stored one cannot be taken, which saves the lookup.
            if (r->m_rowID > top) continue;
            sqlite3_bind_int64(stored.stmt, 1, r->m_rowID);
            const int rc = stored.step();
            if (rc == SQLITE_DONE) continue;
            if (rc != SQLITE_ROW) raise();
            stored.reset();
            // The stored rows are all below nextID now, but a record in memory may already have
            // the key, so byID is asked too.
            qint64 free = t->nextID++;
            while (t->byID.contains(free)) free = t->nextID++;
            qCWarning(lcModel) << "Another program stored a" << t->type->name << "under key" << r->m_rowID
                               << "meanwhile; the new one takes key" << free;
            rekey(*t, r, free);
        }
    }
}

// Moves a new record to another key and keeps byID in step. Records merged into it share its key,
// so they are moved as well.
void ModelContext::rekey(Table& t, Record* r, qint64 rowID) {
    noteChange(r, ChangeKind::Removed);
    t.byID.remove(r->m_rowID);
    r->m_rowID = rowID;
    t.byID.insert(rowID, r);
    for (auto it = m_aliases.begin(); it != m_aliases.end(); ++it)
        if (it->target == r) it.key()->m_rowID = rowID;
    noteChange(r, ChangeKind::Inserted);
}

// New records are inserted, all others go to writeUpdate(). Parameter 1 is the row key, and the
// fields follow from 2 in the order of the type's description.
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
    // Compares three values per field: the base (as last known in the file), mine (in the record)
    // and theirs (in the file now). Changed only here, the field is written; changed only there,
    // it is taken in; changed on both sides to different values, it is a conflict, unless it is a
    // counter.
    const std::vector<FieldSpec>& fields = t.type->fields;
    const auto base = t.base.find(r);
    if (base == t.base.end()) {
        // A new record that took over a stored row: all of it is written.
        sqlite3_stmt* s = t.update.stmt;
        int i = 1;
        for (const FieldSpec& f : fields) bindValue(s, i++, f.get(*r));
        // After the loop i is one past the last field, which is the place of the row key in the
        // WHERE clause.
        sqlite3_bind_int64(s, i, r->m_rowID);
        if (t.update.step() != SQLITE_DONE) raise();
        // An UPDATE that matches no row still succeeds in SQLite; only the count shows that the
        // row is gone.
        if (sqlite3_changes(m_db) != 1) {
            qCWarning(lcModel) << "A changed" << t.type->name << "was deleted by another program meanwhile";
            m_vanished.insert(r);
            raiseConflict(deletedElsewhereMessage());
        }
        return;
    }
    const QString table = quoted(t.type->name), key = QLatin1String(kRowKey);
    QVariantList stored;
    if (!readStored(t, r, stored)) {
        qCWarning(lcModel) << "A changed" << t.type->name << r->m_rowID << "was deleted by another program meanwhile";
        m_vanished.insert(r);
        raiseConflict(deletedElsewhereMessage());
    }
    QStringList sets, conflicts;
    QVariantList written;
    struct Taken {
        qsizetype index;
        QVariant value;
        Record* parent = nullptr;
    };
    // Held back until the UPDATE has gone through, so that a conflict leaves the record as it was.
    QList<Taken> taken;
    for (size_t n = 0; n < fields.size(); ++n) {
        const qsizetype i = qsizetype(n);
        // A text not read here has no base to compare with and is left out of the UPDATE, so the
        // stored one stays.
        if (base->unknown.testBit(i)) continue;
        const FieldSpec& f = fields[n];
        const QVariant& theirs = stored[i];
        const QVariant mine = f.get(*r);
        const bool changedHere = !sameValue(mine, base->values[i]);
        const bool changedThere = !sameValue(theirs, base->values[i]);
        if (changedHere) {
            QVariant value = mine;
            if (changedThere && f.counter) {
                // Both counted: the other's events and this context's.
                value = theirs.toLongLong() + (mine.toLongLong() - base->values[i].toLongLong());
                taken << Taken{i, value};
            } else if (changedThere && !sameValue(mine, theirs)) {
                // Only different values conflict; both sides arriving at the same one is fine.
                conflicts << f.name;
            }
            // Grows together with written, so the placeholders and the values bound below stay in
            // the same order.
            sets << quoted(f.name) + QStringLiteral(" = ?");
            written << value;
        } else if (changedThere) {
            Taken change{i, theirs};
            if (f.isRelationship() && !theirs.isNull()) {
                change.parent = recordByID(*f.target(), theirs.toLongLong());
                if (!change.parent) conflicts << f.name; // a parent this context does not know
            }
            taken << change;
        }
    }
    if (!conflicts.isEmpty()) {
        qCWarning(lcModel) << "A changed" << t.type->name << r->m_rowID << "was changed by another program meanwhile:"
                           << conflicts.join(QLatin1String(", "));
        // Keeps the row as just read, so that settleConflicts() can use it after the transaction
        // has been rolled back.
        m_rebases.insert(r, Rebase{stored, {}});
        raiseConflict(changedElsewhereMessage());
    }
    // Empty when the fields are back at their base values or only the other program changed
    // something; then no UPDATE is needed.
    if (!sets.isEmpty()) {
        Statement& update = t.query(m_db, QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table, sets.join(','), key));
        int i = 1;
        for (const QVariant& v : std::as_const(written)) bindValue(update.stmt, i++, v);
        sqlite3_bind_int64(update.stmt, i, r->m_rowID);
        if (update.step() != SQLITE_DONE) raise();
        if (sqlite3_changes(m_db) != 1) {
            m_vanished.insert(r);
            raiseConflict(deletedElsewhereMessage());
        }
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

// Fills values with one entry per field, in field order, so that an index fits the base values
// too. Returns false if the row no longer exists and throws on any other error.
bool ModelContext::readStored(Table& t, Record* r, QVariantList& values) {
    const std::vector<FieldSpec>& fields = t.type->fields;
    QStringList names;
    for (const FieldSpec& f : fields) names << quoted(f.name);
    Statement& read = t.query(m_db, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                        .arg(names.join(','), quoted(t.type->name), QLatin1String(kRowKey)));
    sqlite3_bind_int64(read.stmt, 1, r->m_rowID);
    if (const int rc = read.step(); rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE) raise();
        return false;
    }
    // Read through a record of their own, so that they compare in the form the record writes them.
    const std::unique_ptr<Record> stored(t.type->make());
    values.clear();
    for (size_t n = 0; n < fields.size(); ++n) {
        const FieldSpec& f = fields[n];
        QVariant v = columnValue(read.stmt, int(n));
        // Setting and reading back brings the value into the record's own form, so a mere
        // difference in how it is stored does not look like a change. A relationship stays the
        // plain key from its column, since linking would need the parent record.
        if (!f.isRelationship()) {
            f.set(*stored, v);
            v = f.get(*stored);
        }
        values << v;
    }
    read.reset();
    return true;
}

// Lets a delete go ahead only if the row still matches its base and holds no unknown rows under
// it; otherwise it raises a conflict. Only direct children over cascading links are looked at, not
// the rows below those.
void ModelContext::checkDelete(Table& t, Record* r) {
    const auto base = t.base.find(r);
    QVariantList stored;
    if (base == t.base.end() || !readStored(t, r, stored)) return; // gone already: nothing of the other's is lost
    QStringList changed;
    const std::vector<FieldSpec>& fields = t.type->fields;
    for (size_t n = 0; n < fields.size(); ++n)
        if (!base->unknown.testBit(qsizetype(n)) && !sameValue(stored[qsizetype(n)], base->values[qsizetype(n)]))
            changed << fields[n].name;
    // Rows the delete takes with it that this context does not delete: added
    // or moved there by the other connection.
    QSet<RecordKey> under;
    for (const auto& child : m_tables)
        for (const FieldSpec& f : child->type->fields) {
            if (!f.isRelationship() || f.deleteRule != DeleteRule::Cascade || f.target() != t.type) continue;
            Statement& rows = child->query(m_db, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                                     .arg(QLatin1String(kRowKey), quoted(child->type->name), quoted(f.name)));
            sqlite3_bind_int64(rows.stmt, 1, r->m_rowID);
            int rc;
            // Steps the statement directly because there can be many rows; the last result is
            // checked after the reset.
            while ((rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
                const RecordKey key{child->type->name, sqlite3_column_int64(rows.stmt, 0)};
                Record* known = child->byID.value(key.id);
                // A row counts as unexpected if its record is not loaded or is not being deleted
                // too. Rows in m_toldRows were part of an earlier conflict and do not stop the
                // delete a second time.
                if ((!known || !child->deletes.contains(known)) && !m_toldRows.contains(key)) under.insert(key);
            }
            rows.reset();
            if (rc != SQLITE_DONE) raise();
        }
    if (changed.isEmpty() && under.isEmpty()) return;
    qCWarning(lcModel) << "A deleted" << t.type->name << r->m_rowID << "was changed by another program meanwhile:"
                       << changed.join(QLatin1String(", ")) << under.size() << "row(s) added under it";
    m_rebases.insert(r, Rebase{stored, under});
    raiseConflict(changedElsewhereMessage());
}

// Finds a parent over a cascading link that is also waiting to be deleted, or null. It goes by the
// base and not by the present link, because the stored link decides which rows a delete takes
// along.
Record* ModelContext::deletedParent(Record* r) const {
    const Table& t = table(r->entity());
    const auto base = t.base.constFind(r);
    if (base == t.base.cend()) return nullptr;
    const std::vector<FieldSpec>& fields = t.type->fields;
    for (size_t n = 0; n < fields.size(); ++n) {
        const FieldSpec& f = fields[n];
        if (!f.isRelationship() || f.deleteRule != DeleteRule::Cascade || base->values[qsizetype(n)].isNull()) continue;
        Table& parents = table(*f.target());
        Record* p = parents.byID.value(base->values[qsizetype(n)].toLongLong());
        if (p && parents.deletes.contains(p)) return p;
    }
    return nullptr;
}

// Prepares the records of a conflict so that the next save can succeed. Both collections are
// emptied as they are taken, so a conflict is settled once.
void ModelContext::settleConflicts() {
    const QSet<Record*> vanished = std::exchange(m_vanished, {});
    QHash<Record*, Rebase> rebases = std::exchange(m_rebases, {});
    // Quietly: what the other program did is shown, and nothing is saved until the student goes on.
    const bool quiet = std::exchange(m_quiet, true);
    for (Record* r : vanished)
        if (r->m_state != Record::State::Deleted && r->m_state != Record::State::Merged) {
            qCInfo(lcModel) << "A" << r->entity().name << r->m_rowID << "deleted by another program is deleted here too";
            remove(r);
        }
    for (auto it = rebases.cbegin(); it != rebases.cend(); ++it) {
        Record* r = it.key();
        Table& t = table(r->entity());
        const auto base = t.base.find(r);
        if (base == t.base.end()) continue;
        const std::vector<FieldSpec>& fields = t.type->fields;
        if (r->m_state == Record::State::Deleted) {
            // Deleted as the student asked, once more: over the row as it is now.
            if (!t.deletes.contains(r)) continue;
            // With the present row as the base, checkDelete() finds no difference next time unless
            // the row changes again.
            for (size_t n = 0; n < fields.size(); ++n)
                if (!base->unknown.testBit(qsizetype(n))) base->values[qsizetype(n)] = it->stored[qsizetype(n)];
            m_toldRows.unite(it->under);
            continue;
        }
        if (r->m_state != Record::State::Changed) continue;
        // The file's row is the base now: what only the other changed comes
        // in, and the fields both changed keep this context's value, which
        // the next save writes.
        for (size_t n = 0; n < fields.size(); ++n) {
            const qsizetype i = qsizetype(n);
            if (base->unknown.testBit(i)) continue;
            const FieldSpec& f = fields[n];
            const QVariant& theirs = it->stored[i];
            const QVariant mine = f.get(*r);
            const bool changedHere = !sameValue(mine, base->values[i]);
            if (!sameValue(theirs, base->values[i])) {
                // Taken over only if this context left the field alone. A parent that is not known
                // here leaves the link as it is; as the base still moves to theirs, the next save
                // then writes this context's link.
                if (!changedHere) {
                    if (!f.isRelationship()) f.set(*r, theirs);
                    else if (Record* p = theirs.isNull() ? nullptr : recordByID(*f.target(), theirs.toLongLong()))
                        f.link(*r, p);
                    else if (theirs.isNull())
                        f.link(*r, nullptr);
                } else if (f.counter) {
                    // The same sum as in writeUpdate(): base 10, mine 13 and theirs 12 give 15.
                    // The base becomes 12, so the next save sees 3 events of its own.
                    f.set(*r, theirs.toLongLong() + (mine.toLongLong() - base->values[i].toLongLong()));
                }
            }
            // Example: base A, mine B, theirs C. The record keeps B and the base becomes C, so the
            // next save sees a change made only here and writes B without a conflict.
            base->values[i] = theirs;
        }
        noteChange(r);
    }
    m_quiet = quiet;
}

// Writes everything or nothing. IMMEDIATE takes the write lock at the start, so the rows compared
// in here cannot be changed by another connection before the commit.
void ModelContext::writeChanges() {
    exec("BEGIN IMMEDIATE");
    try {
        assignNewKeys();
        // Every delete is checked before the first one takes rows under it along.
        for (const auto& t : m_tables)
            for (Record* r : std::as_const(t->deletes)) checkDelete(*t, r);
        // Deletes come before the other writes, so that a unique value held by a deleted row is
        // free for the records that follow.
        for (const auto& t : m_tables)
            for (Record* r : std::as_const(t->deletes)) {
                sqlite3_bind_int64(t->remove.stmt, 1, r->m_rowID);
                if (t->remove.step() != SQLITE_DONE) raise();
            }
        // Changed rows before new ones, so that a unique value can move to a new record.
        for (const auto& t : m_tables)
            for (Record* r : std::as_const(t->dirty))
                if (r->m_state == Record::State::Changed) writeRecord(*t, r);
        // Progress counts new records only; changed and deleted ones are not in the total.
        qsizetype total = 0, done = 0;
        if (m_saveProgress)
            for (const auto& t : m_tables)
                for (Record* r : std::as_const(t->dirty)) total += r->m_state == Record::State::New;
        for (const auto& t : m_tables)
            for (Record* r : std::as_const(t->dirty))
                if (r->m_state == Record::State::New) {
                    writeRecord(*t, r);
                    // Asks after every 256 new records whether to go on. A false answer throws,
                    // and the handler below undoes the whole save.
                    if (m_saveProgress && ++done % 256 == 0 && !m_saveProgress(done, total))
                        throw StoreError("The save was stopped.");
                }
        // The last chance to stop before the commit. It is also asked when there are no new
        // records, then with 0 of 0.
        if (m_saveProgress && !m_saveProgress(total, total)) throw StoreError("The save was stopped.");
        exec("COMMIT");
    } catch (...) {
        // The result is ignored, so that the error that led here is the one thrown on.
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Writes each change on its own savepoint and leaves out those that break a
// constraint (relationship constraints are checked before the commit); returns
// the records left out.
QSet<Record*> ModelContext::writeChangesIsolated(QString* firstError) {
    // Kept across the attempts: a record that failed once is not tried again in this save.
    QSet<Record*> failed;
    int firstCode = 0;
    // A broken relationship shows only after the writing, so the transaction is rolled back and
    // repeated without the rows concerned. Leaving those out can break the link of further rows,
    // hence several attempts; after the fourth it gives up with nothing written.
    for (int attempt = 0; attempt < 4; ++attempt) {
        exec("BEGIN IMMEDIATE");
        try {
            assignNewKeys();
            // Runs one write inside a savepoint, so that a failure undoes that write and not those
            // before it. Only a StoreError is handled this way; other exceptions end the whole
            // transaction.
            auto attemptWrite = [&](Table& t, Record* r, const std::function<void()>& write) {
                if (failed.contains(r)) return;
                exec("SAVEPOINT one");
                try {
                    write();
                    exec("RELEASE one");
                } catch (const StoreError& e) {
                    exec("ROLLBACK TO one");
                    // ROLLBACK TO undoes the changes but leaves the savepoint open, so it has to
                    // be released as well.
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
                for (Record* r : std::as_const(t->deletes)) attemptWrite(*t, r, [&] { checkDelete(*t, r); });
            // A delete that can't be made keeps the rows above it (theirs
            // would take it along) and the rows under those: a subtree goes
            // whole or stays whole.
            for (bool more = true; more;) {
                // Example: C lies under B and B under A, all to be deleted, and C fails. This loop
                // adds B, then A; the next one adds whatever else was to be deleted under them.
                more = false;
                // A copy, since failed grows inside the loop.
                for (Record* r : QList<Record*>(failed.cbegin(), failed.cend()))
                    if (r->m_state == Record::State::Deleted)
                        if (Record* p = deletedParent(r); p && !failed.contains(p)) {
                            failed.insert(p);
                            more = true;
                        }
            }
            for (bool more = true; more;) {
                more = false;
                for (const auto& t : m_tables)
                    for (Record* r : std::as_const(t->deletes))
                        if (Record* p = failed.contains(r) ? nullptr : deletedParent(r); p && failed.contains(p)) {
                            failed.insert(r);
                            more = true;
                        }
            }
            for (const auto& t : m_tables)
                for (Record* r : std::as_const(t->deletes))
                    attemptWrite(*t, r, [&] {
                        sqlite3_bind_int64(t->remove.stmt, 1, r->m_rowID);
                        if (t->remove.step() != SQLITE_DONE) raise();
                    });
            for (const auto& t : m_tables)
                for (Record* r : std::as_const(t->dirty)) attemptWrite(*t, r, [&] { writeRecord(*t, r); });
            // Rows of this save whose parent row is missing: a parent another
            // program deleted meanwhile, or one that could not be written.
            bool broken = false;
            Statement check;
            check.prepare(m_db, QStringLiteral("PRAGMA foreign_key_check"));
            // Each row of the check names the table (column 0), the row key (1) and the parent
            // table (2). It covers the whole database, so rows that this save did not write are
            // passed over.
            while (sqlite3_step(check.stmt) == SQLITE_ROW) {
                const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0)));
                const QString parentName = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 2)));
                const qint64 rowID = sqlite3_column_int64(check.stmt, 1);
                Table* t = nullptr;
                for (const auto& candidate : m_tables)
                    if (candidate->type->name == name) t = candidate.get();
                Record* r = t ? t->byID.value(rowID) : nullptr;
                if (!r || !t->dirty.contains(r)) continue; // not written by this save
                failed.insert(r);
                broken = true;
                for (const FieldSpec& f : t->type->fields) {
                    Record* p = f.isRelationship() && f.target()->name == parentName ? f.parent(*r) : nullptr;
                    QVariantList stored;
                    // A new parent has no row because it could not be written, and a parent whose
                    // row can be read is still there. Only what remains was deleted by another
                    // program.
                    if (!p || p->m_state == Record::State::New || readStored(table(p->entity()), p, stored)) continue;
                    qCWarning(lcModel) << "A" << name << "belongs to a" << parentName << p->m_rowID
                                       << "that another program deleted meanwhile";
                    m_vanished.insert(p);
                    // The deletion explains the failure better than a plain constraint error and
                    // replaces it, but an earlier conflict message stays.
                    if (firstError->isEmpty() || firstCode != kConflictCode) {
                        *firstError = deletedElsewhereMessage();
                        firstCode = kConflictCode;
                    }
                }
                if (firstError->isEmpty()) *firstError = QStringLiteral("FOREIGN KEY constraint failed");
            }
            if (broken) {
                exec("ROLLBACK");
                continue;
            }
            exec("COMMIT");
            // Later steps may have set another code; failureReason() needs the one that belongs to
            // *firstError.
            if (firstCode) m_lastCode = firstCode; // the reason given is the first one's
            return failed;
        } catch (...) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }
    throw StoreError(firstError->toStdString());
}

// Brings memory in line with what was committed, so it must run only after a successful commit.
// Records in leftPending keep their state, their place in dirty or deletes, and their base for the
// next save.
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
        t->base.removeIf([&](const auto& entry) {
            return !stillDirty.contains(entry.key()) && !stillDeleted.contains(entry.key());
        });
    }
    // Sent only when nothing is left over; after a partial save, save() emits saveFailed instead.
    if (leftPending.isEmpty()) emit saved();
}

// Chooses the wording by m_lastCode, not by the text, so it has to be called before another
// statement can change the code.
QString ModelContext::failureReason(const QString& sqliteMessage) const {
    if (m_lastCode == kConflictCode) return sqliteMessage; // said in the student's words already
    const int code = m_lastCode & 0xff;
    if (code == SQLITE_FULL) return QStringLiteral("The study data could not be saved: the disk is full.");
    if (code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM)
        return QStringLiteral("The study data could not be saved: the study database can't be written.");
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        return QStringLiteral("The study data could not be saved: another program is using the study database.");
    // Without a message from SQLite the code itself is shown, for example "SQLite error 19" for a
    // constraint.
    const QString detail = sqliteMessage.trimmed().isEmpty() ? QStringLiteral("SQLite error %1").arg(code) : sqliteMessage.trimmed();
    return QStringLiteral("The study data could not be saved (%1).").arg(detail);
}
