// The worked problem and the tutor chat: the exact turns each sends to the
// tutor, what is stored of the conversation, a failed reply (its reason
// shown, never made a tutor turn), and one message or check at a time.
#include "block_test_context.h"

#include "model/study_map.h"
#include "model/study_session.h"
#include "screens/blocks/tutor_model.h"
#include "screens/blocks/worked_problem_model.h"
#include "study_ai/tutor.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QString kProblem = QStringLiteral("**Problem.** Solve $2x = 8$.\n\n$x = 4$.\n\n## Your turn\nSolve $3x = 12$.");

} // namespace

// Each test starts a model on a block and calls it as the view would. With the grader held, the
// state during a request can be checked; after release, the QTRY macros run the event loop until
// the reply has landed.
class TestChatBlocks : public QObject {
    Q_OBJECT
    std::unique_ptr<BlockTestContext> t;

    StudyBlock* block(BlockType type) { return BlockTestData::addBlock(*t->store, type, 10); }
    // The block's id is set before startWith(). Whatever a test changes on the block has to be
    // stored before this call if the model is to start from it.
    template <class Model>
    std::unique_ptr<Model> model(StudyBlock* b) {
        auto m = std::make_unique<Model>();
        m->setBlockID(double(b->persistentID()));
        m->startWith(t->context.get());
        return m;
    }
    // Call it only after a request has been made: last() on an empty list is invalid.
    QString lastPrompt() const { return t->grader.asked.last().prompt; }

private slots:
    void init() {
        // A new context for each test starts the grader's request count at zero, so the exact
        // counts below hold in whatever order the tests run.
        t = std::make_unique<BlockTestContext>();
        t->grader.textAnswer = QStringLiteral("Right: x = 4.");
    }
    // Runs after a failed test too. The models are locals of the tests, so they are gone before
    // the context they were started with.
    void cleanup() { t.reset(); }

    void attemptTurns() {
        const QList<ChatTurn> chat = WorkedProblemModel::attemptChat(kProblem, QStringLiteral("x = 4"));
        QCOMPARE(chat.size(), 2);
        QCOMPARE(chat[0], (ChatTurn{QStringLiteral("assistant"), kProblem}));
        QCOMPARE(chat[1], (ChatTurn{QStringLiteral("user"), QStringLiteral("My answer to 'Your turn':\nx = 4\n"
                                                                           "Is it right? Point out the first mistake if any.")}));
    }

    // A problem already written shows at once, with no call; the attempt
    // (spaces count) goes to the tutor after the problem, and its answer
    // replaces the last feedback.
    void checksTheAttempt() {
        StudyBlock* b = block(BlockType::workedProblem);
        b->setAiText(kProblem);
        t->store->save();
        auto m = model<WorkedProblemModel>(b);
        QCOMPARE(m->problem(), kProblem);
        QVERIFY(!m->preparing());
        QVERIFY(!m->canCheck());
        m->setAttempt(QStringLiteral("  "));
        QVERIFY(m->canCheck());
        m->setAttempt(QStringLiteral("x = 4"));
        // Held before the check starts, so that the checking state can be seen and a second call
        // made while the first is still pending.
        t->grader.hold = true;
        m->checkAttempt();
        QVERIFY(m->checking());
        QVERIFY2(!m->canCheck(), "one check at a time");
        m->checkAttempt();
        // Turned off as well as released, because the failing check further down has no release()
        // of its own.
        t->grader.hold = false;
        t->grader.release();
        QTRY_VERIFY(!m->checking());
        // One request in all: showing the stored problem made none, and the second checkAttempt()
        // was ignored.
        QCOMPARE(t->grader.requests, 1);
        QCOMPARE(t->grader.asked.last().task, AITask::tutorChat);
        QVERIFY(lastPrompt().contains(StudyAI::conversationLines(WorkedProblemModel::attemptChat(kProblem, QStringLiteral("x = 4")))));
        QCOMPARE(m->feedback(), QStringLiteral("Right: x = 4."));
        QCOMPARE(m->attempt(), QStringLiteral("x = 4"));

        // Only the next request fails. Its message has to appear after the fixed opening sentence,
        // in place of the earlier feedback.
        t->grader.failures = 1;
        m->checkAttempt();
        QTRY_VERIFY(!m->checking());
        QVERIFY2(m->feedback().startsWith(QStringLiteral("Couldn't check right now.")), qPrintable(m->feedback()));
        QVERIFY2(m->feedback().contains(QStringLiteral("The grader is away.")), qPrintable(m->feedback()));
        // Neither the good nor the failed check writes over the stored problem.
        QCOMPARE(b->aiText(), kProblem);
    }

    // A block without a problem has the preparer write it; one without
    // concepts says so and asks nothing.
    void writesTheProblem() {
        t->grader.textAnswer = kProblem;
        StudyBlock* b = block(BlockType::workedProblem);
        auto m = model<WorkedProblemModel>(b);
        // Read before the event loop runs again, so the reply can't have arrived yet.
        QVERIFY(m->preparing());
        QTRY_COMPARE(m->problem(), kProblem);
        QVERIFY(!m->preparing());
        QCOMPARE(t->grader.asked.last().task, AITask::workedProblem);

        StudyBlock* empty = block(BlockType::workedProblem);
        empty->setConceptIDs({});
        t->store->save();
        auto none = model<WorkedProblemModel>(empty);
        QCOMPARE(none->error(), QStringLiteral("No concept in this block."));
        QVERIFY(!none->preparing());
        // Still the one request from the first block.
        QCOMPARE(t->grader.requests, 1);
    }

    void placeholderNamesTheFirstConcept() {
        StudyBlock* b = block(BlockType::tutor);
        const QString first = t->store->conceptsByIDs(b->conceptIDs()).first()->name();
        QCOMPARE(model<TutorModel>(b)->placeholder(), QStringLiteral("Ask anything about %1…").arg(first));
        b->setConceptIDs({});
        t->store->save();
        QCOMPARE(model<TutorModel>(b)->placeholder(), QStringLiteral("Ask anything about this topic…"));
    }

    // The message, trimmed, joins the conversation and is saved at once; the
    // reply follows it; only the last eight turns go to the tutor.
    void sendsAndStoresTheConversation() {
        StudyBlock* b = block(BlockType::tutor);
        QList<ChatTurn> earlier;
        // Even numbers are the student's and odd ones the tutor's, so Turn 19 is a tutor turn and
        // the next message keeps the alternation.
        for (int i = 0; i < 20; ++i)
            earlier << ChatTurn{i % 2 ? QStringLiteral("assistant") : QStringLiteral("user"), QStringLiteral("Turn %1").arg(i)};
        b->setChat(earlier);
        t->store->save();
        auto m = model<TutorModel>(b);
        QCOMPARE(m->turns().size(), 20);

        m->setInput(QStringLiteral(" \n "));
        // Blank input still allows sending; it is send() that drops it, leaving both the input and
        // the conversation as they were.
        QVERIFY(m->canSend());
        m->send();
        QCOMPARE(m->input(), QStringLiteral(" \n "));
        QCOMPARE(b->chat().size(), 20);

        t->grader.hold = true;
        m->setInput(QStringLiteral("  Why is the rank at most n?\n"));
        m->send();
        QCOMPARE(m->input(), QString());
        QCOMPARE(b->chat().last(), (ChatTurn{QStringLiteral("user"), QStringLiteral("Why is the rank at most n?")}));
        // Checked while the reply is held, so the save can't be the one that stores the reply.
        QVERIFY2(!t->store->hasChanges(), "the message is saved when it is sent");
        QVERIFY(m->working());
        // Typed during the wait: it must neither join the conversation nor be cleared when the
        // reply comes, as the last line of this test checks.
        m->setInput(QStringLiteral("And the kernel?"));
        QVERIFY2(!m->canSend(), "nothing is sent while a reply is awaited");
        m->send();
        QCOMPARE(b->chat().size(), 21);
        t->grader.hold = false;
        t->grader.release();
        QTRY_VERIFY(!m->working());
        QCOMPARE(t->grader.requests, 1);
        QCOMPARE(b->chat().size(), 22);
        QCOMPARE(b->chat().last(), (ChatTurn{QStringLiteral("assistant"), QStringLiteral("Right: x = 4.")}));
        QVERIFY(!t->store->hasChanges());
        // The first 21 turns leave out the reply. The last eight of them are Turn 13 to Turn 19
        // and the new message, so the text opens with a tutor turn and Turn 12 is the first one
        // dropped.
        const QString sent = StudyAI::conversationLines(b->chat().mid(0, 21));
        QVERIFY(lastPrompt().contains(sent));
        QVERIFY(sent.startsWith(QStringLiteral("Tutor: Turn 13\n")));
        QVERIFY(!lastPrompt().contains(QStringLiteral("Turn 12")));
        QCOMPARE(m->turns().size(), 22);
        QCOMPARE(m->input(), QStringLiteral("And the kernel?"));
    }

    // A failed reply shows its reason and stays out of the conversation;
    // "Try again" asks for the reply to the same message.
    void failedReplyIsNoTutorTurn() {
        StudyBlock* b = block(BlockType::tutor);
        auto m = model<TutorModel>(b);
        t->grader.failures = 1;
        m->setInput(QStringLiteral("What is a pivot?"));
        m->send();
        QTRY_VERIFY(!m->working());
        QVERIFY2(m->error().contains(QStringLiteral("The grader is away.")), qPrintable(m->error()));
        QCOMPARE(b->chat(), (QList<ChatTurn>{{QStringLiteral("user"), QStringLiteral("What is a pivot?")}}));
        // The student's message is already stored, so a retry adds only the reply: two turns, not
        // three.
        m->retry();
        QTRY_VERIFY(!m->working());
        QCOMPARE(m->error(), QString());
        QCOMPARE(b->chat().size(), 2);
        QCOMPARE(b->chat().first().role, QStringLiteral("user"));
        QCOMPARE(b->chat().last().role, QStringLiteral("assistant"));
        QVERIFY(!lastPrompt().contains(QStringLiteral("Sorry")));
    }

    // A reply that arrives after the view is gone still joins the conversation.
    void replyOutlivesTheView() {
        StudyBlock* b = block(BlockType::tutor);
        auto m = model<TutorModel>(b);
        QSignalSpy done(m.get(), &TutorModel::done);
        t->grader.hold = true;
        m->setInput(QStringLiteral("What is a pivot?"));
        m->send();
        m->finish();
        QCOMPARE(done.count(), 1);
        // The model is destroyed while its request is still held, so the reply has to reach the
        // block without it. The block belongs to the test's store and can still be read.
        m.reset();
        t->grader.hold = false;
        t->grader.release();
        QTRY_COMPARE(b->chat().size(), 2);
        QVERIFY(!t->store->hasChanges());
    }
};

// The waits above need the application object this creates. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestChatBlocks)
#include "test_chat_blocks.moc"
