// The review block's list of earlier mistakes (newest first, each question
// once, one per minute, held while the block runs) and the pause block's
// countdown on a clock of the test's own.
#include "block_test_context.h"

#include "model/question.h"
#include "model/study_session.h"
#include "screens/blocks/pause_block_model.h"
#include "screens/blocks/question_card_model.h"
#include "screens/blocks/review_block_model.h"

#include <QSignalSpy>
#include <QTest>

// Each test gets a store of its own from `init`. The helpers fill it with quiz questions and dated
// answers, and a model started on that store's context is then checked through its getters and its
// `done` signal.
class TestReviewAndPause : public QObject {
    Q_OBJECT
    std::unique_ptr<BlockTestContext> t;
    // Belongs to the store inside `t`, so it is replaced together with it in `init` and must not
    // be used after `cleanup`.
    StudyBlock* quiz = nullptr;
    // Raised before use, so the first answer is dated 8:01 and each later call is a minute newer.
    // Newest-first order therefore follows the order of the calls.
    int minute = 0;

    Question* question() { return BlockTestData::addQuestion(*t->store, *quiz, QuestionType::open); }
    // An answer given `minute` minutes after the first one, graded as given.
    void answer(Question* q, double score, const QString& gradedBy = QStringLiteral("local")) {
        auto* a = t->store->insert(new Answer(QStringLiteral("x")));
        a->setCreatedAt(QDateTime(QDate(2026, 1, 5), QTime(8, 0)).addSecs(60 * ++minute));
        a->setScore(score);
        // "none" makes an ungraded answer: no grader and nothing to get. Any other grader gives a
        // maximum of 2, so a score of 0 is wrong and 2 is right.
        a->setMaxScore(gradedBy == QLatin1String("none") ? 0 : 2);
        a->setGradedBy(gradedBy == QLatin1String("none") ? QString() : gradedBy);
        a->setQuestion(q);
        t->store->save();
    }
    // The block's minutes set how many mistakes the list may hold. The caller owns the model and
    // lets it go before `cleanup` destroys the context it was started with.
    std::unique_ptr<ReviewBlockModel> review(qint64 minutes) {
        StudyBlock* block = BlockTestData::addBlock(*t->store, BlockType::review, minutes);
        auto m = std::make_unique<ReviewBlockModel>();
        m->setBlockID(double(block->persistentID()));
        m->startWith(t->context.get());
        return m;
    }
    QList<qint64> ids(const QList<Question*>& qs) {
        QList<qint64> out;
        for (const Question* q : qs) out << q->persistentID();
        return out;
    }

private slots:
    void init() {
        t = std::make_unique<BlockTestContext>();
        quiz = BlockTestData::addBlock(*t->store, BlockType::quiz, 10);
        minute = 0;
    }
    void cleanup() { t.reset(); }

    void listsMistakesNewestFirst() {
        QList<Question*> qs;
        for (int i = 0; i < 8; ++i) qs << question();
        // The eight wrong answers fall on minutes 1 to 8, so `qs[7]` is the newest of them.
        for (Question* q : qs) answer(q, 0);
        answer(qs[2], 2);              // right later: still a mistake before
        Question* right = question();  // only right and ungraded answers
        answer(right, 2);
        answer(right, 0, QStringLiteral("none"));
        Question* skipped = question();
        answer(skipped, 0, QStringLiteral("skipped"));
        Question* zero = question();  // graded with nothing to get
        answer(zero, 0);
        // Still graded by "local" but now with a maximum of 0, this answer counts as a mistake,
        // while the "none" answer with the same score and maximum does not. The grader makes the
        // difference.
        t->store->byID<Question>(zero->persistentID())->latestAnswer()->setMaxScore(0);
        t->store->save();

        // Minute 13 is `zero` and minute 12 `skipped`; then come minutes 8, 7 and 6. Five minutes
        // leave no room for `qs[4]`.
        QCOMPARE(ReviewBlockModel::reviewQuestions(*t->store, 5),
                 ids({zero, skipped, qs[7], qs[6], qs[5]}));
        // Eight wrong questions, the skipped one and `zero` make 10, so `qs[2]` is still in
        // despite its later right answer.
        QCOMPARE(ReviewBlockModel::reviewQuestions(*t->store, 30).size(), 10);
        QVERIFY(!ReviewBlockModel::reviewQuestions(*t->store, 30).contains(right->persistentID()));
        QVERIFY(ReviewBlockModel::reviewQuestions(*t->store, 0).isEmpty());
    }

    void emptyWithoutMistakes() {
        Question* q = question();
        answer(q, 2);
        answer(q, 0, QStringLiteral("none"));
        auto m = review(5);
        QCOMPARE(m->count(), 0);
        // An ID of 0 stands for no question; `finish` still has to report `done`, or an empty
        // block could not be left.
        QCOMPARE(m->currentQuestionID(), 0.0);
        QSignalSpy done(m.get(), &ReviewBlockModel::done);
        m->finish();
        QCOMPARE(done.count(), 1);
    }

    // Answering the shown question wrongly again makes it the newest mistake;
    // the list held from the start does not move under the student.
    void holdsTheListWhileItRuns() {
        Question* older = question();
        Question* newer = question();
        // `older` is wrong at minutes 1, 2 and 4 and right at 3, `newer` wrong at 5. The right
        // answer in between does not restart the count, hence 3× below.
        answer(older, 0);
        answer(older, 0);
        answer(older, 2);
        answer(older, 0);
        answer(newer, 0);
        auto m = review(5);
        QCOMPARE(m->list(), ids({newer, older}));
        QCOMPARE(m->currentQuestionID(), double(newer->persistentID()));
        QCOMPARE(m->wrongLine(), QStringLiteral("You got this wrong 1× before. Try again."));
        m->next();
        QCOMPARE(m->currentQuestionID(), double(older->persistentID()));
        QCOMPARE(m->wrongLine(), QStringLiteral("You got this wrong 3× before. Try again."));

        QuestionCardModel card;
        card.setQuestionID(m->currentQuestionID());
        // Without this the card would open on the grade already stored for the question and count
        // as answered.
        card.setFreshAttempt(true);
        card.startWith(t->context.get());
        QVERIFY2(!card.answered(), "the earlier grade is not this attempt's");
        card.skip();
        QVERIFY(card.isSkipped());
        // The skip counts as a fourth mistake, and the line may follow it only after events have
        // run, hence the retrying compare. A list read anew would now put `older` first.
        QTRY_COMPARE(m->wrongLine(), QStringLiteral("You got this wrong 4× before. Try again."));
        QCOMPARE(m->list(), ids({newer, older}));
        QCOMPARE(m->currentQuestionID(), double(older->persistentID()));
        QSignalSpy done(m.get(), &ReviewBlockModel::done);
        // On the last question `next` ends the block and leaves the current question in place.
        m->next();
        QCOMPARE(done.count(), 1);
        QCOMPARE(m->currentQuestionID(), double(older->persistentID()));
    }

    void pauseCountsDown_data() {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("elapsedMs");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("passed");
        QTest::addColumn<bool>("over");
        QTest::newRow("no time passed") << 5 << 0 << "5:00" << 0.0 << false;
        // 299.5 seconds are left and the text drops the half, giving 4:59, while the passed share
        // keeps it: 0.5 / 300.
        QTest::newRow("half a second") << 5 << 500 << "4:59" << 0.5 / 300 << false;
        QTest::newRow("a second later") << 5 << 1500 << "4:58" << 1.5 / 300 << false;
        QTest::newRow("the end") << 5 << 300000 << "0:00" << 1.0 << true;
        QTest::newRow("long after") << 5 << 900000 << "0:00" << 1.0 << true;
        // A pause of no length is over although its passed share is 0, so `over` cannot be read
        // from that share alone.
        QTest::newRow("no minutes") << 0 << 0 << "0:00" << 0.0 << true;
    }
    void pauseCountsDown() {
        QFETCH(int, minutes);
        QFETCH(int, elapsedMs);
        QFETCH(QString, text);
        QFETCH(double, passed);
        QFETCH(bool, over);
        StudyBlock* block = BlockTestData::addBlock(*t->store, BlockType::pause, minutes);
        QDateTime now(QDate(2026, 1, 5), QTime(10, 0));
        PauseBlockModel m;
        m.setBlockID(double(block->persistentID()));
        // The clock reads `now` by reference, so `now` is declared before the model and outlives
        // it. Setting the clock before `startWith` lets the start be taken from it, too.
        m.setClock([&now] { return now; });
        m.startWith(t->context.get());
        now = now.addMSecs(elapsedMs);
        QCOMPARE(m.countdownText(), text);
        // An absolute tolerance also suits the rows that expect 0, where a relative one would
        // allow next to nothing.
        QVERIFY(qAbs(m.passed() - passed) < 1e-9);
        QCOMPARE(m.over(), over);
        QCOMPARE(m.advice(), over ? QStringLiteral("Break's over.")
                                  : QStringLiteral("Stand up, drink water, look at something far away. No phone."));
        QSignalSpy done(&m, &PauseBlockModel::done);
        // Finishing is allowed at any moment, also in the rows where time is left.
        m.finish();
        QCOMPARE(done.count(), 1);
    }
};

QTEST_MAIN(TestReviewAndPause)
#include "test_review_and_pause.moc"
