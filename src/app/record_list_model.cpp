/*
 * Keeps a flat list of store records for views and refreshes it when the store reports a change to
 * one of the watched entities. The constructor only connects; rows arrive with refresh().
 */
#include "record_list_model.h"

#include "model/model_context.h"

RecordListModel::RecordListModel(ModelContext* store, QStringList entities, QObject* parent)
    : QAbstractListModel(parent), m_store(store) {
    if (!m_store) return;
    connect(m_store, &ModelContext::changed, this, [this, entities](const StoreChange& change) {
        // Returns at the first match, so one change refreshes the list once even if it touches
        // several entities.
        for (const QString& entity : entities)
            if (change.touches(entity)) return refresh();
    });
}

int RecordListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

Record* RecordListModel::recordAt(const QModelIndex& index) const {
    return index.isValid() && index.row() < m_rows.size() ? m_rows[index.row()] : nullptr;
}

void RecordListModel::refresh() {
    const QList<Record*> rows = m_store ? fetchRows(*m_store) : QList<Record*>();
    // The same records in the same order may still have new field values, so all rows are
    // announced as changed without a reset. Any other difference, even in order alone, resets the
    // model.
    if (rows == m_rows) {
        if (!rows.isEmpty()) emit dataChanged(index(0), index(count() - 1));
    } else {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        emit countChanged();
    }
    rowsRefreshed();
}
