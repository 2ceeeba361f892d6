/*
 * Holds the Plan page's state on the window's thread. A StoreFollower derives a whole
 * PlanTexts::Page, the result replaces m_page in one step, and planChanged has the view read it
 * again. The invokables work from the m_page last shown, so day and item indices mean the rows now
 * on screen. A calendar sync takes its own list of days to a worker thread and comes back through
 * a coroutine, while m_syncing admits one run at a time.
 */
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
#include <QPointer>
#include <QSettings>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <exception>

namespace {

const QString kVisibleDaysKey = QStringLiteral("plan.visibleDays");

// The records whose change should bring a new plan. PlanTexts::page() also reads the minutes and
// the scale from AppSettings and the new cards per day from the StudyProfile, so both stand beside
// the subjects and their material.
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

} // namespace

PlanPageModel::PlanPageModel(QObject* parent)
    : ScreenModel(parent),
      m_follower(
          watchedEntities(),
          [](ModelContext& store, const QDateTime& now, const CancelToken&) {
              // This may run off the window's thread, so it captures nothing of the page and works
              // on the context it is given.
              return std::any(PlanTexts::page(store, now, kDays));
          },
          [this](std::any figures) {
              // The cast must name the exact type the function above packs into the std::any; a
              // different one throws std::bad_any_cast.
              m_page = std::any_cast<PlanTexts::Page>(std::move(figures));
              emit planChanged();
          },
          nullptr) {}

void PlanPageModel::start() { m_follower.follow(store()); }

// Gives the stored number as it is: 7 when the key is absent, 0 when the value is no number. The
// bounds of 1 to 7 are applied later, in PlanTexts::columnWidth().
int PlanPageModel::visibleDays() const { return QSettings().value(kVisibleDaysKey, 7).toInt(); }

void PlanPageModel::setVisibleDays(int days) {
    if (days == visibleDays()) return;
    QSettings().setValue(kVisibleDaysKey, days);
    emit visibleDaysChanged();
}

double PlanPageModel::columnWidth(double available, int visibleDays, double interfaceScale) {
    return PlanTexts::columnWidth(available, visibleDays, interfaceScale);
}

void PlanPageModel::refresh() { m_follower.refresh(); }

bool PlanPageModel::startBlock(int day, int item) {
    if (!store() || day < 0 || day >= m_page.days.size()) return false;
    const Planner::Day& d = m_page.days[day];
    if (item < 0 || item >= d.items.size()) return false;
    // The clock is read anew here, so a page left open past midnight refuses yesterday's column
    // until a new plan is shown.
    if (d.date.toLocalTime().date() != Clock::now().toLocalTime().date()) return false;
    PlannedSession::start(*context(), {d.items[item]});
    return true;
}

bool PlanPageModel::setMinutes(int index, int value) {
    if (!store()) return false;
    AppSettings* settings = store()->currentSettings();
    const auto minutes = PlanTexts::withMinutes(settings->weekdayMinutes(), index, value);
    if (!minutes) return false;
    // Whole lists are compared: a stored list of fewer than seven entries differs once padded and
    // is written even if the edited value is the same.
    if (*minutes != settings->weekdayMinutes()) {
        settings->setWeekdayMinutes(*minutes);
        // The fields follow at once; the plan once the change is read.
        m_page.minutesLine = PlanTexts::minutesLine(*minutes);
        m_page.weekdays = PlanTexts::weekdayFields(*minutes);
        emit planChanged();
        if (store()->path().isEmpty()) refresh();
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
    // The days are passed by value, so a plan that arrives during the sync does not alter what is
    // being written.
    runSync(m_page.days, int(store()->currentSettings()->reminderHour()));
    return true;
}

QCoro::Task<> PlanPageModel::runSync(QList<Planner::Day> days, int startHour) {
    QPointer<PlanPageModel> self(this);
    auto future = QtConcurrent::run(
        [days = std::move(days), startHour]() { return QCoro::waitFor(writeCalendar(days, startHour)); });
    const SyncOutcome out = co_await future;
    // The page may be destroyed during the wait, so this check has to come before any member is
    // used.
    if (!self) co_return;
    QString message;
    if (out.failure.isEmpty()) {
        qCInfo(lcScreensToday) << "plan written to the calendar file:" << out.count << "events";
        message = localizedText("Added %n blocks to the \u201CTolvi Study\u201D calendar", out.count);
    } else {
        qCWarning(lcScreensToday) << "writing the calendar file failed:" << out.failure;
        message = localizedText("Calendar access was not allowed.");
    }
    // Cleared before syncFinished goes out, so that a listener can start the next sync at once.
    setSyncing(false);
    state()->showToast(message);
    emit syncFinished(out.failure.isEmpty(), message);
}

void PlanPageModel::setSyncing(bool syncing) {
    if (m_syncing == syncing) return;
    m_syncing = syncing;
    emit syncingChanged();
}
