/*
 * Turns the records of one query into list rows and keeps them in step with the store through its
 * change notices. The constructor runs the query and subscribes; from then on apply() takes out
 * removed records by id and hands inserted and updated ones to applyTo(), which chooses between
 * insert, remove, move and refresh. They share one row list, which has to stay sorted by the
 * query's comparison because insertionRow() finds places by binary search. Views read through
 * data(), where a role number is an offset into the record type's fields.
 */
#include "model/record_list_model.h"

#include "model/user_text.h"

#include <algorithm>

namespace {

// A field's value as a row shows it.
QVariant shownValue(const FieldSpec& field, const Record& record)
{
    QVariant value = field.value(record);
    if (field.name == QLatin1String("filename"))
        return shownFileName(value.toString());
    if (field.name == QLatin1String("name") || field.name == QLatin1String("title"))
        return shownName(value.toString());
    return value;
}

} // namespace

RecordListModel::RecordListModel(ModelContext* context, Query query, QObject* parent)
    : QAbstractListModel(parent), m_context(context), m_query(std::move(query))
{
    // No reset is announced here, since no view can be attached while the constructor runs.
    m_rows = m_query.fetch(*m_context);
    connect(m_context, &ModelContext::changed, this, &RecordListModel::apply);
}

int RecordListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Record& record = *m_rows[index.row()];
    if (role == kIDRole)
        return record.persistentID();
    const auto& fields = m_query.entity->fields;
    // Qt::UserRole is 256, so the first field role is 258 and role 260 reads field 2.
    // Qt::DisplayRole gives a negative offset and falls through to the first field below.
    const int field = role - kFirstFieldRole;
    if (field >= 0 && field < int(fields.size()))
        return shownValue(fields[size_t(field)], record);
    if (role == Qt::DisplayRole && !fields.empty())
        return shownValue(fields.front(), record);
    return extraData(record, role);
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    // A subclass's roles go in first, so a number that is also the id, display or a field role
    // ends up with the name given here.
    QHash<int, QByteArray> names = extraRoleNames();
    names.insert(Qt::DisplayRole, "display");
    names.insert(kIDRole, "persistentID");
    const auto& fields = m_query.entity->fields;
    for (size_t i = 0; i < fields.size(); ++i)
        names.insert(kFirstFieldRole + int(i), fields[i].name.toUtf8());
    return names;
}

int RecordListModel::rowOfID(qint64 persistentID) const
{
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows[row]->persistentID() == persistentID)
            return row;
    return -1;
}

void RecordListModel::reload()
{
    beginResetModel();
    m_rows = m_query.fetch(*m_context);
    endResetModel();
    emit countChanged();
}

QVariant RecordListModel::extraData(const Record&, int) const
{
    return {};
}

bool RecordListModel::shows(const Record& record) const
{
    return record.isInserted() && (!m_query.matches || m_query.matches(record));
}

int RecordListModel::insertionRow(const Record& record) const
{
    if (!m_query.lessThan)
        return int(m_rows.size());
    // The upper bound keeps equal records in arrival order: with sort keys 1, 2, 2, 3 a new 2 goes
    // to row 3.
    const auto at = std::upper_bound(m_rows.cbegin(), m_rows.cend(), &record,
                                     [this](const Record* a, const Record* b) { return m_query.lessThan(*a, *b); });
    return int(at - m_rows.cbegin());
}

// Only the two neighbours are compared, which is enough while the other rows are sorted. Otherwise
// the record is taken out for the search and put back, because beginMoveRows() must be called
// before the list changes. If A in A, B, C, D now sorts after C, the search over B, C, D gives 2,
// which is also its row after the move.
int RecordListModel::placeOf(int row)
{
    const auto& less = m_query.lessThan;
    const Record& record = *m_rows[row];
    const bool inOrder = !less || ((row == 0 || !less(record, *m_rows[row - 1]))
                                   && (row + 1 == m_rows.size() || !less(*m_rows[row + 1], record)));
    if (inOrder)
        return row;
    m_rows.removeAt(row);
    const int target = insertionRow(record);
    m_rows.insert(row, const_cast<Record*>(&record));
    return target;
}

void RecordListModel::apply(const StoreChange& change)
{
    const QString& entity = m_query.entity->name;
    if (change.touches(entity)) {
        // Removals go by id alone, without asking the context for the record.
        for (qint64 id : StoreChange::idsOf(change.removed, entity))
            removeRowOf(id);
        for (const QSet<RecordKey>* keys : {&change.inserted, &change.updated})
            for (qint64 id : StoreChange::idsOf(*keys, entity))
                if (Record* record = m_context->recordByID(*m_query.entity, id))
                    applyTo(record);
    }
    const QStringList dependsOn = dependencies();
    const bool figures = std::any_of(dependsOn.cbegin(), dependsOn.cend(),
                                     [&](const QString& entity) { return change.touches(entity); });
    if (figures) refreshExtraRoles();
}

void RecordListModel::refreshExtraRoles()
{
    if (m_rows.isEmpty()) return;
    const QHash<int, QByteArray> extra = extraRoleNames();
    emit dataChanged(index(0), index(int(m_rows.size()) - 1), QList<int>(extra.keyBegin(), extra.keyEnd()));
}

void RecordListModel::removeRowOf(qint64 persistentID)
{
    // The change may name a record this query never showed.
    const int row = rowOfID(persistentID);
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    emit countChanged();
}

// One record's row: inserted where its order puts it, moved when its order
// changed, refreshed, or removed when it no longer belongs to the list.
void RecordListModel::applyTo(Record* record)
{
    const int row = int(m_rows.indexOf(record));
    const bool belongs = shows(*record);
    if (row < 0 && !belongs)
        return;
    if (row < 0) {
        const int at = insertionRow(*record);
        beginInsertRows({}, at, at);
        m_rows.insert(at, record);
        endInsertRows();
        emit countChanged();
        return;
    }
    if (!belongs) {
        removeRowOf(record->persistentID());
        return;
    }
    const int target = placeOf(row);
    if (target != row) {
        // Qt counts the destination before the move: one further when moving down.
        beginMoveRows({}, row, row, {}, target > row ? target + 1 : target);
        m_rows.move(row, target);
        endMoveRows();
    }
    // No roles are named, which Qt takes as all of them. The row is the one after the move.
    emit dataChanged(index(target), index(target));
}
