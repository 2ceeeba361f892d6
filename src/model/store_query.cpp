/*
 * Answers fetches, counts and column scans of one record type from two sources: rows in the SQLite
 * file and changed records still in memory. A condition exists in two forms, as SQL text from
 * Where::sql and as a check on a record in Where::test, and both must pick the same records.
 * Queries on the file leave out the rows whose stored values may be outdated, then the dirty
 * records are tested in memory and added. Fetches from a table held whole skip the SQL.
 * readNumbers stands apart: it runs the caller's SQL on the file alone.
 */
#include "store_query.h"

#include "store_internal.h"

#include <QJsonArray>
#include <cmath>
#include <QJsonDocument>

using namespace store;

namespace {

// Booleans count as numbers, so true equals 1. A text such as "5" does not, and sorts after every
// number.
bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Bool:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// Compares two column values as SQLite does (numbers before texts, texts by
// their UTF-8 bytes); nothing when either is NULL.
std::optional<int> compareColumns(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return std::nullopt;
    const bool an = isNumber(a), bn = isNumber(b);
    if (an && bn) {
        // Two whole numbers stay 64-bit integers: as doubles, neighbours above 2^53 such as
        // 9007199254740992 and 9007199254740993 would compare equal.
        if (a.typeId() == QMetaType::Double || b.typeId() == QMetaType::Double) {
            const double x = a.toDouble(), y = b.toDouble();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        const qint64 x = a.toLongLong(), y = b.toLongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (an != bn) return an ? -1 : 1;
    // QString's own order goes by UTF-16 units and differs beyond the basic plane: U+1F600 starts
    // with D83D and would come before U+FF01, but its UTF-8 bytes start with F0 and come after EF.
    const int c = a.toString().toUtf8().compare(b.toString().toUtf8());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

const FieldSpec& fieldOf(const EntityType& type, const QString& name) {
    if (const FieldSpec* f = type.field(name)) return *f;
    throw StoreError(QStringLiteral("%1 has no field %2").arg(type.name, name).toStdString());
}

QString jsonArray(const QVariantList& values) {
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromVariantList(values)).toJson(QJsonDocument::Compact));
}

} // namespace

QString store::selectedColumns(const EntityType& type, const QStringList& columns, std::vector<const FieldSpec*>& fields) {
    QStringList names;
    for (const QString& c : columns) {
        // The row's own key column has no field: it is the record's persistentID.
        fields.push_back(c == QLatin1String(ModelContext::kPersistentIDColumn) ? nullptr : &fieldOf(type, c));
        // `fields` stays parallel to the names, with null marking the row key, so scan() can take
        // column i from fields[i].
        names << (fields.back() ? quoted(c) : QLatin1String(kRowKey));
    }
    return names.join(QLatin1Char(','));
}

// A condition that matches everything drops out of an And and swallows an Or. What is left to wrap
// always has two parts, which sql() and test() rely on when they read parts 0 and 1.
Where Where::combine(Op op, Where a, Where b) {
    if (a.isAll()) return op == Op::And ? b : a;
    if (b.isAll()) return op == Op::And ? a : b;
    Where w(op, QString());
    w.m_parts.push_back(std::move(a));
    w.m_parts.push_back(std::move(b));
    return w;
}

// Prepares a set for In, so testing a record needs one lookup instead of a pass over the list. A
// single value that is not a whole number leaves the set unmade, and test() then compares value by
// value.
void Where::indexValues() {
    auto set = std::make_shared<QSet<qint64>>();
    for (const QVariant& v : std::as_const(m_values)) {
        if (v.typeId() != QMetaType::LongLong && v.typeId() != QMetaType::Int) return;
        set->insert(v.toLongLong());
    }
    m_wholeNumbers = std::move(set);
}

// Returns the condition and appends its values to `binds` in the order of their question marks.
// The caller may add values of its own only for placeholders that come later in the statement.
QString Where::sql(const EntityType& type, QVariantList& binds) const {
    if (m_op == Op::All) return QStringLiteral("1");
    if (m_op == Op::And || m_op == Op::Or) {
        // The left part is written first, so its values are bound first. As arguments of one call,
        // the two would run in an unspecified order and could swap their values.
        const QString a = m_parts[0].sql(type, binds), b = m_parts[1].sql(type, binds);
        return QStringLiteral("(%1 %2 %3)").arg(a, m_op == Op::And ? QStringLiteral("AND") : QStringLiteral("OR"), b);
    }
    const QString col = quoted(fieldOf(type, m_field).name);
    const QVariant v = m_values.value(0);
    switch (m_op) {
    case Op::IsNull: return col + QStringLiteral(" IS NULL");
    case Op::NotNull: return col + QStringLiteral(" IS NOT NULL");
    case Op::Eq:
        // In SQL "= NULL" is never true, so a null value needs its own form to agree with test().
        if (v.isNull()) return col + QStringLiteral(" IS NULL");
        binds << v;
        return col + QStringLiteral(" = ?");
    case Op::Ne:
        binds << v;
        // IS NOT treats NULL as a value: a NULL column differs from 5 but not from NULL. With "<>"
        // such rows would drop out.
        return col + QStringLiteral(" IS NOT ?");
    case Op::In:
        if (m_values.isEmpty()) return QStringLiteral("0");
        // The whole list travels as one JSON text, so the SQL stays the same for 2 values or 2000:
        // one prepared statement serves both and no limit on parameters is met.
        binds << jsonArray(m_values);
        return col + QStringLiteral(" IN (SELECT value FROM json_each(?))");
    default: break;
    }
    binds << v;
    const char* op = m_op == Op::Lt ? " < ?" : m_op == Op::Le ? " <= ?" : m_op == Op::Gt ? " > ?" : " >= ?";
    return col + QLatin1String(op);
}

bool Where::test(const EntityType& type, const Record& r) const {
    switch (m_op) {
    case Op::All: return true;
    case Op::And: return m_parts[0].test(type, r) && m_parts[1].test(type, r);
    case Op::Or: return m_parts[0].test(type, r) || m_parts[1].test(type, r);
    default: break;
    }
    const QVariant value = fieldOf(type, m_field).get(r);
    switch (m_op) {
    case Op::IsNull: return value.isNull();
    case Op::NotNull: return !value.isNull();
    // When one side is NULL, compareColumns gives nothing, which is not equal to 0, so the test
    // fails as it does in SQL.
    case Op::Eq: return m_values.value(0).isNull() ? value.isNull() : compareColumns(value, m_values.value(0)) == 0;
    case Op::Ne:
        // With a NULL involved, the two differ only when exactly one is NULL, as with IS NOT.
        if (value.isNull() || m_values.value(0).isNull()) return value.isNull() != m_values.value(0).isNull();
        return compareColumns(value, m_values.value(0)) != 0;
    case Op::In:
        // A field holding 3.0 is not looked up in the set but goes through the list below, where
        // it still equals 3.
        if (m_wholeNumbers && (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int))
            return m_wholeNumbers->contains(value.toLongLong());
        return std::any_of(m_values.cbegin(), m_values.cend(), [&](const QVariant& v) { return compareColumns(value, v) == 0; });
    default: break;
    }
    const auto c = compareColumns(value, m_values.value(0));
    // An ordering against NULL is neither true nor false in SQL and selects no row.
    if (!c) return false;
    switch (m_op) {
    case Op::Lt: return *c < 0;
    case Op::Le: return *c <= 0;
    case Op::Gt: return *c > 0;
    default: return *c >= 0;
    }
}

namespace {

// SQLite numbers its parameters from 1.
void bindAll(sqlite3_stmt* s, const QVariantList& binds) {
    int i = 1;
    for (const QVariant& v : binds) bindValue(s, i++, v);
}

} // namespace

QList<Record*> ModelContext::fetchRecords(const EntityType& type, const Query& q) const {
    QList<Record*> out;
    Table& t = table(type);
    // Looked up outside the try block, so an unknown sort field throws to the caller, while one
    // met in the condition is caught below.
    const FieldSpec* sortField = q.sort ? &fieldOf(type, q.sort->field) : nullptr;
    // Descending turns the comparison round rather than the finished list, so equal records keep
    // their order either way. NULLs then come last.
    auto before = [&](Record* a, Record* b) {
        const auto c = compareColumns(sortField->get(*a), sortField->get(*b));
        // NULL sorts first, as in SQLite.
        const int order = c ? *c : (sortField->get(*a).isNull() ? (sortField->get(*b).isNull() ? 0 : -1) : 1);
        return q.sort->descending ? order > 0 : order < 0;
    };
    try {
        if (t.complete) {
            for (Record* r : liveRows(type)) {
                // Only an unsorted fetch may stop early: with a sort, the last record tested could
                // still belong first.
                if (!sortField && q.limit && out.size() >= *q.limit) break;
                if (q.where.test(type, *r)) out.append(r);
            }
        } else {
            // Stored rows without unsaved changes, then the loaded records with them.
            QVariantList binds;
            QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND %4 NOT IN (SELECT value FROM json_each(?))")
                              .arg(t.columns, quoted(type.name), q.where.sql(type, binds), QLatin1String(kRowKey));
            // Added after the condition's values, because its placeholder is the last one in the
            // text.
            binds << QString::fromUtf8(t.staleKeys());
            // Unsorted, records come in the order they were made, as from a table
            // read whole: sorted below, or here when only the first few are read.
            if (sortField)
                sql += QStringLiteral(" ORDER BY %1 %2, %3")
                           .arg(quoted(sortField->name), q.sort->descending ? QStringLiteral("DESC") : QStringLiteral("ASC"),
                                QLatin1String(kRowKey));
            else if (q.limit)
                sql += QStringLiteral(" ORDER BY %1").arg(QLatin1String(kRowKey));
            // SQLite takes a negative LIMIT as no limit at all, hence the floor of 0.
            if (q.limit) sql += QStringLiteral(" LIMIT %1").arg(std::max<qsizetype>(0, *q.limit));
            Statement& s = t.query(m_db, sql);
            bindAll(s.stmt, binds);
            int rc;
            while ((rc = s.step()) == SQLITE_ROW) {
                Record* r = materialize(t, s);
                if (r->m_state == Record::State::Saved) out.append(r);
            }
            // Rows read so far are given up: the catch below returns an empty list rather than
            // part of the answer.
            if (rc != SQLITE_DONE) throw StoreError(sqliteError(m_db).toStdString());
            // The limit does not hold back these records. With a limit of 3, three stored rows and
            // two changed ones make five here; the cut waits until they are in order, since a
            // changed record may belong among the first three.
            for (Record* r : t.dirty)
                if (q.where.test(type, *r)) out.append(r);
            if (!sortField)
                std::stable_sort(out.begin(), out.end(), [](Record* a, Record* b) { return a->m_rowID < b->m_rowID; });
        }
    } catch (const StoreError& e) {
        qCWarning(lcModel) << "A query of" << type.name << "failed:" << e.message();
        return {};
    }
    // The rows came sorted from SQLite, but the changed records were appended behind them.
    if (sortField) std::stable_sort(out.begin(), out.end(), before);
    if (q.limit && out.size() > *q.limit) out.resize(std::max<qsizetype>(0, *q.limit));
    return out;
}

qsizetype ModelContext::countRecords(const EntityType& type, const Where& w) const {
    Table& t = table(type);
    // A table read on demand is counted in the file even once all its rows
    // happen to be loaded: through its indexes rather than record by record.
    if (t.complete && !type.onDemand) {
        qsizetype n = 0;
        for (Record* r : liveRows(type))
            if (w.test(type, *r)) ++n;
        return n;
    }
    QVariantList binds;
    const QString sql = QStringLiteral("SELECT count(*) FROM %1 WHERE %2 AND %3 NOT IN (SELECT value FROM json_each(?))")
                            .arg(quoted(type.name), w.sql(type, binds), QLatin1String(kRowKey));
    binds << QString::fromUtf8(t.staleKeys());
    Statement& s = t.query(m_db, sql);
    bindAll(s.stmt, binds);
    qsizetype n = 0;
    if (s.step() == SQLITE_ROW) {
        n = sqlite3_column_int64(s.stmt, 0);
        // step() resets by itself only when no row came back, and this query stops at its single
        // row.
        s.reset();
    } else {
        qCWarning(lcModel) << "Counting" << type.name << "failed:" << sqliteError(m_db);
    }
    // Counted once, as their stored rows were left out above. If 10 stored rows match and one has
    // been changed so that it no longer does, the file gives 9 and this adds nothing.
    for (Record* r : t.dirty)
        if (w.test(type, *r)) ++n;
    return n;
}

// Hands over column values without making records. Rows from the file come first, in no set order,
// then the dirty records.
void ModelContext::scan(const EntityType& type, const QStringList& columns, const Where& w,
                        const std::function<void(const QVariant*)>& row) const {
    Table& t = table(type);
    std::vector<const FieldSpec*> fields;
    const QString names = selectedColumns(type, columns, fields);
    // One buffer serves all rows, so `row` must copy what it wants to keep beyond its call.
    std::vector<QVariant> values(fields.size());
    QVariantList binds;
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND %4 NOT IN (SELECT value FROM json_each(?))")
                            .arg(names, quoted(type.name), w.sql(type, binds), QLatin1String(kRowKey));
    binds << QString::fromUtf8(t.staleKeys());
    Statement& s = t.query(m_db, sql);
    bindAll(s.stmt, binds);
    int rc;
    while ((rc = s.step()) == SQLITE_ROW) {
        for (int i = 0; i < int(values.size()); ++i) values[i] = columnValue(s.stmt, i);
        row(values.data());
    }
    if (rc != SQLITE_DONE) qCWarning(lcModel) << "Reading" << type.name << "failed:" << sqliteError(m_db);
    for (Record* r : t.dirty) {
        if (!w.test(type, *r)) continue;
        // Here the values come from the record itself, with its persistent id in place of the row
        // key.
        for (int i = 0; i < int(values.size()); ++i)
            values[i] = fields[i] ? fields[i]->get(*r) : QVariant(r->persistentID());
        row(values.data());
    }
}

bool ModelContext::hasUnsaved(const EntityType& type) const {
    const Table& t = table(type);
    return !t.dirty.isEmpty() || !t.deletes.isEmpty();
}

// Sees only what is saved; hasUnsaved() and unsavedIDs() tell whether memory holds something
// newer. False means the read failed or was cancelled, and `row` may already have had some of the
// rows by then.
bool ModelContext::readNumbers(const QString& sql, const QVariantList& binds,
                               const std::function<void(const double*)>& row, const CancelToken& cancel) const {
    Statement s;
    try {
        s.prepare(m_db, sql);
    } catch (const StoreError& e) {
        qCWarning(lcModel) << "A read of the study database failed:" << e.message();
        return false;
    }
    bindAll(s.stmt, binds);
    const int count = sqlite3_column_count(s.stmt);
    // At least one element, so `row` gets a valid pointer even from a statement without columns.
    std::vector<double> values(std::size_t(std::max(count, 1)));
    int rc;
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        if (cancel.isCancelled()) return false;
        // sqlite3_column_double would turn NULL into 0. NaN keeps the two apart, and a receiver
        // has to test for it with isnan, as NaN equals nothing.
        for (int i = 0; i < count; ++i)
            values[std::size_t(i)] = sqlite3_column_type(s.stmt, i) == SQLITE_NULL ? std::nan("")
                                                                                    : sqlite3_column_double(s.stmt, i);
        row(values.data());
    }
    if (rc != SQLITE_DONE) {
        qCWarning(lcModel) << "A read of the study database failed:" << sqliteError(m_db);
        return false;
    }
    return true;
}

QSet<qint64> ModelContext::unsavedIDs(const EntityType& type) const {
    const Table& t = table(type);
    QSet<qint64> ids;
    for (const Record* r : t.dirty) ids.insert(r->persistentID());
    // Deleted records count too: their rows stay in the file until the next save.
    for (const Record* r : t.deletes) ids.insert(r->persistentID());
    return ids;
}
