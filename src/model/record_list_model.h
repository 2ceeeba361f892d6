#pragma once
// Lists of study records for views: an item model over one store query whose
// roles are the record type's fields, kept in step with the store. A change
// inserts, updates, moves or removes the rows it touches, one by one, so a
// view keeps its scroll position, selection and delegates; nothing short of
// reload() resets the model.
//
// A name, title or file name reaches the view as rows show it (shownName(),
// shownFileName()): a name stored before names had a limit never makes a
// list lay out megabytes.
//
// Specialised lists add roles of their own (figures worked out from the
// record and its children) and name the record types those figures depend
// on: a change of one of them refreshes those roles in place.
#include "model/model_context.h"
#include "model/record.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>

class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // Which records the list shows and in which order.
    struct Query {
        const EntityType* entity = nullptr;
        std::function<QList<Record*>(ModelContext&)> fetch;           // the rows, in order
        std::function<bool(const Record&)> matches;                   // none: every record
        std::function<bool(const Record&, const Record&)> lessThan;   // none: store order
    };
    // A query over records of type T, from the same descriptor fetch() takes
    // (its limit is not used).
    template <class T>
    static Query query(const FetchDescriptor<T>& d = {}) {
        Query q;
        q.entity = &T::entityType();
        q.fetch = [d](ModelContext& context) {
            FetchDescriptor<T> all = d;
            all.limit.reset();
            QList<Record*> out;
            for (T* t : context.fetch<T>(all)) out.append(t);
            return out;
        };
        if (d.predicate)
            q.matches = [p = d.predicate](const Record& r) { return p(static_cast<const T&>(r)); };
        if (d.sortBy)
            q.lessThan = [s = d.sortBy](const Record& a, const Record& b) {
                return s(static_cast<const T&>(a), static_cast<const T&>(b));
            };
        return q;
    }

    // A query over the records of type T that meet `where`, in store order:
    // the rows in the file are found by SQLite (the way into a table read on
    // demand), records with unsaved changes are tested in memory.
    template <class T>
    static Query query(const Where& where) {
        Query q;
        q.entity = &T::entityType();
        q.fetch = [where](ModelContext& context) {
            QList<Record*> out;
            for (T* t : context.fetch<T>(where)) out.append(t);
            return out;
        };
        q.matches = [where](const Record& r) { return where.test(T::entityType(), r); };
        return q;
    }

    // Roles: the persistent identifier, then field i as kFirstFieldRole + i;
    // a specialised list's own roles start at kFirstExtraRole.
    static constexpr int kIDRole = Qt::UserRole + 1;
    static constexpr int kFirstFieldRole = Qt::UserRole + 2;
    static constexpr int kFirstExtraRole = Qt::UserRole + 256;

    RecordListModel(ModelContext* context, Query query, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    Record* recordAt(int row) const { return m_rows.value(row); }
    // The row of the record with this persistent identifier, or -1.
    Q_INVOKABLE int rowOfID(qint64 persistentID) const;
    // Reads the whole query again (a reset).
    void reload();
    // Tells the views that every row's extra roles may have changed.
    void refreshExtraRoles();

signals:
    void countChanged();

protected:
    // Roles beyond the fields, with their names.
    virtual QHash<int, QByteArray> extraRoleNames() const { return {}; }
    virtual QVariant extraData(const Record& record, int role) const;
    // Record types whose changes alter the extra roles.
    virtual QStringList dependencies() const { return {}; }

private:
    void apply(const StoreChange& change);
    void applyTo(Record* record);
    void removeRowOf(qint64 persistentID);
    bool shows(const Record& record) const;
    // Where a record goes among the rows (after those equal to it).
    int insertionRow(const Record& record) const;
    // Where the record at `row` belongs now (`row` while it is in order).
    int placeOf(int row);

    ModelContext* m_context;
    Query m_query;
    QList<Record*> m_rows;
};
