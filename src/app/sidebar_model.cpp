#include "sidebar_model.h"

#include "model/model_context.h"
#include "model/subject.h"

namespace {
std::optional<qint64> daysToNextTest(const Subject& subject) {
    const Exam* next = subject.nextExam();
    if (!next) return std::nullopt;
    const qint64 d = next->daysUntil();
    return d >= 0 ? std::optional(d) : std::nullopt;
}
} // namespace

SidebarModel::SidebarModel(ModelContext* store, QObject* parent)
    : RecordListModel(store, {QStringLiteral("Subject"), QStringLiteral("Exam")}, parent) {
    refresh();
}

QList<Record*> SidebarModel::fetchRows(const ModelContext& store) const {
    FetchDescriptor<Subject> d;
    d.predicate = [](const Subject& s) { return !s.archived(); };
    d.sortBy = [](const Subject& a, const Subject& b) { return a.createdAt() < b.createdAt(); };
    QList<Record*> out;
    for (Subject* s : store.fetch(d)) out << s;
    return out;
}

QVariant SidebarModel::data(const QModelIndex& index, int role) const {
    const auto* s = static_cast<const Subject*>(recordAt(index));
    if (!s) return {};
    switch (role) {
    case SubjectIDRole: return s->persistentID();
    case Qt::DisplayRole:
    case NameRole: return s->name();
    case ColorRole: return s->colorHex();
    case DaysTextRole: return daysText(*s);
    case DaysSoonRole: return daysSoon(*s);
    default: return {};
    }
}

QHash<int, QByteArray> SidebarModel::roleNames() const {
    return {{SubjectIDRole, "subjectID"},
            {NameRole, "name"},
            {ColorRole, "colorHex"},
            {DaysTextRole, "daysText"},
            {DaysSoonRole, "daysSoon"}};
}

QString SidebarModel::daysText(const Subject& subject) {
    const auto d = daysToNextTest(subject);
    return d ? QString::number(*d) + QStringLiteral(" d") : QString();
}

bool SidebarModel::daysSoon(const Subject& subject) {
    const auto d = daysToNextTest(subject);
    return d && *d <= 7;
}
