#include "sidebar_model.h"

#include "model/subject.h"

SidebarModel::SidebarModel(ModelContext* store, QObject* parent) : SubjectListModel(store, parent) {}

QString SidebarModel::daysText(const Subject& subject) {
    const Exam* next = subject.nextExam();
    const qint64 days = next ? next->daysUntil() : -1;
    return days >= 0 ? QString::number(days) + QStringLiteral(" d") : QString();
}

QHash<int, QByteArray> SidebarModel::extraRoleNames() const {
    QHash<int, QByteArray> names = SubjectListModel::extraRoleNames();
    names.insert(DaysTextRole, "daysText");
    return names;
}

QVariant SidebarModel::extraData(const Record& record, int role) const {
    if (role == DaysTextRole) return daysText(static_cast<const Subject&>(record));
    return SubjectListModel::extraData(record, role);
}
