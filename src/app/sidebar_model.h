#pragma once
// The sidebar's subject list: the student's subjects as the model lists them
// (not archived, oldest first, with the next test's days and whether that is
// a week or less away), plus the short days label the row shows and the
// row's name for assistive tools. The days count down at midnight, and the
// texts follow the interface language in force.
#include "model/subject_list_model.h"
#include "shell/day_watch.h"

#include <QtQml/qqmlregistration.h>

class Subject;

class SidebarModel : public SubjectListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the window")
public:
    enum SidebarRole { DaysTextRole = kFirstExtraRole + 64, AccessibleNameRole };

    explicit SidebarModel(ModelContext* store, QObject* parent = nullptr);

    // Looks at the date now (the days count down at midnight); tests call it
    // after moving the clock.
    void checkTheDay() { m_day->check(); }

    // "12 d" for a next test 12 days away; "" without an upcoming test.
    static QString daysText(const Subject& subject);
    // What assistive tools say of the row: "Statistics, test in 12 days";
    // the name alone without an upcoming test.
    static QString accessibleName(const Subject& subject);

protected:
    QHash<int, QByteArray> extraRoleNames() const override;
    QVariant extraData(const Record& record, int role) const override;

private:
    DayWatch* m_day;
};
