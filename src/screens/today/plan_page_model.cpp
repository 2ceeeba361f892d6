#include "plan_page_model.h"

#include "plan_texts.h"
#include "planned_session.h"
#include "today_log.h"
#include "today_texts.h"

#include "materials/calendar_export.h"
#include "model/app_settings.h"
#include "model/clock.h"
#include "model/localization.h"
#include "model/subject.h"

#include <QCoroFuture>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <exception>

namespace {

const QString kVisibleDaysKey = QStringLiteral("plan.visibleDays");

const QStringList& watchedEntities() {
    static const QStringList names{QStringLiteral("Subject"),   QStringLiteral("Exam"),
                                   QStringLiteral("Topic"),     QStringLiteral("Concept"),
                                   QStringLiteral("Flashcard"), QStringLiteral("AppSettings"),
                                   QStringLiteral("StudyProfile")};
    return names;
}

// What the calendar file's writer gives back to the window's thread.
struct SyncOutcome {
    int count = 0;
    QString failure;  // empty on success
};

// Writes the calendar file; a failure comes back as its reason. (A failure
// must not leave the coroutine: the thread's wait would never end.)
QCoro::Task<SyncOutcome> writeCalendar(QList<Planner::Day> days, int startHour) {
    SyncOutcome out;
    try {
        // A named task: a temporary argument inside co_await is destroyed twice by GCC 12.
        auto writing = syncPlanToCalendar(std::move(days), startHour);
        out.count = co_await writing;
    } catch (const std::exception& e) {
        out.failure = QString::fromUtf8(e.what());
    } catch (...) {
        out.failure = QStringLiteral("unknown failure");
    }
    co_return out;
}

QVariantList examRows(const QList<Exam*>& exams) {
    QVariantList out;
    for (const Exam* e : exams)
        out << QVariantMap{{QStringLiteral("title"), PlanTexts::examTitleLine(*e)},
                           {QStringLiteral("detail"), PlanTexts::examDetailLine(*e)}};
    return out;
}

} // namespace

void PlanPageModel::start() {
    connect(store(), &ModelContext::changed, this, [this](const StoreChange& change) {
        for (const QString& entity : watchedEntities())
            if (change.touches(entity)) return refresh();
    });
    refresh();
}

int PlanPageModel::visibleDays() const { return QSettings().value(kVisibleDaysKey, 7).toInt(); }

void PlanPageModel::setVisibleDays(int days) {
    if (days == visibleDays()) return;
    QSettings().setValue(kVisibleDaysKey, days);
    emit visibleDaysChanged();
}

double PlanPageModel::columnWidth(double available, int visibleDays, double interfaceScale) {
    return PlanTexts::columnWidth(available, visibleDays, interfaceScale);
}

void PlanPageModel::refresh() {
    if (!store()) return;
    ModelContext& db = *store();
    const QDateTime now = Clock::now();
    ++m_derivations;

    const AppSettings* settings = db.currentSettings();
    m_scale = settings->uiScale();
    QList<Subject*> subjects = db.fetch<Subject>([](const Subject& s) { return !s.archived(); });
    std::stable_sort(subjects.begin(), subjects.end(),
                     [](const Subject* a, const Subject* b) { return a->createdAt() < b->createdAt(); });
    QSet<QString> names;
    m_legend.clear();
    for (const Subject* s : subjects) {
        names.insert(s->name());
        m_legend << QVariantMap{{QStringLiteral("name"), PlanTexts::shortSubjectName(s->name())},
                                {QStringLiteral("color"), s->colorHex()}};
    }

    m_days = Planner::plan(subjects, *settings, kDays, now);
    const QList<Exam*> exams = PlanTexts::upcomingExams(subjects, now);
    const Exam* examThisWeek = PlanTexts::examThisWeek(exams, now);
    m_title = examThisWeek ? localizedText("Exam week") : localizedText("This week");
    m_subtitle = PlanTexts::weekSubtitle(m_days.size() < 8 ? m_days : m_days.mid(0, 7), examThisWeek);
    m_minutesLine = PlanTexts::minutesLine(settings->weekdayMinutes());

    const PlanTexts::DueTable due = PlanTexts::dueCardsByDay(db, m_days);
    const QDate today = now.toLocalTime().date();
    const QLocale locale;
    m_dayRows.clear();
    for (const Planner::Day& day : m_days) {
        const QDate date = day.date.toLocalTime().date();
        const bool isToday = date == today;
        const PlanTexts::Tag tag = PlanTexts::dayTag(day.date, exams, now);
        const QList<Exam*> examsToday = PlanTexts::examsOn(day.date, exams);
        QVariantList items;
        for (const Planner::Item& item : day.items) {
            const qint64 count = PlanTexts::dueFor(due, day, item.subjectName, names);
            items << QVariantMap{{QStringLiteral("kindLabel"), localizedText(Enums::label(item.kind))},
                                 {QStringLiteral("detail"), TodayTexts::blockDetailLabel(item, count)},
                                 {QStringLiteral("minutesText"), localizedText("%1 min").arg(item.minutes)},
                                 {QStringLiteral("color"), item.subjectColor},
                                 {QStringLiteral("help"), isToday ? localizedText("Start") : item.label}};
        }
        const qint64 planned = day.plannedMinutes();
        QString empty;
        if (items.isEmpty() && examsToday.isEmpty())
            empty = day.capacity != 0 ? localizedText("Nothing left to plan") : localizedText("Day off");
        m_dayRows << QVariantMap{
            {QStringLiteral("date"), locale.dayName(date.dayOfWeek(), QLocale::ShortFormat) + QLatin1Char(' ') + QString::number(date.day())},
            {QStringLiteral("tag"), PlanTexts::tagText(tag)},
            {QStringLiteral("tagDanger"), tag == PlanTexts::Tag::dayBefore},
            {QStringLiteral("today"), isToday},
            {QStringLiteral("meter"), day.capacity < 1 ? 0.0 : double(planned) / double(day.capacity)},
            {QStringLiteral("capacity"), PlanTexts::capacityText(day)},
            {QStringLiteral("exams"), examRows(examsToday)},
            {QStringLiteral("items"), items},
            {QStringLiteral("empty"), empty}};
    }

    const QList<qint64> minutes = settings->weekdayMinutes();
    m_weekdays.clear();
    for (int i = 0; i < 7; ++i)
        m_weekdays << QVariantMap{{QStringLiteral("name"), locale.dayName(i + 1, QLocale::ShortFormat)},
                                  {QStringLiteral("minutes"), minutes.value(i, 0)}};
    emit planChanged();
}

bool PlanPageModel::startBlock(int day, int item) {
    if (!store() || day < 0 || day >= m_days.size()) return false;
    const Planner::Day& d = m_days[day];
    if (item < 0 || item >= d.items.size()) return false;
    if (d.date.toLocalTime().date() != Clock::now().toLocalTime().date()) return false;
    PlannedSession::start(*context(), {d.items[item]});
    return true;
}

bool PlanPageModel::setMinutes(int index, int value) {
    if (!store()) return false;
    AppSettings* settings = store()->currentSettings();
    const auto minutes = PlanTexts::withMinutes(settings->weekdayMinutes(), index, value);
    if (!minutes) return false;
    if (*minutes != settings->weekdayMinutes()) {
        settings->setWeekdayMinutes(*minutes);
        refresh();  // the plan follows before the store tells of the change
    }
    // The minutes reach the file at once; a failed save is shown and the
    // change stays for the next save.
    return context()->saveNow();
}

void PlanPageModel::replan() {
    ++m_replans;
    emit replansChanged();
    refresh();
    state()->showToast(QStringLiteral(QT_TRID_NOOP("Plan updated")));
}

bool PlanPageModel::syncToCalendar() {
    if (!store() || m_syncing) return false;
    setSyncing(true);
    runSync(m_days, int(store()->currentSettings()->reminderHour()));
    return true;
}

QCoro::Task<> PlanPageModel::runSync(QList<Planner::Day> days, int startHour) {
    QPointer<PlanPageModel> self(this);
    auto future = QtConcurrent::run(
        [days = std::move(days), startHour]() { return QCoro::waitFor(writeCalendar(days, startHour)); });
    const SyncOutcome out = co_await future;
    if (!self) co_return;
    QString message;
    if (out.failure.isEmpty()) {
        qCInfo(lcScreensToday) << "plan written to the calendar file:" << out.count << "events";
        message = localizedText("Added %n blocks to the \u201CTolvi Study\u201D calendar", out.count);
    } else {
        qCWarning(lcScreensToday) << "writing the calendar file failed:" << out.failure;
        message = localizedText("Calendar access was not allowed.");
    }
    setSyncing(false);
    state()->showToast(message);
    emit syncFinished(out.failure.isEmpty(), message);
}

void PlanPageModel::setSyncing(bool syncing) {
    if (m_syncing == syncing) return;
    m_syncing = syncing;
    emit syncingChanged();
}
