// The quiz and practice exam without a window: background grading in
// batches (sizes, one at a time, chaining, the flush when the summary opens,
// the retry after a failure, a quiz left early), the summary's numbers, the exam's countdown on
// a clock of the test's own, and the hand-in.
#include "block_test_context.h"

#include "model/question.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "screens/blocks/question_card_model.h"
#include "screens/blocks/quiz_block_model.h"

#include <QTest>

class TestQuizBlock : public QObject {
    Q_OBJECT
    std::unique_ptr<BlockTestContext> t;

    StudyBlock* blockWith(BlockType type, const QList<QuestionType>& types, qint64 minutes = 10) {
        StudyBlock* block = BlockTestData::addBlock(*t->store, type, minutes);
        for (QuestionType q : types) BlockTestData::addQuestion(*t->store, *block, q);
        return block;
    }
    std::unique_ptr<QuizBlockModel> quiz(StudyBlock* block, bool exam = false, BlockAnswers::Clock clock = {}) {
        auto m = std::make_unique<QuizBlockModel>();
        m->setBlockID(double(block->persistentID()));
        m->setExam(exam);
        if (clock) m->setClock(clock);
        m->startWith(t->context.get());
        return m;
    }
    // The student's open answer to question i, saved and handed to the quiz.
    Answer* answerOpen(QuizBlockModel& m, int i) {
        Question* q = m.questions().at(i);
        auto* a = t->store->insert(new Answer(QStringLiteral("My answer %1").arg(i)));
        a->setQuestion(q);
        t->store->save();
        m.enqueueForGrading(double(a->persistentID()));
        return a;
    }
    int gradedCount(QuizBlockModel& m) {
        int n = 0;
        for (const Question* q : m.questions())
            if (q->latestAnswer() && q->latestAnswer()->isGraded()) ++n;
        return n;
    }

private slots:
    void init() { t = std::make_unique<BlockTestContext>(); }
    void cleanup() { t.reset(); }

    // Three waiting answers start a batch; while it runs no other starts, and
    // what came in meanwhile goes in the next batch the moment it ends.
    void gradesInBatchesOneAtATime() {
        auto m = quiz(blockWith(BlockType::quiz, QList<QuestionType>(7, QuestionType::calculation)));
        t->grader.hold = true;
        answerOpen(*m, 0);
        answerOpen(*m, 1);
        QCOMPARE(m->pendingCount(), 2);
        QVERIFY(!m->grading());
        answerOpen(*m, 2);
        QVERIFY(m->grading());
        QCOMPARE(m->pendingCount(), 0);
        QTRY_COMPARE(t->grader.running, 1);
        answerOpen(*m, 3);
        answerOpen(*m, 4);
        answerOpen(*m, 5);
        QCOMPARE(m->pendingCount(), 3);  // waits for the running batch
        QTest::qWait(50);
        QCOMPARE(t->grader.requests, 1);
        t->grader.release();
        QTRY_COMPARE(t->grader.requests, 2);  // chained at once
        QCOMPARE(t->grader.mostAtOnce, 1);
        t->grader.release();
        QTRY_VERIFY(!m->grading());
        QCOMPARE(t->grader.batchSizes, (QList<int>{3, 3}));
        QCOMPARE(gradedCount(*m), 6);
        // One answer left at the last question is graded when the summary opens.
        t->grader.hold = false;
        answerOpen(*m, 6);
        for (int i = m->index(); i < 7; ++i) m->nextQuestion();
        QVERIFY(m->showSummary());
        QTRY_COMPARE(gradedCount(*m), 7);
        QCOMPARE(t->grader.batchSizes.last(), 1);
    }

    // Two answers that came in while a batch ran are graded when it ends,
    // although fewer than three wait.
    void chainsFewerThanThree() {
        auto m = quiz(blockWith(BlockType::quiz, QList<QuestionType>(5, QuestionType::open)));
        t->grader.hold = true;
        for (int i = 0; i < 3; ++i) answerOpen(*m, i);
        QTRY_COMPARE(t->grader.running, 1);
        answerOpen(*m, 3);
        answerOpen(*m, 4);
        t->grader.release();
        QTRY_COMPARE(t->grader.requests, 2);
        t->grader.release();
        QTRY_VERIFY(!m->grading());
        QCOMPARE(t->grader.batchSizes, (QList<int>{3, 2}));
        QCOMPARE(gradedCount(*m), 5);
    }

    // A quiz left before its batch filled (the session ended, the block was
    // skipped) still grades the answers it had taken.
    void leftQuizGradesWaitingAnswers() {
        auto m = quiz(blockWith(BlockType::quiz, QList<QuestionType>(5, QuestionType::open)));
        const QList<Answer*> waiting{answerOpen(*m, 0), answerOpen(*m, 1)};
        QVERIFY(!m->grading());
        m.reset();
        QTRY_COMPARE(t->grader.batchSizes, (QList<int>{2}));
        for (const Answer* a : waiting) QVERIFY(a->isGraded());
    }

    // A failed batch leaves its answers ungraded and says nothing while the
    // student answers; the summary grades them all, and its retry too.
    void failedBatchIsGradedAtTheSummary() {
        auto m = quiz(blockWith(BlockType::quiz, QList<QuestionType>(3, QuestionType::findTheMistake)));
        t->grader.failures = 2;
        for (int i = 0; i < 3; ++i) answerOpen(*m, i);
        QTRY_VERIFY(!m->grading());
        QCOMPARE(m->gradeError(), QStringLiteral("The grader is away."));
        QCOMPARE(gradedCount(*m), 0);
        QCOMPARE(m->countText(), QStringLiteral("0 of 3 questions graded"));
        QCOMPARE(m->scoreText(), QStringLiteral("–"));
        m->jumpToQuestion(2);
        m->nextQuestion();
        QVERIFY(m->showSummary());
        QTRY_VERIFY(!m->grading());
        QCOMPARE(gradedCount(*m), 0);  // the second failure
        QVERIFY(!m->gradeError().isEmpty());
        m->gradePending(true);  // the summary's "Try again"
        QTRY_COMPARE(gradedCount(*m), 3);
        QCOMPARE(m->gradeError(), QString());
        QCOMPARE(t->grader.requests, 3);
        QCOMPARE(t->grader.batchSizes, (QList<int>{3}));  // the one that answered
        QCOMPARE(m->scoreText(), QStringLiteral("100%"));
    }

    void summaryNumbers() {
        auto m = quiz(blockWith(BlockType::quiz, {QuestionType::open, QuestionType::multipleChoice,
                                                  QuestionType::shortAnswer}));
        const QList<Question*> qs = m->questions();
        auto grade = [&](Question* q, double score, double max, const QString& by) {
            auto* a = t->store->insert(new Answer(QStringLiteral("x")));
            a->setQuestion(q);
            a->setScore(score);
            a->setMaxScore(max);
            a->setGradedBy(by);
        };
        grade(qs[0], 2.5, 3, QStringLiteral("fake/grader"));
        grade(qs[1], 1, 1, QStringLiteral("local"));
        QCOMPARE(m->scoreText(), QStringLiteral("87%"));
        QCOMPARE(m->countText(), QStringLiteral("2 of 2 questions graded"));
        grade(qs[2], 0, 1, QStringLiteral("skipped"));
        QCOMPARE(m->scoreText(), QStringLiteral("70%"));
        QTRY_COMPARE(m->summaryRows().size(), 3);
        const QVariantList rows = m->panelRows();
        QCOMPARE(rows[0].toMap().value(QStringLiteral("status")).toString(), QStringLiteral("2.5 / 3"));
        QCOMPARE(rows[0].toMap().value(QStringLiteral("tone")).toString(), QStringLiteral("warning"));
        QCOMPARE(rows[1].toMap().value(QStringLiteral("tone")).toString(), QStringLiteral("success"));
        QCOMPARE(rows[2].toMap().value(QStringLiteral("tone")).toString(), QStringLiteral("danger"));
        QVERIFY(rows[0].toMap().value(QStringLiteral("current")).toBool());
        // Jumping back from the summary makes the row current again.
        m->jumpToQuestion(2);
        m->nextQuestion();
        QVERIFY(m->showSummary());
        QVERIFY(!m->panelRows()[2].toMap().value(QStringLiteral("current")).toBool());
        m->jumpToQuestion(1);
        QVERIFY(!m->showSummary());
        QVERIFY(m->panelRows()[1].toMap().value(QStringLiteral("current")).toBool());
    }

    // "Time left" on the test's clock: 30:00 at the start, the warning colour
    // from 4:59, and 0:00 once over, without handing in.
    void countsDownTheExam_data() {
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("warning");
        QTest::newRow("start") << 0 << "Time left 30:00" << false;
        QTest::newRow("a fraction in") << 1 << "Time left 29:59" << false;
        QTest::newRow("five minutes left") << 1500 << "Time left 5:00" << false;
        QTest::newRow("4:59 left") << 1501 << "Time left 4:59" << true;
        QTest::newRow("over") << 1800 << "Time left 0:00" << true;
        QTest::newRow("long over") << 4000 << "Time left 0:00" << true;
    }
    void countsDownTheExam() {
        QFETCH(int, elapsed);
        QFETCH(QString, text);
        QFETCH(bool, warning);
        QDateTime now = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
        auto m = quiz(blockWith(BlockType::practiceExam, {QuestionType::open}, 30), true, [&now] { return now; });
        now = now.addSecs(elapsed);
        m->refreshTimer();
        QCOMPARE(m->timerText(), text);
        QCOMPARE(m->timerWarning(), warning);
        QVERIFY(!m->examSubmitted());
    }

    // Hand-in: the drafts and every unanswered question are graded together;
    // a failed hand-in keeps the exam open and its answers, and the next try
    // uses them.
    void handsInTheExam() {
        StudyBlock* block = blockWith(BlockType::practiceExam,
                                      {QuestionType::open, QuestionType::multipleChoice, QuestionType::calculation});
        auto m = quiz(block, true);
        QuestionCardModel draft;
        draft.setQuestionID(double(m->questions().first()->persistentID()));
        draft.setDeferGrading(true);
        draft.startWith(t->context.get());
        draft.setText(QStringLiteral("My draft"));
        auto attemptsOf = [&](const Question* q) { return t->store->conceptsByIDs(q->conceptIDs()).first()->attempts(); };
        QList<qint64> attempts;
        for (const Question* q : m->questions()) attempts << attemptsOf(q);

        t->grader.failures = 1;
        m->handInAndGrade();
        QVERIFY(m->grading());
        QTRY_VERIFY(!m->grading());
        QVERIFY(!m->examSubmitted());
        QCOMPARE(m->gradeError(), QStringLiteral("The grader is away."));
        for (const Question* q : m->questions()) QCOMPARE(q->answers().size(), 1);

        m->handInAndGrade();
        QTRY_VERIFY(m->examSubmitted());
        for (const Question* q : m->questions()) {
            QCOMPARE(q->answers().size(), 1);
            QVERIFY(q->latestAnswer()->isGraded());
        }
        QCOMPARE(m->questions().first()->latestAnswer()->text(), QStringLiteral("My draft"));
        QVERIFY(!m->ungradedLeft());
        // Each question counted once on its concept (the closed one too, graded
        // here while the AI part failed the first time).
        for (qsizetype i = 0; i < attempts.size(); ++i) QCOMPARE(attemptsOf(m->questions().at(i)), attempts.at(i) + 1);
    }

    // An answer the hand-in could not grade is no failed attempt and takes no
    // new input; "Try again" grades it.
    void ungradedAfterHandInWaits() {
        StudyBlock* block = blockWith(BlockType::practiceExam, {QuestionType::open, QuestionType::caseStudy});
        auto m = quiz(block, true);
        Question* left = m->questions().at(1);
        const qint64 attempts = t->store->conceptsByIDs(left->conceptIDs()).first()->attempts();
        t->grader.omit = 2;
        m->handInAndGrade();
        QTRY_VERIFY(m->examSubmitted());
        QVERIFY(m->ungradedLeft());
        QVERIFY(!left->latestAnswer()->isGraded());
        QCOMPARE(t->store->conceptsByIDs(left->conceptIDs()).first()->attempts(), attempts);
        QuestionCardModel card;
        card.setQuestionID(double(left->persistentID()));
        card.setHoldUngraded(true);
        card.startWith(t->context.get());
        QVERIFY(card.isHeld());
        QVERIFY(!card.inputEnabled());
        QVERIFY(!card.canSubmit());
        t->grader.omit = 0;
        m->gradePending(true);
        QTRY_VERIFY(!m->ungradedLeft());
        QCOMPARE(t->store->conceptsByIDs(left->conceptIDs()).first()->attempts(), attempts + 1);
    }

    // A block without questions asks the preparer; one without a session stays empty.
    void loadsQuestions() {
        auto* lone = t->store->insert(new StudyBlock(BlockType::quiz, 0, 10));
        t->store->save();
        auto m = quiz(lone);
        QVERIFY(!m->loading());
        QCOMPARE(m->error(), QString());
        QCOMPARE(m->questionCount(), 0);

        StudyBlock* empty = blockWith(BlockType::quiz, {});
        empty->setConceptIDs({});
        empty->session()->setConceptIDs({});
        auto failing = quiz(empty);
        QTRY_VERIFY(!failing->loading());
        QCOMPARE(failing->error(), QStringLiteral("No concepts in this block yet. Build the map from your material first."));
    }
};

QTEST_MAIN(TestQuizBlock)
#include "test_quiz_block.moc"
