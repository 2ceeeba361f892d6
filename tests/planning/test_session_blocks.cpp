// Session composition: focus span by energy, the mix and learning order,
// concept groups, pauses and block minutes.
#include "model/study_profile.h"
#include "model/study_session.h"
#include "planning/planner.h"
#include "planning_fixture.h"

#include <QTest>
#include <algorithm>

using fixture::Library;

// Qt's metatype system must know the enums before they can be test data columns. The macro has to
// stand outside any namespace, so it comes before the anonymous one.
Q_DECLARE_METATYPE(Energy)
Q_DECLARE_METATYPE(BlockType)

namespace {

using Blocks = std::vector<std::unique_ptr<StudyBlock>>;

// "type minutes names" per block, e.g. "recall 10 ABC"; "-" for no concepts.
QStringList describe(const Blocks& blocks, const QList<Concept*>& concepts) {
    QStringList out;
    for (const auto& b : blocks) {
        QString names;
        // Walking the block's ids, not the concept list, keeps the block's own order in the text.
        // An id that matches no concept adds nothing.
        for (const QString& id : b->conceptIDs())
            for (const Concept* c : concepts)
                if (c->idText() == id) names += c->name();
        out << QStringLiteral("%1 %2 %3").arg(Enums::rawValue(b->type())).arg(b->minutes()).arg(names.isEmpty() ? QStringLiteral("-") : names);
    }
    return out;
}

QList<BlockType> typesOf(const Blocks& blocks) {
    QList<BlockType> out;
    for (const auto& b : blocks) out << b->type();
    return out;
}

} // namespace

// The tests pass a profile and a time budget to the planner and compare the blocks it returns; no
// session is stored.
class TestSessionBlocks : public QObject {
    Q_OBJECT
private slots:
    void compose_data();
    void compose();
    void longFlashcardSession();
    void learningOrder_data();
    void learningOrder();
};

void TestSessionBlocks::compose_data() {
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<int>("conceptCount");
    QTest::addColumn<QList<BlockType>>("mix");
    QTest::addColumn<Energy>("energy");
    QTest::addColumn<qint64>("focus");
    QTest::addColumn<qint64>("pause");
    QTest::addColumn<QStringList>("expected");

    const QList<BlockType> none;
    // The default mix repeats recall, quiz and flashcards. After 10 + 10 + 8 = 28 minutes the
    // 25-minute span is reached and a pause follows; one more recall makes 43, and the last 2
    // minutes are too few for a block. Pauses use up no concept group, so DEF comes next after
    // ABC.
    QTest::newRow("normal energy") << qint64(45) << 6 << none << Energy::normal << qint64(25) << qint64(5)
        << QStringList{"recall 10 ABC", "quiz 10 DEF", "flashcards 8 ABC", "pause 5 -", "recall 10 DEF"};
    // Span 15 is reached after 8 + 10, so the pause comes one block earlier than with normal
    // energy. The session ends at 41, with 4 minutes left unused.
    QTest::newRow("low energy: span 15, flashcards first") << qint64(45) << 6 << none << Energy::low << qint64(25) << qint64(5)
        << QStringList{"flashcards 8 ABC", "recall 10 DEF", "pause 5 -", "quiz 10 ABC", "flashcards 8 DEF"};
    // The pause still waits until 18 minutes are done. The last block shrinks to the 7 minutes
    // that are left.
    QTest::newRow("low energy keeps at least 15") << qint64(30) << 3 << none << Energy::low << qint64(10) << qint64(5)
        << QStringList{"flashcards 8 ABC", "recall 10 ABC", "pause 5 -", "quiz 7 ABC"};
    // After 38 minutes a 5-minute pause would leave 2, too few for a block, so the pause is
    // dropped and the quiz takes the last 7.
    QTest::newRow("high energy: no room for the pause") << qint64(45) << 6 << none << Energy::high << qint64(25) << qint64(5)
        << QStringList{"recall 10 ABC", "quiz 10 DEF", "flashcards 8 ABC", "recall 10 DEF", "quiz 7 ABC"};
    // A practice exam takes 45 minutes at once, past the span, and is not split; the second gets
    // what remains after the pause.
    QTest::newRow("practice exams") << qint64(60) << 6 << QList<BlockType>{BlockType::practiceExam} << Energy::normal
        << qint64(25) << qint64(5) << QStringList{"practiceExam 45 ABC", "pause 5 -", "practiceExam 10 DEF"};
    QTest::newRow("under 5 minutes") << qint64(4) << 6 << none << Energy::normal << qint64(25) << qint64(5) << QStringList{};
    // Five minutes is the smallest block, so this is the shortest session that is not empty.
    QTest::newRow("exactly 5 minutes") << qint64(5) << 6 << none << Energy::normal << qint64(25) << qint64(5)
        << QStringList{"recall 5 ABC"};
    // Without concepts the session is still composed; its blocks just carry no ids.
    QTest::newRow("no concepts") << qint64(20) << 0 << none << Energy::normal << qint64(25) << qint64(5)
        << QStringList{"recall 10 -", "quiz 10 -"};
    // A short last group is not filled up from the start of the list, and the groups repeat once
    // they are used up. The 90-minute focus keeps pauses out.
    QTest::newRow("groups of three, last one short") << qint64(40) << 4 << QList<BlockType>{BlockType::learn} << Energy::normal
        << qint64(90) << qint64(5) << QStringList{"learn 10 ABC", "learn 10 D", "learn 10 ABC", "learn 10 D"};
    // A profile without focus or break time counts its span as one minute.
    QTest::newRow("no focus, no break") << qint64(45) << 6 << none << Energy::normal << qint64(0) << qint64(0)
        << QStringList{"recall 10 ABC", "pause 0 -", "quiz 10 DEF", "pause 0 -", "flashcards 8 ABC", "pause 0 -",
                       "recall 10 DEF", "pause 0 -", "quiz 7 ABC"};
}

void TestSessionBlocks::compose() {
    QFETCH(qint64, minutes);
    QFETCH(int, conceptCount);
    QFETCH(QList<BlockType>, mix);
    QFETCH(Energy, energy);
    QFETCH(qint64, focus);
    QFETCH(qint64, pause);
    QFETCH(QStringList, expected);

    Library lib;
    QList<Concept*> concepts;
    for (int i = 0; i < conceptCount; ++i) concepts << lib.concept_(nullptr, QString(QChar('A' + i)));
    StudyProfile profile(QStringLiteral("Weekly"));
    profile.setFocusMinutes(focus);
    profile.setBreakMinutes(pause);

    const Blocks out = Planner::sessionBlocks(minutes, concepts, mix, energy, profile);
    QCOMPARE(describe(out, concepts), expected);
    qint64 total = 0;
    for (int i = 0; i < qsizetype(out.size()); ++i) {
        // Order numbers run without gaps from 0 and include the pauses.
        QCOMPARE(out[i]->order(), i);
        QCOMPARE(out[i]->state(), QStringLiteral("pending"));
        // The planner only hands out new blocks, owned by the caller through unique_ptr; it does
        // not insert them into the store.
        QVERIFY(!out[i]->isInserted());
        total += out[i]->minutes();
    }
    // The sum may be lower than the request, as leftovers under 5 minutes are not filled, but it
    // must not exceed it.
    QVERIFY(total <= minutes);
}

void TestSessionBlocks::longFlashcardSession() {
    Library lib;
    StudyProfile profile(QStringLiteral("Weekly"));
    const Blocks out = Planner::sessionBlocks(400, {}, {BlockType::flashcards}, Energy::normal, profile);
    // The limit of 40 study blocks ends this session, not the time: 40 blocks and the 9 pauses
    // between groups of four make 49. No pause follows the last block.
    QCOMPARE(qsizetype(out.size()), 49);
    qint64 total = 0;
    for (int i = 0; i < qsizetype(out.size()); ++i) {
        // Four cards blocks of 8 minutes reach the 25-minute span: a pause follows.
        const bool pauseHere = i % 5 == 4;
        QCOMPARE(out[i]->type(), pauseHere ? BlockType::pause : BlockType::flashcards);
        QCOMPARE(out[i]->minutes(), pauseHere ? 5 : 8);
        total += out[i]->minutes();
    }
    // 40 × 8 + 9 × 5 = 365 minutes are planned, so 35 stay free although more blocks would fit.
    QCOMPARE(400 - total, 35);

    // Negative focus and break times still end, at the study-block limit at the latest.
    profile.setFocusMinutes(-5);
    profile.setBreakMinutes(-3);
    const Blocks odd = Planner::sessionBlocks(400, {}, {}, Energy::normal, profile);
    QVERIFY(!odd.empty());
    // Pauses are left out of the count because the limit applies to study blocks only.
    QVERIFY(std::count_if(odd.cbegin(), odd.cend(), [](const auto& b) { return b->type() != BlockType::pause; }) <= 40);
}

void TestSessionBlocks::learningOrder_data() {
    QTest::addColumn<QString>("order");
    QTest::addColumn<Energy>("energy");
    QTest::addColumn<QList<BlockType>>("mix");
    QTest::addColumn<QList<BlockType>>("expected");
    using B = BlockType;
    const QList<B> mix{B::quiz, B::recall, B::workedProblem};
    // The order moves its preferred types to the front; the others keep their place in the mix, so
    // quiz stays ahead of workedProblem.
    QTest::newRow("recallFirst") << "recallFirst" << Energy::normal << mix << QList<B>{B::recall, B::quiz, B::workedProblem};
    QTest::newRow("unknown reads as recallFirst") << "sideways" << Energy::normal << mix << QList<B>{B::recall, B::quiz, B::workedProblem};
    // None of the three types is moved by this order, so the mix comes back unchanged.
    QTest::newRow("explanationFirst") << "explanationFirst" << Energy::normal << mix << mix;
    QTest::newRow("examplesFirst") << "examplesFirst" << Energy::normal << mix << QList<B>{B::workedProblem, B::quiz, B::recall};
    // Quiz and workedProblem both go ahead of recall and keep the order they have in the mix.
    QTest::newRow("problemsFirst") << "problemsFirst" << Energy::normal << mix << QList<B>{B::quiz, B::workedProblem, B::recall};
    // Low energy puts flashcards before recall, even though the profile asks for recall first.
    QTest::newRow("low energy: flashcards then recall")
        << "recallFirst" << Energy::low << QList<B>{B::quiz, B::flashcards, B::recall} << QList<B>{B::flashcards, B::recall, B::quiz};
}

void TestSessionBlocks::learningOrder() {
    QFETCH(QString, order);
    QFETCH(Energy, energy);
    QFETCH(QList<BlockType>, mix);
    QFETCH(QList<BlockType>, expected);
    StudyProfile profile(QStringLiteral("Weekly"));
    profile.setLearningOrderRaw(order);
    // A long focus time keeps pauses out, so the result holds study blocks only.
    profile.setFocusMinutes(90);
    // 28 minutes are enough for one pass through the three types and no fourth block; the
    // low-energy row uses them exactly, 8 + 10 + 10. Concepts do not matter here, so none are
    // passed.
    const Blocks out = Planner::sessionBlocks(28, {}, mix, energy, profile);
    QCOMPARE(typesOf(out), expected);
}

QTEST_GUILESS_MAIN(TestSessionBlocks)
#include "test_session_blocks.moc"
