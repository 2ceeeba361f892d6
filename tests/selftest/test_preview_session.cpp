// The preview sessions on the demo library: the blocks' states, the answers
// and grades of the dot-product quiz for "quiz", "learn" and "report", the
// question a demo quiz opens on, the English variant, and a store without the
// demo course.
#include "model/clock.h"
#include "model/model_context.h"
#include "model/question.h"
#include "model/study_map.h"
#include "model/study_profile.h"
#include "model/study_session.h"
#include "model/subject.h"
#include "selftest/demo_library.h"
#include "selftest/preview_session.h"
#include "study_ai/grading.h"
#include "model/localization.h"

#include <QTest>

namespace {

// The fixed "now" of these tests, in local time because no zone is given.
const QDateTime kNow(QDate(2026, 11, 18), QTime(20, 0));

// What previews() expects of a question's latest answer. With answered false the other fields are
// not looked at.
struct Grade {
    bool answered;
    bool graded;
    double score;
    double max;
    QStringList mistakes;
};

} // namespace

// Seeds a preview session into a fresh in-memory store and compares its records with literal
// values. Sessions, blocks and questions are reached through plain pointers, so the store stays in
// a member until cleanup() drops it.
class TestPreviewSession : public QObject {
    Q_OBJECT
    std::unique_ptr<ModelContext> store;

    // The order matters: the demo library goes in before PreviewSession::seed, which returns null
    // in a store without the demo course. A second call replaces the store, so pointers from an
    // earlier call must not be used after it.
    StudySession* seeded(const QString& kind, bool english = false) {
        store = ModelContext::openInMemory();
        store->setAutosaveEnabled(false);
        store->insert(new StudyProfile(QStringLiteral("Weekly")));
        seedDemo(*store, english);
        return PreviewSession::seed(*store, kind, english);
    }
    static QStringList states(const StudySession& s) {
        QStringList out;
        for (const StudyBlock* b : s.sortedBlocks()) out << b->state();
        return out;
    }
    // The quiz is the fifth block in sorted order for all three kinds; at(4) needs at least five
    // blocks.
    static QList<Question*> quizQuestions(const StudySession& s) { return s.sortedBlocks().at(4)->sortedQuestions(); }

private slots:
    // Runs before each data row and ahead of seeding, so that the expected start time can be
    // counted back from kNow.
    void init() { Clock::setFixed(kNow); }
    void cleanup() {
        Clock::setFixed(std::nullopt);
        store.reset();
    }

    void previews_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("current");     // the active block, -1: none
        // Counted in seconds: previews() hands it to addSecs. For "quiz", 1458 is 24 minutes 18
        // seconds, so the session started at 19:35:42.
        QTest::addColumn<qint64>("minutesAgo");
        QTest::addColumn<int>("startIndex");
        QTest::newRow("quiz") << "quiz" << 4 << qint64(1458) << 2;
        QTest::newRow("learn") << "learn" << 6 << qint64(1862) << 0;
        QTest::newRow("report") << "report" << -1 << qint64(3120) << 0;
    }
    void previews() {
        QFETCH(QString, kind);
        QFETCH(int, current);
        QFETCH(qint64, minutesAgo);
        QFETCH(int, startIndex);
        StudySession* s = seeded(kind);
        QVERIFY(s);
        QCOMPARE(s->plannedMinutes(), qint64(55));
        QCOMPARE(s->subjectNames(), QStringList{"Lineaire Algebra"});
        QCOMPARE(s->startedAt(), kNow.addSecs(-minutesAgo));
        QCOMPARE(s->endedAt().has_value(), kind == QLatin1String("report"));
        QCOMPARE(s->conceptIDs().size(), 6);  // the five dot-product concepts and the area concept
        QStringList expected;
        // With current = 4, blocks 0 to 3 are "done", block 4 is "active" and 5 to 11 are
        // "pending"; -1 makes all twelve "done".
        for (int i = 0; i < 12; ++i)
            expected << (current < 0 || i < current ? "done" : i == current ? "active" : "pending");
        QCOMPARE(states(*s), expected);
        // The block lengths add up to 74, a figure separate from the 55 planned minutes checked
        // above.
        qint64 minutes = 0;
        for (const StudyBlock* b : s->blocks()) minutes += b->minutes();
        QCOMPARE(minutes, qint64(74));
        QCOMPARE(PreviewSession::quizStartIndex(), startIndex);

        const bool report = kind == QLatin1String("report");
        const QList<Question*> q = quizQuestions(*s);
        QCOMPARE(q.size(), 8);
        // The first four questions are answered in each kind, but the fourth stays ungraded with 0
        // of 1 unless the kind is "report", where it has 2 of 2. The last four have answers only
        // in the report, which brings its total to 11 of 17 points.
        QList<Grade> grades{{true, true, 2, 2, {}}, {true, true, 3, 3, {}}, {true, true, 2, 4, {"calculation"}},
                            {true, report, report ? 2.0 : 0.0, report ? 2.0 : 1.0, {}}};
        if (report)
            grades += QList<Grade>{{true, true, 1, 2, {"calculation"}}, {true, true, 0, 1, {"incomplete"}},
                                   {true, true, 0, 1, {"incomplete"}}, {true, true, 1, 2, {"terminology"}}};
        else
            grades += QList<Grade>(4, Grade{false, false, 0, 0, {}});
        for (int i = 0; i < 8; ++i) {
            const Answer* a = q[i]->latestAnswer();
            QCOMPARE(a != nullptr, grades[i].answered);
            if (!a) continue;
            QCOMPARE(a->isGraded(), grades[i].graded);
            QCOMPARE(a->score(), grades[i].score);
            QCOMPARE(a->maxScore(), grades[i].max);
            QCOMPARE(a->mistakeTypes(), grades[i].mistakes);
        }
        const Answer* half = q[2]->latestAnswer();
        QCOMPARE(half->awards().size(), 4);
        // Writing +4 gives 2 + 4 + 3k = 0 and so k = −2, the ending that englishVariant() looks
        // for; the right sign gives k = 2/3.
        QCOMPARE(half->awards()[1].comment, QStringLiteral("You wrote +4. The second term is (−1)·4, so it should be −4."));
        QCOMPARE(q[2]->answer().first(), QStringLiteral("Loodrecht ⇔ **u** · **v** = 0. 2·1 + (−1)·4 + 3k = −2 + 3k = 0, dus k = 2/3."));
        QCOMPARE(q[2]->conceptIDs().size(), 1);

        // The true-or-false question is answered "True" on its card, and that is right.
        QCOMPARE(q[6]->answer(), QStringList{"True"});
        // A separate answer that is not put in the store. In the report row the stored answer to
        // this question has 0 of 1, so the full point must come from gradeLocally.
        Answer chosen;
        chosen.setSelected({localizedText("True")});
        StudyAI::gradeLocally(*q[6], chosen);
        QCOMPARE(chosen.score(), 1.0);
        QCOMPARE(chosen.awards().first().comment, QStringLiteral("Correct"));
    }

    // "--demo-site": the names are found under their English names and the
    // session's texts come out in English.
    void englishVariant() {
        StudySession* s = seeded(QStringLiteral("quiz"), true);
        QVERIFY(s);
        QCOMPARE(s->subjectNames(), QStringList{"Linear Algebra"});
        const QList<StudyBlock*> blocks = s->sortedBlocks();
        QCOMPARE(blocks[8]->conceptIDs().size(), 1);  // "Rank"
        QVERIFY(blocks[0]->aiText().startsWith(QStringLiteral("**|det A| is the factor by which area changes**: ")));
        const QList<Question*> q = quizQuestions(*s);
        QCOMPARE(q[0]->prompt(), QStringLiteral("What is the dot product of two vectors?"));
        QCOMPARE(q[2]->markingScheme()[0].criterion, QStringLiteral("Perpendicular means **u** · **v** = 0"));
        QCOMPARE(q[2]->latestAnswer()->awards()[3].criterion, QStringLiteral("Reasoning explained"));
        QVERIFY(q[2]->latestAnswer()->text().endsWith(QStringLiteral("so k = −2.")));
        // Block 6 is the active one in "learn". Both first() calls need a non-empty list.
        const Concept* area = store->conceptsByIDs({blocks[6]->conceptIDs().first()}).first();
        QCOMPARE(area->name(), QStringLiteral("The determinant as an area factor"));
        QCOMPARE(area->keyPoints().first(), QStringLiteral("det of a 2×2 matrix is ad − bc"));
        QVERIFY(area->explanation().contains(QStringLiteral("\"areaLabel\":\"area: 2\"")));
    }

    void withoutTheDemoCourse() {
        store = ModelContext::openInMemory();
        // An unrelated subject, so the store is not empty yet lacks the demo course. Seeding must
        // then return null and leave no session behind.
        store->insert(new Subject(QStringLiteral("Biology")));
        QCOMPARE(PreviewSession::seed(*store, QStringLiteral("quiz"), false), nullptr);
        QCOMPARE(store->count<StudySession>(), qsizetype(0));
    }
};

QTEST_GUILESS_MAIN(TestPreviewSession)
#include "test_preview_session.moc"
