/*
 * Presents one stored answer and runs the re-grade asked for on it. The getters read the answer
 * from the store by id on each call, and one changed signal makes the view read them again, after
 * an edit here or a change to the stored answers. A re-grade goes from openRegrade through
 * setReason to requestRegrade, which starts a job owned by the context, and ends in regradeEnded.
 * While the job pointer is set, working() holds and a second request is refused.
 */
#include "grade_view_model.h"

#include "screens/blocks/answer_records.h"
#include "screens/blocks/blocks_log.h"
#include "screens/blocks/grading_jobs.h"

#include "ai/router.h"
#include "model/enums.h"
#include "model/job.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/question.h"
#include "model/subject.h"
#include "model/user_text.h"
#include "shell/screen_context.h"

void GradeViewModel::setAnswerID(double id) {
    if (qint64(id) == m_answerID) return;
    m_answerID = qint64(id);
    emit inputsChanged();
    emit changed();
}

void GradeViewModel::setSubjectID(double id) {
    // No displayed value depends on the subject, which is read only when a re-grade is requested,
    // so inputsChanged is enough here.
    if (qint64(id) == m_subjectID) return;
    m_subjectID = qint64(id);
    emit inputsChanged();
}

void GradeViewModel::start() {
    store()->observe(QStringLiteral("Answer"), this, [this] { emit changed(); });
    emit changed();
}

Answer* GradeViewModel::answer() const {
    return store() && m_answerID ? store()->byID<Answer>(m_answerID) : nullptr;
}

QString GradeViewModel::scoreText() const {
    const Answer* a = answer();
    return a ? BlockAnswers::formatPoints(a->score()) : QString();
}

QString GradeViewModel::maxText() const {
    const Answer* a = answer();
    return a ? BlockAnswers::formatPoints(a->maxScore()) : QString();
}

bool GradeViewModel::usedHint() const {
    const Answer* a = answer();
    return a && a->usedHint();
}

QStringList GradeViewModel::mistakeLabels() const {
    QStringList labels;
    if (const Answer* a = answer())
        for (const QString& raw : a->mistakeTypes()) labels << mistakeLabel(raw);
    return labels;
}

bool GradeViewModel::skipped() const {
    const Answer* a = answer();
    return a && a->isSkipped();
}

bool GradeViewModel::regraded() const {
    const Answer* a = answer();
    return a && a->regradeRequested();
}

QString GradeViewModel::regradeNote() const {
    const Answer* a = answer();
    return a && a->regradeRequested() ? localizedText("Re-graded: %1").arg(isolated(a->regradeReason())) : QString();
}

void GradeViewModel::setReason(const QString& reason) {
    if (reason == m_reason) return;
    m_reason = reason;
    // canAsk() depends on whether the reason is empty, so the button has to be told as well.
    emit changed();
}

QVariantList GradeViewModel::awards() const {
    QVariantList rows;
    const Answer* a = answer();
    if (!a) return rows;
    for (const PointAward& award : a->awards()) {
        // Full points are tested first: 2 of 2 gives check, 0 of 2 xmark and 1 of 2 minus, while a
        // criterion worth 0 points gives check.
        const QString mark = award.awarded >= award.max ? QStringLiteral("check")
                             : award.awarded <= 0       ? QStringLiteral("xmark")
                                                        : QStringLiteral("minus");
        // A local grade of a question that had no accepted answer once read
        // "Expected: " with nothing after it; such a comment says nothing.
        const bool emptyExpectation = award.comment.trimmed() == QLatin1String("Expected:");
        rows << QVariantMap{{QStringLiteral("criterion"), award.criterion},
                            {QStringLiteral("comment"), emptyExpectation ? QString() : award.comment},
                            {QStringLiteral("points"), BlockAnswers::formatPoints(award.awarded) + QStringLiteral(" / ")
                                                           + BlockAnswers::formatPoints(award.max)},
                            {QStringLiteral("mark"), mark}};
    }
    return rows;
}

QString GradeViewModel::feedback() const {
    const Answer* a = answer();
    return a ? a->feedback() : QString();
}

QString GradeViewModel::explanation() const {
    const Answer* a = answer();
    const Question* q = a ? a->question() : nullptr;
    // A null answer also leaves `q` null, so the first test guards the later uses of `a`. The
    // explanation is left out for a full score and when it would only repeat the feedback.
    if (!q || q->explanation().isEmpty() || a->fraction() >= 1 || q->explanation() == a->feedback()) return {};
    return q->explanation();
}

void GradeViewModel::openRegrade() {
    if (!regradeOffered()) return;
    m_panelOpen = true;
    emit changed();
}

void GradeViewModel::requestRegrade() {
    Answer* a = answer();
    if (!a || !canAsk() || !a->question()) return;
    // Clears the message of an earlier failed try, so that it does not stand beside the new one.
    m_error.clear();
    // The student finds this grade wrong: the call that gave it is rated bad.
    // A grade given on this computer came from no call.
    if (a->gradedBy() != QLatin1String("local") && a->gradingUsageID() > 0 && context()->router())
        context()->router()->rateUsage(a->gradingUsageID(), false);
    Question* q = a->question();
    Subject* subject = m_subjectID ? store()->byID<Subject>(m_subjectID) : nullptr;
    // The job belongs to the context and goes on if this view closes; the connection below then
    // ends with the view.
    m_job = GradingJobs::regrade(context(), q, a, subject, BlockAnswers::profileOf(q->block(), *store()), m_reason);
    connect(m_job, &Job::finished, this, &GradeViewModel::regradeEnded);
    emit changed();
}

void GradeViewModel::regradeEnded() {
    // The job is still there to be asked for its error, because its deleteLater waits for the
    // event loop.
    if (m_job) m_error = m_job->error();
    if (!m_error.isEmpty()) qCWarning(lcScreensBlocks) << "a re-grade failed:" << m_error;
    // Ends working(). After a failure the panel is still open with its reason, so the student can
    // ask again; after a success regraded() closes it.
    m_job = nullptr;
    emit changed();
}
