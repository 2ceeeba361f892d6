/*
 * Emits changed() when a store change names this record's type and id, and builds the field map
 * afresh on each read, with values straight from the field descriptors, not shortened for display.
 */
#include "model/record_view.h"

RecordView::RecordView(ModelContext* context, Record* record, QObject* parent)
    : QObject(parent), m_record(record), m_id(record->persistentID())
{
    connect(context, &ModelContext::changed, this, [this](const StoreChange& change) {
        const RecordKey key{m_record->entity().name, m_id};
        if (change.updated.contains(key) || change.removed.contains(key) || change.inserted.contains(key))
            emit changed();
    });
}

QVariantMap RecordView::fields() const
{
    QVariantMap out;
    for (const FieldSpec& field : m_record->entity().fields)
        out.insert(field.name, field.value(*m_record));
    return out;
}
