#pragma once
// One study record for a view (a subject's page, a concept sheet): its
// fields by name, read again whenever the record changes, and whether it is
// still in the store.
#include "model/model_context.h"
#include "model/record.h"

#include <QObject>
#include <QVariantMap>

class RecordView : public QObject {
    Q_OBJECT
    // Every field by its name, as the list roles give them.
    Q_PROPERTY(QVariantMap fields READ fields NOTIFY changed)
    // False once the record was deleted.
    Q_PROPERTY(bool exists READ exists NOTIFY changed)
    // QML reads record ids as numbers (exact up to 2^53), as every list role gives them.
    Q_PROPERTY(double persistentID READ persistentIDNumber CONSTANT)

public:
    RecordView(ModelContext* context, Record* record, QObject* parent = nullptr);

    QVariantMap fields() const;
    bool exists() const { return m_record->isInserted(); }
    qint64 persistentID() const { return m_id; }
    double persistentIDNumber() const { return double(m_id); }
    Record* record() const { return m_record; }

signals:
    void changed();

private:
    Record* m_record;
    qint64 m_id;
};
