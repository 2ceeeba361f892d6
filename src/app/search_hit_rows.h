#pragma once
// The palette's hit rows as a list model that changes in place: a keystroke
// that keeps ten rows and changes their texts updates those ten delegates
// instead of destroying and making every row anew.
#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class SearchHitRows : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    // The keys of a row map, in role order.
    static const QList<QByteArray>& roleKeys();

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_rows.size()); }

    // Makes the rows `rows` (maps with the keys of roleKeys()): rows that stay
    // are changed where they differ, rows beyond the new end removed, new
    // ones added at the end.
    void setRows(const QVariantList& rows);
    const QVariantList& rows() const { return m_rows; }

signals:
    void countChanged();

private:
    QVariantList m_rows;
};
