#include "sidebar_model.h"

#include "model/language_notice.h"
#include "model/localization.h"
#include "model/subject.h"
#include "model/user_text.h"

SidebarModel::SidebarModel(ModelContext* store, QObject* parent)
    : SubjectListModel(store, parent), m_day(new DayWatch(this)) {
    connect(m_day, &DayWatch::newDay, this, &SidebarModel::refreshExtraRoles);
    connect(interfaceLanguageNotice(), &InterfaceLanguageNotice::changed, this, &SidebarModel::refreshExtraRoles);
}

namespace {
// Days to the subject's next test; -1 without one from today on.
qint64 daysToNextTest(const Subject& subject) {
    const Exam* next = subject.nextExam();
    return next ? next->daysUntil() : -1;
}
} // namespace

QString SidebarModel::daysText(const Subject& subject) {
    const qint64 days = daysToNextTest(subject);
    return days >= 0 ? QString::number(days) + QStringLiteral(" d") : QString();
}

QString SidebarModel::accessibleName(const Subject& subject) {
    const qint64 days = daysToNextTest(subject);
    if (days < 0) return shownName(subject.name());
    const QString when = days == 0 ? localizedText("test today") : localizedText("test in %n days", days);
    return isolated(shownName(subject.name())) + QStringLiteral(", ") + when;
}

QHash<int, QByteArray> SidebarModel::extraRoleNames() const {
    QHash<int, QByteArray> names = SubjectListModel::extraRoleNames();
    names.insert(DaysTextRole, "daysText");
    names.insert(AccessibleNameRole, "accessibleName");
    return names;
}

QVariant SidebarModel::extraData(const Record& record, int role) const {
    if (role == DaysTextRole) return daysText(static_cast<const Subject&>(record));
    if (role == AccessibleNameRole) return accessibleName(static_cast<const Subject&>(record));
    return SubjectListModel::extraData(record, role);
}
