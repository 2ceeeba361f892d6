#pragma once
// The student's subjects as the sidebar and the pages list them: those not
// archived, oldest first, with the figures shown beside each: the mastery and
// the days to the next test (and whether that is a week or less away).
#include "model/record_list_model.h"

class SubjectListModel : public RecordListModel {
    Q_OBJECT
public:
    enum Role {
        MasteryRole = kFirstExtraRole,
        NextExamTitleRole,
        // Whole days to the next test, or a null value when there is none.
        DaysToNextExamRole,
        NextExamSoonRole,
    };
    explicit SubjectListModel(ModelContext* context, QObject* parent = nullptr);

protected:
    QHash<int, QByteArray> extraRoleNames() const override;
    QVariant extraData(const Record& record, int role) const override;
    QStringList dependencies() const override;
};
