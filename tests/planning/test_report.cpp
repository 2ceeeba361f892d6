// The grade forecast of a test and the summary of a finished session.
#include "model/question.h"
#include "model/study_session.h"
#include "planning/planner.h"
#include "planning_fixture.h"

#include <QLocale>
#include <QTest>

using fixture::Library;
using fixture::setAccuracy;

namespace {

// A subject on a `scale`-point scale with one topic of `count` concepts.
struct Course {
    // Declared first because the constructor body builds the other members through it.
    Library lib;
    Subject* subject;
    Topic* topic;
    QList<Concept*> concepts;
    Exam* exam;
    Course(int count, double scale = 10) {
        subject = lib.subject(QStringLiteral("Maths"));
        subject->setGradeScaleMax(scale);
        topic = lib.topic(subject);
        concepts = lib.concepts(topic, count);
        exam = lib.exam(subject, 10);
    }
};

} // namespace

class TestReport : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and data row, also after a failed one. It undoes
    // the default locale that the session summary test changes, which would otherwise affect the
    // number formats of later tests.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void forecastEvidence_data();
    void forecastEvidence();
    void forecastGrade_data();
    void forecastGrade();
    void forecastCoveredTopics();

    void summaryWithoutAnswers();
    void summaryOfAnsweredSession();
    void summaryWithoutUsableScores();
    void summaryKeepsStoredTexts();
};

void TestReport::forecastEvidence_data() {
    QTest::addColumn<int>("concepts");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("cardReps"); // one card with this many ratings; 0 for none
    QTest::addColumn<bool>("forecast");
    // Evidence is the number of attempts plus the number of reviewed cards. A forecast needs 8, or
    // half the number of concepts if that is more: 10 concepts need 8, 20 need 10.
    QTest::newRow("10 concepts, 7 attempts") << 10 << 7 << 0 << false;
    QTest::newRow("one more attempt") << 10 << 8 << 0 << true;
    QTest::newRow("or one reviewed card") << 10 << 7 << 1 << true;
    // The five ratings belong to one card, so the evidence is 6 + 1 = 7, one short.
    QTest::newRow("a card counts once") << 10 << 6 << 5 << false;
    QTest::newRow("15 concepts need 8") << 15 << 7 << 0 << false;
    QTest::newRow("16 concepts need 8") << 16 << 8 << 0 << true;
    QTest::newRow("20 concepts need 10: 9") << 20 << 9 << 0 << false;
    QTest::newRow("20 concepts need 10: 10") << 20 << 10 << 0 << true;
}

void TestReport::forecastEvidence() {
    QFETCH(int, concepts);
    QFETCH(int, attempts);
    QFETCH(int, cardReps);
    QFETCH(bool, forecast);
    Course course(concepts);
    // All attempts go to one concept and all are wrong: evidence counts how much was tried, not
    // how well it went or how widely it was spread.
    setAccuracy(course.concepts[0], 0, attempts);
    if (cardReps) course.lib.card(course.concepts[1], cardReps);
    course.lib.card(course.concepts[2], 0); // never reviewed: no evidence
    QCOMPARE(Planner::examForecast(*course.exam).has_value(), forecast);
}

void TestReport::forecastGrade_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("correct"); // of 2 attempts per concept, or of 25 for the last rows
    QTest::addColumn<int>("attempts");
    QTest::addColumn<double>("grade");
    QTest::newRow("10-point, readiness 0") << 10.0 << 0 << 2 << 1.0;
    // Readiness is raised by 5 percent and capped at 1. On the 10-point scale grades start at 1,
    // so 0.5 gives 1 + 9 × 0.525 = 5.725.
    QTest::newRow("10-point, readiness 0.5") << 10.0 << 1 << 2 << 5.725;
    // 0.96 × 1.05 = 1.008 is above 1; without the cap the grade would pass 10.
    QTest::newRow("10-point, readiness 0.96 reaches the top") << 10.0 << 24 << 25 << 10.0;
    // The 20-point and 100-point rows start at 0 instead of 1: 20 × 0.525 = 10.5.
    QTest::newRow("20-point, readiness 0.5") << 20.0 << 1 << 2 << 10.5;
    QTest::newRow("100-point, readiness 0") << 100.0 << 0 << 2 << 0.0;
}

void TestReport::forecastGrade() {
    QFETCH(double, scale);
    QFETCH(int, correct);
    QFETCH(int, attempts);
    QFETCH(double, grade);
    // Eight concepts with at least 2 attempts each give 16 or more pieces of evidence, well over
    // the 8 needed, so a forecast is there in every row.
    Course course(8, scale);
    for (Concept* c : course.concepts) setAccuracy(c, correct, attempts);
    const auto forecast = Planner::examForecast(*course.exam);
    QVERIFY(forecast);
    QCOMPARE(*forecast + 1.0, grade + 1.0); // fuzzy also near 0
}

void TestReport::forecastCoveredTopics() {
    Course course(5);
    for (Concept* c : course.concepts) setAccuracy(c, 2, 2);
    // The weights 0.9 and 0.1 enter the readiness as 1.0 and 0.2, so 0.1 is added to each topic's
    // weight.
    course.topic->setExamWeight(0.9);
    Topic* weak = course.lib.topic(course.subject, QStringLiteral("Weak"), 1);
    weak->setExamWeight(0.1);
    for (Concept* c : course.lib.concepts(weak, 5)) setAccuracy(c, 0, 2);
    Topic* empty = course.lib.topic(course.subject, QStringLiteral("Empty"), 2);
    // The large weight makes a mistake visible: if a topic without concepts counted, it would pull
    // the forecast far below the expected 8.875.
    empty->setExamWeight(5);

    // Readiness (1 × 1.0 + 0 × 0.2) / 1.2 = 0.8333; the topic without concepts does not count.
    QCOMPARE(*Planner::examForecast(*course.exam), 1 + 9 * (1.05 * (1.0 / 1.2)));

    // Until now the exam named no topics and covered the whole subject. Naming some leaves out the
    // weak topic, so readiness is 1 and the capped grade is 10.
    course.exam->setTopicIDs({uuidText(course.topic->id()), uuidText(empty->id())});
    QCOMPARE(*Planner::examForecast(*course.exam), 10.0);
    // Lowercase text matches no topic, so the exam covers nothing and has no forecast; it does not
    // fall back to the whole subject.
    course.exam->setTopicIDs({uuidText(course.topic->id()).toLower()});
    QVERIFY2(!Planner::examForecast(*course.exam), "topic ids are compared as exact text");
    course.exam->setTopicIDs({uuidText(QUuid::createUuid())});
    QVERIFY(!Planner::examForecast(*course.exam));

    // An exam without a subject is valid input and gives no forecast.
    Exam loose(QStringLiteral("Loose"), course.lib.now);
    QVERIFY(!Planner::examForecast(loose));
}

namespace {

struct SessionFixture {
    Library lib;
    // The initializer uses lib, so lib must stay declared above it.
    StudySession* session = lib.ctx->insert(new StudySession);

    StudyBlock* block(const QString& state) {
        // The current number of blocks becomes the new block's order. It is read before the block
        // is linked to the session, so the first block gets 0; questions are numbered within their
        // block in the same way.
        auto* b = lib.ctx->insert(new StudyBlock(BlockType::quiz, session->blocks().size(), 10));
        b->setState(state);
        b->setSession(session);
        return b;
    }
    Question* question(StudyBlock* b, const QStringList& conceptIDs) {
        auto* q = lib.ctx->insert(new Question(QuestionType::shortAnswer, QStringLiteral("Why?"), b->questions().size()));
        q->setConceptIDs(conceptIDs);
        q->setBlock(b);
        return q;
    }
    Answer* answer(Question* q, double score, double max, const QStringList& mistakes = {}, qint64 secsAgo = 0) {
        auto* a = lib.ctx->insert(new Answer(QStringLiteral("because")));
        a->setScore(score);
        a->setMaxScore(max);
        a->setMistakeTypes(mistakes);
        // Answers to one question are told apart by time: secsAgo moves an answer back from the
        // fixture's clock, so that a test can add an older one.
        a->setCreatedAt(lib.now.addSecs(-secsAgo));
        a->setQuestion(q);
        return a;
    }
};

} // namespace

void TestReport::summaryWithoutAnswers() {
    SessionFixture f;
    // The spare 59 seconds show that minutes are cut off, not rounded: 25:59 reads as 25.
    f.session->setStartedAt(f.lib.now.addSecs(-(25 * 60 + 59)));
    f.session->setEndedAt(f.lib.now);
    // Only the exact text "done" counts as finished, so "Done" is left out and the result is 1 of
    // 4.
    for (const char* state : {"done", "Done", "skipped", "pending"}) f.block(QString::fromLatin1(state));
    f.question(f.session->blocks().first(), {}); // asked, never answered
    QCOMPARE(Planner::sessionSummary(*f.session, {}),
             QStringLiteral("**25 min** studied \u00B7 1 of 4 blocks done\n\nTokens used: 0"));

    // A running session counts up to now: 59 seconds are 0 minutes.
    f.session->setEndedAt(std::nullopt);
    f.session->setStartedAt(f.lib.now.addSecs(-59));
    QVERIFY(Planner::sessionSummary(*f.session, {}).startsWith(QStringLiteral("**0 min** studied")));
}

void TestReport::summaryOfAnsweredSession() {
    SessionFixture f;
    f.session->setStartedAt(f.lib.now.addSecs(-40 * 60));
    f.session->setEndedAt(f.lib.now);
    f.session->setTokensUsed(12345);
    // Results are merged by name, not by concept: 1 of 2 points for the first A and 0 of 1 for the
    // second give 1 of 3, shown as 33%.
    const QStringList names{"A", "B", "C", "D", "A"}; // two concepts share the name A
    QHash<QUuid, Concept*> byID;
    QStringList ids;
    for (const QString& n : names) {
        Concept* c = f.lib.concept_(nullptr, n);
        byID.insert(c->id(), c);
        ids << c->idText();
    }
    StudyBlock* quiz = f.block(QStringLiteral("done"));
    StudyBlock* more = f.block(QStringLiteral("active"));

    Question* q1 = f.question(quiz, {ids[0]});
    f.answer(q1, 2, 2, {}, 120);                        // replaced by the later answer
    f.answer(q1, 1, 2, {"conceptual"});
    f.answer(f.question(quiz, {ids[1], ids[4]}), 0, 1, {"conceptual", "calculation"});
    // Text that is no id and an id missing from the hash are both passed over; the answer still
    // counts for concept C and for the total.
    f.answer(f.question(more, {ids[2], QStringLiteral("not-an-id"), uuidText(QUuid::createUuid())}), 3, 4, {"vibes"});
    f.answer(f.question(more, {ids[3]}), 2, 2);
    f.question(more, {ids[1]});                         // unanswered

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Only the latest answer to a question counts, and points are added up before dividing: (1 + 0
    // + 3 + 2) / (2 + 1 + 4 + 2) = 6 / 9, cut to 66%. The average of the four percentages would be
    // 56. The weakest list runs from the lowest up and stops at three names, and the unanswered
    // question is not counted.
    QCOMPARE(Planner::sessionSummary(*f.session, byID),
             QStringLiteral("**40 min** studied \u00B7 1 of 2 blocks done\n\n"
                            "**66%** on 4 questions\n\n"
                            "Weakest: B (0%), A (33%), C (75%)\n\n"
                            "Most common mistake: misunderstood concept (2\u00D7)\n\n"
                            "Tokens used: 12,345"));
    // The token count follows the default locale at the time of the call, so the same session now
    // shows a point as separator.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(Planner::sessionSummary(*f.session, byID).endsWith(QStringLiteral("Tokens used: 12.345")));
}

void TestReport::summaryWithoutUsableScores() {
    SessionFixture f;
    f.session->setStartedAt(f.lib.now.addSecs(-600));
    f.session->setEndedAt(f.lib.now);
    Concept* c = f.lib.concept_(nullptr, QStringLiteral("Known"));
    StudyBlock* b = f.block(QStringLiteral("done"));
    // Scores out of 0 give no score paragraph and no weakest entry.
    f.answer(f.question(b, {c->idText()}), 0, 0, {"vibes"});
    QCOMPARE(Planner::sessionSummary(*f.session, {{c->id(), c}}),
             QStringLiteral("**10 min** studied \u00B7 1 of 1 blocks done\n\nMost common mistake: vibes (1\u00D7)\n\nTokens used: 0"));

    // Ids that are not among the session's concepts add nothing; the score stays.
    f.answer(f.question(b, {uuidText(QUuid::createUuid())}), 1, 2);
    QCOMPARE(Planner::sessionSummary(*f.session, {{c->id(), c}}),
             QStringLiteral("**10 min** studied \u00B7 1 of 1 blocks done\n\n**50%** on 2 questions\n\n"
                            "Most common mistake: vibes (1\u00D7)\n\nTokens used: 0"));
}

void TestReport::summaryKeepsStoredTexts() {
    // Concept names and unknown mistake texts holding "%1" are shown as stored.
    SessionFixture f;
    f.session->setStartedAt(f.lib.now.addSecs(-600));
    f.session->setEndedAt(f.lib.now);
    // Placeholders in stored text matter because a further arg() call on a QString also replaces
    // those brought in by an earlier one, which would garble the name.
    Concept* c = f.lib.concept_(nullptr, QStringLiteral("Rate %1 of %2"));
    f.answer(f.question(f.block(QStringLiteral("done")), {c->idText()}), 1, 4, {"off by %1"});
    QCOMPARE(Planner::sessionSummary(*f.session, {{c->id(), c}}),
             QStringLiteral("**10 min** studied \u00B7 1 of 1 blocks done\n\n**25%** on 1 questions\n\n"
                            "Weakest: Rate %1 of %2 (25%)\n\nMost common mistake: off by %1 (1\u00D7)\n\nTokens used: 0"));
}

QTEST_GUILESS_MAIN(TestReport)
#include "test_report.moc"
