/*
 * Runs the questions of one study block, either as a quiz that steps through them and grades in
 * small background batches, or as a timed practice exam graded together at hand-in. start() sets
 * the position and the clock, watches the store's questions and answers, and has questions written
 * when the block has none. Store changes and finished jobs lead to refresh(), which signals what
 * differs from last time. Quiz answers collect in m_pending until gradePending() sends them as one
 * job, and batchEnded() sends what gathered meanwhile. Scores, panel rows and time left are worked
 * out on request.
 */
#include "quiz_block_model.h"

#include "screens/blocks/blocks_log.h"
#include "screens/blocks/grading_jobs.h"

#include "model/job.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/question.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "model/subject.h"
#include "planning/block_preparer.h"
#include "shell/screen_context.h"

QuizBlockModel::QuizBlockModel(QObject* parent) : ScreenModel(parent) {
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &QuizBlockModel::refreshTimer);
}

QuizBlockModel::~QuizBlockModel() {
    // The student left the quiz (the session ended, the block was skipped)
    // with answers still waiting for their batch: they are graded all the
    // same. The job belongs to the window's context and outlives this model.
    if (m_pending.isEmpty() || !store()) return;
    QList<StudyAI::GradingPair> pairs;
    // The list holds IDs, not pointers, so each answer is looked up again here. One that is gone
    // from the store, has no question or already has a grade drops out.
    for (qint64 id : std::as_const(m_pending))
        if (Answer* a = store()->byID<Answer>(id); a && a->question() && !a->isGraded())
            pairs << StudyAI::GradingPair(a->question(), a);
    if (pairs.isEmpty()) return;
    Job* job = GradingJobs::gradeBatch(context(), pairs, subject(), BlockAnswers::profileOf(block(), *store()));
    // No quiz is left to show a failure: the window's toast says it.
    QPointer<ScreenContext> owner(context());
    // The job is its own connection context and the lambda captures nothing of this model, which
    // is gone by the time the job finishes. The window's context can go too, hence the QPointer.
    connect(job, &Job::finished, job, [job, owner] {
        if (job->error().isEmpty()) return;
        qCWarning(lcScreensBlocks) << "grading the answers left in a quiz failed:" << job->error();
        if (owner) owner->showToast(job->error());
    });
}

void QuizBlockModel::setBlockID(double id) {
    if (qint64(id) == m_blockID) return;
    if (started()) {
        qCWarning(lcScreensBlocks) << "a quiz keeps its block; the host makes a new view for another";
        return;
    }
    m_blockID = qint64(id);
    emit inputsChanged();
}

void QuizBlockModel::setExam(bool exam) {
    if (exam == m_exam) return;
    m_exam = exam;
    emit inputsChanged();
}

// Takes effect only in a quiz: start() does not read it for an exam. Negative positions are
// ignored, and one past the end shows no current question.
void QuizBlockModel::setStartIndex(int index) {
    if (index == m_startIndex || index < 0) return;
    if (started()) {
        qCWarning(lcScreensBlocks) << "a quiz takes its first question before it starts";
        return;
    }
    m_startIndex = index;
    emit inputsChanged();
}

void QuizBlockModel::start() {
    m_examStart = m_clock();
    if (!m_exam) m_index = m_startIndex;
    // Both observers are registered before questions are requested below, so rows the store gains
    // while they are being written already reach refresh().
    store()->observe(QStringLiteral("Question"), this, [this] { refresh(); });
    store()->observe(QStringLiteral("Answer"), this, [this] { refresh(); });
    if (m_exam) m_timer.start();
    refresh();
    emit tick();
    if (block() && questions().isEmpty()) loadQuestions();
}

StudyBlock* QuizBlockModel::block() const {
    return store() && m_blockID ? store()->byID<StudyBlock>(m_blockID) : nullptr;
}

QList<Question*> QuizBlockModel::questions() const {
    const StudyBlock* b = block();
    return b ? b->sortedQuestions() : QList<Question*>();
}

// Recomputes what the views show and compares it with the copies from the last call, so a store
// change that alters nothing here does not rebuild the question list or the summary. Only
// answersChanged goes out every time, because scores and panel rows are not cached.
void QuizBlockModel::refresh() {
    QVariantList ids;
    for (const Question* q : questions()) ids << double(q->persistentID());
    if (ids != m_questionIDs) {
        m_questionIDs = ids;
        emit questionsChanged();
    }
    // The ID is 0 while the index has no question, as with index 0 and an empty list. When
    // questions arrive, the ID changes although the index does not, and that alone triggers
    // currentChanged.
    const double current = m_index >= 0 && m_index < ids.size() ? ids.at(m_index).toDouble() : 0;
    if (current != m_currentID || m_showSummary != m_currentSummary || m_index != m_currentIndex) {
        m_currentID = current;
        m_currentSummary = m_showSummary;
        m_currentIndex = m_index;
        emit currentChanged();
    }
    const QVariantList rows = computeSummaryRows();
    if (rows != m_summaryRows) {
        m_summaryRows = rows;
        emit summaryChanged();
    }
    emit answersChanged();
}

Subject* QuizBlockModel::subject() const {
    StudyBlock* b = block();
    if (!b) return nullptr;
    // Dereferencing the store needs no check of its own: block() returns null without one.
    return BlockAnswers::subjectOfConcepts(BlockAnswers::conceptIDsOf(b), *store());
}

double QuizBlockModel::subjectIDNumber() const {
    const Subject* s = subject();
    return s ? double(s->persistentID()) : 0;
}

QString QuizBlockModel::loadingLabel() const {
    return m_exam ? localizedText("Writing a practice exam in your exam's format…") : localizedText("Writing questions…");
}

// ---- questions ----

void QuizBlockModel::loadQuestions() {
    StudyBlock* b = block();
    if (loading() || !b) return;
    m_error.clear();
    if (!b->session()) {
        emit stateChanged();
        return;
    }
    m_loadJob = BlockPreparer::shared().prepareJob(b, b->session(), store(), this);
    connect(m_loadJob, &Job::finished, this, &QuizBlockModel::loadEnded);
    emit stateChanged();
}

void QuizBlockModel::loadEnded() {
    // The exam clock restarts once the questions exist, so the time spent writing them does not
    // count against the student. After a failure the earlier start time stays.
    if (m_loadJob && m_loadJob->succeeded()) m_examStart = m_clock();
    else if (m_loadJob) m_error = m_loadJob->error();
    if (!m_error.isEmpty()) qCWarning(lcScreensBlocks) << "writing a block's questions failed:" << m_error;
    if (m_loadJob) m_loadJob->deleteLater();
    m_loadJob = nullptr;
    refresh();
    emit stateChanged();
    emit tick();
}

// ---- grading ----

void QuizBlockModel::enqueueForGrading(double answerID) {
    const auto id = qint64(answerID);
    if (!m_pending.contains(id)) m_pending << id;
    emit stateChanged();
    if (m_pending.size() >= 3) gradePending(false);
}

// Sends everything waiting as one job. With all set, it first adds each question's latest answer
// that has no grade, which is how the answers of a failed batch return, since their IDs left
// m_pending when that batch began.
void QuizBlockModel::gradePending(bool all) {
    if (all)
        for (const Question* q : questions())
            if (const Answer* a = q->latestAnswer(); a && !a->isGraded() && !m_pending.contains(a->persistentID()))
                m_pending << a->persistentID();
    // One batch runs at a time. IDs that arrive during it stay in m_pending, and batchEnded()
    // picks them up.
    if (grading() || m_pending.isEmpty()) {
        emit stateChanged();
        return;
    }
    // The list is copied and emptied before the job starts, so m_pending then holds only answers
    // that came in later.
    const QList<qint64> batch = m_pending;
    m_pending.clear();
    m_gradeError.clear();
    QList<StudyAI::GradingPair> pairs;
    for (qint64 id : batch)
        if (Answer* a = store()->byID<Answer>(id); a && a->question()) pairs << StudyAI::GradingPair(a->question(), a);
    if (!pairs.isEmpty()) {
        m_gradeJob = GradingJobs::gradeBatch(context(), pairs, subject(), BlockAnswers::profileOf(block(), *store()));
        connect(m_gradeJob, &Job::finished, this, &QuizBlockModel::batchEnded);
    }
    emit stateChanged();
}

void QuizBlockModel::batchEnded() {
    if (m_gradeJob) m_gradeError = m_gradeJob->error();
    if (!m_gradeError.isEmpty()) qCWarning(lcScreensBlocks) << "grading a batch of answers failed:" << m_gradeError;
    // The job must be let go before the call below, since gradePending() starts nothing while a
    // grading runs.
    m_gradeJob = nullptr;
    emit stateChanged();
    refresh();
    // What came in meanwhile is graded now, however few.
    if (!m_pending.isEmpty()) gradePending(false);
}

void QuizBlockModel::handInAndGrade() {
    if (grading() || !m_exam) return;
    m_gradeError.clear();
    QList<StudyAI::GradingPair> pairs;
    for (Question* q : questions()) {
        Answer* a = q->latestAnswer();
        // A question left blank gets an empty answer, so the batch covers the whole exam and the
        // score counts its points too.
        if (!a) {
            a = store()->insert(new Answer(QString()));
            a->setQuestion(q);
        }
        pairs << StudyAI::GradingPair(q, a);
    }
    m_gradeJob = GradingJobs::gradeBatch(context(), pairs, subject(), BlockAnswers::profileOf(block(), *store()));
    connect(m_gradeJob, &Job::finished, this, &QuizBlockModel::handInEnded);
    emit stateChanged();
}

void QuizBlockModel::handInEnded() {
    if (m_gradeJob) m_gradeError = m_gradeJob->error();
    // Only a hand-in that ends without an error marks the exam as submitted. After a failure the
    // flag stays false, so handInAndGrade() can be called again.
    if (m_gradeError.isEmpty()) m_examSubmitted = true;
    else qCWarning(lcScreensBlocks) << "grading a practice exam failed:" << m_gradeError;
    m_gradeJob = nullptr;
    emit stateChanged();
    refresh();
}

// ---- moving through the quiz ----

void QuizBlockModel::nextQuestion() {
    if (m_exam) return;
    // On the last question the index stays put and the summary opens instead: with 5 questions,
    // index 4 gives 5 >= 5. An empty quiz goes straight to the summary.
    if (m_index + 1 >= questionCount()) {
        m_showSummary = true;
        refresh();
        // Every answer still ungraded is graded now, a failed batch's included.
        gradePending(true);
        return;
    }
    ++m_index;
    refresh();
}

void QuizBlockModel::jumpToQuestion(int offset) {
    if (m_exam || offset < 0 || offset >= questionCount()) return;
    // Jumping also closes the summary, so a question can be reopened from there.
    m_showSummary = false;
    m_index = offset;
    refresh();
}

// ---- the summary and the side panel ----

QString QuizBlockModel::scoreText() const {
    double total = 0;
    double max = 0;
    for (const Question* q : questions())
        if (const Answer* a = q->latestAnswer(); a && a->isGraded()) {
            total += a->score();
            max += a->maxScore();
        }
    if (max <= 0) return QStringLiteral("–");
    return QString::number(qint64(total / max * 100)) + QLatin1Char('%');
}

// The total counts answered questions, not the whole quiz: with 5 questions, 4 answered and 3
// graded, the numbers are 3 of 4.
QString QuizBlockModel::countText() const {
    int answered = 0;
    int graded = 0;
    for (const Question* q : questions())
        if (const Answer* a = q->latestAnswer()) {
            ++answered;
            if (a->isGraded()) ++graded;
        }
    return localizedText("%1 of %n questions graded", answered).arg(graded);
}

// refresh() compares these rows to decide on summaryChanged, so a field added here also decides
// when the summary is rebuilt. A changed score alone does not alter them.
QVariantList QuizBlockModel::computeSummaryRows() const {
    QVariantList rows;
    for (const Question* q : questions())
        if (const Answer* a = q->latestAnswer())
            rows << QVariantMap{{QStringLiteral("questionID"), double(q->persistentID())},
                                {QStringLiteral("answerID"), double(a->persistentID())},
                                {QStringLiteral("prompt"), q->prompt()},
                                {QStringLiteral("graded"), a->isGraded()}};
    return rows;
}

QVariantList QuizBlockModel::panelRows() const {
    QVariantList rows;
    const QList<Question*> list = questions();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const Question* q = list.at(i);
        const Answer* a = q->latestAnswer();
        QString status;
        QString tone = QStringLiteral("muted");
        if (a && a->isGraded()) {
            status = BlockAnswers::formatPoints(a->score()) + QStringLiteral(" / ")
                     + BlockAnswers::formatPoints(a->maxScore());
            // Full marks, part marks and no marks each get their own tone; rows without a grade
            // keep the muted one.
            tone = a->fraction() >= 1 ? QStringLiteral("success")
                   : a->fraction() > 0 ? QStringLiteral("warning")
                                       : QStringLiteral("danger");
        } else if (a) {
            // A quiz answer reads as being graded even while it still waits for its batch. An exam
            // answer does so only after hand-in.
            status = !m_exam || m_examSubmitted ? localizedText("Grading…") : localizedText("Answered");
        }
        rows << QVariantMap{{QStringLiteral("number"), int(i + 1)},
                            {QStringLiteral("label"), BlockAnswers::questionLabel(*q, *store())},
                            {QStringLiteral("current"), !m_exam && !m_showSummary && i == m_index},
                            {QStringLiteral("answered"), a != nullptr},
                            {QStringLiteral("graded"), a && a->isGraded()},
                            {QStringLiteral("status"), status},
                            {QStringLiteral("tone"), tone}};
    }
    return rows;
}

// True when a hand-in ended without an error yet left some answer without a grade; before that,
// ungraded answers are normal and do not count.
bool QuizBlockModel::ungradedLeft() const {
    if (!m_examSubmitted) return false;
    for (const Question* q : questions())
        if (const Answer* a = q->latestAnswer(); a && !a->isGraded()) return true;
    return false;
}

QString QuizBlockModel::panelTitle() const { return m_exam ? localizedText("This exam") : localizedText("This quiz"); }

QString QuizBlockModel::panelNote() const {
    return m_exam ? localizedText("Everything is graded together when you hand in.")
                  : localizedText("Answers are graded a few at a time in the background, so you never wait.");
}

// Goes below zero once the time is used up, so callers that display it must clamp it. Without a
// valid start time the full length remains.
qint64 QuizBlockModel::secondsLeft() const {
    const StudyBlock* b = block();
    const qint64 total = b ? b->minutes() * 60 : 0;
    const qint64 elapsed = m_examStart.isValid() ? m_examStart.msecsTo(m_clock()) / 1000 : 0;
    return total - elapsed;
}

QString QuizBlockModel::timerText() const {
    // Minutes are not split into hours, and seconds are padded to two digits: 5405 seconds left
    // reads 90:05, and an overrun stays at 0:00.
    const qint64 shown = std::max<qint64>(0, secondsLeft());
    return localizedText("Time left %1:%2").arg(shown / 60).arg(shown % 60, 2, 10, QLatin1Char('0'));
}

// Turns on when the display reaches 4:59, not at 5:00, and stays on after time runs out because
// negative values pass the test too.
bool QuizBlockModel::timerWarning() const { return secondsLeft() <= 299; }
