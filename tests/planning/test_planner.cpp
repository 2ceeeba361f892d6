// Concept urgency and the day planner, on a fixed clock in a time zone with
// daylight-saving changes.
#include "planning/planner.h"
#include "planning_fixture.h"

#include <QTest>

using fixture::Library;
using fixture::setAccuracy;

namespace {

QList<qint64> minutesOf(const Planner::Day& day) {
    QList<qint64> out;
    for (const auto& i : day.items) out << i.minutes;
    return out;
}

QStringList labelsOf(const Planner::Day& day) {
    QStringList out;
    for (const auto& i : day.items) out << i.label;
    return out;
}

// Seven equal entries give the same capacity on any weekday, so the tests that use this do not
// depend on the weekday the plan starts on.
QList<qint64> everyDay(qint64 minutes) { return QList<qint64>(7, minutes); }

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once per row.
class TestPlanner : public QObject {
    Q_OBJECT
private slots:
    void urgency_data();
    void urgency();
    void urgencyRanksByPriority();

    void capacities_data();
    void capacities();
    void examDayCapsCapacity();
    void reviewAndShare_data();
    void reviewAndShare();
    void dueCardsReachTheDay_data();
    void dueCardsReachTheDay();
    void sharesFollowWeights();
    void conceptsAreConsumedInUrgencyOrder();
    void practiceExamDays_data();
    void practiceExamDays();
};

void TestPlanner::urgency_data() {
    QTest::addColumn<QString>("priority");
    QTest::addColumn<bool>("withTopic");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("examInDays"); // 999: no exam
    QTest::addColumn<double>("expected");

    // This row and the next have an exam tomorrow, the strongest pressure in the table, so they
    // show that a skipped or mastered concept stays at 0 however near the exam is. Expecting 0.0
    // leaves no tolerance, as the fuzzy comparison scales with the values.
    QTest::newRow("skip scores 0") << "skip" << true << 0 << 0 << 1 << 0.0;
    QTest::newRow("mastered scores 0") << "mustKnow" << true << 4 << 4 << 1 << 0.0;
    QTest::newRow("no topic, no exam") << "normal" << false << 0 << 0 << 999 << 0.9;
    // The rows with an exam fit (1 + 6 / days) × 0.75 × the share not yet mastered. Three days and
    // 1 of 2 correct give 3 × 0.75 × 0.5 = 1.125.
    QTest::newRow("half mastered, exam in 3 days") << "auto" << true << 1 << 2 << 3 << 1.125;
    // Today, tomorrow and yesterday expect the same score: days count as at least 1, so 7 × 0.75 =
    // 5.25. Without that floor, today would divide by zero and yesterday would turn the exam's
    // pressure negative.
    QTest::newRow("exam today") << "auto" << true << 0 << 0 << 0 << 5.25;
    QTest::newRow("exam tomorrow") << "auto" << true << 0 << 0 << 1 << 5.25;
    QTest::newRow("exam yesterday") << "auto" << true << 0 << 0 << -1 << 5.25;
    // Two days give 1 + 6 / 2 = 4.0; the last factor, 1.6, is what high priority adds.
    QTest::newRow("exam in two days") << "high" << true << 0 << 0 << 2 << 4.0 * 0.75 * 1.6;
}

void TestPlanner::urgency() {
    QFETCH(QString, priority);
    QFETCH(bool, withTopic);
    QFETCH(int, correct);
    QFETCH(int, attempts);
    QFETCH(int, examInDays);
    QFETCH(double, expected);

    Library lib;
    Subject* s = lib.subject(QStringLiteral("Maths"));
    Concept* c = lib.concept_(withTopic ? lib.topic(s) : nullptr, QStringLiteral("Limits"));
    c->setPriorityRaw(priority);
    setAccuracy(c, correct, attempts);
    // The 999 marker has to be caught here, or the subject would get a real exam 999 days ahead
    // and the null case would go untested.
    Exam* exam = examInDays == 999 ? nullptr : lib.exam(s, examInDays);
    QCOMPARE(Planner::urgency(*c, exam), expected);
}

void TestPlanner::urgencyRanksByPriority() {
    Library lib;
    Subject* s = lib.subject(QStringLiteral("Maths"));
    Topic* t = lib.topic(s);
    Exam* exam = lib.exam(s, 10);
    // Each call adds a fresh concept under the same topic with the same 1 of 3 accuracy and the
    // same exam, so priority is the only thing that can change the score. Being only partly
    // mastered keeps the scores above 0, where they can be ranked.
    auto score = [&](const char* priority) {
        Concept* c = lib.concept_(t, QString::fromLatin1(priority));
        c->setPriorityRaw(QString::fromLatin1(priority));
        setAccuracy(c, 1, 3);
        return Planner::urgency(*c, exam);
    };
    QVERIFY(score("mustKnow") > score("high"));
    QVERIFY(score("high") > score("normal"));
    // Auto equals normal here only because the topic's own priority has not been changed yet; the
    // last check of this test changes it.
    QCOMPARE(score("normal"), score("auto"));
    QVERIFY(score("auto") > score("low"));

    // A concept left on auto takes its topic's priority.
    t->setPriority(Priority::skip);
    QCOMPARE(score("auto"), 0.0);
}

void TestPlanner::capacities_data() {
    QTest::addColumn<QList<qint64>>("weekdayMinutes");
    QTest::addColumn<QList<qint64>>("expected");
    QTest::newRow("defaults, Monday to Sunday") << QList<qint64>{60, 60, 60, 60, 45, 0, 90}
                                                << QList<qint64>{60, 60, 60, 60, 45, 0, 90};
    // The list is read Monday first and may be shorter than a week: the missing Saturday and
    // Sunday entries fall back to 60 minutes, not to 0.
    QTest::newRow("five entries: weekend gets 60") << QList<qint64>{10, 20, 30, 40, 50}
                                                   << QList<qint64>{10, 20, 30, 40, 50, 60, 60};
}

void TestPlanner::capacities() {
    QFETCH(QList<qint64>, weekdayMinutes);
    QFETCH(QList<qint64>, expected);
    Library lib;
    // Monday 24 March 2025 in the afternoon; the week takes in the European clock change.
    const QDateTime from(QDate(2025, 3, 24), QTime(15, 30));
    const QList<Planner::Day> days = Planner::plan({}, *lib.settings(weekdayMinutes), 7, from);
    QCOMPARE(days.size(), 7);
    for (int i = 0; i < 7; ++i) {
        // The plan starts at 15:30, yet a day is dated at its local midnight. The expected dates
        // step by calendar day instead of by 24 hours, which keeps them right in a week where one
        // day is an hour shorter.
        QCOMPARE(days[i].date, QDate(2025, 3, 24).addDays(i).startOfDay());
        QCOMPARE(days[i].capacity, expected[i]);
        QVERIFY(days[i].items.isEmpty());
    }
    // Asking for zero days is valid and gives an empty plan.
    QVERIFY(Planner::plan({}, *lib.settings(weekdayMinutes), 0, from).isEmpty());
}

void TestPlanner::examDayCapsCapacity() {
    Library lib; // Wednesday 5 March
    Subject* graded = lib.subject(QStringLiteral("History"));
    // A recorded grade does not lift the cap: Sunday still falls from 90 to 20 minutes.
    lib.exam(graded, 4)->setRealGrade(7.5); // Sunday, 90 minutes
    Subject* archived = lib.subject(QStringLiteral("Art"));
    archived->setArchived(true);
    // Friday has only 15 minutes, and an exam must not raise it to 20: the cap is an upper bound,
    // not a fixed value.
    lib.exam(archived, 2); // Friday, 15 minutes
    lib.concepts(lib.topic(archived), 6);

    // Six days from Wednesday run to Monday, so the weekday list is read from its third entry and
    // wraps round: 60, 60, 15, 0, then Sunday's capped 20 and Monday's 60.
    const auto days = Planner::plan({graded, archived}, *lib.settings({60, 60, 60, 60, 15, 0, 90}), 6, lib.now);
    QList<qint64> capacities;
    for (const auto& d : days) capacities << d.capacity;
    QCOMPARE(capacities, (QList<qint64>{60, 60, 15, 0, 20, 60}));
    // Only the archived subject has concepts, six of them, so any item found here would have to
    // come from it.
    for (const auto& d : days) QVERIFY2(d.items.isEmpty(), "an archived subject is not planned");
}

void TestPlanner::reviewAndShare_data() {
    QTest::addColumn<qint64>("capacity");
    QTest::addColumn<QList<qint64>>("minutes");
    // The review takes a quarter of the day, at most 15 minutes; the rest is cut into items of up
    // to 25. Here 85 minutes remain, giving three items of 25, and the last 10 are dropped because
    // an item needs at least 15.
    QTest::newRow("100") << qint64(100) << QList<qint64>{15, 25, 25, 25};
    // The quarter is rounded down: 59 / 4 gives 14, which leaves 45 minutes as 25 and 20.
    QTest::newRow("59: quarter review") << qint64(59) << QList<qint64>{14, 25, 20};
    // This row and the next sit on either side of the 15-minute minimum: 53 − 13 = 40 leaves 15
    // after the first item, while 52 − 13 = 39 leaves 14, which is dropped.
    QTest::newRow("53: share 40") << qint64(53) << QList<qint64>{13, 25, 15};
    QTest::newRow("52: share 39") << qint64(52) << QList<qint64>{13, 25};
    QTest::newRow("45") << qint64(45) << QList<qint64>{11, 25};
    // Below 20 minutes there is no review, so the whole 19 goes to one item; at 14 even that falls
    // under the minimum and the day stays empty.
    QTest::newRow("19: no review") << qint64(19) << QList<qint64>{19};
    QTest::newRow("14: share too small") << qint64(14) << QList<qint64>{};
    QTest::newRow("0") << qint64(0) << QList<qint64>{};
}

void TestPlanner::reviewAndShare() {
    QFETCH(qint64, capacity);
    QFETCH(QList<qint64>, minutes);
    Library lib;
    Subject* s = lib.subject(QStringLiteral("Maths"));
    // Twelve concepts fill four items of three, more than any row needs, so the minutes and not
    // the concepts limit the day.
    lib.concepts(lib.topic(s), 12);
    const auto days = Planner::plan({s}, *lib.settings(everyDay(capacity)), 1, lib.now);
    QCOMPARE(minutesOf(days[0]), minutes);
    // The guard matches the review's 20-minute threshold. It also keeps first() away from the rows
    // whose item list is empty.
    if (capacity >= 20) {
        const Planner::Item& review = days[0].items.first();
        // An id is made of day index, position in the day, block type and subject name. The review
        // belongs to no single subject and uses "All subjects" in that place.
        QCOMPARE(review, (Planner::Item{QStringLiteral("0-0-flashcards-All subjects"), QStringLiteral("All subjects"),
                                        QStringLiteral("#FFD23F"), QStringLiteral("Flashcard review"), minutes[0], {},
                                        BlockType::flashcards, {}}));
    }
}

// Cards due today are on the day's plan however the day was planned: a day
// without a review gets one in front for its due cards; a day with one keeps
// it as planned.
void TestPlanner::dueCardsReachTheDay_data() {
    QTest::addColumn<qint64>("capacity");
    QTest::addColumn<qint64>("due");
    QTest::addColumn<QList<qint64>>("minutes");
    // The added review fits half a minute per card, rounded up and held between 5 and 15: 1 card
    // gives 5, 21 cards give 11 and 90 give 15.
    QTest::newRow("no minutes that weekday, 1 card") << qint64(0) << qint64(1) << QList<qint64>{5};
    QTest::newRow("no minutes, 21 cards") << qint64(0) << qint64(21) << QList<qint64>{11};
    QTest::newRow("no minutes, 90 cards") << qint64(0) << qint64(90) << QList<qint64>{15};
    // The planned 19 minutes are not shortened to make room, so the day may exceed its capacity: 5
    // + 19 = 24.
    QTest::newRow("too few for a review, 3 cards") << qint64(19) << qint64(3) << QList<qint64>{5, 19};
    // Forty cards would ask for 15 minutes, but the review already planned keeps its 11 and no
    // second one is added.
    QTest::newRow("planned review stays") << qint64(45) << qint64(40) << QList<qint64>{11, 25};
    QTest::newRow("nothing due") << qint64(0) << qint64(0) << QList<qint64>{};
}

void TestPlanner::dueCardsReachTheDay() {
    QFETCH(qint64, capacity);
    QFETCH(qint64, due);
    QFETCH(QList<qint64>, minutes);
    Library lib;
    Subject* s = lib.subject(QStringLiteral("Maths"));
    lib.concepts(lib.topic(s), 12);
    auto days = Planner::plan({s}, *lib.settings(everyDay(capacity)), 1, lib.now);
    // This runs on a day that is already planned. The 0 is the day's index, which the ids checked
    // below begin with.
    Planner::addDueReview(days[0], 0, due);
    QCOMPARE(minutesOf(days[0]), minutes);
    if (minutes.isEmpty()) return;
    const Planner::Item& review = days[0].items.first();
    QCOMPARE(review.kind, BlockType::flashcards);
    QCOMPARE(review.subjectName, QStringLiteral("All subjects"));
    // Putting a review in front moves the other items along, so their ids must be renumbered: in
    // the 19-minute row the study item goes from position 0 to 1.
    for (qsizetype k = 0; k < days[0].items.size(); ++k)
        QVERIFY2(days[0].items[k].id.startsWith(QStringLiteral("0-%1-").arg(k)), qPrintable(days[0].items[k].id));
}

void TestPlanner::sharesFollowWeights() {
    Library lib;
    // Weight (10 / 5 + 1) × 1.2 = 3.6 for the subject with a test in five days;
    // (10 / 60 + 1) × 0.7 for the half-mastered one without a test. Of the 85
    // minutes after the review they get 69 and 16.
    Subject* a = lib.subject(QStringLiteral("Maths"), QStringLiteral("#AA0000"));
    lib.exam(a, 5);
    lib.concepts(lib.topic(a), 12, QStringLiteral("A"));
    Subject* b = lib.subject(QStringLiteral("Biology"), QStringLiteral("#00BB00"));
    for (Concept* c : lib.concepts(lib.topic(b), 4, QStringLiteral("B"))) setAccuracy(c, 1, 2);
    Subject* shelved = lib.subject(QStringLiteral("Art"));
    shelved->setArchived(true);
    lib.concepts(lib.topic(shelved), 3);

    const auto days = Planner::plan({a, shelved, b}, *lib.settings(everyDay(100)), 1, lib.now);
    const Planner::Day& day = days[0];
    // The exact shares are 69.3 and 15.7, rounded to 69 and 16. Maths' 69 is cut into 25, 25 and
    // 19; Biology's 16 just clears the 15-minute minimum.
    QCOMPARE(minutesOf(day), (QList<qint64>{15, 25, 25, 19, 16}));
    QCOMPARE(day.plannedMinutes(), 100);
    // An item names at most three concepts. The untouched A concepts are to be learned, while the
    // B concepts already have attempts and so are practised; B4 stays unplanned as there is only
    // one Biology item.
    QCOMPARE(labelsOf(day), (QStringList{"Flashcard review", "Learn: A1, A2, A3", "Learn: A4, A5, A6",
                                         "Learn: A7, A8, A9", "Practise: B1, B2, B3"}));
    const Planner::Item& learn = day.items[1];
    QCOMPARE(learn.id, QStringLiteral("0-1-recall-Maths"));
    QCOMPARE(learn.subjectColor, QStringLiteral("#AA0000"));
    QCOMPARE(learn.conceptIDs.size(), 3);
    QCOMPARE(learn.conceptIDs.first(), a->topics().first()->sortedConcepts().first()->idText());
    const Planner::Item& practise = day.items[4];
    QCOMPARE(practise.kind, BlockType::quiz);
    // The position counts through the whole day, not per subject: Biology's first item is number
    // 4.
    QCOMPARE(practise.id, QStringLiteral("0-4-quiz-Biology"));
}

void TestPlanner::conceptsAreConsumedInUrgencyOrder() {
    Library lib;
    Subject* s = lib.subject(QStringLiteral("Maths"));
    Topic* t = lib.topic(s);
    const QStringList priorities{"low", "normal", "mustKnow", "high", "auto", "skip", "normal"};
    const QList<Concept*> cs = lib.concepts(t, priorities.size());
    for (int i = 0; i < cs.size(); ++i) cs[i]->setPriorityRaw(priorities[i]);
    setAccuracy(cs[6], 3, 3);           // mastered: never planned
    lib.card(cs[0], 1);                 // a reviewed card makes C1 a practice item

    // Forty minutes leave 30 after a review of 10, room for one item of 25, so each day uses up at
    // most three concepts.
    const auto days = Planner::plan({s}, *lib.settings(everyDay(40)), 3, lib.now);
    // C2 (normal) and C5 (auto) score the same, and the tie keeps their original order, which puts
    // C2 in the last place of this day.
    QCOMPARE(labelsOf(days[0]), (QStringList{"Flashcard review", "Learn: C3, C4, C2"}));
    // One concept already worked on is enough to make the item practice: C5 is new, C1 has the
    // reviewed card. C6 (skip) and C7 (mastered) score 0 and do not appear.
    QCOMPARE(labelsOf(days[1]), (QStringList{"Flashcard review", "Practise: C5, C1"}));
    QCOMPARE(days[1].items[1].kind, BlockType::quiz);
    QVERIFY2(days[2].items.isEmpty(), "with nothing left to plan the day has no review either");
}

void TestPlanner::practiceExamDays_data() {
    QTest::addColumn<int>("startOffset");   // days after today that the plan starts
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<QList<qint64>>("practice"); // practice-exam minutes per day, 0 for none
    // The test is three days ahead (Saturday 8 March).
    QTest::newRow("from today") << 0 << qint64(120) << QList<qint64>{60, 60, 60, 0, 0};
    QTest::newRow("short test") << 0 << qint64(45) << QList<qint64>{45, 45, 45, 0, 0};
    QTest::newRow("from tomorrow") << 1 << qint64(120) << QList<qint64>{60, 60, 0, 0, 0};
    QTest::newRow("from the day after") << 2 << qint64(120) << QList<qint64>{60, 0, 0, 0, 0};
}

void TestPlanner::practiceExamDays() {
    QFETCH(int, startOffset);
    QFETCH(qint64, duration);
    QFETCH(QList<qint64>, practice);
    Library lib;
    Subject* s = lib.subject(QStringLiteral("Maths"));
    lib.exam(s, 3, QStringLiteral("Midterm"))->setDurationMinutes(duration);
    // Forty concepts are more than the days up to the test can use, so the empty days after it are
    // not caused by running out of concepts.
    lib.concepts(lib.topic(s), 40);

    const auto days = Planner::plan({s}, *lib.settings(everyDay(60)), 5, lib.now.addDays(startOffset));
    // Plan days count from the start of the plan, not from today: starting two days later puts the
    // test at index 1.
    const int examIndex = 3 - startOffset;
    for (int i = 0; i < days.size(); ++i) {
        const auto& items = days[i].items;
        // The practice exam is looked for only as the last item of the day; emptiness is tested
        // first because last() needs an item.
        const qint64 minutes = !items.isEmpty() && items.last().kind == BlockType::practiceExam ? items.last().minutes : 0;
        QCOMPARE(minutes, practice[i]);
        if (minutes) {
            QCOMPARE(items.last().label, QStringLiteral("Practice exam: Midterm"));
            QCOMPARE(items.last().id, QStringLiteral("%1-%2-practiceExam-Maths").arg(i).arg(items.size() - 1));
            QVERIFY(items.last().conceptIDs.isEmpty());
        }
        if (i == examIndex) {
            // The test's day: 20 minutes, a 5-minute review and one 15-minute item.
            QCOMPARE(days[i].capacity, 20);
            QCOMPARE(minutesOf(days[i]), (QList<qint64>{5, 15}));
        }
        if (i > examIndex) QVERIFY2(items.isEmpty(), "once its test is over the subject has no weight");
    }
}

QTEST_GUILESS_MAIN(TestPlanner)
#include "test_planner.moc"
