#pragma once
// The stored rows of a store file read on any thread, through a read-only
// connection of its own: every read of one snapshot sees the file as it was
// when the first one began, whatever the store's own connection writes
// meanwhile. It reads the file only: the unsaved changes of a ModelContext are
// not in it, and no record is made.
#include "cancellation.h"
#include "record.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

struct sqlite3;
class QThreadPool;

// The one thread the screens read store files on beside the GUI thread (a
// snapshot, a read-only context): reads wait for each other rather than
// crowd the disk. Made once and kept, so a read still running when the
// program ends finds it there; the application object's end waits for it.
QThreadPool& storeReadingPool();

class StoreSnapshot {
public:
    // Opens the store file at `path` for reading; throws StoreError when it
    // can't be opened.
    explicit StoreSnapshot(const QString& path);
    ~StoreSnapshot();
    StoreSnapshot(const StoreSnapshot&) = delete;
    StoreSnapshot& operator=(const StoreSnapshot&) = delete;

    // Calls `row` with the values of `columns` of every stored row of `type`
    // (columns named, and values given, as by ModelContext::scan). Stops early,
    // returning false, once `cancel` is cancelled; throws StoreError when the
    // read fails.
    bool scan(const EntityType& type, const QStringList& columns,
              const std::function<void(const QVariant* values)>& row, const CancelToken& cancel = {});
    // Reads the file's rows with `sql`, a read of the store's own tables, and
    // calls `row` with each row's columns as numbers, NULL as NaN (as
    // ModelContext::readNumbers does). Stops early, returning false, once
    // `cancel` is cancelled; throws StoreError when the read fails.
    bool readNumbers(const QString& sql, const QVariantList& binds, const std::function<void(const double* columns)>& row,
                     const CancelToken& cancel = {});
    // The same with each row's columns as values (text, numbers, NULL as an
    // invalid value): for a few rows whose texts are wanted.
    bool readValues(const QString& sql, const QVariantList& binds, const std::function<void(const QVariant* columns)>& row,
                    const CancelToken& cancel = {});

private:
    sqlite3* m_db = nullptr;
};
