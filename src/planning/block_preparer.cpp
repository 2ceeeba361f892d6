/*
 * Runs the AI generation for study blocks as coroutines, sharing one job among all who ask for the
 * same block. A request looks the block up in a table, starts a job if there is none, and then
 * waits on the shared job record. The job generates what is lacking, saves, leaves the table,
 * announces its end and resumes the waiting callers with its error, if any. Blocks, sessions and
 * contexts are held as plain pointers across suspensions, so they must outlive the job.
 */
#include "planning/block_preparer.h"

#include "study_ai/explain.h"
#include "study_ai/questions.h"

#include "ai/ai_types.h"
#include "model/job.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/question.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "model/subject.h"

#include <coroutine>
#include <exception>
#include <utility>
#include <vector>

// One preparation job: whoever waits for it is resumed, in the order they
// came, when it ends, and gets its error if it failed.
struct BlockPreparer::Preparation {
    // Lets a caller that starts waiting after the job has ended go straight on; nobody would
    // resume it otherwise.
    bool done = false;
    std::exception_ptr error;
    std::vector<std::coroutine_handle<>> waiting;

    // The outcome is stored before anyone is resumed, because a resumed coroutine reads it at
    // once. The list is emptied into a temporary first, so code run by a resumed coroutine cannot
    // change the list being walked.
    void finish(std::exception_ptr e)
    {
        done = true;
        error = std::move(e);
        for (std::coroutine_handle<> h : std::exchange(waiting, {}))
            h.resume();
    }

    struct Awaiter {
        // The suspended coroutine holds this reference, which keeps the record alive after it has
        // left the table.
        std::shared_ptr<Preparation> job;
        bool await_ready() const noexcept { return job->done; }
        void await_suspend(std::coroutine_handle<> h) { job->waiting.push_back(h); }
        // Each waiter rethrows the same stored error, so a failure reaches every caller that
        // joined the job.
        void await_resume() const
        {
            if (job->error) std::rethrow_exception(job->error);
        }
    };
};

namespace {

AIError noConcepts()
{
    return AIError::process(localizedText("No concepts in this block yet. Build the map from your material first."));
}

void attachQuestions(const QList<Question*>& questions, StudyBlock& block, ModelContext& context)
{
    for (Question* q : questions) {
        context.insert(q);
        q->setBlock(&block);
    }
}

// Nobody awaits this task, so the error has to end here. It takes pointers by value because the
// coroutine runs on after its caller has returned.
QCoro::Task<> prepareIgnoringOutcome(BlockPreparer* preparer, StudyBlock* block, StudySession* session,
                                     ModelContext* context)
{
    try {
        co_await preparer->prepare(block, session, context);
    } catch (...) {
        // The block's view prepares it again and shows the error.
    }
}

} // namespace

BlockPreparer::BlockPreparer() = default;
BlockPreparer::~BlockPreparer() = default;

BlockPreparer& BlockPreparer::shared()
{
    static BlockPreparer preparer;
    return preparer;
}

// Joining and starting differ only in who creates the record; both end in the same wait. Should
// the job end without ever suspending, the record is already out of the table here, but the local
// reference still holds its outcome.
QCoro::Task<> BlockPreparer::prepare(StudyBlock* block, StudySession* session, ModelContext* context)
{
    std::shared_ptr<Preparation> job = m_jobs.value(block);
    if (!job) {
        // Registered before the job starts, so a second caller never starts another.
        job = std::make_shared<Preparation>();
        m_jobs.insert(block, job);
        emit preparingChanged(block->persistentID(), true);
        drive(job, block, session, context); // runs on by itself until the job ends
    }
    // A named awaiter: GCC 12 destroys a braced temporary in a co_await
    // expression twice, which let go of the job's last reference too early.
    Preparation::Awaiter awaiter{job};
    co_await awaiter;
}

// Takes the record by value, so the coroutine itself keeps it alive. Errors are caught and handed
// to the waiting callers, as the task of this coroutine is dropped by prepare().
QCoro::Task<> BlockPreparer::drive(std::shared_ptr<Preparation> job, StudyBlock* block, StudySession* session,
                                   ModelContext* context)
{
    // Read before the first suspension, so that announcing the end needs only the number and not
    // the block.
    const qint64 blockID = block->persistentID();
    std::exception_ptr error;
    try {
        co_await runJob(block, session, context);
    } catch (...) {
        error = std::current_exception();
    }
    // Gone from the table before anyone waiting hears of the end, so that a
    // new request starts a fresh job.
    m_jobs.remove(block);
    emit preparingChanged(blockID, false);
    // Comes last: by now the table and the signal both say that the job is over, and the resumed
    // callers may ask for the block again.
    job->finish(error);
}

void BlockPreparer::prepareNext(StudyBlock* current, StudySession* session, ModelContext* context)
{
    const QList<StudyBlock*> blocks = session->sortedBlocks();
    // A current block that is not in the session starts the scan at the first block.
    const qsizetype start = current ? blocks.indexOf(current) + 1 : 0;
    for (qsizetype i = start; i < blocks.size(); ++i) {
        StudyBlock* block = blocks[i];
        if (block->state() == QLatin1String("pending") && needsPreparation(*block)) {
            // Returns at the job's first suspension. If this block is already being prepared, the
            // call merely joins its job, and the scan still ends here without going on to a later
            // block.
            prepareIgnoringOutcome(this, block, session, context);
            return;
        }
    }
}

bool BlockPreparer::isPreparing(const StudyBlock* block) const
{
    return m_jobs.contains(block);
}

bool BlockPreparer::isPreparingBlock(qint64 blockID) const
{
    // The table is keyed by pointer, so finding an identifier means asking each block in it.
    for (auto it = m_jobs.cbegin(); it != m_jobs.cend(); ++it)
        if (it.key()->persistentID() == blockID)
            return true;
    return false;
}

Job* BlockPreparer::prepareJob(StudyBlock* block, StudySession* session, ModelContext* context, QObject* parent)
{
    return Job::run(
        [this, block, session, context](JobControl) -> QCoro::Task<QVariant> {
            // Cancelling can only drop this wait, because the work belongs to the coroutine
            // started by prepare().
            auto preparing = prepare(block, session, context);
            co_await preparing;
            co_return QVariant();
        },
        parent);
}

bool BlockPreparer::needsPreparation(const StudyBlock& block)
{
    switch (block.type()) {
    // The explanations belong to the concepts, not to the block, so the block alone cannot tell.
    // runJob() passes over concepts already explained, which makes a needless run cheap.
    case BlockType::learn:
        return true;
    case BlockType::quiz:
    case BlockType::practiceExam:
        return block.questions().isEmpty();
    case BlockType::workedProblem:
        return block.aiText().isEmpty();
    default:
        return false;
    }
}

QList<Concept*> BlockPreparer::blockConcepts(const StudyBlock& block, const StudySession& session,
                                             ModelContext& context)
{
    // The fallback applies when the block lists no concept ids, not when its ids find no concepts.
    return context.conceptsByIDs(block.conceptIDs().isEmpty() ? session.conceptIDs().mid(0, 3) : block.conceptIDs());
}

// Half a question per minute between fixed ends: 5 minutes give 3, 6 give 3, 15 give 7, and 16 or
// more give 8.
qint64 BlockPreparer::quizQuestionCount(qint64 minutes)
{
    if (minutes < 6) return 3;
    if (minutes < 16) return minutes / 2;
    return 8;
}

// One question for every four minutes between fixed ends: 19 minutes give 5, 20 give 5, 59 give
// 14, and 60 or more give 15.
qint64 BlockPreparer::practiceExamQuestionCount(qint64 minutes)
{
    if (minutes < 20) return 5;
    if (minutes < 60) return minutes / 4;
    return 15;
}

const QList<QuestionType>& BlockPreparer::quizQuestionTypes()
{
    static const QList<QuestionType> types{QuestionType::multipleChoice, QuestionType::shortAnswer,
                                           QuestionType::fillBlank,      QuestionType::trueFalse,
                                           QuestionType::findTheMistake, QuestionType::open,
                                           QuestionType::multiSelect,    QuestionType::ordering};
    return types;
}

// Checks again what the block lacks, since prepare() can be called for a block that is already
// complete. An error leaves before the save at the end.
QCoro::Task<> BlockPreparer::runJob(StudyBlock* block, StudySession* session, ModelContext* context)
{
    const QList<Concept*> concepts = blockConcepts(*block, *session, *context);
    StudyProfile* profile = context->profileNamed(session->profileName());
    if (!profile) profile = context->activeProfile();
    AppSettings* settings = context->currentSettings();

    switch (block->type()) {
    case BlockType::learn:
        // Concepts are explained one after another, and a later run asks only for those still
        // without an explanation. With no concepts the loop does nothing and no error is thrown.
        for (Concept* c : concepts)
            if (c->explanation().isEmpty()) co_await StudyAI::explainConcept(c, profile, settings);
        break;
    case BlockType::quiz:
        if (!block->questions().isEmpty()) break;
        if (concepts.isEmpty()) throw noConcepts();
        attachQuestions(co_await StudyAI::generateQuestions(concepts, quizQuestionCount(block->minutes()),
                                                            quizQuestionTypes(), 2, QString(), profile, settings,
                                                            AITask::generateQuiz),
                        *block, *context);
        break;
    case BlockType::practiceExam: {
        if (!block->questions().isEmpty()) break;
        // value(0) yields null for an empty list, so subjectOf() is relied on to take null. The
        // session's first concept stands in when the block's gives no subject; only when both fail
        // is the error thrown.
        Subject* subject = StudyAI::subjectOf(concepts.value(0));
        if (!subject) subject = StudyAI::subjectOf(context->conceptsByIDs(session->conceptIDs()).value(0));
        if (!subject) throw noConcepts();
        attachQuestions(co_await StudyAI::generatePracticeExam(subject, subject->nextExam(),
                                                               practiceExamQuestionCount(block->minutes()), profile,
                                                               settings),
                        *block, *context);
        break;
    }
    case BlockType::workedProblem:
        // Without a concept the view says that the block has none.
        if (!block->aiText().isEmpty() || concepts.isEmpty()) break;
        block->setAiText(co_await StudyAI::workedProblem(concepts.first(), profile, settings));
        break;
    default:
        break;
    }
    context->save();
}
