// The plan written to the calendar file, read back with libical.

#include "model/errors.h"
#include "materials/calendar_export.h"

#include "../ai/await_task.h"
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <libical/ical.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// Holds copies that outlive the parsed libical tree, with times in local time so they compare
// directly with at().
struct Event {
    QString uid;
    QString title;
    QDateTime start;
    QDateTime end;
};

// Reads the clock fields in the zone the time itself carries, then moves the moment to the
// machine's zone.
QDateTime localTime(const icaltimetype& time)
{
    return QDateTime::fromSecsSinceEpoch(icaltime_as_timet_with_zone(time, icaltime_get_timezone(time)))
        .toLocalTime();
}

// The calendar's name and its events in file order.
struct Calendar {
    QString name;
    QList<Event> events;
};

// Gives an empty Calendar when the file can't be opened or parsed, so a test must check the name
// or the number of events to notice a missing file.
Calendar readCalendar(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The temporary from readAll lives until this statement ends, which is long enough because the
    // parser builds a tree of its own.
    icalcomponent* root = icalparser_parse_string(file.readAll().constData());
    if (!root)
        return {};
    Calendar calendar;
    // Properties starting with X- share one kind in libical, so the calendar's name has to be
    // picked out by comparing the property name.
    for (icalproperty* p = icalcomponent_get_first_property(root, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(root, ICAL_X_PROPERTY)) {
        if (qstrcmp(icalproperty_get_x_name(p), "X-WR-CALNAME") == 0)
            calendar.name = QString::fromUtf8(icalproperty_get_x(p));
    }
    for (icalcomponent* e = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT)) {
        calendar.events.append({QString::fromUtf8(icalcomponent_get_uid(e)),
                                QString::fromUtf8(icalcomponent_get_summary(e)),
                                localTime(icalcomponent_get_dtstart(e)), localTime(icalcomponent_get_dtend(e))});
    }
    // Freed only now, as the strings libical handed out belong to the tree; fromUtf8 has copied
    // them by this point.
    icalcomponent_free(root);
    return calendar;
}

Planner::Item item(int index, const QString& subject, const QString& label, qint64 minutes,
                   BlockType kind = BlockType::recall)
{
    Planner::Item item;
    // The two-argument arg fills %2 and %3 in one pass, so a percent sign in a subject isn't taken
    // for a placeholder. The leading 0 is fixed; syncReplacesTheRangeOnly swaps in another number
    // to imitate a plan that began on a different day.
    item.id = QStringLiteral("0-%1-%2-%3").arg(index).arg(Enums::rawValue(kind), subject);
    item.subjectName = subject;
    item.label = label;
    item.minutes = minutes;
    item.kind = kind;
    return item;
}

Planner::Day day(QDate date, QList<Planner::Item> items)
{
    return {date.startOfDay(), 120, std::move(items)};
}

const QDate kMonday(2025, 3, 10);

QDateTime at(QDate date, int hour, int minute)
{
    return QDateTime(date, QTime(hour, minute));
}

}  // namespace

class TestCalendar : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before each test function and each data row, so events from one never reach the next.
    // Tests that need earlier events write them first.
    void init() { QFile::remove(studyCalendarPath()); }
    void writesEachDaysBlocksBackToBack();
    void syncReplacesTheRangeOnly();
    void emptyPlan();
    void startHourAcrossClockChanges_data();
    void startHourAcrossClockChanges();
    void failedWriteKeepsThePreviousFile();

private:
    QTemporaryDir m_data;
};

void TestCalendar::initTestCase()
{
    QVERIFY(m_data.isValid());
    // Must come before the first use of studyCalendarPath. The comparison below proves that the
    // path lies in the temporary directory; if it fails, Qt Test runs no test function, and init
    // never removes a file elsewhere.
    qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
    QCOMPARE(studyCalendarPath(), m_data.filePath(QStringLiteral("Tolvi Study/Tolvi Study.ics")));
}

// From 18:00, blocks of 30 and 45 minutes end at 18:30 and 19:15. The empty day adds no event, and
// the third day starts at 18:00 again instead of carrying on from the first.
void TestCalendar::writesEachDaysBlocksBackToBack()
{
    // The commas and the semicolon have a meaning of their own in iCalendar text, so the titles
    // compared below also check that they survive writing and parsing.
    const QList<Planner::Day> plan{
        day(kMonday, {item(0, QStringLiteral("Biology"), QStringLiteral("Learn: Cells, Tissue"), 30),
                      item(1, QStringLiteral("Law; Ethics, Part 2"), QStringLiteral("Practise: Torts"), 45,
                           BlockType::quiz)}),
        day(kMonday.addDays(1), {}),
        day(kMonday.addDays(2), {item(0, QStringLiteral("All subjects"), QStringLiteral("Flashcard review"), 15,
                                      BlockType::flashcards)}),
    };
    QCOMPARE(awaitTask(syncPlanToCalendar(plan, 18)), 3);

    const Calendar calendar = readCalendar(studyCalendarPath());
    QCOMPARE(calendar.name, QStringLiteral("Tolvi Study"));
    QCOMPARE(calendar.events.size(), 3);
    const Event& first = calendar.events[0];
    const Event& second = calendar.events[1];
    const Event& review = calendar.events[2];
    QCOMPARE(first.title, QStringLiteral("Biology: Learn: Cells, Tissue"));
    QCOMPARE(first.start, at(kMonday, 18, 0));
    QCOMPARE(first.end, at(kMonday, 18, 30));
    QCOMPARE(second.title, QStringLiteral("Law; Ethics, Part 2: Practise: Torts"));
    QCOMPARE(second.start, at(kMonday, 18, 30));
    QCOMPARE(second.end, at(kMonday, 19, 15));
    QCOMPARE(review.title, QStringLiteral("All subjects: Flashcard review"));
    QCOMPARE(review.start, at(kMonday.addDays(2), 18, 0));
    QCOMPARE(review.end, at(kMonday.addDays(2), 18, 15));
    QCOMPARE(QSet<QString>({first.uid, second.uid, review.uid}).size(), 3);
}

void TestCalendar::syncReplacesTheRangeOnly()
{
    const auto biology = [](qint64 minutes) {
        return item(0, QStringLiteral("Biology"), QStringLiteral("Learn: Cells"), minutes);
    };
    const QDate before = kMonday.addDays(-1);
    awaitTask(syncPlanToCalendar({day(before, {biology(20)})}, 9));
    // The three blocks share one item id, two of them on the same date, yet each must become its
    // own event: with the one from the day before that makes four.
    awaitTask(syncPlanToCalendar({day(kMonday, {biology(25), biology(25)}), day(kMonday.addDays(1), {biology(25)})}, 18));
    const QList<Event> firstSync = readCalendar(studyCalendarPath()).events;
    QCOMPARE(firstSync.size(), 4);

    // The same range planned again: the day now has one block less, the
    // second day none, and the day before is not in this plan. The plan began
    // on another day, so the items' own ids count the days differently.
    Planner::Item longer = biology(40);
    longer.id = QStringLiteral("3-0-recall-Biology");
    const QList<Planner::Day> replan{day(kMonday, {longer}), day(kMonday.addDays(1), {})};
    // The result counts the blocks of this plan, 1, not the two events then in the file. The
    // repeated sync that follows must add nothing.
    QCOMPARE(awaitTask(syncPlanToCalendar(replan, 17)), 1);
    awaitTask(syncPlanToCalendar(replan, 17));

    const QList<Event> events = readCalendar(studyCalendarPath()).events;
    QCOMPARE(events.size(), 2);
    QCOMPARE(events[0].start, at(before, 9, 0));  // outside the range: kept
    QCOMPARE(events[0].uid, firstSync[0].uid);
    QCOMPARE(events[1].start, at(kMonday, 17, 0));
    QCOMPARE(events[1].end, at(kMonday, 17, 40));
    // The first block of the same date keeps its id.
    QCOMPARE(events[1].uid, firstSync[1].uid);
}

void TestCalendar::startHourAcrossClockChanges_data()
{
    // Expected times are in UTC, so the rows hold whatever zone the machine is in.
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("hour");
    QTest::addColumn<QDateTime>("expected");
    // The day after the clocks went forward: 18:00 at UTC+2 is 16:00 UTC.
    QTest::newRow("ordinary day") << QDate(2026, 3, 30) << 18
                                  << QDateTime(QDate(2026, 3, 30), QTime(16, 0), Qt::UTC);
    // 02:00 does not exist that night: the next time that does, 03:00.
    QTest::newRow("skipped hour") << QDate(2026, 3, 29) << 2
                                  << QDateTime(QDate(2026, 3, 29), QTime(1, 0), Qt::UTC);
    // 02:00 comes twice that night: the first, still on summer time.
    QTest::newRow("repeated hour") << QDate(2026, 10, 25) << 2
                                   << QDateTime(QDate(2026, 10, 25), QTime(0, 0), Qt::UTC);
}

void TestCalendar::startHourAcrossClockChanges()
{
    QFETCH(QDate, date);
    QFETCH(int, hour);
    QFETCH(QDateTime, expected);
    const QTimeZone zone("Europe/Amsterdam");
    QVERIFY(zone.isValid());
    // The zone travels in the day's start. The expected times come out right only if the hour is
    // applied in that zone and not in the machine's own.
    Planner::Day plan{QDateTime(date, QTime(0, 0), zone), 120,
                      {item(0, QStringLiteral("Biology"), QStringLiteral("Learn: Cells"), 30)}};
    QCOMPARE(awaitTask(syncPlanToCalendar({plan}, hour)), 1);
    const Calendar calendar = readCalendar(studyCalendarPath());
    QCOMPARE(calendar.events.size(), 1);
    QCOMPARE(calendar.events[0].start.toUTC(), expected);
    // Checked in UTC, so the length is 30 elapsed minutes even beside a clock change.
    QCOMPARE(calendar.events[0].end.toUTC(), expected.addSecs(30 * 60));
}

void TestCalendar::emptyPlan()
{
    QCOMPARE(awaitTask(syncPlanToCalendar({}, 18)), 0);
    Calendar calendar = readCalendar(studyCalendarPath());
    QCOMPARE(calendar.name, QStringLiteral("Tolvi Study"));
    QVERIFY(calendar.events.isEmpty());

    awaitTask(syncPlanToCalendar({day(kMonday, {item(0, QStringLiteral("Biology"), QStringLiteral("Learn"), 20)})}, 18));
    // An empty plan covers no dates, so it replaces nothing and the earlier event stays. With no
    // file yet, as above, it still writes a named calendar.
    QCOMPARE(awaitTask(syncPlanToCalendar({}, 18)), 0);
    QCOMPARE(readCalendar(studyCalendarPath()).events.size(), 1);
}

void TestCalendar::failedWriteKeepsThePreviousFile()
{
    awaitTask(syncPlanToCalendar({day(kMonday, {item(0, QStringLiteral("Biology"), QStringLiteral("Learn"), 20)})}, 18));
    QFile file(studyCalendarPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray previous = file.readAll();
    // Closed so that the same QFile can be opened again after the failed sync and read what is
    // then at the path.
    file.close();

    // A file-size limit makes the write fail part way, as a full disk would.
    QList<Planner::Item> many;
    // Forty events need far more than the 64 bytes of room left above the previous file's size, so
    // the limit is sure to be hit.
    for (int i = 0; i < 40; ++i)
        many << item(i, QStringLiteral("Biology"), QStringLiteral("Practise: a long list of concepts"), 15);
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    // By default SIGXFSZ ends the process. While it is ignored, a write past the limit returns an
    // error instead, which the sync can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = original;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without privileges.
    limited.rlim_cur = rlim_t(previous.size() + 64);
    setrlimit(RLIMIT_FSIZE, &limited);
    // Stays empty if the sync doesn't throw, and the check on its start then fails.
    QString message;
    try {
        awaitTask(syncPlanToCalendar({day(kMonday, many)}, 18));
    } catch (const SystemError& error) {
        message = error.message();
    }
    // Put back before the checks, because a failed QVERIFY returns at once and would leave the
    // limit on for the rest of the process.
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY2(message.startsWith(QStringLiteral("Couldn't write the calendar file “Tolvi Study.ics”")),
             qPrintable(message));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), previous);
}

QTEST_GUILESS_MAIN(TestCalendar)
#include "test_calendar.moc"
