// The daily reminder on a private D-Bus session (run under dbus-run-session),
// with stand-ins for the notification service and the user's service manager.

#include "model/errors.h"
#include "materials/daily_reminder.h"
#include "model/clock.h"

#include <QCoreApplication>
#include "../ai/await_task.h"
#include "../support/notification_stand_in.h"
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>
#include <QTest>

namespace {

// Takes the place of systemd's user manager on the private bus and notes each call as one line of
// text, so that a test can compare the calls, their arguments and their order at once. The
// interface name and the slot signatures are what D-Bus finds the methods by; changing either
// makes the calls fail.
class ServiceManagerStandIn : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.systemd1.Manager")
public:
    QStringList calls;

public slots:
    void Reload() { calls << QStringLiteral("Reload"); }
    bool EnableUnitFiles(const QStringList& files, bool runtime, bool force)
    {
        // The two flags are written as 0 or 1: "EnableUnitFiles x.timer 0 1" means not just for
        // this session's runtime, and with force.
        calls << QStringLiteral("EnableUnitFiles %1 %2 %3").arg(files.join(QLatin1Char(','))).arg(runtime).arg(force);
        return false;
    }
    QDBusObjectPath RestartUnit(const QString& unit, const QString& mode)
    {
        calls << QStringLiteral("RestartUnit %1 %2").arg(unit, mode);
        // The value only has to be a well-formed object path; no job exists behind it.
        return QDBusObjectPath(QStringLiteral("/org/freedesktop/systemd1/job/1"));
    }
    void DisableUnitFiles(const QStringList& files, bool runtime)
    {
        calls << QStringLiteral("DisableUnitFiles %1 %2").arg(files.join(QLatin1Char(','))).arg(runtime);
    }
    QDBusObjectPath StopUnit(const QString& unit, const QString& mode)
    {
        calls << QStringLiteral("StopUnit %1 %2").arg(unit, mode);
        return QDBusObjectPath(QStringLiteral("/org/freedesktop/systemd1/job/2"));
    }
};

// A file that can't be opened reads as empty text, so a check that some line is present fails for
// a missing file too.
QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A moment just before `hour` o'clock, so that the running program's timer
// fires within the test.
QDateTime justBefore(int hour)
{
    // Hour 18 gives 17:59:59.850. Subtracting from the full date and time keeps this right for
    // hour 0 as well, which falls on the day before.
    return QDateTime(QDate(2025, 3, 10), QTime(hour, 0)).addMSecs(-150);
}

}  // namespace

class TestReminder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // The fixed time is global to the process, so the real clock is put back at the end.
    void cleanupTestCase() { Clock::setFixed(std::nullopt); }
    void deliversEachBody_data();
    void deliversEachBody();
    void secondScheduleReplacesTheFirst();
    void markupInTheBody_data();
    void markupInTheBody();
    void usesTheServiceManagerWhereItRuns();
    void cancellingWithdrawsTheReminder();
    void unitFiles();
    void hourOutsideTheDayIsRefused_data();
    void hourOutsideTheDayIsRefused();
    void switchWithoutNotificationServiceSaysWhy();

private:
    QTemporaryDir m_home;
    // QDBusConnection has no default constructor; this unconnected one holds the place until
    // initTestCase connects.
    QDBusConnection m_service{QString()};
    NotificationStandIn m_notifications;
};

void TestReminder::initTestCase()
{
    // Skipping here skips the whole class, as no test can do without the bus.
    if (!QDBusConnection::sessionBus().isConnected())
        QSKIP("needs a session bus: run under dbus-run-session");
    // Set before the first reminder is scheduled, so that its data and unit files end up in the
    // temporary folder and not in the user's own.
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toLocal8Bit());
    m_service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("stand-ins"));
    QVERIFY(m_service.registerService(QStringLiteral("org.freedesktop.Notifications")));
    QVERIFY(m_service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &m_notifications,
                                     QDBusConnection::ExportAllSlots));
}

void TestReminder::init()
{
    m_notifications.shown.clear();
    m_notifications.capabilities = {QStringLiteral("body")};
}

void TestReminder::deliversEachBody_data()
{
    QTest::addColumn<int>("dueCards");
    QTest::addColumn<std::optional<QString>>("exam");
    QTest::addColumn<int>("daysLeft");
    QTest::addColumn<QString>("body");

    const std::optional<QString> midterm = QStringLiteral("Statistics midterm");
    const std::optional<QString> none;
    // The body has two parts: the due cards, or the sentence on the plan if there are none, and
    // then the exam if one is given.
    QTest::newRow("cards and exam") << 12 << midterm << 5 << "12 cards are due. Statistics midterm is in 5 days.";
    QTest::newRow("nothing due, one day") << 0 << midterm << 1
                                          << "Your plan for today is ready. Statistics midterm is in 1 day.";
    // Zero takes the plural, "0 days"; only exactly 1 is singular, for days as in the row above
    // and for cards as in the row below.
    QTest::newRow("exam today") << 2 << midterm << 0 << "2 cards are due. Statistics midterm is in 0 days.";
    QTest::newRow("one card") << 1 << midterm << 3 << "1 card is due. Statistics midterm is in 3 days.";
    // A negative count is treated like zero, and the 9 days go unused because there is no exam to
    // go with them.
    QTest::newRow("negative count, no exam") << -4 << none << 9 << "Your plan for today is ready.";
    QTest::newRow("cards, no exam") << 7 << none << 1 << "7 cards are due.";
}

void TestReminder::deliversEachBody()
{
    QFETCH(int, dueCards);
    QFETCH(std::optional<QString>, exam);
    QFETCH(int, daysLeft);
    QFETCH(QString, body);

    Clock::setFixed(justBefore(18));
    awaitTask(scheduleDailyReminder(18, dueCards, exam, daysLeft));
    // Scheduling must not show anything by itself; the notification comes only when the timer
    // fires, 150 ms later by the fixed clock.
    QVERIFY(m_notifications.shown.isEmpty());
    // Keeps the event loop running until the notification arrives or the time allowed runs out,
    // which a plain comparison would not do.
    QTRY_COMPARE(m_notifications.shown.size(), 1);
    QCOMPARE(m_notifications.shown[0].app, QStringLiteral("Tolvi Study"));
    QCOMPARE(m_notifications.shown[0].title, QStringLiteral("Time to study"));
    QCOMPARE(m_notifications.shown[0].body, body);
}

void TestReminder::secondScheduleReplacesTheFirst()
{
    // Both calls are for the same hour, so if the first timer survived the second call, two
    // notifications would appear.
    Clock::setFixed(justBefore(7));
    awaitTask(scheduleDailyReminder(7, 12, QStringLiteral("Statistics midterm"), 5));
    awaitTask(scheduleDailyReminder(7, 0, QStringLiteral("Statistics midterm"), 1));
    // Once shown, the next reminder is tomorrow's, however long this moment lasts.
    QTest::qWait(800);
    // The clock stands still just before seven. If the next time were reckoned from it alone, the
    // timer would fire again every 150 ms, and the 800 ms waited leave room for that to show.
    QCOMPARE(m_notifications.shown.size(), 1);
    const QString newer = QStringLiteral("Your plan for today is ready. Statistics midterm is in 1 day.");
    QCOMPARE(m_notifications.shown[0].body, newer);

    // The reminder switch shows the same, newer reminder.
    QCOMPARE(awaitTask(runDailyReminderSwitch()), 0);
    // Having been shown by the timer doesn't use the reminder up: the switch shows it once more.
    QCOMPARE(m_notifications.shown.size(), 2);
    QCOMPARE(m_notifications.shown[1].body, newer);
}

void TestReminder::markupInTheBody_data()
{
    QTest::addColumn<QStringList>("capabilities");
    QTest::addColumn<QString>("body");
    // A server without "body-markup" shows the text as it is, so escaping it would put "&amp;"
    // before the user. With markup, an unescaped "<1>" would be taken for a tag.
    QTest::newRow("plain text server") << QStringList{QStringLiteral("body")}
                                       << "3 cards are due. Q&A <1> is in 2 days.";
    QTest::newRow("markup server") << QStringList{QStringLiteral("body"), QStringLiteral("body-markup")}
                                   << "3 cards are due. Q&amp;A &lt;1&gt; is in 2 days.";
}

void TestReminder::markupInTheBody()
{
    QFETCH(QStringList, capabilities);
    QFETCH(QString, body);
    m_notifications.capabilities = capabilities;
    // Shows the notification directly, without a schedule. It has arrived once the task is done,
    // so the size can be compared without waiting.
    awaitTask(showNotification(dailyReminderContent(3, QStringLiteral("Q&A <1>"), 2)));
    QCOMPARE(m_notifications.shown.size(), 1);
    QCOMPARE(m_notifications.shown[0].body, body);
}

void TestReminder::usesTheServiceManagerWhereItRuns()
{
    ServiceManagerStandIn manager;
    // The object is in place before the name is claimed, so whoever finds the name on the bus also
    // finds a manager that answers.
    QVERIFY(m_service.registerObject(QStringLiteral("/org/freedesktop/systemd1"), &manager,
                                     QDBusConnection::ExportAllSlots));
    QVERIFY(m_service.registerService(QStringLiteral("org.freedesktop.systemd1")));

    Clock::setFixed(justBefore(9));
    // This hour is only 150 ms away. Were it left to the running program's timer as well, a
    // notification would turn up during the wait further down.
    awaitTask(scheduleDailyReminder(9, 4, std::nullopt, 0));
    awaitTask(scheduleDailyReminder(21, 5, std::nullopt, 0));

    const QString units = DailyReminder::unitFolder();
    QCOMPARE(units, m_home.filePath(QStringLiteral("config/systemd/user")));
    // Exactly two files after two calls: the second schedule overwrites the units of the first.
    // Sorting by name makes the order of the list certain.
    QCOMPARE(QDir(units).entryList(QDir::Files, QDir::Name),
             QStringList({QStringLiteral("tolvi-study-reminder.service"), QStringLiteral("tolvi-study-reminder.timer")}));
    const QString timer = readAll(QDir(units).filePath(QStringLiteral("tolvi-study-reminder.timer")));
    // The line breaks on both sides make this match a whole line and not part of another one.
    QVERIFY2(timer.contains(QStringLiteral("\nOnCalendar=*-*-* 21:00:00\n")), qPrintable(timer));
    // Means something only after the check above, since an unreadable file would give an empty
    // text without "09:00" too.
    QVERIFY(!timer.contains(QStringLiteral("09:00")));
    const QStringList once{QStringLiteral("Reload"),
                           QStringLiteral("EnableUnitFiles tolvi-study-reminder.timer 0 1"),
                           QStringLiteral("RestartUnit tolvi-study-reminder.timer replace")};
    // Each schedule goes through all three steps in this order: systemd has to reread the changed
    // files before it enables the timer, and an already running timer takes up the new hour only
    // when restarted.
    QCOMPARE(manager.calls, once + once);

    // The timer runs the program, which shows the newer reminder; the running
    // program shows nothing of its own.
    QTest::qWait(400);
    QVERIFY(m_notifications.shown.isEmpty());
    QCOMPARE(awaitTask(runDailyReminderSwitch()), 0);
    QCOMPARE(m_notifications.shown.size(), 1);
    QCOMPARE(m_notifications.shown[0].body, QStringLiteral("5 cards are due."));

    // Where the manager refuses, the caller hears of it.
    m_service.unregisterObject(QStringLiteral("/org/freedesktop/systemd1"));
    // The name is still on the bus but no object answers, so the calls get an error reply. That is
    // not the same as having no manager, where scheduling succeeds with the program's own timer.
    QVERIFY_THROWS_EXCEPTION(SystemError, awaitTask(scheduleDailyReminder(9, 4, std::nullopt, 0)));
    // With the name gone, the following tests run without a service manager again.
    QVERIFY(m_service.unregisterService(QStringLiteral("org.freedesktop.systemd1")));
}

// Withdrawn, the reminder neither fires in the running program nor is shown
// by the switch; where the service manager runs, its timer goes too.
void TestReminder::cancellingWithdrawsTheReminder()
{
    Clock::setFixed(justBefore(8));
    awaitTask(scheduleDailyReminder(8, 3, std::nullopt, 0));
    awaitTask(cancelDailyReminder());
    QTest::qWait(400);
    QVERIFY(m_notifications.shown.isEmpty());
    // Having no reminder to show is no failure: the exit code is 0.
    QCOMPARE(awaitTask(runDailyReminderSwitch()), 0);
    QVERIFY(m_notifications.shown.isEmpty());
    awaitTask(cancelDailyReminder()); // nothing left to withdraw

    ServiceManagerStandIn manager;
    QVERIFY(m_service.registerObject(QStringLiteral("/org/freedesktop/systemd1"), &manager,
                                     QDBusConnection::ExportAllSlots));
    QVERIFY(m_service.registerService(QStringLiteral("org.freedesktop.systemd1")));
    awaitTask(scheduleDailyReminder(20, 4, std::nullopt, 0));
    // Drops the calls made by scheduling, so that the list compared below holds those of
    // cancelling alone.
    manager.calls.clear();
    awaitTask(cancelDailyReminder());
    // Disabling and stopping name the timer, so they come before the reload, with which systemd
    // rereads its unit files.
    QCOMPARE(manager.calls, QStringList({QStringLiteral("DisableUnitFiles tolvi-study-reminder.timer 0"),
                                         QStringLiteral("StopUnit tolvi-study-reminder.timer replace"),
                                         QStringLiteral("Reload")}));
    QVERIFY(QDir(DailyReminder::unitFolder()).entryList(QDir::Files).isEmpty());
    QCOMPARE(awaitTask(runDailyReminderSwitch()), 0);
    QVERIFY(m_notifications.shown.isEmpty());
    m_service.unregisterObject(QStringLiteral("/org/freedesktop/systemd1"));
    QVERIFY(m_service.unregisterService(QStringLiteral("org.freedesktop.systemd1")));
}

void TestReminder::unitFiles()
{
    const QTemporaryDir folder;
    // The path holds a space, quotes, a percent sign and a backslash, each of which means
    // something in a unit file. Quotes keep the path one word, `"` becomes `\"`, `%` becomes `%%`
    // and `\` becomes `\\`; the program's own option stays outside the quotes.
    DailyReminder::writeUnits(folder.path(), 6, QStringLiteral("/opt/My \"Apps\"/100% \\tolvi"));
    const QString service = readAll(folder.filePath(QStringLiteral("tolvi-study-reminder.service")));
    QVERIFY2(service.contains(QStringLiteral("\nExecStart=\"/opt/My \\\"Apps\\\"/100%% \\\\tolvi\" --daily-reminder\n")),
             qPrintable(service));
    QVERIFY(service.contains(QStringLiteral("\nType=oneshot\n")));
    const QString timer = readAll(folder.filePath(QStringLiteral("tolvi-study-reminder.timer")));
    // The hour is padded to two digits: 6 becomes 06:00:00.
    QVERIFY(timer.contains(QStringLiteral("\nOnCalendar=*-*-* 06:00:00\n")));
    QVERIFY(timer.contains(QStringLiteral("\nUnit=tolvi-study-reminder.service\n")));
    // Enabling the timer relies on this line, which ties it to the target that starts timers.
    QVERIFY(timer.contains(QStringLiteral("\nWantedBy=timers.target\n")));

    // A path that would end the line cannot become a unit.
    QVERIFY_THROWS_EXCEPTION(SystemError,
                             DailyReminder::writeUnits(folder.path(), 6, QStringLiteral("/tmp/a\nExecStartPre=/bin/x")));
}

void TestReminder::hourOutsideTheDayIsRefused_data()
{
    QTest::addColumn<int>("hour");
    // -1 and 24 are the nearest values outside the accepted range of 0 to 23.
    QTest::newRow("-1") << -1;
    QTest::newRow("24") << 24;
    QTest::newRow("99") << 99;
}

// A bad hour changes nothing: the reminder scheduled before stays.
void TestReminder::hourOutsideTheDayIsRefused()
{
    QFETCH(int, hour);
    Clock::setFixed(justBefore(23));
    awaitTask(scheduleDailyReminder(23, 3, std::nullopt, 0));
    try {
        awaitTask(scheduleDailyReminder(hour, 8, std::nullopt, 0));
        // Reached only if the bad hour was accepted.
        QFAIL("no error");
    } catch (const SystemError& error) {
        QCOMPARE(error.message(), QStringLiteral("The reminder hour must be between 0 and 23, not %1.").arg(hour));
    }
    // The reminder for 23 o'clock is still due after 150 ms. Its text tells the two apart: the
    // refused one would have spoken of 8 cards.
    QTRY_COMPARE(m_notifications.shown.size(), 1);
    QCOMPARE(m_notifications.shown[0].body, QStringLiteral("3 cards are due."));
}

// Run by the timer where no notification service answers: exit code 1 and a
// line on standard error that says why.
void TestReminder::switchWithoutNotificationServiceSaysWhy()
{
    // Stores a reminder for the switch to show. The hour plays no part, as the switch is run
    // directly below.
    awaitTask(scheduleDailyReminder(12, 2, std::nullopt, 0));
    QVERIFY(m_service.unregisterService(QStringLiteral("org.freedesktop.Notifications")));
    QTemporaryFile capture;
    QVERIFY(capture.open());
    // Writes out what was buffered so far, so that it doesn't end up in the capture file.
    std::fflush(stderr);
    // Keeps the real standard error for restoring it. Until that is done there must be no QVERIFY
    // or QCOMPARE: a failing one returns at once and would leave the output of later tests in the
    // file.
    const int saved = dup(STDERR_FILENO);
    dup2(capture.handle(), STDERR_FILENO);
    const int code = awaitTask(runDailyReminderSwitch());
    // The message must reach the file before the descriptor is switched back.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    ::close(saved);
    // Registered again before the results are checked, so that a failure below doesn't leave other
    // tests without the service.
    QVERIFY(m_service.registerService(QStringLiteral("org.freedesktop.Notifications")));
    QCOMPARE(code, 1);
    // Opened anew to read from the start: the handle of `capture` shares its position with the
    // redirected descriptor and stands at the end of what was written.
    QFile written(capture.fileName());
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QString said = QString::fromUtf8(written.readAll());
    // Only the beginning is compared, since the reason in the brackets can vary. It also shows
    // that nothing else was written first.
    QVERIFY2(said.startsWith(QStringLiteral("The daily reminder couldn't be shown: no notification service answered (")),
             qPrintable(said));
    QVERIFY(m_notifications.shown.isEmpty());
}

QTEST_GUILESS_MAIN(TestReminder)
#include "test_reminder.moc"
