#include "model/record_view.h"

RecordView::RecordView(ModelContext* context, Record* record, QObject* parent)
    : QObject(parent), m_record(record), m_id(record->persistentID())
{
    connect(context, &ModelContext::changed, this, [this](const StoreChange& change) {
        if (change.touches(m_record))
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
