#pragma once
// The daily study reminder: one notification a day at the reminder hour,
// saying how many flashcards are due and how far away the next exam is, as
// they were when it was scheduled. Notifications go through the desktop's
// notification service (org.freedesktop.Notifications). Where the user's
// service manager (systemd --user) runs, a timer unit starts the program with
// the reminder switch at the hour; elsewhere a timer of the running program
// shows it.

#include <QCoroTask>
#include <QString>

#include <optional>

// The switch that shows the reminder saved at the last scheduling and ends.
inline constexpr char kDailyReminderSwitch[] = "--daily-reminder";

struct ReminderContent {
    QString title;
    QString body;
    friend bool operator==(const ReminderContent&, const ReminderContent&) = default;
};

// "Time to study", and the card part followed by the exam part when there is
// an exam: "12 cards are due. Statistics midterm is in 5 days."
ReminderContent dailyReminderContent(int dueCards, const std::optional<QString>& examTitle, int daysLeft);

// Replaces any earlier reminder by one that shows the content above every
// day at `hour` o'clock (0 to 23). Throws SystemError when the hour is outside
// 0 to 23 (nothing is changed then), when the reminder cannot be saved or when
// the service manager refuses the timer.
QCoro::Task<void> scheduleDailyReminder(int hour, int dueCards, std::optional<QString> examTitle, int daysLeft);

// Withdraws the daily reminder: the running program's timer stops, the saved
// reminder is removed (so the reminder switch shows nothing), and where the
// service manager runs, its timer is stopped and disabled and its unit files
// removed. Quiet when there is no reminder. Throws SystemError when a file
// cannot be removed or the service manager refuses.
QCoro::Task<void> cancelDailyReminder();

// What the reminder switch runs: shows the saved reminder, if any. Returns
// the process's exit code: 1, after a line on standard error saying why, when
// the notification service cannot be reached.
QCoro::Task<int> runDailyReminderSwitch();

// Shows one notification. Throws SystemError when the notification service
// cannot be reached.
QCoro::Task<void> showNotification(ReminderContent content);

namespace DailyReminder {

// The names of the service manager's units.
inline constexpr char kTimerUnit[] = "tolvi-study-reminder.timer";
inline constexpr char kServiceUnit[] = "tolvi-study-reminder.service";

// Where the user's own units live: `$XDG_CONFIG_HOME/systemd/user`.
QString unitFolder();

// Writes the timer that fires every day at `hour` o'clock and the service that
// runs `program` with the reminder switch into `folder`, each replaced in one
// step. Throws SystemError when a file cannot be written.
void writeUnits(const QString& folder, int hour, const QString& program);

// The next time at `hour` o'clock strictly after `after`, in local time.
QDateTime nextOccurrence(int hour, const QDateTime& after);

}  // namespace DailyReminder
