// Spaced repetition: ratings, the review formulas with their clamps, and the due queue.
#include "planning/pass_lookups.h"
#include "planning/srs.h"
#include "planning_fixture.h"

#include <QSet>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <random>

using fixture::Library;
using SRS::Rating;

// QFETCH carries its values through QVariant, so Rating has to be a known metatype, and the macro
// must stand outside any namespace.
Q_DECLARE_METATYPE(SRS::Rating)

namespace {

constexpr qint64 kDayMSecs = 86400LL * 1000;

// Monday 31 March 2025, the day after the European clock change: a review
// interval is counted in 86,400-second days, whatever the local calendar does.
QDateTime reviewTime() { return QDateTime(QDate(2025, 3, 31), QTime(10, 0)); }

// Counts elapsed milliseconds, not calendar days, so a clock change between the two does not bend
// the result. Negative when b is before a.
double daysBetween(const QDateTime& a, const QDateTime& b) { return double(a.msecsTo(b)) / double(kDayMSecs); }

// The expected values in the tables are rounded to four decimals, so half a unit of the last one
// is allowed.
bool near4(double actual, double expected) { return std::abs(actual - expected) < 0.00005; }

// A card reviewed before: stability 3.2 and difficulty 7.2, last rated `daysAgo` before `at`.
Flashcard* reviewedCard(Library& lib, const QDateTime& at, double daysAgo, double stability = 3.2, double difficulty = 7.2) {
    // The 1 is the number of reviews so far: one more review makes it 2, which reviewChain checks.
    Flashcard* c = lib.card(nullptr, 1);
    c->setStability(stability);
    c->setDifficulty(difficulty);
    // Rounded rather than cut off, so that a product a hair below a whole number does not lose a
    // millisecond: 3.2 days become 276,480,000 ms.
    c->setLastReview(at.addMSecs(-qint64(std::llround(daysAgo * kDayMSecs))));
    return c;
}

// Times every 10 minutes through the clock changes of autumn 2024 and
// spring 2025 in Europe and North America, as the store reads them back
// (local time from milliseconds since the epoch), in a scrambled order.
QList<QDateTime> timesAroundClockChanges() {
    // Each start opens six hours in UTC that hold the changes of its night. Europe changes at
    // 01:00 UTC, so the window from 22:00 on 26 October 2024 runs past it to 04:00.
    const QList<QDateTime> windows{
        QDateTime(QDate(2024, 10, 26), QTime(22, 0), Qt::UTC), QDateTime(QDate(2024, 11, 3), QTime(3, 0), Qt::UTC),
        QDateTime(QDate(2025, 3, 9), QTime(5, 0), Qt::UTC), QDateTime(QDate(2025, 3, 30), QTime(0, 0), Qt::UTC)};
    QList<QDateTime> out;
    for (const QDateTime& start : windows)
        for (int minutes = 0; minutes <= 6 * 60; minutes += 10)
            out << QDateTime::fromMSecsSinceEpoch(start.addSecs(minutes * 60).toMSecsSinceEpoch());
    // The fixed seed repeats the same order from run to run. Without the shuffle the due queue
    // would get its cards already sorted and the order check would prove little.
    std::shuffle(out.begin(), out.end(), std::mt19937(21));
    return out;
}

} // namespace

// Qt Test calls a function ending in _data first and then runs its partner once for each row. The
// tests that need cards build their own Library, so no test leans on what another left behind.
class TestSRS : public QObject {
    Q_OBJECT
private slots:
    void ratings();
    void firstReview_data();
    void firstReview();
    void reviewChain_data();
    void reviewChain();
    void recallIsTakenAtTheGivenTime();
    void smallGrowthAndLapses();
    void difficultyClamps_data();
    void difficultyClamps();
    void intervalFollowsRetention_data();
    void intervalFollowsRetention();

    void dueQueueOrder();
    void dueQueueLeavesOutSkipped();
    void newCardLimit();
    void clockChanges();
};

// Raw values run from 1 to 4 without a gap and survive the way there and back; the neighbours 0
// and 5 give no rating instead of the nearest one.
void TestSRS::ratings() {
    QCOMPARE(SRS::allRatings(), (QList<Rating>{Rating::again, Rating::hard, Rating::good, Rating::easy}));
    const QList<Rating> all = SRS::allRatings();
    QCOMPARE(QSet<Rating>(all.cbegin(), all.cend()).size(), 4);
    for (int raw = 1; raw <= 4; ++raw) QCOMPARE(SRS::rawValue(*SRS::ratingFromRawValue(raw)), raw);
    QVERIFY(!SRS::ratingFromRawValue(0));
    QVERIFY(!SRS::ratingFromRawValue(5));
    QCOMPARE(SRS::label(Rating::again), QStringLiteral("Again"));
    QCOMPARE(SRS::label(Rating::easy), QStringLiteral("Easy"));
}

// A new card takes its stability from the rating alone. At retention 0.9 the interval is that
// stability in days, so good falls due after 3.2 days. Again is the exception: 0.4 days would be
// 34,560,000 ms, yet the card returns after 604,800 ms, a little over ten minutes.
void TestSRS::firstReview_data() {
    QTest::addColumn<Rating>("rating");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");
    QTest::addColumn<qint64>("dueAfterMSecs");
    QTest::newRow("again") << Rating::again << 0.4 << 10.0 << qint64(604800);
    QTest::newRow("hard") << Rating::hard << 1.2 << 8.8 << qint64(std::llround(1.2 * kDayMSecs));
    QTest::newRow("good") << Rating::good << 3.2 << 7.2 << qint64(std::llround(3.2 * kDayMSecs));
    QTest::newRow("easy") << Rating::easy << 15.7 << 5.6 << qint64(std::llround(15.7 * kDayMSecs));
}

void TestSRS::firstReview() {
    QFETCH(Rating, rating);
    QFETCH(double, stability);
    QFETCH(double, difficulty);
    QFETCH(qint64, dueAfterMSecs);
    Library lib(reviewTime());
    Flashcard* card = lib.card(nullptr);
    SRS::review(*card, rating, lib.now, 0.9);
    QCOMPARE(card->stability(), stability);
    QVERIFY(qFuzzyCompare(card->difficulty(), difficulty));
    QCOMPARE(card->reps(), 1);
    // Holds for the again row as well: a card without an earlier review cannot lapse.
    QCOMPARE(card->lapses(), 0);
    QCOMPARE(card->lastReview(), std::optional<QDateTime>(lib.now));
    QCOMPARE(lib.now.msecsTo(card->due()), dueAfterMSecs);
}

// All rows start from stability 3.2 and difficulty 7.2. The new difficulty depends on the rating
// and not on the wait, so both groups list the same four values, 0.9 apart. Stability does depend
// on the wait: recall is 1 / (1 + days / (9 × 3.2)), which gives 0.7423 after 10 days, and the
// lower the recall at the review, the higher the new stability.
void TestSRS::reviewChain_data() {
    QTest::addColumn<double>("daysSince");
    QTest::addColumn<Rating>("rating");
    QTest::addColumn<double>("difficulty");
    QTest::addColumn<double>("stability");
    // Recall probability 0.9 after 3.2 days, 0.7423 after 10.
    QTest::newRow("3.2 days, again") << 3.2 << Rating::again << 8.89 << 0.3947;
    QTest::newRow("3.2 days, hard") << 3.2 << Rating::hard << 7.99 << 4.5698;
    QTest::newRow("3.2 days, good") << 3.2 << Rating::good << 7.09 << 7.6484;
    QTest::newRow("3.2 days, easy") << 3.2 << Rating::easy << 6.19 << 11.9558;
    QTest::newRow("10 days, again") << 10.0 << Rating::again << 8.89 << 0.4467;
    QTest::newRow("10 days, hard") << 10.0 << Rating::hard << 7.99 << 7.0940;
    QTest::newRow("10 days, good") << 10.0 << Rating::good << 7.09 << 15.8458;
    QTest::newRow("10 days, easy") << 10.0 << Rating::easy << 6.19 << 28.0905;
}

void TestSRS::reviewChain() {
    QFETCH(double, daysSince);
    QFETCH(Rating, rating);
    QFETCH(double, difficulty);
    QFETCH(double, stability);
    Library lib(reviewTime());
    Flashcard* card = reviewedCard(lib, lib.now, daysSince);
    SRS::review(*card, rating, lib.now, 0.9);
    QVERIFY2(near4(card->difficulty(), difficulty), qPrintable(QString::number(card->difficulty(), 'f', 6)));
    QVERIFY2(near4(card->stability(), stability), qPrintable(QString::number(card->stability(), 'f', 6)));
    QCOMPARE(card->reps(), 2);
    // Only again counts as a lapse; hard still passes.
    QCOMPARE(card->lapses(), rating == Rating::again ? 1 : 0);
    if (rating == Rating::again)
        QCOMPARE(lib.now.msecsTo(card->due()), 604800);
    else // at retention 0.9 the interval in days is the new stability
        QVERIFY(std::abs(daysBetween(lib.now, card->due()) - card->stability()) < 1e-6);
}

// Recall must come from the time passed to review(), not from the clock. 3.2 + 6.8 days make 10,
// so the result has to be the 15.8458 of the row "10 days, good"; reading the clock would give the
// 7.6484 of 3.2 days.
void TestSRS::recallIsTakenAtTheGivenTime() {
    // The clock says 3.2 days since the last rating; the review is given 10 days after it.
    Library lib(reviewTime());
    Flashcard* card = reviewedCard(lib, lib.now, 3.2);
    const QDateTime later = lib.now.addMSecs(qint64(6.8 * kDayMSecs));
    SRS::review(*card, Rating::good, later, 0.9);
    QVERIFY2(near4(card->stability(), 15.8458), qPrintable(QString::number(card->stability(), 'f', 6)));
    QCOMPARE(card->lastReview(), std::optional<QDateTime>(later));
    QVERIFY(std::abs(daysBetween(later, card->due()) - card->stability()) < 1e-6);
}

void TestSRS::smallGrowthAndLapses() {
    Library lib(reviewTime());
    // Rated good a second after its last review: recall is about 1, growth is the 10 % floor.
    Flashcard* fresh = reviewedCard(lib, lib.now, 1.0 / 86400.0, 10.0, 5.0);
    SRS::review(*fresh, Rating::good, lib.now, 0.9);
    QVERIFY(qFuzzyCompare(fresh->stability(), 11.0));
    // Good leaves a difficulty of 5 where it is, while it takes 7.2 to 7.09 in reviewChain: a pull
    // of 5 % of the distance towards 5.
    QCOMPARE(fresh->difficulty(), 5.0);

    // Again on a reviewed card counts a lapse and never drops stability below 0.2.
    Flashcard* weak = reviewedCard(lib, lib.now, 0.01, 0.01, 3.0);
    // Starting at 2 shows that the lapse is added to the count and does not just set it to 1.
    weak->setLapses(2);
    SRS::review(*weak, Rating::again, lib.now, 0.9);
    QCOMPARE(weak->lapses(), 3);
    // The upper bound shows that the card landed on the floor itself and was not merely above it.
    QVERIFY(weak->stability() >= 0.2 && weak->stability() < 0.21);
    QCOMPARE(lib.now.msecsTo(weak->due()), 604800);

    // Again on a new card is no lapse.
    Flashcard* newCard = lib.card(nullptr);
    SRS::review(*newCard, Rating::again, lib.now, 0.9);
    QCOMPARE(newCard->lapses(), 0);
}

// Difficulty stays between 1 and 10. Each row starts at one end and takes the rating that would
// push it further out.
void TestSRS::difficultyClamps_data() {
    QTest::addColumn<double>("difficulty");
    QTest::addColumn<Rating>("rating");
    QTest::newRow("1 rated easy stays 1") << 1.0 << Rating::easy;
    QTest::newRow("10 rated again stays 10") << 10.0 << Rating::again;
}

void TestSRS::difficultyClamps() {
    QFETCH(double, difficulty);
    QFETCH(Rating, rating);
    Library lib(reviewTime());
    Flashcard* card = reviewedCard(lib, lib.now, 2.0, 3.0, difficulty);
    SRS::review(*card, rating, lib.now, 0.9);
    QCOMPARE(card->difficulty(), difficulty);
}

void TestSRS::intervalFollowsRetention_data() {
    QTest::addColumn<double>("retention");
    QTest::addColumn<Rating>("rating");
    QTest::addColumn<double>("days");
    QTest::newRow("0.9, good") << 0.9 << Rating::good << 3.2;
    QTest::newRow("0.9, hard: 1.2 days") << 0.9 << Rating::hard << 1.2;
    QTest::newRow("0.8, good: 9 × 3.2 × 0.25") << 0.8 << Rating::good << 7.2;
    QTest::newRow("0.8, hard") << 0.8 << Rating::hard << 2.7;
    QTest::newRow("0.97, hard: at least a day") << 0.97 << Rating::hard << 1.0;
    QTest::newRow("1.0, easy: one day") << 1.0 << Rating::easy << 1.0;
}

// The card is new, so its stability is the fixed start value of the rating and the interval varies
// with the retention alone.
void TestSRS::intervalFollowsRetention() {
    QFETCH(double, retention);
    QFETCH(Rating, rating);
    QFETCH(double, days);
    Library lib(reviewTime());
    Flashcard* card = lib.card(nullptr);
    SRS::review(*card, rating, lib.now, retention);
    QVERIFY2(std::abs(daysBetween(lib.now, card->due()) - days) < 1e-6,
             qPrintable(QString::number(daysBetween(lib.now, card->due()), 'f', 6)));
}

// Reviewed cards that are due come first, by due time; new cards follow by the priority of their
// concept. Equal cards keep the order of the input: dueTie stays behind dueLater, and newLoose,
// which has no concept, ranks as normal and stays behind newNormal.
void TestSRS::dueQueueOrder() {
    Library lib(reviewTime());
    Subject* s = lib.subject(QStringLiteral("Maths"));
    Topic* t = lib.topic(s);
    auto conceptOf = [&](const char* priority) {
        Concept* c = lib.concept_(t, QString::fromLatin1(priority));
        c->setPriorityRaw(QString::fromLatin1(priority));
        return c;
    };
    Concept* low = conceptOf("low");
    Concept* normal = conceptOf("normal");
    Concept* must = conceptOf("mustKnow");
    // Three reviews make the card a reviewed one, so its due time decides its place. A card due at
    // this very second is in the queue, one due a second later is not.
    auto reviewed = [&](qint64 dueInSecs) {
        Flashcard* f = lib.card(normal, 3);
        f->setDue(lib.now.addSecs(dueInSecs));
        return f;
    };
    Flashcard* newLow = lib.card(low);
    Flashcard* dueLater = reviewed(-60);
    Flashcard* newNormal = lib.card(normal);
    Flashcard* notYet = reviewed(1);
    Flashcard* dueNow = reviewed(0);
    Flashcard* newLoose = lib.card(nullptr);
    Flashcard* dueFirst = reviewed(-3600);
    Flashcard* newMust = lib.card(must);
    Flashcard* dueTie = reviewed(-60);

    const QList<Flashcard*> cards{newLow, dueLater, newNormal, notYet, dueNow, newLoose, dueFirst, newMust, dueTie};
    QCOMPARE(SRS::dueQueue(cards, lib.now, 20),
             (QList<Flashcard*>{dueFirst, dueLater, dueTie, dueNow, newMust, newNormal, newLoose, newLow}));
    // The limit counts new cards only; with 0 the reviewed ones still all come.
    QCOMPARE(SRS::dueQueue(cards, lib.now, 0), (QList<Flashcard*>{dueFirst, dueLater, dueTie, dueNow}));
    // The limit cuts after the sort by priority: newLow is first in the input and still drops out.
    QCOMPARE(SRS::dueQueue(cards, lib.now, 2), (QList<Flashcard*>{dueFirst, dueLater, dueTie, dueNow, newMust, newNormal}));
}

// A card is left out when its concept is skipped, whether by the concept's own priority or by its
// topic's. This holds for reviewed and new cards alike.
void TestSRS::dueQueueLeavesOutSkipped() {
    Library lib(reviewTime());
    Subject* s = lib.subject(QStringLiteral("Maths"));
    Topic* skippedTopic = lib.topic(s, QStringLiteral("Old"));
    skippedTopic->setPriority(Priority::skip);
    Concept* inherits = lib.concept_(skippedTopic, QStringLiteral("Inherits"));
    Concept* ownSkip = lib.concept_(lib.topic(s), QStringLiteral("Own"));
    ownSkip->setPriority(Priority::skip);
    Concept* keptOverride = lib.concept_(skippedTopic, QStringLiteral("Kept"));
    keptOverride->setPriority(Priority::high);

    Flashcard* dueSkipped = lib.card(inherits, 2);
    dueSkipped->setDue(lib.now.addDays(-1));
    const QList<Flashcard*> skippedOnly{dueSkipped, lib.card(inherits), lib.card(ownSkip)};
    QVERIFY(SRS::dueQueue(skippedOnly, lib.now, 20).isEmpty());

    // The concept's own high priority wins over the skip of its topic, so this card stays.
    Flashcard* kept = lib.card(keptOverride);
    QCOMPARE(SRS::dueQueue(skippedOnly + QList<Flashcard*>{kept}, lib.now, 20), QList<Flashcard*>{kept});
}

// Cards of equal rank keep the input order, so the limit takes the first 20 of the 30.
void TestSRS::newCardLimit() {
    Library lib(reviewTime());
    QList<Flashcard*> cards;
    for (int i = 0; i < 30; ++i) cards << lib.card(nullptr);
    QCOMPARE(SRS::dueQueue(cards, lib.now, 20), cards.mid(0, 20));
}

// The due queue and the planner's recall read local times in bulk: their
// order and their day counts must be those of the dates themselves, also
// within the hour that a clock change repeats.
void TestSRS::clockChanges() {
    Library lib(QDateTime(QDate(2025, 4, 1), QTime(10, 0)));
    const QList<QDateTime> times = timesAroundClockChanges();
    // Two times in the repeated hour can show the same wall clock and must still be different
    // instants; with no duplicates the sorted order below is the only right one.
    QCOMPARE(QSet<QDateTime>(times.cbegin(), times.cend()).size(), times.size());
    QList<Flashcard*> cards;
    for (const QDateTime& t : times) {
        // Two earlier reviews make the cards reviewed ones, which the new-card limit of 0 further
        // down does not drop.
        Flashcard* card = lib.card(nullptr, 2);
        card->setDue(t);
        card->setLastReview(t);
        card->setStability(0.5);
        cards << card;
    }
    QList<Flashcard*> expected = cards;
    // The reference order compares the QDateTime values themselves, one pair at a time.
    std::stable_sort(expected.begin(), expected.end(), [](const Flashcard* a, const Flashcard* b) { return a->due() < b->due(); });
    QCOMPARE(SRS::dueQueue(cards, lib.now, 0), expected);

    // The first four times come from the shuffled list, so cards last reviewed after now are
    // compared too. The recall must be exactly equal, not just close.
    for (const QDateTime& now : {times[5], times[40], times[90], times[130], lib.now}) {
        MasteryAt at(now);
        for (const Flashcard* card : cards)
            QVERIFY2(at.recall(*card) == card->retrievability(now),
                     qPrintable(card->lastReview()->toString(Qt::ISODate) + QStringLiteral(" at ") + now.toString(Qt::ISODate)));
    }
}

QTEST_GUILESS_MAIN(TestSRS)
#include "test_srs.moc"
