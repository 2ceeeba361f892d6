/*
 * Lists the subjects that aren't archived by creation time and computes extra figures for each
 * row. Nothing is cached here: extraData() asks the subject for its mastery or next exam on each
 * call. dependencies() names the record types those figures are drawn from, so a new figure based
 * on another type needs its type added there.
 */
#include "model/subject_list_model.h"

#include "model/study_map.h"
#include "model/subject.h"

namespace {

RecordListModel::Query activeSubjects()
{
    FetchDescriptor<Subject> d;
    d.predicate = [](const Subject& s) { return !s.archived(); };
    d.sortBy = [](const Subject& a, const Subject& b) { return a.createdAt() < b.createdAt(); };
    return RecordListModel::query(d);
}

// A test this many days away or less shows its days in the accent colour.
constexpr qint64 kSoonDays = 7;

} // namespace

SubjectListModel::SubjectListModel(ModelContext* context, QObject* parent)
    : RecordListModel(context, activeSubjects(), parent)
{
}

QHash<int, QByteArray> SubjectListModel::extraRoleNames() const
{
    return {{MasteryRole, "mastery"},
            {NextExamTitleRole, "nextExamTitle"},
            {DaysToNextExamRole, "daysToNextExam"},
            {NextExamSoonRole, "nextExamSoon"}};
}

QVariant SubjectListModel::extraData(const Record& record, int role) const
{
    // The cast relies on activeSubjects() fetching Subject records only.
    const auto& subject = static_cast<const Subject&>(record);
    // Answered first, so that a request for mastery doesn't search the exams.
    if (role == MasteryRole)
        return subject.mastery();
    const Exam* next = subject.nextExam();
    // -1 stands for no exam; nextExam() returns none from before today, so a real count starts at
    // 0.
    const qint64 days = next ? next->daysUntil() : -1;
    switch (role) {
    case NextExamTitleRole:
        return next ? QVariant(next->title()) : QVariant();
    case DaysToNextExamRole:
        return days >= 0 ? QVariant(days) : QVariant();
    case NextExamSoonRole:
        return days >= 0 && days <= kSoonDays;
    default:
        return {};
    }
}

QStringList SubjectListModel::dependencies() const
{
    return {Exam::entityType().name, Topic::entityType().name, Concept::entityType().name,
            Flashcard::entityType().name};
}
