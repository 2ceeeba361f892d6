/*
 * Two background jobs serve one view: the first has the problem written into the block, the second
 * sends the typed attempt to the tutor and keeps the answer in memory. start() begins the writing
 * when the block has no text yet, and checkAttempt() does nothing until there is one. Each job's
 * pointer doubles as its busy flag, so the handler that ends a job clears the pointer before it
 * signals, and the view then reads an idle state.
 */
#include "worked_problem_model.h"

#include "screens/blocks/answer_records.h"
#include "screens/blocks/blocks_log.h"

#include "model/localization.h"
#include "model/model_context.h"
#include "model/study_session.h"
#include "planning/block_preparer.h"
#include "study_ai/tutor.h"

namespace {

QCoro::Task<QVariant> tutorWork(QList<Concept*> concepts, QList<ChatTurn> chat, const StudyProfile* profile,
                                const AppSettings* settings, CancelToken cancel) {
    const QString reply = co_await StudyAI::tutorReply(std::move(concepts), std::move(chat), profile, settings, cancel);
    co_return QVariant(reply);
}

} // namespace

WorkedProblemModel::~WorkedProblemModel() = default;

// The problem is read from the block at every call and never copied here, so the observer has
// nothing to update and just announces the change.
void WorkedProblemModel::start() {
    store()->observe(QStringLiteral("StudyBlock"), this, [this] { emit problemChanged(); });
    emit problemChanged();
    if (problem().isEmpty()) prepareProblem();
}

QString WorkedProblemModel::problem() const {
    const StudyBlock* b = block();
    return b ? b->aiText() : QString();
}

void WorkedProblemModel::setAttempt(const QString& attempt) {
    if (attempt == m_attempt) return;
    m_attempt = attempt;
    emit attemptChanged();
    emit stateChanged();
}

QList<ChatTurn> WorkedProblemModel::attemptChat(const QString& problem, const QString& attempt) {
    return {ChatTurn{QStringLiteral("assistant"), problem},
            ChatTurn{QStringLiteral("user"), QStringLiteral("My answer to 'Your turn':\n") + attempt
                                                 + QStringLiteral("\nIs it right? Point out the first mistake if any.")}};
}

// Without a block, or while a problem is being written, the call does nothing, so pressing retry
// twice cannot start a second job.
void WorkedProblemModel::prepareProblem() {
    StudyBlock* b = block();
    if (!b || preparing()) return;
    if (!b->session() || BlockAnswers::conceptsOf(b, *store()).isEmpty()) {
        m_error = localizedText("No concept in this block.");
        emit stateChanged();
        return;
    }
    m_error.clear();
    m_prepareJob = BlockPreparer::shared().prepareJob(b, b->session(), store(), this);
    connect(m_prepareJob, &Job::finished, this, &WorkedProblemModel::prepareEnded);
    emit stateChanged();
}

void WorkedProblemModel::prepareEnded() {
    Job* job = m_prepareJob;
    m_prepareJob = nullptr;
    // Failure and cancelling are told apart: a failure shows the job's own reason, while a cancel
    // leaves an error only when the block still has no problem to show.
    if (job && !job->succeeded() && !job->isCancelled()) {
        m_error = job->error();
        qCWarning(lcScreensBlocks) << "writing a worked problem failed:" << m_error;
    } else if (job && job->isCancelled() && problem().isEmpty()) {
        m_error = localizedText("Stopped before the problem was written.");
    }
    if (job) job->deleteLater();
    emit stateChanged();
    emit problemChanged();
}

void WorkedProblemModel::checkAttempt() {
    StudyBlock* b = block();
    if (!b || !canCheck() || problem().isEmpty()) return;
    // The concepts and the chat are gathered here, before the job runs, so typing on during the
    // check does not change what the tutor reads.
    m_checkJob = Job::run(
        [concepts = BlockAnswers::conceptsOf(b, *store()), chat = attemptChat(problem(), m_attempt),
         profile = BlockAnswers::profileOf(b, *store()),
         settings = store()->currentSettings()](JobControl control) {
            return tutorWork(concepts, chat, profile, settings, control.token());
        },
        this);
    connect(m_checkJob, &Job::finished, this, &WorkedProblemModel::checkEnded);
    emit stateChanged();
}

// A cancelled check takes neither branch, so the feedback of an earlier check stays on screen.
void WorkedProblemModel::checkEnded() {
    Job* job = m_checkJob;
    m_checkJob = nullptr;
    if (job && job->succeeded()) {
        m_feedback = job->result().toString();
    } else if (job && !job->isCancelled()) {
        // The reason goes with the apology: what the student can change (a
        // provider, the budget, the network) shows here.
        m_feedback = localizedText("Couldn't check right now.") + QStringLiteral("\n\n") + job->error();
        qCWarning(lcScreensBlocks) << "checking an attempt failed:" << job->error();
    }
    if (job) job->deleteLater();
    emit stateChanged();
}

// This only asks the jobs to stop; the busy flags drop in prepareEnded() and checkEnded().
void WorkedProblemModel::cancel() {
    if (m_prepareJob) m_prepareJob->cancel();
    if (m_checkJob) m_checkJob->cancel();
}
