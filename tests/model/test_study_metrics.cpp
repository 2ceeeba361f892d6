// Study metrics with a fixed clock: card retrievability, mastery at concept,
// topic and subject level, effective priority, prompt lines, the next test and
// the days until it, points and the right threshold, the latest answer.
// Registered twice, under two time zones; the day counts cross daylight-saving
// changes and local midnights that are not UTC midnights.
#include "model/model_context.h"
#include "model/question.h"
#include "model/study_map.h"
#include "model/subject.h"

#include <QTest>
#include <QTimeZone>
#include <cmath>
#include <limits>

// Metrics are computed from a few records built by hand and compared with values worked out from
// the same inputs. Before each data row, init opens a new in-memory store and pins Clock to kNow;
// the helpers hang cards, concepts and topics in that store; cleanup then frees the clock and
// drops the store, so rows share no state. Slots ending in _data supply the rows for the slot they
// are named after. Fractions go through COMPARE_NEAR, whose margin of 0.00005 covers rounded
// constants such as 0.5416667 and which fails if either side is NaN.
#define COMPARE_NEAR(actual, expected)                                                                       \
    do {                                                                                                     \
        const double a_ = (actual), e_ = (expected);                                                         \
        QVERIFY2(std::abs(a_ - e_) < 5e-5, qPrintable(QStringLiteral("%1 != %2").arg(a_, 0, 'g', 10).arg(e_))); \
    } while (0)

namespace {
// Builds the time in the system's zone, so the same arguments name different instants under the
// two registered time zones while the wall clock reads the same.
QDateTime local(int y, int m, int d, int h, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min)); }
// Noon on the day after Europe's spring change. Nine days of seconds before it is 11:00 local time
// in such a zone, yet the elapsed time is still exactly nine days.
const QDateTime kNow = local(2025, 3, 31, 12);
// A fixed span of seconds, not a calendar day; a local day at a clock change lasts 23 or 25 hours.
constexpr qint64 kDay = 86400;
} // namespace

class StudyMetricsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ModelContext> ctx;

    // An empty secondsAgo leaves the last review unset, which is how a never reviewed card is
    // made. The stability is set either way, so a card can have one without a review.
    Flashcard* card(Concept* c, double stability, std::optional<qint64> secondsAgo) {
        auto* f = new Flashcard(QStringLiteral("front"), QStringLiteral("back"));
        f->setStability(stability);
        if (secondsAgo) f->setLastReview(kNow.addSecs(-*secondsAgo));
        f->setConcept(c);
        return f;
    }
    // Without a topic the concept goes into the store directly; with one, it is only attached to
    // the topic, which the topic helper or the caller has already placed in the store.
    Concept* newConcept(Topic* t, const QString& name, qint64 order = 0) {
        auto* c = new Concept(name, order);
        if (t) c->setTopic(t);
        else ctx->insert(c);
        return c;
    }
    // Takes the priority as raw text, so rows can also pass words that name no priority. Without a
    // subject the topic is inserted on its own.
    Topic* topic(Subject* s, const QString& priority = QStringLiteral("auto"), qint64 order = 0) {
        auto* t = new Topic(QStringLiteral("Topic"), order);
        t->setPriorityRaw(priority);
        if (s) t->setSubject(s);
        else ctx->insert(t);
        return t;
    }
    // A concept with one card at retrievability 2/3 and one never reviewed, 3 of 4 right: 0.5417.
    Concept* mixedConcept(Topic* t) {
        // Recall is the mean over both cards, (2/3 + 0) / 2 = 1/3, and accuracy is 3/4. Half of
        // each gives 0.1667 + 0.375 = 0.5417.
        Concept* c = newConcept(t, QStringLiteral("mixed"));
        card(c, 2, 9 * kDay);
        card(c, 5, std::nullopt);
        c->setAttempts(4);
        c->setCorrect(3);
        return c;
    }

private slots:
    // The log then shows which zone a failing day count ran under.
    void initTestCase() { qInfo() << "time zone" << QTimeZone::systemTimeZoneId(); }
    void init() {
        ctx = ModelContext::openInMemory();
        ctx->setAutosaveEnabled(false);
        Clock::setFixed(kNow);
    }
    // Runs after a failed test too, so a clock that a test pinned to another moment does not carry
    // over into the next one.
    void cleanup() {
        Clock::setFixed(std::nullopt);
        ctx.reset();
    }

    // The expected values follow 1 / (1 + days / (9 * stability)). With stability 2 and 9 days
    // that is 1 / (1 + 9/18) = 2/3; when the days are nine times the stability, the result is 1/2.
    void retrievability_data() {
        QTest::addColumn<double>("stability");
        QTest::addColumn<qint64>("secondsAgo");  // -1: never reviewed
        QTest::addColumn<double>("expected");
        QTest::newRow("stability 2, 9 days") << 2.0 << 9 * kDay << 2.0 / 3.0;
        QTest::newRow("stability 1, 9 days") << 1.0 << 9 * kDay << 0.5;
        QTest::newRow("stability 10, 9 days") << 10.0 << 9 * kDay << 0.9090909;
        // Half a day must count as 0.5. Whole days would give 0 days and a result of 1 instead of
        // about 0.947.
        QTest::newRow("fractional days: 12 hours") << 1.0 << 12 * 3600ll << 1.0 / (1.0 + 0.5 / 9.0);
        QTest::newRow("rated this moment") << 3.0 << 0ll << 1.0;
        QTest::newRow("stability 0") << 0.0 << kDay << 0.0;
        // Put into the formula, this row would give 1 / (1 - 1/9) = 1.125, above the top of the
        // range, so a stability below zero has to be caught first.
        QTest::newRow("negative stability") << -1.0 << kDay << 0.0;
        // NaN compares false with everything, so a plain test for zero or less would let it
        // through and the result would be NaN.
        QTest::newRow("stability not a number") << std::numeric_limits<double>::quiet_NaN() << kDay << 0.0;
        QTest::newRow("never reviewed") << 5.0 << -1ll << 0.0;
    }
    void retrievability() {
        QFETCH(double, stability);
        QFETCH(qint64, secondsAgo);
        QFETCH(double, expected);
        // A column of plain integers has no empty value, so -1 is turned back into an absent
        // review here.
        Flashcard* f = card(newConcept(nullptr, QStringLiteral("c")), stability,
                            secondsAgo < 0 ? std::nullopt : std::optional<qint64>(secondsAgo));
        COMPARE_NEAR(f->retrievability(), expected);
    }

    // Recall and accuracy weigh half each when a concept has both cards and attempts. If one of
    // them is missing, the other counts in full and is not halved.
    void conceptMastery_data() {
        QTest::addColumn<QList<double>>("cardStabilities");  // each reviewed 9 days ago; 0 = never reviewed
        QTest::addColumn<qint64>("attempts");
        QTest::addColumn<qint64>("correct");
        QTest::addColumn<double>("expected");
        QTest::newRow("nothing") << QList<double>{} << 0ll << 0ll << 0.0;
        QTest::newRow("attempts only") << QList<double>{} << 4ll << 3ll << 0.75;
        QTest::newRow("one card only") << QList<double>{2} << 0ll << 0ll << 2.0 / 3.0;
        // The card without a review stays in the recall mean as 0: (2/3 + 0) / 2 = 1/3, so the
        // result is 0.1667 + 0.375 = 0.5417.
        QTest::newRow("unreviewed card halves recall") << QList<double>{2, 0} << 4ll << 3ll << 0.5 * (1.0 / 3.0) + 0.5 * 0.75;
        QTest::newRow("new cards only") << QList<double>{0, 0} << 0ll << 0ll << 0.0;
    }
    void conceptMastery() {
        QFETCH(QList<double>, cardStabilities);
        QFETCH(qint64, attempts);
        QFETCH(qint64, correct);
        QFETCH(double, expected);
        Concept* c = newConcept(nullptr, QStringLiteral("c"));
        // Stability 0 doubles as the mark for a card that was never reviewed, which keeps the row
        // to one list.
        for (double s : cardStabilities) card(c, s, s > 0 ? std::optional<qint64>(9 * kDay) : std::nullopt);
        c->setAttempts(attempts);
        c->setCorrect(correct);
        COMPARE_NEAR(c->mastery(), expected);
    }

    // A topic averages over all its concepts, skipped ones included: 1.5417 / 3 = 0.5139. Leaving
    // the skipped one out would give 0.7708. The subject's mastery follows a different rule.
    void topicMasteryCountsSkippedConcepts() {
        Topic* t = topic(nullptr);
        // An empty topic gives 0, not a division by zero.
        COMPARE_NEAR(t->mastery(), 0.0);
        mixedConcept(t);
        newConcept(t, QStringLiteral("zero"))->setPriority(Priority::skip);
        Concept* full = newConcept(t, QStringLiteral("full"));
        full->setAttempts(2);
        full->setCorrect(2);
        COMPARE_NEAR(t->mastery(), (0.5416667 + 0 + 1) / 3.0);
    }

    // Here a concept whose effective priority is skip leaves both the sum and the divisor. The
    // early checks cover the three ways the divisor can be zero, and each must give 0.
    void subjectMasteryLeavesSkippedOut() {
        auto* s = ctx->insert(new Subject(QStringLiteral("Biology")));
        COMPARE_NEAR(s->mastery(), 0.0);  // no topics
        Topic* skipped = topic(s, QStringLiteral("skip"), 0);
        COMPARE_NEAR(s->mastery(), 0.0);  // topics without concepts
        // Its own priority stays auto, so it takes skip from the topic. One right out of one would
        // make the mastery 1 if it were counted.
        Concept* inherits = newConcept(skipped, QStringLiteral("auto in skip topic"));
        inherits->setAttempts(1);
        inherits->setCorrect(1);
        COMPARE_NEAR(s->mastery(), 0.0);  // only skipped concepts

        // A concept's own priority outranks the topic's skip, so this one counts, with 1/4 = 0.25.
        Concept* own = newConcept(skipped, QStringLiteral("high in skip topic"));
        own->setPriority(Priority::high);
        own->setAttempts(4);
        own->setCorrect(1);
        Topic* normal = topic(s, QStringLiteral("auto"), 1);
        mixedConcept(normal);
        newConcept(normal, QStringLiteral("explicit skip"))->setPriority(Priority::skip);
        // Counts as 0 because it has neither cards nor attempts. The mean runs over concepts,
        // 0.7917 / 3 = 0.2639; averaging per topic first would give 0.2604, which the margin tells
        // apart.
        newConcept(normal, QStringLiteral("untouched"));
        // Counted: 0.25, 0.5417, 0.
        COMPARE_NEAR(s->mastery(), (0.25 + 0.5416667 + 0.0) / 3.0);
    }

    // A concept's own priority wins; auto defers to the topic, and stays auto if there is no topic
    // to ask.
    void effectivePriority_data() {
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("topicPriority");  // empty: no topic
        QTest::addColumn<Priority>("expected");
        QTest::newRow("auto under high") << "auto" << "high" << Priority::high;
        QTest::newRow("auto under auto") << "auto" << "auto" << Priority::auto_;
        QTest::newRow("auto without topic") << "auto" << "" << Priority::auto_;
        // Text that names no priority is read as auto, so the topic's skip applies.
        QTest::newRow("unknown text under skip") << "urgent" << "skip" << Priority::skip;
        QTest::newRow("unknown text under unknown") << "urgent" << "Must-know" << Priority::auto_;
        QTest::newRow("own low under skip") << "low" << "skip" << Priority::low;
        QTest::newRow("own mustKnow without topic") << "mustKnow" << "" << Priority::mustKnow;
    }
    void effectivePriority() {
        QFETCH(QString, own);
        QFETCH(QString, topicPriority);
        QFETCH(Priority, expected);
        // Empty topic text means the concept gets no topic at all, not a topic with an empty
        // priority.
        Concept* c = newConcept(topicPriority.isEmpty() ? nullptr : topic(nullptr, topicPriority), QStringLiteral("c"));
        c->setPriorityRaw(own);
        QCOMPARE(c->effectivePriority(), expected);
    }

    void promptLine_data() {
        QTest::addColumn<QStringList>("keyPoints");
        QTest::addColumn<QStringList>("corrections");
        QTest::addColumn<QString>("expected");
        const QStringList points{"water moves to higher solute", "passive"};
        QTest::newRow("key points") << points << QStringList{} << "Osmosis: water moves to higher solute; passive";
        QTest::newRow("one correction") << points << QStringList{"not active transport"}
                                        << "Osmosis: water moves to higher solute; passive [User corrections: not active transport]";
        QTest::newRow("two corrections") << points << QStringList{"a", "b"}
                                         << "Osmosis: water moves to higher solute; passive [User corrections: a; b]";
        // The space after the colon stays even when nothing follows it.
        QTest::newRow("nothing") << QStringList{} << QStringList{} << "Osmosis: ";
        // Two spaces: one after the colon, and one that leads the bracketed corrections.
        QTest::newRow("correction only") << QStringList{} << QStringList{"x"} << "Osmosis:  [User corrections: x]";
    }
    void promptLine() {
        QFETCH(QStringList, keyPoints);
        QFETCH(QStringList, corrections);
        QFETCH(QString, expected);
        Concept* c = newConcept(nullptr, QStringLiteral("Osmosis"));
        c->setKeyPoints(keyPoints);
        c->setCorrections(corrections);
        QCOMPARE(c->promptLine(), expected);
    }

    // Day counts between local midnights: the DST rows cross a changed night,
    // the 22:30 rows start on a local day whose midnight is not UTC midnight.
    void daysUntil_data() {
        // The count compares calendar days, not elapsed hours, so the clock times within the two
        // days must not change it.
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("exam");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("earlier today") << local(2025, 6, 2, 20) << local(2025, 6, 2, 8) << 0ll;
        QTest::newRow("yesterday") << local(2025, 6, 2, 8) << local(2025, 6, 1, 20) << -1ll;
        // Only two minutes apart, yet one day, because a midnight lies between them.
        QTest::newRow("tomorrow just after midnight") << local(2025, 6, 2, 23, 59) << local(2025, 6, 3, 0, 1) << 1ll;
        QTest::newRow("two days, late evening") << local(2025, 6, 2, 22, 30) << local(2025, 6, 4, 0, 10) << 2ll;
        // In a zone that changes that night, the two midnights are 47 hours apart. Dividing by
        // 86400 seconds and cutting off the fraction would give 1.
        QTest::newRow("spring change (Europe)") << local(2025, 3, 29, 22, 30) << local(2025, 3, 31, 0, 10) << 2ll;
        // The opposite case, 49 hours between the midnights. Rounding up would give 3.
        QTest::newRow("autumn change (Europe)") << local(2025, 10, 25, 22, 30) << local(2025, 10, 27, 0, 10) << 2ll;
        QTest::newRow("autumn change, back") << local(2025, 10, 27, 0, 10) << local(2025, 10, 25, 22, 30) << -2ll;
        QTest::newRow("spring change (Brazil 2018, no midnight)") << local(2018, 11, 3, 22, 30)
                                                                   << local(2018, 11, 5, 0, 10) << 2ll;
        QTest::newRow("a year ahead") << local(2025, 1, 1, 9) << local(2026, 1, 1, 9) << 365ll;
    }
    void daysUntil() {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, exam);
        QFETCH(qint64, expected);
        // Replaces the time that init pinned, and must come before daysUntil and nextExam are
        // asked.
        Clock::setFixed(now);
        auto* s = ctx->insert(new Subject(QStringLiteral("S")));
        auto* e = new Exam(QStringLiteral("Final"), exam);
        e->setSubject(s);
        QCOMPARE(e->daysUntil(), expected);
        // The test is the next one exactly when its day has not passed.
        QCOMPARE(s->nextExam() == e, expected >= 0);
    }

    void nextExamPicksEarliestUngraded() {
        // Evening, so that a test at 08:00 the same day is past by the hour but not by the day.
        Clock::setFixed(local(2025, 6, 2, 20));
        auto* s = ctx->insert(new Subject(QStringLiteral("S")));
        QCOMPARE(s->nextExam(), nullptr);
        auto add = [s](const QString& title, const QDateTime& date) {
            auto* e = new Exam(title, date);
            e->setSubject(s);
            return e;
        };
        add(QStringLiteral("past"), local(2025, 6, 1, 9));
        Exam* graded = add(QStringLiteral("graded next week"), local(2025, 6, 9, 9));
        // A real grade takes a test out of the running even though its date is still ahead.
        graded->setRealGrade(7.5);
        QCOMPARE(s->nextExam(), nullptr);  // all past or graded

        Exam* later = add(QStringLiteral("later"), local(2025, 6, 20, 9));
        Exam* sameA = add(QStringLiteral("same date A"), local(2025, 6, 12, 9));
        Exam* sameB = add(QStringLiteral("same date B"), local(2025, 6, 12, 9));
        QCOMPARE(s->nextExam(), sameA);  // same date: the first in the list
        // Grading the first of the tied pair lets the second one move up.
        sameA->setRealGrade(6.0);
        QCOMPARE(s->nextExam(), sameB);
        Exam* today = add(QStringLiteral("this morning"), local(2025, 6, 2, 8));
        QCOMPARE(s->nextExam(), today);  // earlier today still counts
        // With today's test and the remaining tied one graded, the test of 20 June is the only
        // candidate left.
        today->setRealGrade(8.0);
        sameB->setRealGrade(5.0);
        QCOMPARE(s->nextExam(), later);
    }

    void maxPoints_data() {
        QTest::addColumn<QList<double>>("points");
        QTest::addColumn<double>("expected");
        // An empty scheme falls back to 1, while a scheme whose only point is worth 0 stays at 0.
        // The fallback depends on the list being empty, not on the sum.
        QTest::newRow("no marking points") << QList<double>{} << 1.0;
        QTest::newRow("2 and 1.5") << QList<double>{2, 1.5} << 3.5;
        QTest::newRow("single point of 0") << QList<double>{0} << 0.0;
    }
    void maxPoints() {
        QFETCH(QList<double>, points);
        QFETCH(double, expected);
        // Lives on the stack, outside any store; the sum needs only the scheme.
        Question q(QuestionType::open, QStringLiteral("Why?"), 0);
        QList<SchemePoint> scheme;
        for (double p : points) scheme << SchemePoint{QUuid::createUuid(), QStringLiteral("criterion"), p};
        q.setMarkingScheme(scheme);
        QCOMPARE(q.maxPoints(), expected);
    }

    void fractionAndRight_data() {
        QTest::addColumn<double>("score");
        QTest::addColumn<double>("maxScore");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<bool>("right");
        QTest::newRow("new answer") << 0.0 << 1.0 << 0.0 << false;
        // Dividing would give infinity, which would pass the 0.75 threshold as right.
        QTest::newRow("max 0") << 1.0 << 0.0 << 0.0 << false;
        QTest::newRow("max negative") << 1.0 << -2.0 << 0.0 << false;
        // NaN is not caught by a test for zero or less, so it needs a check that is false for NaN.
        QTest::newRow("max not a number") << 1.0 << std::numeric_limits<double>::quiet_NaN() << 0.0 << false;
        QTest::newRow("1.5 of 3") << 1.5 << 3.0 << 0.5 << false;
        QTest::newRow("3 of 2, not clamped") << 3.0 << 2.0 << 1.5 << true;
        // The threshold itself counts as right: 3/4 is exactly 0.75, while 2.9/4 = 0.725 falls
        // below it.
        QTest::newRow("3 of 4 is right") << 3.0 << 4.0 << 0.75 << true;
        QTest::newRow("2.9 of 4 is not") << 2.9 << 4.0 << 0.725 << false;
        // Only the maximum is guarded. A negative score passes through as -1/2 = -0.5.
        QTest::newRow("negative score") << -1.0 << 2.0 << -0.5 << false;
    }
    void fractionAndRight() {
        QFETCH(double, score);
        QFETCH(double, maxScore);
        QFETCH(double, fraction);
        QFETCH(bool, right);
        Answer a(QStringLiteral("text"));
        a.setScore(score);
        a.setMaxScore(maxScore);
        COMPARE_NEAR(a.fraction(), fraction);
        QCOMPARE(a.isRight(), right);
    }

    // A later answer replaces the current best only if its time is strictly greater, so of two
    // equal times the first in the list stays.
    void latestAnswerTiesGoToFirstListed() {
        auto* q = ctx->insert(new Question(QuestionType::shortAnswer, QStringLiteral("Q"), 0));
        QCOMPARE(q->latestAnswer(), nullptr);
        auto answer = [q](const QString& text, const QDateTime& at) {
            auto* a = new Answer(text);
            a->setCreatedAt(at);
            a->setQuestion(q);
            return a;
        };
        answer(QStringLiteral("old"), kNow.addSecs(-60));
        Answer* first = answer(QStringLiteral("first of two"), kNow);
        answer(QStringLiteral("second of two"), kNow);
        answer(QStringLiteral("older again"), kNow.addSecs(-30));
        QCOMPARE(q->latestAnswer(), first);
        // One millisecond is enough to win, so times must be compared at that precision.
        Answer* newest = answer(QStringLiteral("newest"), kNow.addMSecs(1));
        QCOMPARE(q->latestAnswer(), newest);
    }
};

// Runs on QCoreApplication, so no display is needed. The moc include below is required because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(StudyMetricsTest)
#include "test_study_metrics.moc"
