#pragma once
// The General section: languages, theme, text size, the daily reminder and
// the calendar switch of the settings row. Turning the reminder on or
// changing its hour schedules it anew with the cards due now and the nearest
// exam; turning it off withdraws it. The updates run one after another, the
// last change winning; a failure is shown as a toast and logged.
#include "screens/settings/settings_values.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class ModelContext;

class GeneralSettingsModel : public SettingsValues {
    Q_OBJECT
    QML_ELEMENT
    // The stepper's label: the hour followed by ":00".
    Q_PROPERTY(QString hourText READ hourText NOTIFY valuesChanged FINAL)
    // A reminder update is running.
    Q_PROPERTY(bool updatingReminder READ updatingReminder NOTIFY updatingReminderChanged FINAL)
    // The hours the reminder may take.
    Q_PROPERTY(int firstHour READ firstHour CONSTANT FINAL)
    Q_PROPERTY(int lastHour READ lastHour CONSTANT FINAL)
public:
    // What the daily reminder says and when.
    struct Reminder {
        int hour = 18;
        int dueCards = 0;
        std::optional<QString> examLabel; // the nearest exam's subject name, else its title
        int daysLeft = 0;
        bool operator==(const Reminder&) const = default;
    };
    // Schedules the reminder, or withdraws it when given none.
    using Scheduler = std::function<QCoro::Task<void>(std::optional<Reminder>)>;

    static constexpr int kFirstHour = 6;
    static constexpr int kLastHour = 23;

    explicit GeneralSettingsModel(QObject* parent = nullptr);

    static int firstHour() { return kFirstHour; }
    static int lastHour() { return kLastHour; }
    QString hourText() const { return hourText(reminderHour()); }
    static QString hourText(int hour);
    bool updatingReminder() const { return m_running; }

    // Both run the reminder update after writing; the hour stays within 6 to 23.
    void setRemindersEnabled(bool on) override;
    void setReminderHour(int hour) override;

    // The reminder at `hour` for the store as it is at `now`: the reviewed
    // cards due by then, and the exam of any subject dated today or later
    // that comes first (the first fetched among equal dates).
    static Reminder reminderFor(ModelContext& store, const QDateTime& now, int hour);

    // Replaces the system's reminder service (tests).
    void setScheduler(Scheduler scheduler) { m_scheduler = std::move(scheduler); }

signals:
    void updatingReminderChanged();

private:
    void updateReminder();
    QCoro::Task<void> runUpdates();

    Scheduler m_scheduler;
    bool m_running = false;
    // The update waiting for the running one: a reminder, or none to withdraw it.
    std::optional<std::optional<Reminder>> m_next;
};
