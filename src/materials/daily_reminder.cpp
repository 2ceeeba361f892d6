/*
 * Brings up one desktop notification a day about due cards and an exam. Scheduling saves the
 * finished text as JSON, then picks one of two clocks: a systemd user timer that starts the
 * program with its reminder switch, or, where no such manager is on the session bus, a timer
 * inside the running process. The started program reads the JSON back and shows it, so the text
 * stays as it was when last scheduled. Both ways end in showNotification(), and failures travel as
 * SystemError. The JSON and the unit files outlive the process, so cancelling has to remove them
 * as well as stop the timers.
 */
#include "materials/daily_reminder.h"

#include "model/clock.h"
#include "model/private_files.h"
#include "model/errors.h"
#include "model/localization.h"

#include <QCoreApplication>
#include <QCoroDBusPendingCall>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

namespace {

// Serves as both the bus name and the interface name in the notification calls.
const QString kNotifications = QStringLiteral("org.freedesktop.Notifications");
const QString kSystemd = QStringLiteral("org.freedesktop.systemd1");

// The reminder as scheduled last: read by the reminder switch.
QString savedReminderPath()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(QStringLiteral("Tolvi Study/daily-reminder.json"));
}

// The JSON and both unit files go through here. Each is replaced whole, so a run started by the
// timer during a save reads either the old text or the new one, not a mixture.
void saveReminderFile(const QString& path, const QByteArray& bytes)
{
    replaceFile(path, bytes, QStringLiteral("Couldn't save the daily reminder"));
}

SystemError busError(const QDBusError& error)
{
    return SystemError(SystemError::Domain::process, int(error.type()), error.message());
}

// Awaits a call on the session bus; throws when it fails.
QCoro::Task<QDBusMessage> call(QDBusMessage message)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        throw busError(bus.lastError());
    QDBusPendingCall pending = bus.asyncCall(message);
    co_await pending;
    // A call that fails still completes the wait, so the error has to be looked for before the
    // reply is used.
    if (pending.isError())
        throw busError(pending.error());
    co_return pending.reply();
}

// A value for the service manager's unit files: a double-quoted word in
// which the manager's own specifiers and escapes stand for themselves.
QString unitQuoted(const QString& word)
{
    // A path such as /opt/50% off/app becomes "/opt/50%% off/app": the quotes keep the space
    // within one word, and the doubled sign stands for a single one.
    QString quoted;
    for (const QChar c : word) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            quoted += QLatin1Char('\\');
        else if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        // A line break would end the ExecStart line in the middle of the word. writeUnits() quotes
        // the path before it saves anything, so this throw leaves both unit files as they were.
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            throw SystemError(SystemError::Domain::file, QFileDevice::WriteError,
                              QStringLiteral("The program's path can't be used in a timer."));
        quoted += c;
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The reminder while the program runs, where there is no service manager.
class ReminderTimer : public QObject {
public:
    static ReminderTimer& instance()
    {
        // The timer belongs to the application object and is deleted with it. The QPointer then
        // turns null, so a later call makes a new timer instead of using a dangling pointer.
        static QPointer<ReminderTimer> timer;
        if (!timer)
            timer = new ReminderTimer(QCoreApplication::instance());
        return *timer;
    }

    // Replaces whatever was armed before, since starting a running QTimer restarts it. The hour
    // and content are kept because fire() arms the following days from them.
    void schedule(int hour, const ReminderContent& content)
    {
        m_hour = hour;
        m_content = content;
        arm(DailyReminder::nextOccurrence(hour, Clock::now()));
    }

    void cancel() { m_timer.stop(); }

private:
    explicit ReminderTimer(QObject* parent) : QObject(parent)
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::CoarseTimer);
        connect(&m_timer, &QTimer::timeout, this, &ReminderTimer::fire);
    }

    void arm(const QDateTime& due)
    {
        m_due = due;
        // At 21:00 with 08:00 due, this waits 11 hours, or 39,600,000 ms. A due time already past
        // gives 0, so the reminder fires as soon as the event loop runs.
        m_timer.start(std::chrono::milliseconds(std::max<qint64>(0, Clock::now().msecsTo(due))));
    }

    // The content is passed by value because the coroutine may still be waiting for the bus after
    // this method returns, when schedule() could already have changed m_content.
    void fire()
    {
        // A reminder that cannot be shown is missed; tomorrow's comes all the same.
        [](ReminderContent content) -> QCoro::Task<void> {
            try {
                co_await showNotification(content);
            } catch (const SystemError&) {
            }
        }(m_content);
        // Counts from the due time, not from now: a coarse timer may fire a little early, and at
        // 07:58 the next 08:00 after now would be today's again, giving a second reminder.
        arm(DailyReminder::nextOccurrence(m_hour, m_due));
    }

    QTimer m_timer;
    int m_hour = 0;
    ReminderContent m_content;
    QDateTime m_due;
};

// Removes a file of the reminder's; quiet when it is not there.
void removeReminderFile(const QString& path)
{
    QFile file(path);
    if (file.exists() && !file.remove())
        throw SystemError(SystemError::Domain::file, file.error(),
                          QStringLiteral("Couldn't remove the daily reminder: ") + file.errorString());
}

bool hasServiceManager()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // The interface pointer is null without a connection, so the order of these tests matters.
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(kSystemd).value();
}

QDBusMessage managerCall(const QString& method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kSystemd, QStringLiteral("/org/freedesktop/systemd1"),
                                                          QStringLiteral("org.freedesktop.systemd1.Manager"), method);
    // The C++ types of the arguments decide the D-Bus signature, so callers must pass exactly the
    // types the manager's method takes.
    message.setArguments(arguments);
    return message;
}

}  // namespace

ReminderContent dailyReminderContent(int dueCards, const std::optional<QString>& examTitle, int daysLeft)
{
    // With 12 cards, "Algebra" and 3 days the English text is "12 cards are due. Algebra is in 3
    // days." Zero or fewer cards gives the plan sentence, and daysLeft is ignored without an exam
    // title.
    QString body = dueCards < 1 ? localizedText("Your plan for today is ready.") : localizedText("%n cards are due.", dueCards);
    if (examTitle) body += QLatin1Char(' ') + localizedText("%1 is in %n days.", daysLeft).arg(*examTitle);
    return {localizedText("Time to study"), body};
}

QCoro::Task<void> showNotification(ReminderContent content)
{
    QString body = content.body;
    // Servers that read markup in the body would take an exam title such as
    // "Q&A <1>" for broken markup.
    const QDBusMessage capabilities = co_await call(QDBusMessage::createMethodCall(
        kNotifications, QStringLiteral("/org/freedesktop/Notifications"), kNotifications,
        QStringLiteral("GetCapabilities")));
    // A reply without a list reads as no capabilities, and the body is then sent as it is.
    if (capabilities.arguments().value(0).toStringList().contains(QStringLiteral("body-markup")))
        body = body.toHtmlEscaped();

    QDBusMessage notify = QDBusMessage::createMethodCall(
        kNotifications, QStringLiteral("/org/freedesktop/Notifications"), kNotifications, QStringLiteral("Notify"));
    // The order and types are fixed by the Notify method: 0u, unsigned, asks for a new
    // notification instead of replacing one, and the final -1 leaves the display time to the
    // server.
    const QVariantList arguments{QStringLiteral("Tolvi Study"), 0u, QString(), content.title, body, QStringList(),
                                 QVariantMap(), -1};
    notify.setArguments(arguments);
    co_await call(notify);
}

QCoro::Task<void> scheduleDailyReminder(int hour, int dueCards, std::optional<QString> examTitle, int daysLeft)
{
    // Checked before anything is replaced: an hour such as 24 would make a
    // timer the service manager cannot read.
    if (hour < 0 || hour > 23)
        throw SystemError(SystemError::Domain::file, QFileDevice::WriteError,
                          QStringLiteral("The reminder hour must be between 0 and 23, not %1.").arg(hour));
    const ReminderContent content = dailyReminderContent(dueCards, examTitle, daysLeft);
    // Stopped first, so that a timer armed earlier in this process can't remind a second time
    // beside the service manager's.
    ReminderTimer::instance().cancel();
    saveReminderFile(savedReminderPath(),
                    QJsonDocument(QJsonObject{{QStringLiteral("title"), content.title},
                                              {QStringLiteral("body"), content.body}})
                        .toJson());
    if (!hasServiceManager()) {
        ReminderTimer::instance().schedule(hour, content);
        co_return;
    }
    DailyReminder::writeUnits(DailyReminder::unitFolder(), hour, QCoreApplication::applicationFilePath());
    const QString timer = QString::fromLatin1(DailyReminder::kTimerUnit);
    // A restart makes the timer take its new hour at once.
    const QList<QDBusMessage> steps{
        managerCall(QStringLiteral("Reload"), {}),
        managerCall(QStringLiteral("EnableUnitFiles"), {QStringList{timer}, false, true}),
        managerCall(QStringLiteral("RestartUnit"), {timer, QStringLiteral("replace")}),
    };
    // One at a time and in this order: the manager must have reread the unit files before it
    // enables and restarts the timer. A failed step throws and the later ones are not sent.
    for (const QDBusMessage& step : steps)
        co_await call(step);
}

QCoro::Task<void> cancelDailyReminder()
{
    ReminderTimer::instance().cancel();
    // Removed before the bus calls: should one of them fail and the timer stay active, the program
    // it starts finds no saved text and ends quietly.
    removeReminderFile(savedReminderPath());
    const QDir units(DailyReminder::unitFolder());
    const QString timer = QString::fromLatin1(DailyReminder::kTimerUnit);
    // Decided while the timer file still exists, as it is deleted further down. When no timer was
    // installed, the manager is not called at all.
    const bool withManager = units.exists(timer) && hasServiceManager();
    // The messages are made before any co_await (see scheduleDailyReminder).
    const QList<QDBusMessage> before{
        managerCall(QStringLiteral("DisableUnitFiles"), {QStringList{timer}, false}),
        managerCall(QStringLiteral("StopUnit"), {timer, QStringLiteral("replace")}),
    };
    const QDBusMessage reload = managerCall(QStringLiteral("Reload"), {});
    if (withManager) {
        // Disabling and stopping come while the unit files are still in place; the reload waits
        // until they are gone, so that the manager forgets them.
        for (const QDBusMessage& step : before)
            co_await call(step);
    }
    removeReminderFile(units.filePath(timer));
    removeReminderFile(units.filePath(QString::fromLatin1(DailyReminder::kServiceUnit)));
    if (withManager)
        co_await call(reload);
}

QCoro::Task<int> runDailyReminderSwitch()
{
    QFile file(savedReminderPath());
    if (!file.open(QIODevice::ReadOnly))
        co_return 0;
    // Damaged JSON gives an empty object and so an empty title, which ends the run with 0 just as
    // a missing file does.
    const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
    const ReminderContent content{saved.value(QStringLiteral("title")).toString(),
                                  saved.value(QStringLiteral("body")).toString()};
    if (content.title.isEmpty())
        co_return 0;
    try {
        co_await showNotification(content);
    } catch (const SystemError& error) {
        // Run by the timer with no window: standard error reaches the journal.
        const QByteArray line = "The daily reminder couldn't be shown: no notification service answered ("
            + error.message().toUtf8() + ").\n";
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        co_return 1;
    }
    co_return 0;
}

namespace DailyReminder {

QString unitFolder()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("systemd/user"));
}

void writeUnits(const QString& folder, int hour, const QString& program)
{
    // Both values go in through a single arg() call, so a "%2" within the program's path is not
    // taken for the second placeholder, as it would be with chained calls.
    const QString service = QStringLiteral(
                                "[Unit]\n"
                                "Description=Tolvi Study daily reminder\n"
                                "\n"
                                "[Service]\n"
                                "Type=oneshot\n"
                                "ExecStart=%1 %2\n")
                                .arg(unitQuoted(program), QLatin1String(kDailyReminderSwitch));
    // The hour is padded to two digits: 7 gives "*-*-* 07:00:00", every day at seven.
    const QString timer = QStringLiteral(
                              "[Unit]\n"
                              "Description=Tolvi Study daily reminder\n"
                              "\n"
                              "[Timer]\n"
                              "OnCalendar=*-*-* %1:00:00\n"
                              "Unit=%2\n"
                              "\n"
                              "[Install]\n"
                              "WantedBy=timers.target\n")
                              .arg(hour, 2, 10, QLatin1Char('0'))
                              .arg(QLatin1String(kServiceUnit));
    const QDir dir(folder);
    // The service is saved first, so if this write fails on a first scheduling, no timer is left
    // pointing to a service that isn't there.
    saveReminderFile(dir.filePath(QLatin1String(kServiceUnit)), service.toUtf8());
    saveReminderFile(dir.filePath(QLatin1String(kTimerUnit)), timer.toUtf8());
}

QDateTime nextOccurrence(int hour, const QDateTime& after)
{
    const QDateTime local = after.toLocalTime();
    QDateTime next(local.date(), QTime(hour, 0));
    // Strictly later than `after`: for hour 8, 07:59 gives today at 08:00, while 08:00 exactly
    // gives tomorrow. fire() relies on this to move on by a day.
    if (next <= local)
        next = QDateTime(local.date().addDays(1), QTime(hour, 0));
    return next;
}

}  // namespace DailyReminder
