/*
 * Hooks into the commits of one SQLite connection and hands long logs to a single worker thread,
 * which opens its own connection for each checkpoint. An atomic flag shared by both threads keeps
 * a second checkpoint from being queued while one is pending.
 */
#include "wal_checkpoints.h"

#include "model/log.h"

#include <QThreadPool>

#include <sqlite3.h>

WalCheckpoints::WalCheckpoints(sqlite3* db, const QString& path, QObject* parent)
    : QObject(parent), m_db(db), m_path(path.toUtf8()), m_pool(std::make_unique<QThreadPool>()) {
    setObjectName(QStringLiteral("walCheckpoints"));
    m_pool->setMaxThreadCount(1);
    // Replaces SQLite's automatic checkpoint, which is this same hook.
    sqlite3_wal_hook(m_db, &WalCheckpoints::committed, this);
}

WalCheckpoints::~WalCheckpoints() {
    // Unhooked before the wait, so that no later commit can start a task that uses this object
    // after it is gone.
    sqlite3_wal_hook(m_db, nullptr, nullptr);
    waitForDone();
}

void WalCheckpoints::waitForDone() { m_pool->waitForDone(); }

int WalCheckpoints::committed(void* self, sqlite3*, const char*, int pages) {
    auto* checkpoints = static_cast<WalCheckpoints*>(self);
    // The size is tested first: a short log must not set the flag, since only the task clears it.
    if (pages < kPages || checkpoints->m_running.exchange(true)) return SQLITE_OK;
    const QByteArray path = checkpoints->m_path;
    checkpoints->m_pool->start([checkpoints, path] {
        sqlite3* db = nullptr;
        int result = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // A connection sees the log once it has read the file.
        if (result == SQLITE_OK)
            result = sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
        if (result == SQLITE_OK)
            result = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        // A busy log is copied by the next checkpoint.
        if (result != SQLITE_OK && result != SQLITE_BUSY)
            qCWarning(lcModel) << "A checkpoint of the store's log failed:" << (db ? sqlite3_errmsg(db) : "");
        // Also needed after a failed open, which usually still yields a handle; closing null does
        // nothing.
        sqlite3_close_v2(db);
        checkpoints->m_running = false;
    });
    // SQLite passes the hook's result on to the committing statement, so a checkpoint's failure
    // must not show here.
    return SQLITE_OK;
}
