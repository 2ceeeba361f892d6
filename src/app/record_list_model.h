#pragma once
// A list of records for a view, read again from the store whenever records of
// the listed types change: rows keep their place when the list is the same,
// and the view is reset only when records came, went or moved.
#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class ModelContext;
class Record;

class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    int rowCount(const QModelIndex& parent = {}) const override;
    int count() const { return int(m_rows.size()); }
    // Reads the records again.
    void refresh();

signals:
    void countChanged();

protected:
    // Derived constructors call refresh() once they are ready.
    RecordListModel(ModelContext* store, QStringList entities, QObject* parent);
    // The records in the order the view shows them.
    virtual QList<Record*> fetchRows(const ModelContext& store) const = 0;
    // Called after the rows were read again.
    virtual void rowsRefreshed() {}
    Record* recordAt(const QModelIndex& index) const;
    ModelContext* store() const { return m_store; }
    const QList<Record*>& rows() const { return m_rows; }

private:
    ModelContext* m_store;
    QList<Record*> m_rows;
};
