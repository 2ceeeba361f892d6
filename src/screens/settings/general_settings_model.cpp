/*
 * Keeps the daily reminder in step with the user's settings. Each setter stores its value and then
 * asks for an update, which takes a snapshot of the due cards and the nearest exam and puts it
 * into the one-place slot m_next. A single coroutine empties that slot until nothing waits, so a
 * change made during a running update replaces whatever was waiting instead of starting a second
 * update beside it.
 */
#include "screens/settings/general_settings_model.h"

#include "materials/daily_reminder.h"
#include "model/clock.h"
#include "model/errors.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/subject.h"
#include "planning/srs.h"
#include "screens/settings/settings_log.h"

#include <QPointer>

#include <algorithm>

namespace {
QCoro::Task<void> systemScheduler(std::optional<GeneralSettingsModel::Reminder> reminder) {
    if (!reminder) {
        co_await cancelDailyReminder();
        co_return;
    }
    co_await scheduleDailyReminder(reminder->hour, reminder->dueCards, reminder->examLabel, reminder->daysLeft);
}
} // namespace

GeneralSettingsModel::GeneralSettingsModel(QObject* parent) : SettingsValues(parent), m_scheduler(systemScheduler) {}

QString GeneralSettingsModel::hourText(int hour) { return localizedText("%1:00").arg(hour); }

void GeneralSettingsModel::setRemindersEnabled(bool on) {
    if (on == remindersEnabled()) return;
    SettingsValues::setRemindersEnabled(on);
    updateReminder();
}

void GeneralSettingsModel::setReminderHour(int hour) {
    // Clamping comes before the comparison: with 23 stored, a request for 25 becomes 23 and ends
    // here without a new update.
    const int bounded = std::clamp(hour, kFirstHour, kLastHour);
    if (bounded == reminderHour()) return;
    SettingsValues::setReminderHour(bounded);
    updateReminder();
}

GeneralSettingsModel::Reminder GeneralSettingsModel::reminderFor(ModelContext& store, const QDateTime& now, int hour) {
    Reminder reminder;
    reminder.hour = hour;
    reminder.dueCards = int(SRS::dueQueue(store.fetch<Flashcard>(), now, 0).size());
    const Exam* nearest = nullptr;
    for (const Exam* exam : store.fetch<Exam>()) {
        if (exam->daysUntil() < 0) continue;
        if (!nearest || exam->date() < nearest->date()) nearest = exam;
    }
    if (nearest) {
        reminder.examLabel = nearest->subject() ? nearest->subject()->name() : nearest->title();
        reminder.daysLeft = int(nearest->daysUntil());
    }
    return reminder;
}

void GeneralSettingsModel::updateReminder() {
    if (!settings() || !store()) return;
    // The counts are taken now; the hour when the update runs.
    if (remindersEnabled()) m_next.emplace(reminderFor(*store(), Clock::now(), reminderHour()));
    else m_next.emplace(std::nullopt);
    // A running coroutine finds m_next by itself when its current update ends; starting another
    // would let two scheduler calls overlap.
    if (!m_running) runUpdates();
}

QCoro::Task<void> GeneralSettingsModel::runUpdates() {
    // The model may be destroyed while the coroutine is suspended, so `self` is tested after the
    // await before any member is touched.
    QPointer<GeneralSettingsModel> self(this);
    m_running = true;
    emit updatingReminderChanged();
    while (self && m_next) {
        // The slot is emptied before the await so that a change arriving meanwhile is seen by the
        // loop. The outer optional says whether an update waits, the inner one whether there is a
        // reminder or a withdrawal.
        std::optional<Reminder> reminder = *std::exchange(m_next, std::nullopt);
        if (reminder) reminder->hour = reminderHour();
        // The local copy keeps the callable alive through the suspension, even if the model goes
        // away or setScheduler() replaces the member.
        const Scheduler scheduler = m_scheduler;
        QString failure;
        try {
            co_await scheduler(reminder);
        } catch (const std::exception& error) {
            failure = userMessage(error);
        }
        if (!self) co_return;
        if (!failure.isEmpty()) {
            qCWarning(lcScreensSettings) << "the daily reminder was not updated:" << failure;
            context()->showToast(localizedText("Couldn't update the daily reminder: ") + failure);
        }
    }
    m_running = false;
    emit updatingReminderChanged();
}
