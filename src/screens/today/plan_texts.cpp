/*
 * Turns a plan and the records around it into the strings and maps that the Plan page draws.
 * page() leads: it fetches the subjects, has DueCards plan the days, and makes one list of
 * upcoming exams that the title, subtitle, tags and exam rows share. That list must be in date
 * order, because examThisWeek() takes its first match as the nearest. The helpers keep no state
 * between calls, and the time comes in as an argument, so one page is built for one single
 * instant.
 */
#include "plan_texts.h"

#include "today_texts.h"

#include "model/app_settings.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/study_profile.h"
#include "model/subject.h"
#include "model/user_text.h"
#include "planning/due_cards.h"

#include <QLocale>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace PlanTexts {

namespace {
const QString kDot = QStringLiteral(" \u00B7 ");

// The local date decides which day an instant belongs to: with local time two hours ahead of UTC,
// an exam at 23:30 UTC falls on the next day.
QDate localDay(const QDateTime& t) { return t.toLocalTime().date(); }

// Whether the entries hold one single value.
bool oneValue(const QList<qint64>& values) {
    // An empty list is not one value, which also keeps minutesLine() from calling first() on an
    // empty part.
    return !values.isEmpty() && std::all_of(values.cbegin(), values.cend(), [&](qint64 v) { return v == values.first(); });
}
} // namespace

QList<Exam*> allExams(const QList<Subject*>& subjects) {
    QList<Exam*> out;
    for (Subject* s : subjects) out += s->exams();
    return out;
}

QList<Exam*> upcomingExams(const QList<Subject*>& subjects, const QDateTime& now) {
    QList<Exam*> out;
    // A test that already has its real grade is left out even when its date is still ahead, so it
    // brings no tag, title or exam row.
    for (Exam* e : allExams(subjects))
        if (!e->realGrade() && Clock::daysBetween(now, e->date()) >= 0) out << e;
    std::stable_sort(out.begin(), out.end(), [](const Exam* a, const Exam* b) { return a->date() < b->date(); });
    return out;
}

// Needs `upcoming` sorted by date and free of past exams, as upcomingExams() returns it: only the
// upper bound is checked here, so an exam of last month would match too.
Exam* examThisWeek(const QList<Exam*>& upcoming, const QDateTime& now) {
    for (Exam* e : upcoming)
        if (Clock::daysBetween(now, e->date()) < 7) return e;
    return nullptr;
}

// "Introduction to Statistics" has 26 characters and becomes "Introduction". Two long names with
// the same first word look alike in the legend, so the result is for display and not for lookup. A
// long name of spaces alone has no words and is returned unchanged.
QString shortSubjectName(const QString& name) {
    if (name.size() < 23) return name;
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return words.isEmpty() ? name : words.first();
}

QString weekSubtitle(const QList<Planner::Day>& week, const Exam* examThisWeek) {
    qint64 total = 0;
    QSet<QString> names;
    for (const Planner::Day& day : week)
        for (const Planner::Item& item : day.items) {
            total += item.minutes;
            names.insert(item.subjectName);
        }
    // The subjects' count stands inside the sentence; a test this week makes it another sentence.
    const QString minutes = TodayTexts::minutesLabel(total);
    if (!examThisWeek) return localizedText("%1 planned across %n subjects.", names.size()).arg(minutes);
    // All three texts go into one arg() call. Chained calls would treat a "%1" inside an exam's
    // title as a place still to be filled.
    return localizedText("%1 planned across %n subjects until the %2 on %3.", names.size())
        .arg(minutes, isolated(examThisWeek->title()), QLocale().dayName(localDay(examThisWeek->date()).dayOfWeek()));
}

QString minutesLine(const QList<qint64>& weekdayMinutes) {
    const QList<qint64> weekdays = weekdayMinutes.mid(0, 5);
    // Entries 5 and 6 are Saturday and Sunday. With five entries or fewer this part is empty and
    // the general wording is used; 60, 60, 60, 60, 90, 0, 0 gives the general wording for weekdays
    // and "0 min on weekends".
    const QList<qint64> weekend = weekdayMinutes.mid(5, 2);
    const QString first = oneValue(weekdays) ? localizedText("%1 min on weekdays").arg(weekdays.first())
                                             : localizedText("your minutes per weekday");
    const QString second = oneValue(weekend) ? localizedText("%1 min on weekends").arg(weekend.first())
                                             : localizedText("your weekend minutes");
    return localizedText("Built from %1 and %2. Change this in Settings › Study profiles.").arg(first, second);
}

int clampedVisibleDays(int stored) { return std::clamp(stored, 1, 7); }

double columnWidth(double available, int visibleDays, double interfaceScale) {
    const int n = clampedVisibleDays(visibleDays);
    // The least width is 132 at a scale of 1.15 and 115 at 1.0. Seven columns in 1000 points get
    // (1000 - 60) / 7, about 134; in 800 points the share would be about 106, so each takes 132
    // and the row becomes wider than the space available.
    const double least = std::round(132 * interfaceScale / 1.15);
    return std::max(least, (available - 10.0 * (n - 1)) / n);
}

QList<Exam*> examsOn(const QDateTime& dayStart, const QList<Exam*>& upcoming) {
    QList<Exam*> out;
    const QDate day = localDay(dayStart);
    for (Exam* e : upcoming)
        if (localDay(e->date()) == day) out << e;
    return out;
}

// The order of the checks is the rank of the tags: an exam today shows "Exam day" and not "Today",
// and an exam tomorrow leaves today's column at "Today". "Day before" therefore appears only on
// columns other than today's.
Tag dayTag(const QDateTime& dayStart, const QList<Exam*>& upcoming, const QDateTime& now) {
    const QDate day = localDay(dayStart);
    if (!examsOn(dayStart, upcoming).isEmpty()) return Tag::examDay;
    if (day == localDay(now)) return Tag::today;
    const QDate next = day.addDays(1);
    for (const Exam* e : upcoming)
        if (localDay(e->date()) == next) return Tag::dayBefore;
    return Tag::none;
}

QString tagText(Tag tag) {
    switch (tag) {
    case Tag::examDay: return localizedText("Exam day");
    case Tag::today: return localizedText("Today");
    case Tag::dayBefore: return localizedText("Day before");
    case Tag::none: break;
    }
    return {};
}

QString examTitleLine(const Exam& exam) {
    const QTime time = exam.date().toLocalTime().time();
    return exam.title() + QLatin1Char(' ') + QString::asprintf("%02d:%02d", time.hour(), time.minute());
}

QString examDetailLine(const Exam& exam) {
    const QString name = exam.subject() ? exam.subject()->name() : QString();
    const auto percent = TodayTexts::wholePercent(exam.weight());
    return percent ? name + kDot + QString::number(*percent) + QLatin1Char('%') : name;
}

QString capacityText(const Planner::Day& day) {
    return localizedText("%1 / %2 min").arg(day.plannedMinutes()).arg(day.capacity);
}

qint64 dueFor(const DueCards::ByDay& table, const Planner::Day& day, const QString& subjectName,
              const QSet<QString>& subjectNames) {
    // The lookup uses the day's exact date and time, so the table must have been made from the
    // same days. A planned subject without an entry does not fall back to the total; only a name
    // outside `subjectNames` does.
    const QString key = subjectNames.contains(subjectName) ? subjectName : QString();
    return table.value(day.date).value(key);
}

// Padding comes first, so an edit can reach a day that the stored list lacks: 60, 60 with index 4
// and value 90 becomes 60, 60, 0, 0, 90, 0, 0. A value of 700 is stored as 600 and -5 as 0.
std::optional<QList<qint64>> withMinutes(QList<qint64> minutes, int index, qint64 value) {
    while (minutes.size() < 7) minutes << 0;
    if (index < 0 || index >= 7) return std::nullopt;
    minutes[index] = std::clamp<qint64>(value, 0, 600);
    return minutes;
}

QVariantList weekdayFields(const QList<qint64>& weekdayMinutes) {
    const QLocale locale;
    QVariantList out;
    // Qt numbers the days from 1 for Monday, hence i + 1 for the name. A short list reads as 0 for
    // the days it lacks, in line with the padding in withMinutes().
    for (int i = 0; i < 7; ++i)
        out << QVariantMap{{QStringLiteral("name"), locale.dayName(i + 1, QLocale::ShortFormat)},
                           {QStringLiteral("minutes"), weekdayMinutes.value(i, 0)}};
    return out;
}

namespace {
QVariantList examRows(const QList<Exam*>& exams) {
    QVariantList out;
    for (const Exam* e : exams)
        out << QVariantMap{{QStringLiteral("title"), examTitleLine(*e)}, {QStringLiteral("detail"), examDetailLine(*e)}};
    return out;
}
} // namespace

Page page(ModelContext& db, const QDateTime& now, int dayCount) {
    Page out;
    const AppSettings* settings = db.currentSettings();
    out.interfaceScale = settings->uiScale();
    QList<Subject*> subjects = db.fetch<Subject>([](const Subject& s) { return !s.archived(); });
    // The order of creation sets the order of the legend and is also the order in which the
    // planner receives the subjects.
    std::stable_sort(subjects.begin(), subjects.end(),
                     [](const Subject* a, const Subject* b) { return a->createdAt() < b->createdAt(); });
    QSet<QString> names;
    for (const Subject* s : subjects) {
        // The full name is kept here, not the legend's short one, because dueFor() compares it
        // with the planner's subject names.
        names.insert(s->name());
        out.legend << QVariantMap{{QStringLiteral("name"), shortSubjectName(s->name())},
                                  {QStringLiteral("color"), s->colorHex()}};
    }

    out.days = DueCards::plan(db, subjects, *settings, dayCount, now, db.activeProfile()->maxNewCardsPerDay()).days;
    const QList<Exam*> exams = upcomingExams(subjects, now);
    const Exam* thisWeek = examThisWeek(exams, now);
    out.title = thisWeek ? localizedText("Exam week") : localizedText("This week");
    // The subtitle adds up the first seven days only, even when the plan covers fourteen.
    out.subtitle = weekSubtitle(out.days.size() < 8 ? out.days : out.days.mid(0, 7), thisWeek);
    out.minutesLine = minutesLine(settings->weekdayMinutes());
    out.weekdays = weekdayFields(settings->weekdayMinutes());

    // Made once for all days, before the loop; each block row below only looks up its count.
    const DueCards::ByDay due = DueCards::byDay(db, out.days);
    const QDate today = localDay(now);
    const QLocale locale;
    for (const Planner::Day& day : out.days) {
        const QDate date = localDay(day.date);
        const bool isToday = date == today;
        const Tag tag = dayTag(day.date, exams, now);
        const QList<Exam*> examsToday = examsOn(day.date, exams);
        QVariantList items;
        for (const Planner::Item& item : day.items) {
            const qint64 count = dueFor(due, day, item.subjectName, names);
            // The help reads "Start" in today's column alone, the one column that
            // PlanPageModel::startBlock() accepts. Other days show the item's label.
            items << QVariantMap{{QStringLiteral("kindLabel"), localizedText(Enums::label(item.kind))},
                                 {QStringLiteral("detail"), TodayTexts::blockDetailLabel(item, count)},
                                 {QStringLiteral("minutesText"), localizedText("%1 min").arg(item.minutes)},
                                 {QStringLiteral("color"), item.subjectColor},
                                 {QStringLiteral("help"), isToday ? localizedText("Start") : item.label}};
        }
        QString empty;
        // A day with an exam but no blocks gets no such text, since the exam row already fills it.
        // Without either, a capacity of 0 means a day off.
        if (items.isEmpty() && examsToday.isEmpty())
            empty = day.capacity != 0 ? localizedText("Nothing left to plan") : localizedText("Day off");
        // The meter is planned minutes over capacity: 45 of 60 gives 0.75. A capacity below 1
        // gives 0, which avoids a division by zero, and a day planned beyond its capacity gives
        // more than 1, as nothing here caps it.
        out.dayRows << QVariantMap{
            {QStringLiteral("date"), locale.dayName(date.dayOfWeek(), QLocale::ShortFormat) + QLatin1Char(' ') + QString::number(date.day())},
            {QStringLiteral("tag"), tagText(tag)},
            {QStringLiteral("tagDanger"), tag == Tag::dayBefore},
            {QStringLiteral("today"), isToday},
            {QStringLiteral("meter"), day.capacity < 1 ? 0.0 : double(day.plannedMinutes()) / double(day.capacity)},
            {QStringLiteral("capacity"), capacityText(day)},
            {QStringLiteral("exams"), examRows(examsToday)},
            {QStringLiteral("items"), items},
            {QStringLiteral("empty"), empty}};
    }
    return out;
}

} // namespace PlanTexts
