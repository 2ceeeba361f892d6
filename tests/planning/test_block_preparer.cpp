// The block preparer: one job per block shared by every caller, the choice of
// the next block to prepare, what each block type gets, and failures.
#include "planning/block_preparer.h"

#include "planning_fixture.h"

#include "../ai/await_task.h"
#include "../study_ai/scripted_ai.h"

#include "model/question.h"
#include "model/study_profile.h"
#include "model/study_session.h"
#include "study_ai/frame.h"

#include <QSignalSpy>

#include <coroutine>
#include <vector>

namespace {

// Holds every AI call until it is let through.
class HeldAI : public ScriptedAI {
public:
    // Shared by every held call of one HeldAI. Once open is set nothing in this class clears it,
    // so later calls pass straight through.
    struct Gate {
        bool open = false;
        std::vector<std::coroutine_handle<>> waiting;
    };
    // Awaiters are copied on their way into co_await: this one points at the gate.
    struct Wait {
        Gate* gate;
        // An open gate means no suspension at all, so a call made after release() runs on without
        // being stored in waiting.
        bool await_ready() const noexcept { return gate->open; }
        void await_suspend(std::coroutine_handle<> h) { gate->waiting.push_back(h); }
        void await_resume() const noexcept {}
    };

    // The call is counted before it waits, so calls rises while the answer is still held.
    // ScriptedAI sees the request only after release. The request is taken by value and so lives
    // in the coroutine frame for as long as the call is suspended.
    QCoro::Task<AIResponse> run(AIRequest request) override
    {
        ++calls;
        co_await Wait{&gate};
        co_return co_await ScriptedAI::run(request);
    }
    QCoro::Task<StudyAI::JSONAnswer> runJSON(AIRequest request) override
    {
        ++calls;
        co_await Wait{&gate};
        co_return co_await ScriptedAI::runJSON(request);
    }
    void release()
    {
        // Opened before anything is resumed, so a resumed job that asks the AI again does not stop
        // at the gate a second time.
        gate.open = true;
        // The list is moved out first, because a resumed coroutine may run any code, and a push
        // into the vector being looped over would invalidate the iteration. Each resume runs its
        // coroutine inline until it next suspends or ends.
        for (std::coroutine_handle<> h : std::exchange(gate.waiting, {}))
            h.resume();
    }

    Gate gate;
    int calls = 0;
};

// Always two questions, whatever number the prompt asks for. Tests use the size 2 to tell freshly
// prepared blocks from blocks that have none or a single old question.
const QByteArray kTwoQuestions = R"({"questions":[
    {"type":"trueFalse","prompt":"Q1","options":["True","False"],"answer":["True"],"scheme":[],"explanation":"","conceptIds":[]},
    {"type":"open","prompt":"Q2","options":[],"answer":["A"],"scheme":[],"explanation":"","conceptIds":[]}]})";

// One subject with one topic of four concepts, and a session over all four. The initialisers
// depend on each other from top to bottom, so the member order matters. The preparer comes last
// and is therefore destroyed first, before the store in the base class.
struct Course : fixture::Library {
    Subject* biology = subject("Biology");
    Topic* cells = topic(biology, "Cells");
    QList<Concept*> mapped = concepts(cells, 4);
    StudySession* session = ctx->insert(new StudySession);
    BlockPreparer preparer;

    Course() { session->setConceptIDs(ids(mapped)); }
    ~Course()
    {
        // No job may outlive the store it writes to.
        QVERIFY(!anyRunning());
    }

    static QStringList ids(const QList<Concept*>& list)
    {
        QStringList out;
        for (Concept* c : list) out << c->idText();
        return out;
    }
    // With no concepts given the block's own list stays empty, which makes the preparer fall back
    // to those of the session.
    StudyBlock* block(BlockType type, qint64 minutes = 10, const QList<Concept*>& on = {})
    {
        // The block count is read before setSession attaches this block, so blocks are numbered 0,
        // 1, 2 in the order they are made.
        auto* b = ctx->insert(new StudyBlock(type, session->blocks().size(), minutes));
        b->setConceptIDs(ids(on));
        b->setSession(session);
        return b;
    }
    // Looks only at blocks attached to the session; a job for a block outside it would go
    // unnoticed.
    bool anyRunning() const
    {
        for (StudyBlock* b : session->blocks())
            if (preparer.isPreparing(b)) return true;
        return false;
    }
    QStringList prompts(const QList<Question*>& questions) const
    {
        QStringList out;
        for (Question* q : questions) out << q->prompt();
        return out;
    }
};

// Runs the task to its end and turns an AIError into its text, with an empty string for success.
// Other exceptions pass through and fail the test.
QString aiErrorMessage(QCoro::Task<>&& task)
{
    try {
        awaitTask(std::move(task));
    } catch (const AIError& e) {
        return e.errorDescription();
    }
    return {};
}

} // namespace

// Each test builds its own Course, so no records carry over between tests or data rows. A slot
// ending in _data supplies the rows for the test of the same name.
class BlockPreparerTest : public QObject {
    Q_OBJECT
private slots:
    void questionCounts_data()
    {
        QTest::addColumn<BlockType>("type");
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<qint64>("count");
        // The expected counts are half the minutes, rounded down and kept within 3 to 8: 5 minutes
        // gives 2, raised to 3; 15 gives 7; 40 gives 20, cut to 8.
        const std::pair<qint64, qint64> quiz[] = {{0, 3}, {5, 3}, {6, 3}, {10, 5}, {15, 7}, {16, 8}, {40, 8}};
        for (auto [minutes, count] : quiz)
            QTest::addRow("quiz %lld min", minutes) << BlockType::quiz << minutes << count;
        // A quarter of the minutes, rounded down and kept within 5 to 15: 19 minutes gives 4,
        // raised to 5; 59 gives 14; 120 gives 30, cut to 15.
        const std::pair<qint64, qint64> exam[] = {{10, 5}, {19, 5}, {20, 5}, {45, 11}, {59, 14}, {60, 15}, {120, 15}};
        for (auto [minutes, count] : exam)
            QTest::addRow("practice exam %lld min", minutes) << BlockType::practiceExam << minutes << count;
    }
    void questionCounts()
    {
        QFETCH(BlockType, type);
        QFETCH(qint64, minutes);
        QFETCH(qint64, count);
        Course c;
        StudyBlock* b = c.block(type, minutes, {c.mapped[0]});
        ScriptedAI ai;
        ai.answerJSON(kTwoQuestions);
        awaitTask(c.preparer.prepare(b, c.session, c.ctx.get()));
        QCOMPARE(ai.requests.size(), 1);
        // Only the wording of the request shows the count, since the scripted answer holds two
        // questions in every row. Quizzes and practice exams share this sentence.
        QVERIFY2(ai.requests[0].prompt.contains(QStringLiteral("Write %1 exam questions").arg(count)),
                 qPrintable(ai.requests[0].prompt.left(120)));
    }

    void quizRequestAndQuestions()
    {
        Course c;
        // The concepts are deliberately out of map order, so the check on the end of the prompt
        // also proves that the block's own order is kept.
        StudyBlock* quiz = c.block(BlockType::quiz, 10, {c.mapped[1], c.mapped[0]});
        ScriptedAI ai;
        ai.answerJSON(kTwoQuestions);
        awaitTask(c.preparer.prepare(quiz, c.session, c.ctx.get()));
        const AIRequest& r = ai.requests.first();
        QCOMPARE(r.task, AITask::generateQuiz);
        // This course has no exam, so no question type is ruled out and all eight are offered.
        QVERIFY(r.prompt.contains("Allowed types: multipleChoice, shortAnswer, fillBlank, trueFalse, findTheMistake, "
                                  "open, multiSelect, ordering. Difficulty 2/3. \n"));
        QVERIFY(r.prompt.endsWith(StudyAI::conceptsBlock({c.mapped[1], c.mapped[0]})));
        QCOMPARE(c.prompts(quiz->sortedQuestions()), (QStringList{"Q1", "Q2"}));
        QVERIFY(quiz->questions().first()->isInserted());
        // The fixture turns autosave off, so a store without changes means the preparer saved by
        // itself.
        QVERIFY(!c.ctx->hasChanges()); // saved
        QVERIFY(!BlockPreparer::needsPreparation(*quiz));
    }

    void needsPreparation_data()
    {
        // The type is a raw string rather than a BlockType, so that a name the enum does not know
        // can be tested too.
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("withContent");
        QTest::addColumn<bool>("needs");
        QTest::newRow("learn") << "learn" << false << true;
        // Explanations do not change the answer for a learn block: it counts as needing
        // preparation even when there is nothing left to write.
        QTest::newRow("learn, all explained") << "learn" << true << true;
        QTest::newRow("unknown type counts as learn") << "lecture" << false << true;
        QTest::newRow("quiz without questions") << "quiz" << false << true;
        QTest::newRow("quiz with questions") << "quiz" << true << false;
        QTest::newRow("practice exam without questions") << "practiceExam" << false << true;
        QTest::newRow("practice exam with questions") << "practiceExam" << true << false;
        QTest::newRow("worked problem without text") << "workedProblem" << false << true;
        QTest::newRow("worked problem with text") << "workedProblem" << true << false;
        // These types need no preparation even without any content.
        for (const char* type : {"recall", "explainBack", "flashcards", "tutor", "review", "pause"})
            QTest::newRow(type) << type << false << false;
    }
    void needsPreparation()
    {
        QFETCH(QString, type);
        QFETCH(bool, withContent);
        QFETCH(bool, needs);
        Course c;
        StudyBlock* b = c.block(BlockType::learn, 10, {c.mapped[0]});
        b->setTypeRaw(type);
        // All three kinds of content are set at once, whatever the type. A row therefore shows
        // whether the type looks at its own kind: questions for quizzes and practice exams, the AI
        // text for worked problems.
        if (withContent) {
            c.mapped[0]->setExplanation("known");
            b->setAiText("Problem");
            c.ctx->insert(new Question(QuestionType::open, "Q", 0))->setBlock(b);
        }
        QCOMPARE(BlockPreparer::needsPreparation(*b), needs);
    }

    // The session's look-ahead and the block's view share one job: the AI is
    // asked once, and both get its outcome.
    void secondCallerWaitsForTheRunningJob_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("success") << false;
        QTest::newRow("failure") << true;
    }
    void secondCallerWaitsForTheRunningJob()
    {
        QFETCH(bool, fails);
        Course c;
        StudyBlock* current = c.block(BlockType::recall);
        StudyBlock* quiz = c.block(BlockType::quiz, 10, {c.mapped[0]});
        HeldAI ai;
        if (fails) ai.fail(AIError::process("offline"));
        else ai.answerJSON(kTwoQuestions);

        // The spy must exist before the job starts, or it would miss the first signal.
        QSignalSpy preparing(&c.preparer, &BlockPreparer::preparingChanged);
        // Returns while the AI call is still held at the gate, so the job stays observable as
        // running. The recall block is current, which makes the quiz after it the one to prepare.
        c.preparer.prepareNext(current, c.session, c.ctx.get());
        QVERIFY(c.preparer.isPreparing(quiz));
        QVERIFY(c.preparer.isPreparingBlock(quiz->persistentID()));
        QCOMPARE(ai.calls, 1);
        // QCoro tasks start at once, so both callers are already waiting on the running job before
        // the gate opens. The call count staying at 1 shows that they joined it.
        QCoro::Task<> view = c.preparer.prepare(quiz, c.session, c.ctx.get());
        QCoro::Task<> again = c.preparer.prepare(quiz, c.session, c.ctx.get());
        QCOMPARE(ai.calls, 1);

        // Resumes the held job inline, so it has ended when this returns and the next check needs
        // no event loop.
        ai.release();
        QVERIFY(!c.preparer.isPreparing(quiz));
        // A view hears its block's job begin and end, once each.
        QCOMPARE(preparing.size(), 2);
        QCOMPARE(preparing[0], (QVariantList{quiz->persistentID(), true}));
        QCOMPARE(preparing[1], (QVariantList{quiz->persistentID(), false}));
        // A failure must reach every waiting caller, not just the first one. The look-ahead call
        // has no task to await, so only these two can report it.
        QCOMPARE(aiErrorMessage(std::move(view)), fails ? "offline" : "");
        QCOMPARE(aiErrorMessage(std::move(again)), fails ? "offline" : "");
        QCOMPARE(ai.calls, 1);
        QCOMPARE(quiz->questions().size(), fails ? 0 : 2);

        // Once the job has ended, a new call starts a new job: it asks again
        // only when the questions are still missing.
        ai.answerJSON(kTwoQuestions);
        awaitTask(c.preparer.prepare(quiz, c.session, c.ctx.get()));
        // After a failure the questions are missing and a second call is made; after a success the
        // existing ones are kept and the newly scripted answer goes unused. Both rows end with two
        // questions.
        QCOMPARE(ai.calls, fails ? 2 : 1);
        QCOMPARE(quiz->questions().size(), 2);
    }

    void prepareNextPicksTheNextBlockThatNeedsAI_data()
    {
        QTest::addColumn<int>("currentIndex"); // -1: no current block; 99: a block of another session
        QTest::addColumn<int>("prepared");     // index of the block that gets questions; -1: none
        // 0 recall, 1 flashcards, 2 pause, 3 quiz done, 4 quiz with questions,
        // 5 worked problem skipped, 6 pending quiz, 7 pending worked problem
        QTest::newRow("from the first block") << 0 << 6;
        QTest::newRow("no current block") << -1 << 6;
        QTest::newRow("current block not in the session") << 99 << 6;
        // The search starts after the current block, so the pending quiz at 6 is passed over
        // although it still needs questions.
        QTest::newRow("from the pending quiz") << 6 << 7;
        // The search does not wrap round to the start: block 6 is still pending, yet nothing is
        // prepared.
        QTest::newRow("last block") << 7 << -1;
    }
    void prepareNextPicksTheNextBlockThatNeedsAI()
    {
        QFETCH(int, currentIndex);
        QFETCH(int, prepared);
        Course c;
        const QList<Concept*> on{c.mapped[0]};
        QList<StudyBlock*> blocks{c.block(BlockType::recall, 10, on), c.block(BlockType::flashcards, 10, on),
                                  c.block(BlockType::pause, 10, on), c.block(BlockType::quiz, 10, on),
                                  c.block(BlockType::quiz, 10, on), c.block(BlockType::workedProblem, 10, on),
                                  c.block(BlockType::quiz, 10, on), c.block(BlockType::workedProblem, 10, on)};
        // Blocks 3 and 5 have no content and would need preparation by type; only their state
        // keeps them from being picked.
        blocks[3]->setState("done");
        // A single question is enough to count as prepared, and it keeps this block distinct from
        // one that received the two scripted questions.
        c.ctx->insert(new Question(QuestionType::open, "old", 0))->setBlock(blocks[4]);
        blocks[5]->setState("skipped");
        // Lives on the stack, neither inserted in the store nor attached to the session, so
        // looking it up among the session's blocks finds nothing.
        StudyBlock other(BlockType::recall, 0, 10);
        StudyBlock* current = currentIndex < 0 ? nullptr : currentIndex == 99 ? &other : blocks[currentIndex];

        ScriptedAI ai;
        ai.answerJSON(kTwoQuestions);
        // Not awaited: the scripted AI answers without holding the call, so the results can be
        // checked straight after.
        c.preparer.prepareNext(current, c.session, c.ctx.get());
        QCOMPARE(ai.requests.size(), prepared < 0 ? 0 : 1);
        for (int i = 0; i < blocks.size(); ++i) {
            // A quiz shows its result as exactly two questions, a worked problem as any text.
            // Comparing every block also proves that no second one was prepared.
            const bool got = blocks[i]->questions().size() == 2 || !blocks[i]->aiText().isEmpty();
            QCOMPARE(got, i == prepared);
        }
    }

    void blockWithoutConceptsUsesFirstThreeOfSession()
    {
        Course c;
        // One of the first three is already explained, so only two AI calls are due: E1 goes to
        // the first concept and E3 to the third.
        c.mapped[1]->setExplanation("known");
        StudyBlock* learn = c.block(BlockType::learn);
        ScriptedAI ai;
        ai.answerText("E1");
        ai.answerText("E3");
        awaitTask(c.preparer.prepare(learn, c.session, c.ctx.get()));
        QCOMPARE(ai.requests.size(), 2);
        QCOMPARE(c.mapped[0]->explanation(), "E1");
        QCOMPARE(c.mapped[1]->explanation(), "known");
        QCOMPARE(c.mapped[2]->explanation(), "E3");
        // The fourth concept of the session lies beyond the limit of three and stays untouched.
        QCOMPARE(c.mapped[3]->explanation(), QString());
        QVERIFY(!c.ctx->hasChanges());

        // Everything explained: still counted as needing preparation, but no AI call.
        QVERIFY(BlockPreparer::needsPreparation(*learn));
        awaitTask(c.preparer.prepare(learn, c.session, c.ctx.get()));
        QCOMPARE(ai.requests.size(), 2);
    }

    void failedLearnKeepsExplanationsAlreadyWritten()
    {
        Course c;
        StudyBlock* learn = c.block(BlockType::learn, 10, {c.mapped[0], c.mapped[1]});
        ScriptedAI ai;
        ai.answerText("E1");
        // Answers are used in the order they are scripted, so the first concept succeeds and the
        // second one fails.
        ai.fail(AIError::overBudget());
        QVERIFY(!aiErrorMessage(c.preparer.prepare(learn, c.session, c.ctx.get())).isEmpty());
        QCOMPARE(c.mapped[0]->explanation(), "E1");
        QCOMPARE(c.mapped[1]->explanation(), QString());
        // A failed job must be dropped as well, or the block would seem busy and a retry would
        // wait for a job that has ended.
        QVERIFY(!c.preparer.isPreparing(learn));
    }

    void workedProblemAndProfile()
    {
        Course c;
        auto* cram = c.ctx->insert(new StudyProfile("Cram"));
        cram->setToneRaw("coach");
        c.session->setProfileName("Cram");
        StudyBlock* worked = c.block(BlockType::workedProblem, 10, {c.mapped[2], c.mapped[0]});
        ScriptedAI ai;
        ai.answerText("Step 1 …\n## Your turn");
        awaitTask(c.preparer.prepare(worked, c.session, c.ctx.get()));
        QCOMPARE(worked->aiText(), "Step 1 …\n## Your turn");
        QCOMPARE(ai.requests.first().task, AITask::workedProblem);
        // A worked problem is about the block's first concept only; the second one must not appear
        // after it at the end of the prompt.
        QVERIFY(ai.requests.first().prompt.endsWith(StudyAI::conceptsBlock({c.mapped[2]})));
        QCOMPARE(ai.requests.first().system, StudyAI::systemPrompt(cram, "en"));

        // A profile name that names none falls back to the active profile.
        c.session->setProfileName("Gone");
        StudyBlock* second = c.block(BlockType::workedProblem, 10, {c.mapped[1]});
        ai.answerText("P2");
        awaitTask(c.preparer.prepare(second, c.session, c.ctx.get()));
        QCOMPARE(ai.requests.last().system, StudyAI::systemPrompt(c.ctx->activeProfile(), "en"));
    }

    void sessionWithoutConcepts_data()
    {
        QTest::addColumn<BlockType>("type");
        QTest::addColumn<bool>("fails");
        QTest::newRow("quiz") << BlockType::quiz << true;
        QTest::newRow("practice exam") << BlockType::practiceExam << true;
        QTest::newRow("worked problem") << BlockType::workedProblem << false;
        QTest::newRow("learn") << BlockType::learn << false;
    }
    void sessionWithoutConcepts()
    {
        QFETCH(BlockType, type);
        QFETCH(bool, fails);
        Course c;
        // An id that matches no concept. The block has no ids of its own either, so neither source
        // yields anything to prepare from.
        c.session->setConceptIDs({"not-a-uuid"});
        StudyBlock* b = c.block(type);
        ScriptedAI ai;
        // Quizzes and practice exams report the lack of concepts as an error, while worked
        // problems and learn blocks end quietly. None of them asks the AI.
        QCOMPARE(aiErrorMessage(c.preparer.prepare(b, c.session, c.ctx.get())),
                 fails ? "No concepts in this block yet. Build the map from your material first." : "");
        QVERIFY(ai.requests.isEmpty());
        QCOMPARE(b->aiText(), QString());
    }

    void practiceExamFindsSubjectThroughSession()
    {
        Course c;
        // Has no topic and so leads to no subject; Biology can only be reached through the
        // concepts of the session.
        Concept* loose = c.concept_(nullptr, "Loose");
        c.exam(c.biology, 10, "Midterm")->setTypeRaw("multipleChoice");
        StudyBlock* exam = c.block(BlockType::practiceExam, 45, {loose});
        ScriptedAI ai;
        ai.answerJSON(kTwoQuestions);
        awaitTask(c.preparer.prepare(exam, c.session, c.ctx.get()));
        QCOMPARE(ai.requests.first().task, AITask::practiceExam);
        // 45 minutes divided by 4 gives 11.
        QVERIFY(ai.requests.first().prompt.contains("Write 11 exam questions"));
        // The subject's next exam is a multiple-choice test.
        QVERIFY(ai.requests.first().prompt.contains("Allowed types: multipleChoice, multiSelect, trueFalse."));
        QCOMPARE(exam->questions().size(), 2);
    }

    // An answer without questions is no failure, and the block stays to prepare.
    void emptyAnswerLeavesBlockToPrepare()
    {
        Course c;
        StudyBlock* quiz = c.block(BlockType::quiz, 10, {c.mapped[0]});
        ScriptedAI ai;
        ai.answerJSON(R"({"questions":[]})");
        awaitTask(c.preparer.prepare(quiz, c.session, c.ctx.get()));
        QVERIFY(quiz->questions().isEmpty());
        QVERIFY(BlockPreparer::needsPreparation(*quiz));
        ai.answerJSON(kTwoQuestions);
        // With no current block the search starts at the first one, and finds the same quiz again
        // because the empty answer left it without questions.
        c.preparer.prepareNext(nullptr, c.session, c.ctx.get());
        QCOMPARE(ai.requests.size(), 2);
        QCOMPARE(quiz->questions().size(), 2);
    }
};

// Runs with a QCoreApplication, without a GUI. The test class is declared in this source file, so
// the moc include below is needed for its Q_OBJECT code to be built.
QTEST_GUILESS_MAIN(BlockPreparerTest)
#include "test_block_preparer.moc"
