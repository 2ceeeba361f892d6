// The grade view without a window: the marks of the marking points, what it
// shows of an answer, and the one re-grade: its note, the rating of the very
// call that gave the grade, and a failed re-grade that keeps both the grade
// and the chance to ask again.
#include "block_test_context.h"

#include "model/ai_records.h"
#include "model/question.h"
#include "model/study_session.h"
#include "screens/blocks/grade_view_model.h"
#include "screens/blocks/question_card_model.h"

#include <QTest>

class TestGradeView : public QObject {
    Q_OBJECT
    std::unique_ptr<BlockTestContext> t;
    StudyBlock* block = nullptr;

    // An open answer graded by the stand-in, with its share of the points.
    Answer* gradedOpenAnswer(double share) {
        Question* q = BlockTestData::addQuestion(*t->store, *block, QuestionType::open);
        t->grader.share = share;
        QuestionCardModel card;
        card.setQuestionID(double(q->persistentID()));
        card.startWith(t->context.get());
        card.setText(QStringLiteral("Because it would not be determined."));
        card.submit();
        [&] { QTRY_VERIFY(card.isGraded()); }();
        return q->latestAnswer();
    }
    std::unique_ptr<GradeViewModel> view(const Answer* a) {
        auto m = std::make_unique<GradeViewModel>();
        m->setAnswerID(double(a->persistentID()));
        m->startWith(t->context.get());
        return m;
    }
    qint64 ratingOf(qint64 usageID) { return t->store->byID<AIUsage>(usageID)->userRating(); }

private slots:
    void init() {
        t = std::make_unique<BlockTestContext>();
        block = BlockTestData::addBlock(*t->store, BlockType::quiz, 10);
    }
    void cleanup() { t.reset(); }

    void marksEachPoint_data() {
        QTest::addColumn<double>("awarded");
        QTest::addColumn<double>("max");
        QTest::addColumn<QString>("mark");
        QTest::newRow("full") << 2.0 << 2.0 << "check";
        QTest::newRow("nothing to get") << 0.0 << 0.0 << "check";
        QTest::newRow("none") << 0.0 << 2.0 << "xmark";
        QTest::newRow("part") << 0.5 << 2.0 << "minus";
    }
    void marksEachPoint() {
        QFETCH(double, awarded);
        QFETCH(double, max);
        QFETCH(QString, mark);
        Answer* a = gradedOpenAnswer(1);
        a->setAwards({PointAward{QStringLiteral("Idea"), awarded, max, QString()}});
        const QVariantMap row = view(a)->awards().first().toMap();
        QCOMPARE(row.value(QStringLiteral("mark")).toString(), mark);
    }

    // A comment that names nothing expected is not shown; one that does is.
    void emptyExpectationIsNotShown() {
        Answer* a = gradedOpenAnswer(0);
        a->setAwards({PointAward{QStringLiteral("Correct answer"), 0, 1, QStringLiteral("Expected: ")},
                      PointAward{QStringLiteral("Correct answer"), 0, 1, QStringLiteral("Expected: True")}});
        const QVariantList rows = view(a)->awards();
        QCOMPARE(rows[0].toMap().value(QStringLiteral("comment")).toString(), QString());
        QCOMPARE(rows[1].toMap().value(QStringLiteral("comment")).toString(), QStringLiteral("Expected: True"));
    }

    void showsTheAnswer() {
        Answer* a = gradedOpenAnswer(0.5);
        a->setUsedHint(true);
        a->setMistakeTypes({QStringLiteral("incomplete"), QStringLiteral("made-up")});
        auto m = view(a);
        QCOMPARE(m->scoreText(), QStringLiteral("1"));
        QCOMPARE(m->maxText(), QStringLiteral("2"));
        QVERIFY(m->usedHint());
        QCOMPARE(m->mistakeLabels().last(), QStringLiteral("made-up"));
        QCOMPARE(m->explanation(), a->question()->explanation());
        QVERIFY(m->regradeOffered());
        // Full marks, or an explanation that is the feedback, hide the explanation.
        a->setScore(2);
        QCOMPARE(m->explanation(), QString());
        a->setScore(1);
        a->setFeedback(a->question()->explanation());
        QCOMPARE(m->explanation(), QString());
        // A skipped answer offers no re-grade.
        a->setGradedBy(QStringLiteral("skipped"));
        QVERIFY(!m->regradeOffered());
    }

    // A re-grade notes the reason and the change of score, rates the call
    // that graded this answer (not the newest one of the task), and is not
    // offered again.
    void regradeRatesItsOwnCall() {
        Answer* first = gradedOpenAnswer(0.5);
        Answer* later = gradedOpenAnswer(1);
        const qint64 ownCall = first->gradingUsageID();
        QVERIFY(ownCall > 0);
        QVERIFY(later->gradingUsageID() != ownCall);

        auto m = view(first);
        QVERIFY(!m->canAsk());
        m->openRegrade();
        QVERIFY(m->panelOpen());
        QVERIFY(!m->canAsk());  // no reason yet
        m->setReason(QStringLiteral("I named the eigenvalue"));
        QVERIFY(m->canAsk());
        t->grader.share = 1;
        t->grader.hold = true;
        m->requestRegrade();
        QVERIFY(m->working());
        QVERIFY(!m->canAsk());
        m->requestRegrade();  // a second ask while the first runs does nothing
        QTRY_COMPARE(t->grader.running, 1);
        t->grader.release();
        QTRY_VERIFY(m->regraded());
        QCOMPARE(t->grader.requests, 3);
        QCOMPARE(first->regradeReason(), QStringLiteral("I named the eigenvalue (1 → 2)"));
        QCOMPARE(m->regradeNote(), QStringLiteral("Re-graded: \u2068I named the eigenvalue (1 → 2)\u2069"));
        QCOMPARE(ratingOf(ownCall), -1);
        QCOMPARE(ratingOf(later->gradingUsageID()), 0);
        QVERIFY(!m->regradeOffered());
        QVERIFY(!m->panelOpen());
        // The same answer shown again offers no re-grade either.
        QVERIFY(!view(first)->regradeOffered());
    }

    // A re-grade that fails says why; the grade stays, and so does the one re-grade.
    void failedRegradeKeepsGradeAndChance() {
        Answer* a = gradedOpenAnswer(0.5);
        auto m = view(a);
        m->openRegrade();
        m->setReason(QStringLiteral("Look again"));
        t->grader.failures = 1;
        m->requestRegrade();
        QTRY_VERIFY(!m->working());
        QCOMPARE(m->error(), QStringLiteral("The grader is away."));
        QVERIFY(!a->regradeRequested());
        QCOMPARE(a->score(), 1.0);
        QVERIFY(m->canAsk());
        t->grader.share = 1;
        m->requestRegrade();
        QTRY_VERIFY(a->regradeRequested());
        QCOMPARE(m->error(), QString());
        QCOMPARE(a->score(), 2.0);
    }

    // An answer graded on this computer came from no call: nothing is rated.
    void localAnswerRatesNothing() {
        Answer* ai = gradedOpenAnswer(1);
        Question* q = BlockTestData::addQuestion(*t->store, *block, QuestionType::multipleChoice);
        QuestionCardModel card;
        card.setQuestionID(double(q->persistentID()));
        card.startWith(t->context.get());
        card.chooseOption(0);
        card.submit();
        auto m = view(q->latestAnswer());
        m->openRegrade();
        m->setReason(QStringLiteral("Both are fine"));
        m->requestRegrade();
        QTRY_VERIFY(q->latestAnswer()->regradeRequested());
        QCOMPARE(ratingOf(ai->gradingUsageID()), 0);
        QVERIFY(q->latestAnswer()->gradedBy().startsWith(QStringLiteral("fake/")));
    }
};

QTEST_MAIN(TestGradeView)
#include "test_grade_view.moc"
