/*
 * Stores rows as string-keyed maps and serves them to a view as roles. The order of roleKeys()
 * fixes the role numbers, so data() and roleNames() agree by position. setRows() compares old and
 * new rows index by index, announces the differing ones singly, then trims or extends the end.
 */
#include "search_hit_rows.h"

#include <algorithm>

const QList<QByteArray>& SearchHitRows::roleKeys() {
    static const QList<QByteArray> keys{"group", "header", "title",          "sub",   "titleHtml",
                                        "subHtml", "accessibleName", "glyph", "accent"};
    return keys;
}

QVariant SearchHitRows::data(const QModelIndex& index, int role) const {
    const int key = role - Qt::UserRole;
    // Built-in roles lie below Qt::UserRole, so their key is negative and they get an invalid
    // value.
    if (!index.isValid() || index.row() >= m_rows.size() || key < 0 || key >= roleKeys().size()) return {};
    return m_rows.at(index.row()).toMap().value(QString::fromLatin1(roleKeys().at(key)));
}

QHash<int, QByteArray> SearchHitRows::roleNames() const {
    QHash<int, QByteArray> names;
    for (int i = 0; i < roleKeys().size(); ++i)
        names.insert(Qt::UserRole + i, roleKeys().at(i));
    return names;
}

void SearchHitRows::setRows(const QVariantList& rows) {
    const int before = count();
    const int after = int(rows.size());
    const int kept = std::min(before, after);
    for (int i = 0; i < kept; ++i) {
        if (m_rows.at(i) == rows.at(i)) continue;
        m_rows[i] = rows.at(i);
        emit dataChanged(index(i), index(i));
    }
    if (after < before) {
        // Going from 10 rows to 7 removes rows 7 to 9; the range is announced before m_rows
        // shrinks.
        beginRemoveRows({}, after, before - 1);
        m_rows.resize(after);
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_rows.append(rows.mid(before));
        endInsertRows();
    }
    if (after != before) emit countChanged();
}
