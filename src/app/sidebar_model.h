#pragma once
// The sidebar's subject list: the subjects that are not archived, oldest
// first, each with its colour and the days to its next test.
#include "app/record_list_model.h"

#include <QtQml/qqmlregistration.h>

class Subject;

class SidebarModel : public RecordListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the window")
public:
    enum Role { SubjectIDRole = Qt::UserRole + 1, NameRole, ColorRole, DaysTextRole, DaysSoonRole };

    explicit SidebarModel(ModelContext* store, QObject* parent = nullptr);
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // "12 d" for a next test 12 days away; "" without an upcoming test.
    static QString daysText(const Subject& subject);
    // The test is 7 days away or less (shown in the accent colour).
    static bool daysSoon(const Subject& subject);

protected:
    QList<Record*> fetchRows(const ModelContext& store) const override;
};
