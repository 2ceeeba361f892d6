/*
 * Runs the AI grading of one answer, a re-grade or a batch as jobs that outlive the view. The
 * public functions wrap a coroutine in a context-owned job; the coroutine awaits the grading,
 * updates the records, rewrites the figures of ended sessions and saves last. The context may
 * vanish during the await, so it is held by a QPointer and tested again afterwards. First grades
 * also pass through following(), which keeps a shared count per answer id and announces changes
 * through gradingNotice().
 */
#include "grading_jobs.h"

#include "screens/blocks/answer_records.h"
#include "screens/blocks/block_jobs.h"
#include "screens/blocks/blocks_log.h"

#include "model/job.h"
#include "model/model_context.h"
#include "model/question.h"
#include "model/study_session.h"
#include "planning/planner.h"
#include "shell/screen_context.h"
#include "study_ai/grading.h"

#include <QHash>
#include <QPointer>

// The single definition of the category that blocks_log.h declares; the other views link to it.
Q_LOGGING_CATEGORY(lcScreensBlocks, "tolvi.screens.blocks")

namespace GradingJobs {
namespace {

// Does nothing once the context is gone, so callers need no test of their own.
void save(const QPointer<ScreenContext>& context) {
    if (context) context->saveNow();
}

// A grade that arrives after its session ended (the report already shown,
// or closed) changes what the session stored: its score and report text are
// written again, so they hold every graded answer.
void rewriteEndedSessions(const QList<Answer*>& graded, ModelContext& store) {
    // Each session is listed once, so three answers of one ended session cause one rewrite.
    // Sessions still running are passed over.
    QList<StudySession*> sessions;
    for (const Answer* a : graded) {
        const StudyBlock* block = a->question() ? a->question()->block() : nullptr;
        StudySession* session = block ? block->session() : nullptr;
        if (session && session->endedAt() && !sessions.contains(session)) sessions << session;
    }
    for (StudySession* session : std::as_const(sessions)) Planner::writeSessionFigures(*session, store);
}

// Everything is taken by value, so the coroutine holds its own copies and does not depend on the
// lambda that started it. The pointed-to records are not copied.
QCoro::Task<QVariant> gradeOneWork(QPointer<ScreenContext> context, Question* question, Answer* answer,
                                   const Subject* subject, const StudyProfile* profile, CancelToken cancel) {
    ModelContext* store = context ? context->store() : nullptr;
    if (!store) co_return QVariant();
    try {
        co_await StudyAI::gradeAnswer(question, answer, subject, profile, store->currentSettings(), std::nullopt,
                                      cancel);
    } catch (...) {
        // A failed first grade removes the submitted answer and saves that, so no ungraded answer
        // stays behind; the rethrow then lets the job report the error.
        if (context && context->store()) {
            context->store()->remove(answer);
            save(context);
        }
        throw;
    }
    if (!context || !context->store()) co_return QVariant();
    // Reached only after a successful grade, so a failed one is never counted.
    countAnswer(*question, *answer, *context->store(), Clock::now());
    rewriteEndedSessions({answer}, *context->store());
    save(context);
    co_return QVariant();
}

QCoro::Task<QVariant> regradeWork(QPointer<ScreenContext> context, Question* question, Answer* answer,
                                  const Subject* subject, const StudyProfile* profile, QString reason,
                                  CancelToken cancel) {
    ModelContext* store = context ? context->store() : nullptr;
    if (!store) co_return QVariant();
    // Read before the await, because the new grade is written into the same answer.
    const double oldScore = answer->score();
    co_await StudyAI::gradeAnswer(question, answer, subject, profile, store->currentSettings(), reason, cancel);
    if (!context || !context->store()) co_return QVariant();
    // An exception above skips these lines, so a failed re-grade does not use up the one the
    // answer has. countAnswer is not called here, since this answer was graded before.
    answer->setRegradeRequested(true);
    answer->setRegradeReason(regradeNote(reason, oldScore, answer->score()));
    rewriteEndedSessions({answer}, *context->store());
    save(context);
    co_return QVariant();
}

QCoro::Task<QVariant> batchWork(QPointer<ScreenContext> context, QList<StudyAI::GradingPair> pairs,
                                const Subject* subject, const StudyProfile* profile, CancelToken cancel) {
    ModelContext* store = context ? context->store() : nullptr;
    if (!store) co_return QVariant();
    QList<bool> gradedBefore;
    // Remembers which answers already had a grade, so that the loop after the await counts only
    // those this batch graded.
    for (const auto& pair : pairs) gradedBefore << pair.second->isGraded();
    std::exception_ptr failure;
    try {
        co_await StudyAI::gradeBatch(pairs, subject, profile, store->currentSettings(), cancel);
    } catch (...) {
        // Held back and not thrown yet, because a batch can fail after grading part of its
        // answers. If the first of three was graded, that one is still counted and saved before
        // the error goes on.
        failure = std::current_exception();
    }
    if (!context || !context->store()) co_return QVariant();
    QList<Answer*> graded;
    for (qsizetype i = 0; i < pairs.size(); ++i)
        if (!gradedBefore[i] && pairs[i].second->isGraded()) {
            countAnswer(*pairs[i].first, *pairs[i].second, *context->store(), Clock::now());
            graded << pairs[i].second;
        }
    rewriteEndedSessions(graded, *context->store());
    save(context);
    if (failure) std::rethrow_exception(failure);
    co_return QVariant();
}

} // namespace

namespace {

// Maps an answer id to the number of running jobs that grade it. With two jobs on one answer, the
// end of the first lowers 2 to 1 and the answer still counts as being graded.
QHash<qint64, int>& beingGraded() {
    static QHash<qint64, int> ids;
    return ids;
}

// Counts the answers as being graded while the job runs.
Job* following(Job* job, const QList<qint64>& answerIDs) {
    for (qint64 id : answerIDs) ++beingGraded()[id];
    // The notice is the receiver because it outlives the views, so the count goes down even when
    // the asking view has closed. An id is removed at zero, as isBeingGraded() tests only for its
    // presence.
    QObject::connect(job, &Job::finished, gradingNotice(), [answerIDs] {
        for (qint64 id : answerIDs)
            if (--beingGraded()[id] <= 0) beingGraded().remove(id);
        emit gradingNotice()->changed();
    });
    emit gradingNotice()->changed();
    return job;
}

} // namespace

bool isBeingGraded(qint64 answerID) { return beingGraded().contains(answerID); }

// One instance for the whole program, created at first use; callers may connect to it but must not
// delete it.
GradingNotice* gradingNotice() {
    static GradingNotice notice;
    return &notice;
}

Job* gradeSubmitted(ScreenContext* context, Question* question, Answer* answer, const Subject* subject,
                    const StudyProfile* profile) {
    QPointer<ScreenContext> owner(context);
    const qint64 id = answer->persistentID();
    return following(BlockJobs::ownedByContext(context, [=](JobControl control) {
        return gradeOneWork(owner, question, answer, subject, profile, control.token());
    }), {id});
}

// Not passed through following(), so isBeingGraded() does not report a re-grade; the caller
// watches the returned job.
Job* regrade(ScreenContext* context, Question* question, Answer* answer, const Subject* subject,
             const StudyProfile* profile, const QString& reason) {
    QPointer<ScreenContext> owner(context);
    return BlockJobs::ownedByContext(context, [=](JobControl control) {
        return regradeWork(owner, question, answer, subject, profile, reason, control.token());
    });
}

Job* gradeBatch(ScreenContext* context, const QList<StudyAI::GradingPair>& pairs, const Subject* subject,
                const StudyProfile* profile) {
    QPointer<ScreenContext> owner(context);
    QList<qint64> ids;
    // The ids are read now, so the count can be lowered later without touching the answer records.
    for (const auto& pair : pairs) ids << pair.second->persistentID();
    return following(BlockJobs::ownedByContext(context, [=](JobControl control) {
        return batchWork(owner, pairs, subject, profile, control.token());
    }), ids);
}

QString regradeNote(const QString& reason, double oldScore, double newScore) {
    // A reason "units" with 1.5 raised to 3 gives "units (1.5 → 3)". The reason is joined on after
    // the numbers are filled in, so a "%1" typed by the student stays as it is.
    return reason + QStringLiteral(" (%1 → %2)").arg(QString::number(oldScore, 'g', 6), QString::number(newScore, 'g', 6));
}

} // namespace GradingJobs
