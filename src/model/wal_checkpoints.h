#pragma once
// Checkpoints of a store file's write-ahead log away from the thread that
// writes the store. SQLite copies the log back into the file itself after a
// commit once the log has grown past a threshold, in that commit's thread:
// on a large library that is a stall of tens of milliseconds (more on a busy
// disk) in the middle of whatever the student just did. Instead, a commit that
// leaves the log past the threshold starts one passive checkpoint on a thread
// of its own, through a connection of its own; it never blocks a reader or a
// writer, and what it cannot copy yet is copied by the next one.
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class QThreadPool;
struct sqlite3;

class WalCheckpoints : public QObject {
    Q_OBJECT
public:
    // Takes over the automatic checkpoints of `db`, the store file at `path`.
    WalCheckpoints(sqlite3* db, const QString& path, QObject* parent);
    // Waits for a running checkpoint; the connection is left without any.
    ~WalCheckpoints() override;

    // Pages in the log that start a checkpoint (SQLite's own default).
    static constexpr int kPages = 1000;

    // Waits until no checkpoint runs.
    void waitForDone();

private:
    static int committed(void* self, sqlite3* db, const char* name, int pages);

    sqlite3* m_db;
    QByteArray m_path;
    std::unique_ptr<QThreadPool> m_pool;
    std::atomic_bool m_running{false};
};
