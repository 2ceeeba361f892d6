// The learn block: the diagram cut out of an explanation, the key points a
// recall block showed recalled, the profile note, the look at the next block,
// moving through the concepts, and explanations asked for (a new angle keeps
// the old text until the new one has come).
#include "block_test_context.h"

#include "model/clock.h"
#include "model/study_map.h"
#include "model/study_profile.h"
#include "model/study_session.h"
#include "planning/srs.h"
#include "screens/blocks/diagram_fences.h"
#include "screens/blocks/flashcard_block_model.h"
#include "screens/blocks/learn_block_model.h"

#include <QSignalSpy>
#include <QTest>

// The data table keeps its cells by meta-type, so DiagramSplit has to be known as one before
// addColumn and QFETCH can name it.
Q_DECLARE_METATYPE(DiagramSplit)

namespace {

// One whole fence without a line break at its end. Rows add their own "\n" after it and can
// compare the cut-out diagram with this string as it stands.
const QString kPlot = QStringLiteral("```plot\n{\"fn\": \"x^2\"}\n```");

} // namespace

class TestLearnBlock : public QObject {
    Q_OBJECT
    std::unique_ptr<BlockTestContext> t;
    // The time the clock stands at during every test. Stamps can therefore be compared for
    // equality, and which cards are due does not depend on the day the tests run.
    const QDateTime now{QDate(2026, 1, 5), QTime(10, 0)};

    // A session whose blocks have these types, in order, each on `concepts`.
    QList<StudyBlock*> session(const QList<BlockType>& types, const QList<Concept*>& concepts) {
        // Every call makes a session of its own, so a test can call this several times and the
        // blocks of one call are not neighbours of another's.
        auto* s = t->store->insert(new StudySession());
        QStringList ids;
        for (const Concept* c : concepts) ids << c->idText();
        QList<StudyBlock*> blocks;
        for (qsizetype i = 0; i < types.size(); ++i) {
            // The index goes into the block as its place: four types give the blocks 0, 1, 2 and
            // 3. The tests on the first notes, the next block and the last block rely on the list
            // order.
            auto* b = t->store->insert(new StudyBlock(types[i], i, 10));
            b->setConceptIDs(ids);
            b->setSession(s);
            blocks << b;
        }
        // Saved here so that nothing of the set-up is still pending when the model starts. A later
        // hasChanges() check then speaks about the model's own writes.
        t->store->save();
        return blocks;
    }
    // The underscore keeps the name apart from the C++20 keyword. Left without an explanation, the
    // concept makes a learn block ask for one as soon as it starts.
    Concept* concept_(const QString& name, const QStringList& keyPoints, const QString& explanation = {}) {
        auto* topic = t->store->insert(new Topic(QStringLiteral("Linear maps"), 0));
        // Needs a subject in the store already, which the test context has to bring: first() must
        // not be called on an empty list.
        topic->setSubject(t->store->fetch<Subject>().first());
        auto* c = t->store->insert(new Concept(name, 0));
        c->setKeyPoints(keyPoints);
        c->setExplanation(explanation);
        c->setTopic(topic);
        t->store->save();
        return c;
    }
    // The block ID is set before startWith(), which already loads the concept and may send a
    // request. The model is handed a bare pointer to the context, so it must be gone before
    // cleanup drops that; the unique_ptr in each test sees to it.
    std::unique_ptr<LearnBlockModel> model(StudyBlock* b) {
        auto m = std::make_unique<LearnBlockModel>();
        m->setBlockID(double(b->persistentID()));
        m->startWith(t->context.get());
        return m;
    }

private slots:
    // The clock is fixed before the context is built, so anything stamped during the set-up
    // carries the same time.
    void init() {
        Clock::setFixed(now);
        t = std::make_unique<BlockTestContext>();
        t->grader.textAnswer = QStringLiteral("A fresh explanation.");
    }
    // Runs after a failed test as well, so the fixed clock does not leak into the next one. The
    // context goes first, while the clock still stands.
    void cleanup() {
        t.reset();
        Clock::setFixed(std::nullopt);
    }

    void splitsTheFirstDiagram_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<DiagramSplit>("split");
        // The two lengths on either side of the caption limit: a line must be shorter than 240
        // characters to be taken as a caption.
        const QString line239 = QString(239, QLatin1Char('a'));
        const QString line240 = QString(240, QLatin1Char('a'));
        // The fence and the caption line both go, and the blank line between them stays. That is
        // why "Intro" and "More" end up with one empty line between them.
        QTest::newRow("caption in asterisks")
            << "Intro\n" + kPlot + "\n\n*Figure 1: growth*\nMore"
            << DiagramSplit{QStringLiteral("Intro\n\nMore"), kPlot, QStringLiteral("Figure 1: growth")};
        // The line of blanks is passed over in the search for a caption but kept unchanged in the
        // text. The caption itself loses both underscores on each side and the space after them.
        QTest::newRow("caption in underscores, spaces and tabs before")
            << kPlot + "\n \t\n__Growth__ \nMore"
            << DiagramSplit{QStringLiteral(" \t\nMore"), kPlot, QStringLiteral("Growth")};
        // A line that opens a heading, a list or display maths belongs to the text that follows.
        // The caption is then nullopt, not an empty string.
        QTest::newRow("a heading is no caption")
            << kPlot + "\n# Next" << DiagramSplit{QStringLiteral("# Next"), kPlot, std::nullopt};
        QTest::newRow("a list is no caption")
            << kPlot + "\n- item" << DiagramSplit{QStringLiteral("- item"), kPlot, std::nullopt};
        QTest::newRow("display maths is no caption")
            << kPlot + "\n$$x^2$$" << DiagramSplit{QStringLiteral("$$x^2$$"), kPlot, std::nullopt};
        // Plain text without asterisks or underscores counts as a caption too. It was the only
        // line left, so the text becomes empty.
        QTest::newRow("239 characters make a caption")
            << kPlot + "\n" + line239 << DiagramSplit{QString(), kPlot, line239};
        QTest::newRow("240 characters do not")
            << kPlot + "\n" + line240 << DiagramSplit{line240, kPlot, std::nullopt};
        // The line break before the fence goes with it: "Intro\n" plus the fence leaves "Intro"
        // with no break at its end.
        QTest::newRow("nothing after the diagram")
            << "Intro\n" + kPlot << DiagramSplit{QStringLiteral("Intro"), kPlot, std::nullopt};
        // Without a closing line the end of the diagram is unknown, so the text comes back whole
        // instead of losing everything after the opening fence.
        QTest::newRow("an unclosed Mermaid fence cuts nothing")
            << "Intro\n```mermaid\ngraph TD\nA-->B" << DiagramSplit{"Intro\n```mermaid\ngraph TD\nA-->B", std::nullopt, std::nullopt};
        // The second fence stays in the text as it was, so the expected text is exactly kPlot.
        QTest::newRow("only the first of two diagrams")
            << "```mermaid\ngraph TD\n```\nCaption\n" + kPlot
            << DiagramSplit{kPlot, QStringLiteral("```mermaid\ngraph TD\n```"), QStringLiteral("Caption")};
        // The Python block has to be passed over as a whole. If its closing backticks were read as
        // an opening fence, the plot after it would be missed.
        QTest::newRow("another language first stays")
            << "```python\nx = 1\n```\n" + kPlot
            << DiagramSplit{QStringLiteral("```python\nx = 1\n```"), kPlot, std::nullopt};
        QTest::newRow("another language alone")
            << "```python\nx = 1\n```\nText" << DiagramSplit{"```python\nx = 1\n```\nText", std::nullopt, std::nullopt};
        QTest::newRow("an indented fence is not found")
            << "  ```plot\n  {}\n  ```" << DiagramSplit{"  ```plot\n  {}\n  ```", std::nullopt, std::nullopt};
        // Lines end at "\n" alone, so each "\r" stays as the last character of its line. The
        // closing fence must still be recognised with one behind it, and the caption keeps its
        // own.
        QTest::newRow("a carriage return stays on its line")
            << "```plot\r\n{}\r\n```\r\nCaption\r"
            << DiagramSplit{QString(), QStringLiteral("```plot\r\n{}\r\n```\r"), QStringLiteral("Caption\r")};
    }
    void splitsTheFirstDiagram() {
        QFETCH(QString, text);
        QFETCH(DiagramSplit, split);
        // The three parts are compared one by one, so a failing row says which part differs.
        const DiagramSplit found = splitDiagramFences(text);
        QCOMPARE(found.text, split.text);
        QCOMPARE(found.diagram, split.diagram);
        QCOMPARE(found.caption, split.caption);
    }

    // Five key points, two named (by their first 24 characters, case aside)
    // in the notes of the session's first recall block with notes.
    void marksTheRecalledKeyPoints() {
        // The third point is only 15 characters long, shorter than the 24 that are compared, so it
        // is looked for as a whole.
        Concept* c = concept_(QStringLiteral("Eigenvalues"),
                              {QStringLiteral("An eigenvector keeps its direction under the map"),
                               QStringLiteral("The eigenvalue is the stretch factor of that eigenvector"),
                               QStringLiteral("det(A - λI) = 0"),
                               QStringLiteral("A triangular matrix has its diagonal as eigenvalues"),
                               QStringLiteral("Similar matrices share eigenvalues")},
                              QStringLiteral("Eigenvalues tell how a map stretches."));
        const QList<StudyBlock*> blocks =
            session({BlockType::recall, BlockType::learn, BlockType::quiz, BlockType::explainBack}, {c});
        StudyBlock* learn = blocks[1];
        // The first recall block has no notes: the explain-back after the learn block counts.
        blocks[3]->setAiText(QStringLiteral("**THE EIGENVALUE IS THE STRETCH factor**: it scales.\n\n"
                                            "**det(a - λi) = 0**: the characteristic equation."));
        // The first 24 characters of the first key point are "An eigenvector keeps its", which
        // this text contains. If the quiz were read, that point would be marked differently and
        // the check of the marks would fail.
        blocks[2]->setAiText(QStringLiteral("an eigenvector keeps its direction"));  // a quiz: passed over
        t->store->save();

        const auto recalled = LearnBlockModel::recalledKeyPoints(*c, learn->session());
        QVERIFY(recalled);
        QCOMPARE(recalled->total, 5);
        // The notes name what was missed, not what was recalled: two of the five points appear in
        // them, so two are missed and the banner counts the other three as recalled.
        QCOMPARE(recalled->missed, 2);
        QCOMPARE(recalled->notes, blocks[3]->aiText());
        auto m = model(learn);
        QCOMPARE(m->recallBanner(), QStringLiteral("You recalled 3 of 5 key points. This covers the other 2."));
        QList<bool> marks;
        for (const QVariant& row : m->keyPoints()) marks << row.toMap().value(QStringLiteral("recalled")).toBool();
        // In the order of the key points: the second and the third are the ones named in the
        // notes, so they alone are false.
        QCOMPARE(marks, (QList<bool>{true, false, false, true, true}));

        // An earlier recall block with notes comes first, whatever it names.
        blocks[0]->setAiText(QStringLiteral("**Similar matrices**: they share them."));
        t->store->save();
        // The point begins "Similar matrices share e", and the notes break off after "Similar
        // matrices", so nothing matches and nothing is missed. The same model then drops its
        // banner without a restart.
        QCOMPARE(LearnBlockModel::recalledKeyPoints(*c, learn->session())->missed, 0);
        QCOMPARE(m->recallBanner(), QString());

        // Without notes on the concept, no point counts as recalled.
        Concept* other = concept_(QStringLiteral("Rank"), {QStringLiteral("Pivots")});
        // The session does have notes, but its blocks cover only the first concept, so they say
        // nothing about this one.
        QVERIFY(!LearnBlockModel::recalledKeyPoints(*other, learn->session()));
        // A point counts as recalled when the notes do not name it. Having no notes at all must
        // not pass for that, or every point would be marked recalled.
        QVERIFY(!LearnBlockModel::isRecalled(QStringLiteral("Pivots"), std::nullopt));
    }

    // Tone is stored as a raw string. One that matches no known case reads as direct, so the
    // second row expects the same sentence as the first.
    void profileNote_data() {
        QTest::addColumn<QString>("tone");
        QTest::addColumn<QString>("note");
        QTest::newRow("a new profile")
            << "direct" << "Explained with your profile: recall first, then explain, standard depth, direct tone.";
        QTest::newRow("a tone that names no case")
            << "shouting" << "Explained with your profile: recall first, then explain, standard depth, direct tone.";
        QTest::newRow("friendly") << "friendly"
                                  << "Explained with your profile: recall first, then explain, standard depth, friendly tone.";
    }
    void profileNote() {
        QFETCH(QString, tone);
        QFETCH(QString, note);
        Concept* c = concept_(QStringLiteral("Rank"), {}, QStringLiteral("Rank counts pivots."));
        StudyBlock* learn = session({BlockType::learn}, {c}).first();
        // The session finds its profile by name, so the name given here and the one set on the
        // session have to be the same.
        auto* profile = t->store->insert(new StudyProfile(QStringLiteral("Mine")));
        profile->setToneRaw(tone);
        learn->session()->setProfileName(QStringLiteral("Mine"));
        t->store->save();
        QCOMPARE(model(learn)->profileNote(), note);
    }

    // The next pending block; for flashcards the cards its own concepts will
    // show, not every due card of the store.
    void previewsTheNextBlock() {
        Concept* c = concept_(QStringLiteral("Rank"), {}, QStringLiteral("Rank counts pivots."));
        QList<StudyBlock*> blocks = session({BlockType::learn, BlockType::quiz, BlockType::flashcards}, {c});
        QCOMPARE(model(blocks[0])->nextPreview(), QStringLiteral("Next: Quiz · Rank"));

        // A block that is done no longer counts as next, so the look ahead moves on to the
        // flashcards.
        blocks[1]->setState(QStringLiteral("done"));
        for (int i = 0; i < 4; ++i) {
            auto* card = t->store->insert(new Flashcard(QStringLiteral("Front"), QStringLiteral("Back")));
            card->setConcept(c);
        }
        t->store->save();
        const qsizetype storeDue = SRS::dueQueue(t->store->fetch<Flashcard>(), now, 20).size();
        // Guards the test itself: with only these four cards due in the whole store, a preview
        // that counted every due card would pass unnoticed.
        QVERIFY(storeDue > 4);
        // The preview has to agree with the queue the flashcard block will build, so both are held
        // to the same four.
        QCOMPARE(FlashcardBlockModel::queueFor(*blocks[2], *t->store, now).size(), 4);
        QCOMPARE(model(blocks[0])->nextPreview(), QStringLiteral("Next: Flashcards · 4 due"));

        QCOMPARE(model(blocks[2])->nextPreview(), QStringLiteral("Last block"));
    }

    // One concept after the other, each stamped when left; the last ends the block.
    void movesThroughTheConcepts() {
        Concept* first = concept_(QStringLiteral("Rank"), {}, QStringLiteral("Rank counts pivots."));
        Concept* second = concept_(QStringLiteral("Kernel"), {}, QStringLiteral("What maps to zero."));
        StudyBlock* learn = session({BlockType::learn}, {first, second}).first();
        // Both concepts already have an explanation, so starting sends no request. The model is
        // idle at once and the grader's count is still 0 at the end.
        auto m = model(learn);
        QCOMPARE(m->conceptName(), QStringLiteral("Rank"));
        QCOMPARE(m->positionText(), QStringLiteral("1 / 2"));
        QCOMPARE(m->advanceLabel(), QStringLiteral("Next concept"));
        QVERIFY(!m->working());
        QSignalSpy done(m.get(), &LearnBlockModel::done);
        m->advance();
        QCOMPARE(first->lastStudied(), now);
        QCOMPARE(m->conceptName(), QStringLiteral("Kernel"));
        QCOMPARE(m->advanceLabel(), QStringLiteral("Continue"));
        QCOMPARE(done.count(), 0);
        // On the last concept the same call stamps it and emits done instead of moving on.
        m->advance();
        QCOMPARE(done.count(), 1);
        QCOMPARE(second->lastStudied(), now);
        QCOMPARE(t->grader.requests, 0);

        // A position is shown only when there is more than one concept. A block without any
        // concept still starts, with a count of 0.
        StudyBlock* single = session({BlockType::learn}, {first}).first();
        QCOMPARE(model(single)->positionText(), QString());
        StudyBlock* none = session({BlockType::learn}, {}).first();
        QCOMPARE(model(none)->conceptCount(), 0);
    }

    // A concept without an explanation gets one from the preparer. A new
    // angle hides the old text while it is written; when it fails the old
    // text is still there, with the reason, and "Try again" asks again.
    void explanationsAndNewAngles() {
        Concept* c = concept_(QStringLiteral("Rank"), {QStringLiteral("Pivots")});
        StudyBlock* learn = session({BlockType::learn}, {c}).first();
        auto m = model(learn);
        // Checked without waiting: the request for the missing explanation is already under way
        // when startWith() returns.
        QVERIFY(m->working());
        QVERIFY(!m->showsExplanation());
        QCOMPARE(m->workingLabel(), QStringLiteral("Explaining Rank…"));
        QTRY_VERIFY(!m->working());
        QCOMPARE(c->explanation(), QStringLiteral("A fresh explanation."));
        QCOMPARE(m->explanation(), QStringLiteral("A fresh explanation."));
        QCOMPARE(t->grader.asked.last().task, AITask::explain);

        // Makes the next request fail and lets later ones through.
        t->grader.failures = 1;
        m->explainDifferently();
        QVERIFY(m->working());
        QVERIFY(!m->showsExplanation());
        // A second call while one is running is dropped. The count of 2 below is the first
        // explanation plus the one failed new angle.
        m->explainDifferently();
        QTRY_VERIFY(!m->working());
        QCOMPARE(t->grader.requests, 2);
        QVERIFY2(m->error().contains(QStringLiteral("The grader is away.")), qPrintable(m->error()));
        QCOMPARE(c->explanation(), QStringLiteral("A fresh explanation."));
        QVERIFY(m->showsExplanation());

        t->grader.textAnswer = QStringLiteral("Think of pivots as the independent columns.");
        // Retry repeats the request that failed, a new angle and not a plain explanation, which
        // shows in the word "different" in its prompt.
        m->retry();
        QTRY_VERIFY(!m->working());
        QVERIFY(t->grader.asked.last().prompt.contains(QStringLiteral("different")));
        QCOMPARE(m->error(), QString());
        QCOMPARE(m->explanation(), QStringLiteral("Think of pivots as the independent columns."));
        // The new explanation is saved by the model itself; nothing in the test saves after the
        // set-up.
        QVERIFY(!t->store->hasChanges());
    }

    // The diagram of the shown explanation goes to the side.
    void showsTheDiagramBeside() {
        // The concept keeps the one combined text; the model splits it into the explanation, the
        // diagram and the caption without its asterisks.
        Concept* c = concept_(QStringLiteral("Growth"), {}, "Parabolas grow.\n" + kPlot + "\n*The parabola*");
        auto m = model(session({BlockType::learn}, {c}).first());
        QCOMPARE(m->explanation(), QStringLiteral("Parabolas grow."));
        QCOMPARE(m->diagram(), kPlot);
        QCOMPARE(m->caption(), QStringLiteral("The parabola"));
    }
};

// Supplies main() with an application object, whose event loop the QTRY checks need. The moc file
// is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestLearnBlock)
#include "test_learn_block.moc"
