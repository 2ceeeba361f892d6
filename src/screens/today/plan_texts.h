#pragma once
// The texts and figures of the Plan page that follow from the plan, the
// settings and the exams alone: the week's subtitle, the minutes line, the
// legend's short names, a column's width, tag and texts, the count of cards
// due a block row shows, and the weekday minutes as the editor writes them. Pure
// functions of their inputs and the time given, so a test fixes them; and
// everything the page shows of a store as plain values (page()), made on any
// thread from a context of that thread.
#include "planning/due_cards.h"
#include "planning/planner.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

class ModelContext;
class Exam;
class Subject;

namespace PlanTexts {

// The exams of `subjects`, subject by subject, each subject's exams in stored order.
QList<Exam*> allExams(const QList<Subject*>& subjects);
// The exams still ahead (today or later) without a real grade, by date; exams
// on the same instant keep their order.
QList<Exam*> upcomingExams(const QList<Subject*>& subjects, const QDateTime& now);
// The first of `upcoming` less than 7 days away, or none.
Exam* examThisWeek(const QList<Exam*>& upcoming, const QDateTime& now);

// A name of fewer than 23 characters as it is; a longer one by its first word.
QString shortSubjectName(const QString& name);
// "3 h 45 min planned across 3 subjects until the Statistics midterm on Thursday."
QString weekSubtitle(const QList<Planner::Day>& week, const Exam* examThisWeek);
// "Built from 60 min on weekdays and 0 min on weekends. Change this in …"
QString minutesLine(const QList<qint64>& weekdayMinutes);

// How many columns share the width: the stored count held to 1…7.
int clampedVisibleDays(int stored);
// A column's width: at least 132 points at the interface scale, else the
// width less the gaps shared by `visibleDays` columns.
double columnWidth(double available, int visibleDays, double interfaceScale);

enum class Tag { none, examDay, today, dayBefore };
// The tag of the day starting at `dayStart`, from the upcoming exams.
Tag dayTag(const QDateTime& dayStart, const QList<Exam*>& upcoming, const QDateTime& now);
QString tagText(Tag tag);
// The exams of `upcoming` on the calendar day of `dayStart`, in their order.
QList<Exam*> examsOn(const QDateTime& dayStart, const QList<Exam*>& upcoming);
// "Biology · 40%" and "Midterm 14:05" of an exam row.
QString examTitleLine(const Exam& exam);
QString examDetailLine(const Exam& exam);
// "45 / 60 min"
QString capacityText(const Planner::Day& day);

// The count a block row shows of the cards due by the end of its day
// (DueCards::byDay): its subject's own when a planned subject has
// that exact name, else the total.
qint64 dueFor(const DueCards::ByDay& table, const Planner::Day& day, const QString& subjectName,
              const QSet<QString>& subjectNames);

// The weekday minutes after one field's edit: padded to seven entries with
// zeros, the value at `index` held to 0…600; none for an index no field has.
std::optional<QList<qint64>> withMinutes(QList<qint64> minutes, int index, qint64 value);

// The weekday minutes editor's fields: [{ name, minutes }], Monday first.
QVariantList weekdayFields(const QList<qint64>& weekdayMinutes);

// What the Plan page shows of the store at `now`, the days ahead planned
// across every subject that is not archived: the lists are the page's rows as
// QML reads them (see PlanPageModel).
struct Page {
    QList<Planner::Day> days;
    QString title, subtitle, minutesLine;
    QVariantList legend, dayRows, weekdays;
    double interfaceScale = 1.15;
};
Page page(ModelContext& store, const QDateTime& now, int days);

} // namespace PlanTexts
