/*
 * Carries the student's words through one AI check at a time. The text rests on the block; while a
 * dictation records, the dictation holds it, and recordingChanged or check brings it over. check
 * copies text and ids into a job running checkWork, which writes the outcome to the store by
 * itself; checkEnded then only takes the result or error for display. A set m_job is what marks a
 * check as running, and it stays set until checkEnded.
 */
#include "recall_block_model.h"

#include "screens/blocks/answer_records.h"
#include "screens/blocks/block_jobs.h"
#include "screens/blocks/blocks_log.h"

#include "materials/dictation.h"
#include "model/clock.h"
#include "model/question.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "model/text_length.h"
#include "shell/screen_context.h"
#include "study_ai/explain.h"
#include "study_ai/frame.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace {

// The check, its result stored on the records that are still there when it
// arrives, and saved.
QCoro::Task<QVariant> checkWork(QPointer<ScreenContext> context, qint64 blockID, QStringList conceptIDs, QString text,
                                bool spoken, AITask task, CancelToken cancel) {
    ModelContext* store = context ? context->store() : nullptr;
    StudyBlock* block = store ? store->byID<StudyBlock>(blockID) : nullptr;
    if (!block) co_return QVariant();
    const StudyAI::GapResult result =
        co_await StudyAI::checkRecall(store->conceptsByIDs(conceptIDs), text, spoken,
                                      BlockAnswers::profileOf(block, *store), store->currentSettings(), task, cancel);
    // A cancel that came during the wait ends the work here, before the block or a concept is
    // touched.
    throwIfCancelled(cancel);
    // Records can be deleted while the AI answers, so pointers from before the co_await are not
    // used again; store, block and concepts are looked up anew by id.
    store = context ? context->store() : nullptr;
    block = store ? store->byID<StudyBlock>(blockID) : nullptr;
    // With the block gone the result is still returned for display, but no concept is counted.
    if (!block) co_return QVariant::fromValue(result);
    RecallBlockModel::applyGapResult(result, *block, store->conceptsByIDs(conceptIDs), Clock::now());
    context->saveNow();
    co_return QVariant::fromValue(result);
}

// Spaces and tabs only, as the text field's emptiness is judged: a text of
// line breaks counts as written.
bool blankOfSpaces(const QString& text) {
    // An empty text is blank too, since all_of holds for an empty range.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); });
}

} // namespace

RecallBlockModel::RecallBlockModel(QObject* parent) : BlockModel(parent) {}

RecallBlockModel::~RecallBlockModel() = default;

// Ignored once started, because the signals are by then connected to the dictation in use.
void RecallBlockModel::setDictation(std::unique_ptr<Dictation> dictation) {
    if (started()) return;
    m_dictation = std::move(dictation);
}

void RecallBlockModel::start() {
    if (!m_dictation) m_dictation = std::make_unique<Dictation>();
    connectDictation();
    store()->observe(QStringLiteral("StudyBlock"), this, [this] {
        emit textChanged();
        emit stateChanged();
    });
    emit textChanged();
    emit stateChanged();
}

void RecallBlockModel::connectDictation() {
    connect(m_dictation.get(), &Dictation::textChanged, this, [this] {
        if (m_dictation->isRecording()) emit textChanged();
    });
    connect(m_dictation.get(), &Dictation::errorChanged, this, &RecallBlockModel::dictationChanged);
    // Starting or stopping switches the source text() reads from, so the shown text is announced
    // along with the recording state.
    connect(m_dictation.get(), &Dictation::isRecordingChanged, this, [this] {
        emit dictationChanged();
        emit textChanged();
    });
    // The end of a recording, however it ended, hands its text to the block;
    // after the action that stopped it, so a check that stopped it has taken
    // its text already.
    connect(m_dictation.get(), &Dictation::isRecordingChanged, this, &RecallBlockModel::recordingChanged,
            Qt::QueuedConnection);
}

// Also called for the start of a recording, which the isRecording test turns away. Replacing the
// block's text keeps earlier words, because toggleDictation puts them into the dictation before
// recording.
void RecallBlockModel::recordingChanged() {
    StudyBlock* b = block();
    if (!b || !m_dictation || m_dictation->isRecording()) return;
    b->setUserText(m_dictation->text());
    emit textChanged();
    emit stateChanged();
}

QList<Concept*> RecallBlockModel::concepts() const {
    const StudyBlock* b = block();
    if (!b) return {};
    const QList<Concept*> all = BlockAnswers::conceptsOf(b, *store());
    return explainBack() ? all.mid(0, 1) : all;
}

bool RecallBlockModel::explainBack() const {
    const StudyBlock* b = block();
    return b && b->type() == BlockType::explainBack;
}

QString RecallBlockModel::intro() const {
    return explainBack() ? localizedText("Explain it in your own words, as if to a classmate who missed the lecture.")
                         : localizedText("Write or say everything you remember. Don't look anything up. You'll "
                                         "only get explanations for what's missing.");
}

QString RecallBlockModel::text() const {
    if (m_dictation && m_dictation->isRecording()) return m_dictation->text();
    const StudyBlock* b = block();
    return b ? b->userText() : QString();
}

void RecallBlockModel::setText(const QString& text) {
    StudyBlock* b = block();
    if (!b || text == this->text()) return;
    b->setUserText(text);
    // Keeps the dictation level with the editor. Otherwise, after cutting a text from 40
    // characters to 10, check would find the old 40 in the dictation and bring them back as the
    // longer text.
    if (m_dictation) m_dictation->setText(text);
    emit textChanged();
    emit stateChanged();
}

bool RecallBlockModel::recording() const { return m_dictation && m_dictation->isRecording(); }

QString RecallBlockModel::dictationError() const { return m_dictation ? m_dictation->errorText() : QString(); }

bool RecallBlockModel::canCheck() const {
    const StudyBlock* b = block();
    return b && !working() && !blankOfSpaces(b->userText());
}

void RecallBlockModel::toggleDictation() {
    StudyBlock* b = block();
    if (!b || !m_dictation) return;
    // Stays set for the life of the model, so a later check of typed text is also sent as spoken.
    m_usedVoice = true;
    // Only before a start: at a stop this would replace the words just dictated with the block's
    // older text.
    if (!m_dictation->isRecording()) m_dictation->setText(b->userText());
    const QList<Concept*> checked = concepts();
    const Subject* subject = checked.isEmpty() ? nullptr : StudyAI::subjectOf(checked.first());
    m_dictation->toggleRecording(StudyAI::studyLanguage(subject, store()->currentSettings()));
}

void RecallBlockModel::submitNothing() {
    StudyBlock* b = block();
    if (!b || working()) return;
    // The placeholder is not blank, so it passes check's test; at 9 characters it yields there to
    // a dictation text of 10 or more.
    b->setUserText(QStringLiteral("(nothing)"));
    emit textChanged();
    check();
}

void RecallBlockModel::check() {
    StudyBlock* b = block();
    if (!b || working()) return;
    if (m_dictation) {
        // The recording's own hand-over is queued and would come too late for this check, so the
        // text is fetched directly below.
        m_dictation->stopRecording();
        // The longer of the two wins; on equal length the block's text stays.
        if (characterCount(b->userText()) < characterCount(m_dictation->text())) b->setUserText(m_dictation->text());
    }
    // Tested after the dictation's text was taken over, so words that were only spoken count as
    // written.
    if (blankOfSpaces(b->userText())) return;
    m_error.clear();
    QStringList conceptIDs;
    for (const Concept* c : concepts()) conceptIDs << c->idText();
    const AITask task = explainBack() ? AITask::explainBackCheck : AITask::recallGaps;
    // The job can outlive this model, so all it needs is copied into locals; naming a member
    // inside the [=] lambda would capture this instead.
    QPointer<ScreenContext> owner(context());
    const qint64 id = blockID();
    const QString text = b->userText();
    const bool spoken = m_usedVoice;
    m_job = BlockJobs::ownedByContext(context(), [=](JobControl control) {
        return checkWork(owner, id, conceptIDs, text, spoken, task, control.token());
    });
    connect(m_job, &Job::finished, this, &RecallBlockModel::checkEnded);
    emit textChanged();
    emit stateChanged();
}

void RecallBlockModel::cancelCheck() {
    if (m_job) m_job->cancel();
}

void RecallBlockModel::checkEnded() {
    // m_job is cleared before any signal goes out, so a handler that asks working() gets false. A
    // cancelled check sets neither result nor error, and a result from an earlier check stays.
    Job* job = m_job;
    m_job = nullptr;
    if (job && job->succeeded() && job->result().canConvert<StudyAI::GapResult>()) {
        m_result = job->result().value<StudyAI::GapResult>();
        emit resultChanged();
    } else if (job && !job->isCancelled()) {
        m_error = job->error();
        qCWarning(lcScreensBlocks) << "checking a recall failed:" << m_error;
    }
    emit stateChanged();
}

QStringList RecallBlockModel::covered() const { return m_result ? m_result->covered : QStringList(); }

QVariantList RecallBlockModel::missed() const {
    QVariantList list;
    if (m_result)
        for (const auto& entry : m_result->missed)
            list << QVariantMap{{QStringLiteral("point"), entry.point}, {QStringLiteral("explanation"), entry.explanation}};
    return list;
}

QVariantList RecallBlockModel::wrong() const {
    QVariantList list;
    if (m_result)
        for (const auto& entry : m_result->wrong)
            list << QVariantMap{{QStringLiteral("claim"), entry.claim}, {QStringLiteral("correction"), entry.correction}};
    return list;
}

double RecallBlockModel::shownScore(double raw) { return std::isnan(raw) ? 0 : std::clamp(raw, 0.0, 1.0); }

// Cuts off instead of rounding: 0.749 reads 74%, so a score just short of a limit does not look as
// if it had reached it.
QString RecallBlockModel::percentFor(double raw) {
    // The fraction is dropped from the percentage the share stands for: 0.29
    // is 29 %, though 0.29 × 100 comes out a hair below 29 in binary.
    return QString::number(qint64(std::floor(shownScore(raw) * 100 + 1e-9))) + QLatin1Char('%');
}

// Judges the exact share, not the shown percentage: 0.4 is a warning, 0.399 a danger, and NaN,
// counted as 0, a danger.
QString RecallBlockModel::toneFor(double raw) {
    const double score = shownScore(raw);
    if (Answer::isRightShare(score)) return QStringLiteral("success");
    return score >= 0.4 ? QStringLiteral("warning") : QStringLiteral("danger");
}

QString RecallBlockModel::missedText(const StudyAI::GapResult& result) {
    QStringList entries;
    for (const auto& entry : result.missed)
        entries << QStringLiteral("**") + entry.point + QStringLiteral("**: ") + entry.explanation;
    return entries.join(QStringLiteral("\n\n"));
}

void RecallBlockModel::applyGapResult(const StudyAI::GapResult& result, StudyBlock& block,
                                      const QList<Concept*>& concepts, const QDateTime& now) {
    // Replaces what an earlier check left; with nothing missed the text becomes empty.
    block.setAiText(missedText(result));
    countAnswer(concepts, shownScore(result.score), now);
}
