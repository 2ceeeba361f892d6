// The Plan and Progress pages on a real store file with a fixed clock: the
// plan's texts, column widths, tags and cards due by day, the weekday minutes
// reaching the file and the plan, the calendar file written off the window's
// thread and read back, and the Progress page's grid days across clock
// changes, minutes, forecasts, mistakes and AI usage by task.
#include "../session/session_fixture.h"

#include "screens/today/plan_page_model.h"
#include "screens/today/plan_texts.h"
#include "screens/today/progress_figures.h"
#include "screens/today/progress_page_model.h"
#include "screens/today/today_figures.h"

#include "model/ai_records.h"
#include "model/enums.h"
#include "model/localization.h"
#include "model/question.h"
#include "model/user_text.h"

#include <QFile>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTimeZone>

#include <libical/ical.h>
#include <cstdlib>
#include <ctime>

using namespace PlanTexts;
using namespace ProgressFigures;

namespace {
const QDateTime kNow = SessionFixture::kNow;  // Monday 2 March 2026, 19:00

// Hands the test back so that a caller can go on to grade it or set its forecast. It is only
// inserted; saving is left to the caller.
Exam* examAt(ModelContext& store, Subject* s, const QDateTime& when, const QString& title = QStringLiteral("Final")) {
    auto* e = store.insert(new Exam(title, when));
    e->setSubject(s);
    return e;
}
Planner::Item item(const QString& subject, qint64 minutes, BlockType kind = BlockType::learn) {
    Planner::Item i;
    i.subjectName = subject;
    i.label = QStringLiteral("Learn: Cells");
    i.minutes = minutes;
    i.kind = kind;
    return i;
}
Planner::Day day(int offset, qint64 capacity, const QList<Planner::Item>& items = {}) {
    // Days are counted on the date and turned into a local midnight afterwards, so a clock change
    // between today and the offset can't move the result to another hour. The capacity is in
    // minutes.
    return Planner::Day{kNow.date().addDays(offset).startOfDay(), capacity, items};
}
void setZone(const char* zone) {
    // Setting TZ alone isn't enough: tzset() makes the C library take up the new zone.
    qputenv("TZ", zone);
    tzset();
}
// The events of a calendar file: (title, start) in file order.
QList<std::pair<QString, QDateTime>> readEvents(const QString& path) {
    // A file that can't be opened gives an empty list, which the caller's count of events then
    // catches.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // The byte array from readAll() is a temporary that lives to the end of this statement, long
    // enough for the parser. The component tree belongs to the caller and is freed below, after
    // titles and times have been copied out of it.
    icalcomponent* calendar = icalparser_parse_string(file.readAll().constData());
    QList<std::pair<QString, QDateTime>> out;
    // The start is read as UTC. A block at 18:00 in Amsterdam on 2 March, one hour ahead of UTC,
    // must therefore stand in the file as 17:00 for the comparison in calendarSync() to hold.
    for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
        out.append({QString::fromUtf8(icalcomponent_get_summary(e)),
                    QDateTime::fromSecsSinceEpoch(icaltime_as_timet_with_zone(icalcomponent_get_dtstart(e),
                                                                               icaltimezone_get_utc_timezone()))});
    icalcomponent_free(calendar);
    return out;
}
} // namespace

// Tests of the plain functions in PlanTexts and ProgressFigures pass values in and compare what
// comes back. Tests of the page models save records first, start the model and wait for it with
// QTRY macros, because it reads the store file in the background. The fixture is rebuilt for each
// function and data row, while the home folder lasts for the whole run.
class TestPlanProgress : public QObject {
    Q_OBJECT
    std::unique_ptr<SessionFixture> f;
    QTemporaryDir home;

private slots:
    // Runs once, before the first init(), so settings and the calendar file land in the temporary
    // folder instead of the user's own. The "data" folder named here is where calendarSync() looks
    // for its file. The fixed zone matters to the grid tests, whose dates lie just after
    // Amsterdam's clock changes.
    void initTestCase() {
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
        setZone("Europe/Amsterdam");
    }
    void init() { f = std::make_unique<SessionFixture>(); }
    void cleanup() { f.reset(); }

    void shortNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // At 22 characters the name is still shown whole, at 30 it is cut to its first word.
        // Spaces in front don't count as a word, a single long word stays whole, and a name
        // without any word comes back unchanged rather than empty.
        QTest::newRow("22 characters") << "Organic chemistry labs" << "Organic chemistry labs";
        QTest::newRow("long") << "Introduction to Macroeconomics" << "Introduction";
        QTest::newRow("leading spaces") << "   Introduction to Macroeconomics" << "Introduction";
        QTest::newRow("one long word") << "Pneumonoultramicroscopicsilicovolcanoconiosis" << "Pneumonoultramicroscopicsilicovolcanoconiosis";
        QTest::newRow("only spaces") << QString(30, QLatin1Char(' ')) << QString(30, QLatin1Char(' '));
    }
    void shortNames() {
        QFETCH(QString, name);
        // QTEST compares with the current row's value in the named column, so that column needs no
        // QFETCH.
        QTEST(shortSubjectName(name), "shown");
    }

    // The review of all subjects counts as a subject; an exam ends the line
    // with its weekday.
    void subtitle() {
        // Planned minutes come from the items: 60 minutes of capacity without a block count as 0.
        QCOMPARE(weekSubtitle({day(0, 60), day(1, 0)}, nullptr), QStringLiteral("0 min planned across 0 subjects."));
        QCOMPARE(weekSubtitle({day(0, 60, {item("Biology", 45)})}, nullptr), QStringLiteral("45 min planned for 1 subject."));
        const QList<Planner::Day> week{day(0, 60, {item("Biology", 45), item("All subjects", 15, BlockType::flashcards)}),
                                       day(1, 240, {item("Biology", 120), item("Statistics", 45)})};
        // 45 + 15 + 120 + 45 makes 225 minutes, or 3 h 45 min. Biology appears on both days and
        // counts once, which leaves three names.
        QCOMPARE(weekSubtitle(week, nullptr), QStringLiteral("3 h 45 min planned across 3 subjects."));
        // 5 March 2026 is a Thursday, and QLocale numbers the days from Monday as 1, hence
        // dayName(4) below. This test isn't in any store; the function gets it by pointer, and
        // null stands for no test.
        Exam midterm(QStringLiteral("Statistics midterm"), QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
        QCOMPARE(weekSubtitle(week, &midterm),
                 "3 h 45 min planned across 3 subjects until the " + isolated(QStringLiteral("Statistics midterm"))
                     + " on " + QLocale().dayName(4) + ".");
    }

    void minutesLines_data() {
        QTest::addColumn<QList<qint64>>("minutes");
        QTest::addColumn<QString>("line");
        const QString tail = QStringLiteral(". Change this in Settings › Study profiles.");
        // The list starts on Monday. A number is shown when the days of a group agree: here
        // Friday's 45 breaks the weekdays, and 0 against 90 breaks the weekend.
        QTest::newRow("default") << QList<qint64>{60, 60, 60, 60, 45, 0, 90}
                                 << "Built from your minutes per weekday and your weekend minutes" + tail;
        QTest::newRow("even") << QList<qint64>{60, 60, 60, 60, 60, 0, 0}
                              << "Built from 60 min on weekdays and 0 min on weekends" + tail;
        QTest::newRow("weekend only") << QList<qint64>{30, 60, 60, 60, 60, 90, 90}
                                      << "Built from your minutes per weekday and 90 min on weekends" + tail;
        // A short list is judged by the entries it has: three times 20 gives "20 min on weekdays",
        // and with no weekend entries the general words are used. Filling it up with zeros first,
        // as withMinutes() does, would make the weekdays disagree.
        QTest::newRow("damaged: three") << QList<qint64>{20, 20, 20}
                                        << "Built from 20 min on weekdays and your weekend minutes" + tail;
        QTest::newRow("damaged: empty") << QList<qint64>{}
                                        << "Built from your minutes per weekday and your weekend minutes" + tail;
    }
    void minutesLines() {
        QFETCH(QList<qint64>, minutes);
        QTEST(minutesLine(minutes), "line");
    }

    void columnWidths_data() {
        QTest::addColumn<double>("available");
        QTest::addColumn<int>("days");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("width");
        QTest::newRow("1 day") << 1200.0 << 1 << 1.15 << 1200.0;
        // The columns are separated by gaps of 10: two of them for three days, six for seven, so
        // 1200 leaves (1200 - 20) / 3 and (1200 - 60) / 7.
        QTest::newRow("3 days") << 1200.0 << 3 << 1.15 << (1200.0 - 20) / 3;
        QTest::newRow("7 days") << 1200.0 << 7 << 1.15 << (1200.0 - 60) / 7;
        // An even share would be (600 - 60) / 7, about 77, which is too narrow, so a least width
        // applies. It grows with the scale: 132 at 1.15 becomes 132 * 1.5 / 1.15 = 172.17 at 1.5.
        // The columns are then wider together than the space available.
        QTest::newRow("7 days, narrow") << 600.0 << 7 << 1.15 << 132.0;
        QTest::newRow("7 days, narrow, large scale") << 600.0 << 7 << 1.5 << 172.0;  // 172.17 rounded
        // The number of days is held to 1…7 before the division, so 0 can't divide by zero.
        QTest::newRow("0 is 1") << 800.0 << 0 << 1.15 << 800.0;
        QTest::newRow("negative is 1") << 800.0 << -3 << 1.15 << 800.0;
        QTest::newRow("9 is 7") << 1200.0 << 9 << 1.15 << (1200.0 - 60) / 7;
    }
    void columnWidths() {
        QFETCH(double, available);
        QFETCH(int, days);
        QFETCH(double, scale);
        QTEST(columnWidth(available, days, scale), "width");
    }

    // Tags: an exam day wins over today and the day before; graded and past
    // exams never tag; two exams on a day keep their order.
    void tags() {
        Subject* bio = f->subject(QStringLiteral("Biology"), {2});
        Subject* stats = f->subject(QStringLiteral("Statistics"), {2}, 5);
        Exam* today = examAt(*f->store, bio, QDateTime(kNow.date(), QTime(20, 0)), QStringLiteral("Lab"));
        examAt(*f->store, bio, QDateTime(kNow.date().addDays(1), QTime(9, 0)), QStringLiteral("Quiz"));
        examAt(*f->store, stats, QDateTime(kNow.date().addDays(4), QTime(14, 5)), QStringLiteral("Midterm A"));
        examAt(*f->store, bio, QDateTime(kNow.date().addDays(4), QTime(14, 5)), QStringLiteral("Midterm B"));
        // Left out of the list because it has a grade, as the next one is because it lies in the
        // past. Of the six tests four remain.
        examAt(*f->store, stats, QDateTime(kNow.date().addDays(8), QTime(9, 0)))->setRealGrade(7);
        examAt(*f->store, stats, QDateTime(kNow.date().addDays(-1), QTime(9, 0)));
        const QList<Exam*> upcoming = upcomingExams({bio, stats}, kNow);
        QCOMPARE(upcoming.size(), 4);
        const auto tagOf = [&](int offset) { return dayTag(kNow.date().addDays(offset).startOfDay(), upcoming, kNow); };
        // Day 0 has the Lab at 20:00, an hour from now, and is also the day before the Quiz. The
        // exam day wins over both other tags.
        QCOMPARE(tagOf(0), Tag::examDay);
        QCOMPARE(tagOf(1), Tag::examDay);
        QCOMPARE(tagOf(2), Tag::none);
        QCOMPARE(tagOf(3), Tag::dayBefore);
        QCOMPARE(tagOf(7), Tag::none);  // the graded exam on day 8 tags nothing
        const QList<Exam*> four = examsOn(kNow.date().addDays(4).startOfDay(), upcoming);
        QCOMPARE(four.size(), 2);
        // Midterm A was inserted first, but bio comes before stats in the list given to
        // upcomingExams(), and that order decides between equal times.
        QCOMPARE(four[0]->title(), QStringLiteral("Midterm B"));  // subject order on the same instant
        QCOMPARE(examTitleLine(*four[0]), QStringLiteral("Midterm B 14:05"));
        four[0]->setWeight(0.4);
        QCOMPARE(examDetailLine(*four[0]), QStringLiteral("Biology · 40%"));
        today->setRealGrade(8);
        // With the Lab graded, day 0 is both today and the day before the Quiz, and today wins.
        // The list is drawn up anew because upcomingExams() is what drops graded tests; the
        // earlier list still holds the Lab.
        QCOMPARE(dayTag(kNow.date().startOfDay(), upcomingExams({bio, stats}, kNow), kNow), Tag::today);

        // The week's exam: 6 days ahead makes an exam week, 7 does not.
        QCOMPARE(examThisWeek(upcomingExams({stats}, kNow), kNow)->title(), QStringLiteral("Midterm A"));
        // A separate subject, so that the Midterm four days ahead can't answer for the two limits
        // tried here.
        Subject* law = f->subject(QStringLiteral("Law"), {1}, 3);
        examAt(*f->store, law, kNow.addDays(7));
        QVERIFY(!examThisWeek(upcomingExams({law}, kNow), kNow));
        examAt(*f->store, law, kNow.addDays(6), QStringLiteral("Moot"));
        QCOMPARE(examThisWeek(upcomingExams({law}, kNow), kNow)->title(), QStringLiteral("Moot"));
    }

    // A block row's count of cards due: a planned subject's own by its exact
    // name ("All subjects" too), the day's total for any other name.
    void dueForRow() {
        const QList<Planner::Day> days{day(0, 60), day(1, 60)};
        DueCards::ByDay table;
        // Per day, the counts by subject name, with the day's total under the empty name: 1 + 2 =
        // 3 on the first day. On the second the total of 5 is more than Biology's 2.
        table[days[0].date] = {{QStringLiteral("Biology"), 1}, {QStringLiteral("All subjects"), 2}, {QString(), 3}};
        table[days[1].date] = {{QStringLiteral("Biology"), 2}, {QString(), 5}};
        const QSet<QString> names{QStringLiteral("Biology"), QStringLiteral("All subjects")};
        QCOMPARE(dueFor(table, days[0], QStringLiteral("Biology"), names), qint64(1));
        QCOMPARE(dueFor(table, days[1], QStringLiteral("Biology"), names), qint64(2));
        QCOMPARE(dueFor(table, days[0], QStringLiteral("All subjects"), names), qint64(2));
        // A planned subject without an entry has 0 cards due and doesn't fall back to the total of
        // 5. The fallback is for names outside the set, as the two checks below show.
        QCOMPARE(dueFor(table, days[1], QStringLiteral("All subjects"), names), qint64(0));
        QCOMPARE(dueFor(table, days[0], QStringLiteral("Archived"), names), qint64(3));
        QCOMPARE(dueFor(table, days[1], QStringLiteral("Unknown"), names), qint64(5));
    }

    // One field's edit: padded to seven, held to 0…600, saved to the file;
    // the fields show it at once and the plan follows once the file is read
    // again. A save the file refuses says so and keeps the field.
    void weekdayMinutes() {
        // The arguments are the list, the day's index from Monday as 0, and the new minutes. A
        // short list is filled up with zeros, and 700 is held to 600.
        QCOMPARE(*withMinutes({60, 60}, 1, 700), (QList<qint64>{60, 600, 0, 0, 0, 0, 0}));
        QCOMPARE(*withMinutes({60, 60, 60, 60, 45, 0, 90}, 1, -5), (QList<qint64>{60, 0, 60, 60, 45, 0, 90}));
        // A list longer than seven keeps its extra entry: day 6 goes from 7 to 30 and the trailing
        // 8 stays.
        QCOMPARE(*withMinutes({1, 2, 3, 4, 5, 6, 7, 8}, 6, 30), (QList<qint64>{1, 2, 3, 4, 5, 6, 30, 8}));
        // Indexes outside 0…6 give no list at all, so a caller has to check the result before
        // using it.
        QVERIFY(!withMinutes({}, 7, 30));
        QVERIFY(!withMinutes({}, -1, 30));

        f->subject(QStringLiteral("Biology"), {6});
        examAt(*f->store, f->store->fetch<Subject>().first(), kNow.addDays(10));
        f->store->currentSettings()->setWeekdayMinutes({60, 60});
        QVERIFY(f->store->trySave());
        PlanPageModel model;
        model.startWith(f->context.get());
        // startWith() returns while the first reading is still under way; the plan may be used
        // once ready() holds.
        QVERIFY(!model.ready() && model.reading());
        QTRY_VERIFY(model.ready());
        QCOMPARE(model.plan().first().capacity, qint64(60));
        QVERIFY(model.setMinutes(0, 700));  // Monday, today
        // The field shows the held value, 600 and not 700, without waiting. The plan's capacity
        // needs the save and another reading first, hence the QTRY below.
        QCOMPARE(model.weekdays().first().toMap().value("minutes").toLongLong(), qint64(600));
        QTRY_COMPARE(model.plan().first().capacity, qint64(600));
        QVERIFY(model.setMinutes(5, 40));
        QVERIFY(model.setMinutes(6, 40));
        QVERIFY(model.minutesLine().startsWith(QStringLiteral("Built from your minutes per weekday and 40 min on weekends")));
        QVERIFY(!model.setMinutes(7, 10));
        // The two stored entries have grown to seven, and the refused index 7 has left no trace.
        QCOMPARE(f->reopened()->currentSettings()->weekdayMinutes(), (QList<qint64>{600, 60, 0, 0, 0, 40, 40}));
        // Lets the readings set off by the edits above come to an end before the file starts
        // refusing writes.
        QTRY_VERIFY(!model.reading());

        f->refuseWrites("AppSettings");
        QVERIFY(!model.setMinutes(1, 30));
        QVERIFY(f->state->toast().startsWith(QStringLiteral("Couldn't save your changes: ")));
        // Field and file part ways here: the user's 30 stays on screen while the file still has
        // 60.
        QCOMPARE(model.weekdays()[1].toMap().value("minutes").toLongLong(), qint64(30));
        QCOMPARE(f->reopened()->currentSettings()->weekdayMinutes()[1], qint64(60));
    }

    // The page: title and days, today's block starts a session and
    // tomorrow's does not; the day count survives in the user defaults.
    void planPage() {
        Subject* bio = f->subject(QStringLiteral("Biology"), {12, 12, 12});
        examAt(*f->store, bio, QDateTime(kNow.date().addDays(3), QTime(9, 0)), QStringLiteral("Midterm"));
        f->store->currentSettings()->setWeekdayMinutes(QList<qint64>(7, 60));
        QVERIFY(f->store->trySave());
        PlanPageModel model;
        model.startWith(f->context.get());
        QTRY_VERIFY(model.ready());
        // The Midterm three days ahead falls within the week and changes the page's title.
        QCOMPARE(model.title(), QStringLiteral("Exam week"));
        QCOMPARE(model.days().size(), 14);
        const QVariantMap first = model.days().first().toMap();
        QCOMPARE(first.value("tag").toString(), QStringLiteral("Today"));
        QVERIFY(first.value("today").toBool());
        // Position in the list is the offset from today: the test is on day 3, so day 2 carries
        // the tag of the day before.
        QCOMPARE(model.days()[2].toMap().value("tag").toString(), QStringLiteral("Day before"));
        QCOMPARE(model.days()[3].toMap().value("exams").toList().size(), 1);
        // Makes sure tomorrow has a block, so the refusal on the next line is about the day and
        // not about a missing item.
        QVERIFY(!model.plan()[1].items.isEmpty());
        QVERIFY(!model.startBlock(1, 0));
        QVERIFY(!f->state->sessionActive());
        QVERIFY(model.startBlock(0, 0));
        QVERIFY(f->state->sessionActive());
        // The started session is already in the file; startBlock() doesn't leave the saving to its
        // caller.
        QCOMPARE(f->reopened()->count<StudySession>(), qsizetype(1));

        model.setVisibleDays(3);
        QCOMPARE(QSettings().value(QStringLiteral("plan.visibleDays")).toInt(), 3);
        // A second model that was never started already has the 3, so the day count is read from
        // the user defaults when a model is built and not from the store.
        QCOMPARE(PlanPageModel().visibleDays(), 3);
        // Attached after the page is ready, so that it counts this one replan and none of the
        // signals before it.
        QSignalSpy replans(&model, &PlanPageModel::replansChanged);
        model.replan();
        QCOMPARE(replans.count(), 1);
        QCOMPARE(f->state->toast(), QStringLiteral("Plan updated"));
    }

    // Today's column holds the blocks Today's plan holds: cards due on a day
    // without minutes give it the flashcard review, not "Day off", and a day
    // that plans a review already keeps one.
    void todayColumnMatchesToday_data() {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<int>("due");
        QTest::addColumn<int>("reviews");
        QTest::addColumn<QString>("empty");
        // Without minutes nothing is planned, yet the due card brings in a review block, so the
        // text for an empty day stays blank. In the last row the 45 minutes already yield a review
        // for the due card, and the count of 1 catches a second one being added.
        QTest::newRow("no minutes, one due") << qint64(0) << 1 << 1 << QString();
        QTest::newRow("nothing due") << qint64(0) << 0 << 0 << QStringLiteral("Day off");
        QTest::newRow("review planned") << qint64(45) << 1 << 1 << QString();
    }
    void todayColumnMatchesToday() {
        QFETCH(qint64, minutes);
        QFETCH(int, due);
        QFETCH(int, reviews);
        QFETCH(QString, empty);
        Subject* bio = f->subject(QStringLiteral("Biology"), {12});
        f->store->currentSettings()->setWeekdayMinutes(QList<qint64>(7, minutes));
        for (int i = 0; i < due; ++i) {
            auto* card = f->store->insert(new Flashcard(QStringLiteral("Front"), QStringLiteral("Back")));
            card->setConcept(SessionFixture::concepts(*bio).first());
            // One repetition behind it and a due date of yesterday make this a card that is due,
            // not a new one.
            card->setReps(1);
            card->setDue(kNow.addDays(-1));
        }
        QVERIFY(f->store->trySave());
        // Calls the function behind the page directly, without a model, so there is no background
        // reading to wait for.
        const QVariantMap today = PlanTexts::page(*f->store, kNow, 7).dayRows.first().toMap();
        QVERIFY(today.value("today").toBool());
        QCOMPARE(today.value("empty").toString(), empty);
        // Reduces a row to its kind and minutes, the two values both pages must agree on. The
        // pages' row maps may differ in their other keys.
        const auto blocks = [](const QVariantList& rows) {
            QStringList out;
            for (const QVariant& row : rows)
                out << row.toMap().value("kindLabel").toString() + QLatin1Char(' ') + row.toMap().value("minutesText").toString();
            return out;
        };
        const QStringList planned = blocks(today.value("items").toList());
        QCOMPARE(planned, blocks(TodayFigures::page(*f->store, kNow).planRows));
        const QString review = localizedText(Enums::label(BlockType::flashcards));
        // The space after the label keeps a longer label with the same beginning from being
        // counted.
        QCOMPARE(int(std::count_if(planned.cbegin(), planned.cend(),
                                   [&](const QString& b) { return b.startsWith(review + QLatin1Char(' ')); })),
                 reviews);
    }

    // The calendar file written off the window's thread and read back; a
    // folder that cannot be written gives the refusal and the button back.
    void calendarSync() {
        Subject* bio = f->subject(QStringLiteral("Biology"), {6});
        examAt(*f->store, bio, kNow.addDays(10));
        f->store->currentSettings()->setWeekdayMinutes(QList<qint64>(7, 60));
        f->store->currentSettings()->setReminderHour(18);
        QVERIFY(f->store->trySave());
        PlanPageModel model;
        model.startWith(f->context.get());
        QTRY_VERIFY(model.ready());
        // The plan's own number of blocks is what the message and the calendar file are measured
        // against. It must be above 0, or an empty file would satisfy the comparisons that follow.
        qsizetype items = 0;
        for (const Planner::Day& d : model.plan()) items += d.items.size();
        QVERIFY(items > 0);

        // Connected before the call, so the signal can't be missed however soon the writing ends.
        QSignalSpy finished(&model, &PlanPageModel::syncFinished);
        QVERIFY(model.syncToCalendar());
        QVERIFY(model.syncing());
        QVERIFY(!model.syncToCalendar());  // one at a time
        // Ten seconds instead of the macro's default of five, since the writing runs on another
        // thread and touches the disk.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        QVERIFY(finished.first().at(0).toBool());
        QVERIFY(!model.syncing());
        QCOMPARE(f->state->toast(), "Added " + QString::number(items) + " blocks to the \u201CTolvi Study\u201D calendar");
        const auto events = readEvents(home.filePath(QStringLiteral("data/Tolvi Study/Tolvi Study.ics")));
        QCOMPARE(events.size(), items);
        const Planner::Item& firstItem = model.plan().first().items.first();
        QCOMPARE(events.first().first, firstItem.subjectName + QStringLiteral(": ") + firstItem.label);
        // The reminder hour of 18 set above is where the day's first block starts. That is an hour
        // before the fixture's now of 19:00, and today's block is written all the same.
        QCOMPARE(events.first().second, QDateTime(kNow.date(), QTime(18, 0)));
        for (const auto& [title, start] : events) QVERIFY(title.startsWith(QStringLiteral("Biology: ")) || title.startsWith(QStringLiteral("All subjects: ")));

        // "Tolvi Study" under the data folder is a file: nothing can be written.
        QTemporaryDir blocked;
        // A plain file where the folder should be makes creating the folder fail for every user,
        // whereas taking away write permission wouldn't stop root. The temporary QFile closes at
        // the end of the statement and leaves the empty file in place.
        QFile(blocked.filePath(QStringLiteral("Tolvi Study"))).open(QIODevice::WriteOnly);
        qputenv("XDG_DATA_HOME", blocked.path().toUtf8());
        // Forgets the first run, so that count() and first() below speak of the second.
        finished.clear();
        QVERIFY(model.syncToCalendar());
        // A refusal can come back before the call returns.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        // Put back before the remaining checks, because a failing one returns at once and would
        // leave the blocked folder set for the tests that follow.
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
        QVERIFY(!finished.first().at(0).toBool());
        QCOMPARE(f->state->toast(), QStringLiteral("Calendar access was not allowed."));
        QVERIFY(!model.syncing());
    }

    // 84 calendar days up to today, whatever the clock changes: in spring and
    // in autumn, early and late in the day.
    void gridDays_data() {
        QTest::addColumn<QDateTime>("now");
        // Clocks went forward on 29 March. Stepping back from 1 April 00:30 in blocks of 24 hours
        // gives 30 March 00:30 and then 28 March 23:30, so 29 March would be missing from the
        // grid.
        QTest::newRow("after the spring change, 00:30") << QDateTime(QDate(2026, 4, 1), QTime(0, 30));
        QTest::newRow("after the spring change, 23:30") << QDateTime(QDate(2026, 4, 1), QTime(23, 30));
        // Clocks went back on 25 October. From 27 October 23:30, steps of 24 hours reach 25
        // October 23:30 and then 25 October 00:30, so that day would appear twice.
        QTest::newRow("after the autumn change, 23:30") << QDateTime(QDate(2026, 10, 27), QTime(23, 30));
        QTest::newRow("after the autumn change, 00:30") << QDateTime(QDate(2026, 10, 27), QTime(0, 30));
    }
    void gridDays() {
        QFETCH(QDateTime, now);
        const QList<QDate> days = studyDays(now);
        QCOMPARE(days.size(), 84);
        QCOMPARE(days.last(), now.date());
        // Together with the size and the last day this fixes the whole list: 84 dates, twelve
        // weeks, without gaps or repeats.
        for (int i = 1; i < days.size(); ++i) QCOMPARE(days[i - 1].addDays(1), days[i]);
    }

    void minutes() {
        const QDate d(2026, 3, 1);
        // Four cases: 59 seconds make no full minute, a session without an end counts 0, one
        // across midnight counts its whole 75 minutes on the day it started, and one that ends
        // before it starts counts 0 instead of a negative number.
        const QList<SessionSpan> spans{{QDateTime(d, QTime(10, 0)), QDateTime(d, QTime(10, 0, 59))},
                                       {QDateTime(d, QTime(12, 0)), std::nullopt},
                                       {QDateTime(d, QTime(23, 30)), QDateTime(d.addDays(1), QTime(0, 45))},
                                       {QDateTime(d.addDays(-1), QTime(9, 0)), QDateTime(d.addDays(-1), QTime(8, 0))}};
        const QHash<QDate, qint64> perDay = minutesPerDay(spans);
        QCOMPARE(perDay.value(d), qint64(75));
        QCOMPARE(perDay.value(d.addDays(1)), qint64(0));
        QCOMPARE(perDay.value(d.addDays(-1)), qint64(0));
        QCOMPARE(cellOpacity(0), 0.0);
        // Half strength at 30 minutes and full strength at 90, where it stops growing. A day
        // without study is fully transparent.
        QCOMPARE(cellOpacity(30), 0.5);
        QCOMPARE(cellOpacity(90), 1.0);
        QCOMPARE(cellOpacity(200), 1.0);
        QCOMPARE(cellTip(d, 45), QLocale().toString(d, QLocale::ShortFormat) + ": 45 min");

        // From the store file: the page's cells, today last, following each
        // saved session.
        Clock::setFixed(QDateTime(d, QTime(20, 0)));
        // The clock now stands at 20:00 on d, which makes d the last cell; both sessions made with
        // this end before that. They are only inserted, and the page follows once the store is
        // saved.
        const auto studied = [&](const QTime& from, const QTime& to) {
            auto* s = f->store->insert(new StudySession());
            s->setStartedAt(QDateTime(d, from));
            s->setEndedAt(QDateTime(d, to));
        };
        studied(QTime(18, 0), QTime(18, 30));
        QVERIFY(f->store->trySave());
        ProgressPageModel model;
        model.startWith(f->context.get());
        QTRY_VERIFY(model.ready());
        QCOMPARE(model.cells().size(), 84);
        QCOMPARE(model.cells().last().toMap().value("opacity").toDouble(), 0.5);
        QCOMPARE(model.cells().first().toMap().value("opacity").toDouble(), 0.0);
        studied(QTime(19, 0), QTime(19, 30));
        QVERIFY(f->store->trySave());
        // The two sessions of 30 minutes add up within the day, and the model picks this up from
        // the save without being started again.
        QTRY_COMPARE(model.cells().last().toMap().value("opacity").toDouble(), cellOpacity(60));
    }

    void forecasts_data() {
        QTest::addColumn<std::optional<double>>("forecast");
        QTest::addColumn<double>("real");
        QTest::addColumn<QString>("forecastText");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<bool>("close");
        // The difference is the real grade minus the forecast, so a plus means the test went
        // better than expected. Half a point either way still counts as close and 0.6 doesn't. No
        // difference is written "+0.0", and without a forecast there is a dash, no difference and
        // never "close".
        QTest::newRow("+0.5") << std::optional<double>(7.0) << 7.5 << "Forecast 7.0" << "+0.5" << true;
        QTest::newRow("-0.5") << std::optional<double>(8.0) << 7.5 << "Forecast 8.0" << "-0.5" << true;
        QTest::newRow("+0.6") << std::optional<double>(6.9) << 7.5 << "Forecast 6.9" << "+0.6" << false;
        QTest::newRow("0") << std::optional<double>(7.5) << 7.5 << "Forecast 7.5" << "+0.0" << true;
        QTest::newRow("decimals") << std::optional<double>(6.8) << 7.3 << "Forecast 6.8" << "+0.5" << true;
        QTest::newRow("no forecast") << std::optional<double>() << 7.5 << "Forecast \u2013" << "" << false;
    }
    void forecasts() {
        QFETCH(std::optional<double>, forecast);
        QFETCH(double, real);
        Subject* bio = f->subject(QStringLiteral("Biology"), {1});
        Exam* e = examAt(*f->store, bio, kNow.addDays(-3), QStringLiteral("Midterm"));
        e->setForecastGrade(forecast);
        e->setRealGrade(real);
        examAt(*f->store, bio, kNow.addDays(3));  // no real grade: no row
        const QList<GradedTest> rows = gradedTests(allExams({bio}));
        QCOMPARE(rows.size(), 1);
        // asprintf() writes a point as the decimal sign whatever the locale, so the expected text
        // is the same on every machine.
        QCOMPARE(rows[0].real, "real " + QString::asprintf("%.1f", real));
        QTEST(rows[0].forecast, "forecastText");
        QTEST(rows[0].difference, "difference");
        QTEST(rows[0].close, "close");
    }

    // Mistakes grouped by their raw text, from the file and from unsaved answers.
    void mistakes() {
        QVERIFY(mistakeRows({}).isEmpty());
        // Every mention counts, also twice within one answer: "factual" comes to 2 + 1 + 1 = 4 and
        // "sloppy" to 2. The share is measured against the largest group and not the total of 6,
        // so 4 gives 1.0 and 2 gives 0.5. An answer without mistakes adds nothing.
        const QList<MistakeRow> rows = mistakeRows({{"factual", "factual"}, {"sloppy"}, {"factual", "sloppy"}, {}, {"factual"}});
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].raw, QStringLiteral("factual"));
        QCOMPARE(rows[0].count, qint64(4));
        QCOMPARE(rows[0].share, 1.0);
        QCOMPARE(rows[0].label, mistakeLabel(QStringLiteral("factual")));
        // A kind the app has no label for is shown by its raw text.
        QCOMPARE(rows[1].label, QStringLiteral("sloppy"));
        QCOMPARE(rows[1].share, 0.5);

        f->store->insert(new Answer(QStringLiteral("a")))->setMistakeTypes({"careless"});
        f->store->insert(new Answer(QStringLiteral("b")));
        QVERIFY(f->store->trySave());
        f->store->insert(new Answer(QStringLiteral("c")))->setMistakeTypes({"careless", "reading"});
        // The saved answer without mistakes is left out, and the one inserted after the save is
        // found beside those in the file.
        QCOMPARE(answerMistakes(*f->store), (QList<QStringList>{{"careless"}, {"careless", "reading"}}));
    }

    void usage() {
        QVERIFY(usageRows(UsageTotals::byTask({})).isEmpty());
        // The 0 after tokens is a further field of the record that stays unused in these rows. The
        // defaults describe a paid call that succeeded and didn't come from the cache.
        const auto call = [](const char* task, const char* model, qint64 tokens, qint64 ms, double cost, bool subscription = false,
                             bool success = true, bool cache = false) {
            return UsageTotals::Call{QString::fromLatin1(task), QString::fromLatin1(model), tokens, 0, ms, cost, subscription, success, cache};
        };
        const QList<UsageRow> rows = usageRows(UsageTotals::byTask({
            call("explain", "sonnet", 100, 1000, 0.01), call("explain", "haiku", 101, 2000, 0.02),
            call("explain", "haiku", 102, 2500, 0.5, true), call("explain", "opus", 5000, 9000, 1.0, false, false),
            call("explain", "opus", 5000, 9000, 1.0, false, true, true),
            call("gradeBatch", "x", 10, 10, 0.5, false, false), call("gradeBatch", "x", 10, 10, 0.25, false, true, true),
            call("madeUp", "m", 100, 100, 0.1), call("madeUp", "m", 101, 100, 0.1), call("madeUp", "m", 100, 100, 0.1)}));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].task, localizedText(Enums::label(AITask::explain)));
        QCOMPARE(rows[0].calls, QStringLiteral("5"));
        // Failed and cached calls count as calls but not in the averages: (100 + 101 + 102) / 3 =
        // 101 tokens and 5500 / 3 = 1833 ms, shown as 1.8s. With the two opus calls in, both would
        // be far higher.
        QCOMPARE(rows[0].avgTokens, QStringLiteral("101"));
        QCOMPARE(rows[0].avgTime, QStringLiteral("1.8s"));
        // The subscription call's 0.5 is left out, while the failed and the cached call do count:
        // 0.01 + 0.02 + 1.0 + 1.0.
        QCOMPARE(rows[0].cost, QStringLiteral("$2.030"));
        QCOMPARE(rows[0].mostlyOn, QStringLiteral("haiku"));
        // A task the app doesn't know keeps its raw name. Rows are ordered by number of calls,
        // here 5, 3 and 2, and the average of 100, 101 and 100 is shown as 100.
        QCOMPARE(rows[1].task, QStringLiteral("madeUp"));
        QCOMPARE(rows[1].avgTokens, QStringLiteral("100"));
        // One call failed and the other came from the cache, so nothing is left to average and a
        // dash takes the place of a division by zero. Their costs still add up to 0.75.
        QCOMPARE(rows[2].avgTokens, QStringLiteral("\u2013"));
        QCOMPARE(rows[2].avgTime, QStringLiteral("\u2013"));
        QCOMPARE(rows[2].cost, QStringLiteral("$0.750"));
        // A cached call counts for "cache" and not for the model it names.
        QCOMPARE(rows[2].mostlyOn, QStringLiteral("cache"));

        // The 60 days from the store: exactly 60 days old is left out; the
        // sums made in SQLite are those made over the rows.
        const auto logged = [&](const QDateTime& when, const char* task, const char* model, bool success = true) {
            // Each row has the same tokens, time and cost, so a wrong set of rows shows up as a
            // wrong count or sum. The success flag is the one figure that varies.
            auto* u = f->store->insert(new AIUsage(QStringLiteral("p"), QString::fromLatin1(model), QString::fromLatin1(task)));
            u->setDate(when);
            u->setInputTokens(120);
            u->setMilliseconds(1500);
            u->setCostUSD(0.25);
            u->setSuccess(success);
        };
        // The window's start is exclusive: this row lies right on it and drops out, while the
        // next, one second younger, is kept.
        logged(kNow.addSecs(-kUsageSeconds), "old", "m");
        logged(kNow.addSecs(-kUsageSeconds + 1), "explain", "a");
        logged(kNow.addDays(-3), "recent", "b");
        logged(kNow.addDays(-2), "explain", "b");
        logged(kNow.addDays(-1), "explain", "b", false);
        logged(kNow.addDays(-1), "explain", "a");
        // Taken before the save, when the rows exist only as records in memory. The same call
        // after the save finds them in the file, and the loop below holds both results to the same
        // figures.
        const QList<UsageRow> fromRecords = usageRows(UsageTotals::byTask(*f->store, kNow.addSecs(-kUsageSeconds)));
        QVERIFY(f->store->trySave());
        const QList<UsageRow> fromFile = usageRows(UsageTotals::byTask(*f->store, kNow.addSecs(-kUsageSeconds)));
        QCOMPARE(fromFile.size(), 2);
        for (const QList<UsageRow>& rows : {fromRecords, fromFile}) {
            QCOMPARE(rows.size(), 2);
            QCOMPARE(rows[0].calls, QStringLiteral("4"));
            QCOMPARE(rows[0].avgTokens, QStringLiteral("120"));
            QCOMPARE(rows[0].avgTime, QStringLiteral("1.5s"));
            // Four calls at 0.25, the failed one included, as a failed call can cost money too.
            QCOMPARE(rows[0].cost, QStringLiteral("$1.000"));
            QCOMPARE(rows[0].mostlyOn, QStringLiteral("a"));
            QCOMPARE(rows[1].task, QStringLiteral("recent"));
        }
        logged(kNow.addDays(-1), "unsaved", "m");
        QStringList tasks;
        for (const UsageTotals::Call& c : UsageTotals::calls(*f->store, kNow.addSecs(-kUsageSeconds))) tasks << c.task;
        // Five rows of the file lie within the window, four "explain" and one "recent", and the
        // sixth is the one just inserted and not yet saved.
        QCOMPARE(tasks.size(), 6);
        QVERIFY(!tasks.contains(QStringLiteral("old")));
        QVERIFY(tasks.contains(QStringLiteral("unsaved")));
    }
};

// These page models run without a window, so a QCoreApplication is enough: it supplies the event
// loop for the QTRY macros and for results coming back from other threads, and the test needs no
// display.
QTEST_GUILESS_MAIN(TestPlanProgress)
#include "test_plan_progress.moc"
