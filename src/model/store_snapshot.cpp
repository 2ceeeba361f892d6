/*
 * Reads a store file with SQLite through a connection of its own, inside one read transaction that
 * lasts from constructor to destructor. The three reads each step through a statement and hand
 * over its rows by callback. scan builds its SELECT from a type and column names, while
 * readNumbers and readValues take SQL from the caller and share readRows, differing only in how a
 * column becomes a value. A failed read throws, and a cancelled one returns false.
 */
#include "store_snapshot.h"

#include "store_internal.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <cmath>
#include <vector>

using namespace store;

QThreadPool& storeReadingPool() {
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(1);
        // A read still running when the application object goes ends first:
        // after that the program's static tables, which a read uses, go too.
        qAddPostRoutine([] { storeReadingPool().waitForDone(); });
        return p;
    }();
    return *pool;
}

StoreSnapshot::StoreSnapshot(const QString& path) {
    // NOMUTEX takes SQLite's own locking off the connection, so two threads must not use one
    // snapshot at the same time. With READONLY a missing file is an error and isn't created.
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;
    // One read transaction for every scan: it takes its snapshot at the first read.
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr) != SQLITE_OK ||
        sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before the close. The close must
        // happen here, because the destructor doesn't run when the constructor throws.
        const QString reason = sqliteError(m_db);
        sqlite3_close_v2(m_db);
        throw StoreError(reason.toStdString());
    }
    sqlite3_busy_timeout(m_db, 5000);
}

StoreSnapshot::~StoreSnapshot() {
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(m_db);
}

bool StoreSnapshot::scan(const EntityType& type, const QStringList& columns,
                         const std::function<void(const QVariant*)>& row, const CancelToken& cancel) {
    std::vector<const FieldSpec*> fields;
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2").arg(selectedColumns(type, columns, fields), quoted(type.name));
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        throw StoreError(sqliteError(m_db).toStdString());
    // Sized only now, after selectedColumns has filled `fields`. The one buffer is reused for
    // every row, so a callback must copy the values it wants to keep.
    std::vector<QVariant> values(fields.size());
    int rc;
    qint64 rows = 0;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        // Asking now and then keeps a cancelled read short without slowing the rows.
        if (++rows % 256 == 0 && cancel.isCancelled()) break;
        for (int i = 0; i < int(values.size()); ++i)
            values[i] = columnValue(stmt, i);
        row(values.data());
    }
    // A cancelled loop leaves rc at SQLITE_ROW, which is no failure. The message is taken first
    // and thrown after the finalize, so that the statement is released either way.
    const QString reason = rc == SQLITE_ROW || rc == SQLITE_DONE ? QString() : sqliteError(m_db);
    sqlite3_finalize(stmt);
    if (!reason.isEmpty()) throw StoreError(reason.toStdString());
    // A short table never reaches the check inside the loop: 100 rows are all handed over, yet the
    // result is false if the token was cancelled by then.
    return rc == SQLITE_DONE && !cancel.isCancelled();
}

namespace {
// Reads the rows of `sql` and calls `row` with each row's columns, each made
// by `column`.
template <class Value, class Column>
bool readRows(sqlite3* db, const QString& sql, const QVariantList& binds, const CancelToken& cancel, Column column,
              const std::function<void(const Value*)>& row) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        throw StoreError(sqliteError(db).toStdString());
    // SQLite numbers its parameters from 1, the list from 0.
    for (int i = 0; i < binds.size(); ++i) bindValue(stmt, i + 1, binds[i]);
    const int count = sqlite3_column_count(stmt);
    // At least one element, so that `row` gets a valid pointer even from a statement without
    // columns.
    std::vector<Value> values(std::size_t(std::max(count, 1)));
    int rc;
    qint64 rows = 0;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        // Checked before the row is handed over: with a token cancelled from the start, 255 rows
        // are delivered and the 256th is not.
        if (++rows % 256 == 0 && cancel.isCancelled()) break;
        for (int i = 0; i < count; ++i) values[std::size_t(i)] = column(stmt, i);
        row(values.data());
    }
    const QString reason = rc == SQLITE_ROW || rc == SQLITE_DONE ? QString() : sqliteError(db);
    sqlite3_finalize(stmt);
    if (!reason.isEmpty()) throw StoreError(reason.toStdString());
    return rc == SQLITE_DONE && !cancel.isCancelled();
}
} // namespace

bool StoreSnapshot::readNumbers(const QString& sql, const QVariantList& binds,
                                const std::function<void(const double*)>& row, const CancelToken& cancel) {
    return readRows<double>(m_db, sql, binds, cancel, [](sqlite3_stmt* stmt, int i) {
        // sqlite3_column_double gives 0.0 for NULL, which a caller couldn't tell from a stored
        // zero.
        return sqlite3_column_type(stmt, i) == SQLITE_NULL ? std::nan("") : sqlite3_column_double(stmt, i);
    }, row);
}

bool StoreSnapshot::readValues(const QString& sql, const QVariantList& binds,
                               const std::function<void(const QVariant*)>& row, const CancelToken& cancel) {
    return readRows<QVariant>(m_db, sql, binds, cancel, columnValue, row);
}
