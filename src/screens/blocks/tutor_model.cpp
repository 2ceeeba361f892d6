/*
 * Runs a conversation whose turns live on the study block; the model itself holds just the input,
 * the partial reply, the error and the running job. send stores the student's turn and calls
 * askForReply, which starts replyWork. That job feeds setPartial while text arrives, then adds the
 * whole reply to the block and saves. replyEnded clears the partial and keeps the error of a
 * failure, after which retry can ask again.
 */
#include "tutor_model.h"

#include "screens/blocks/answer_records.h"
#include "screens/blocks/block_jobs.h"
#include "screens/blocks/blocks_log.h"

#include "model/localization.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "shell/screen_context.h"
#include "study_ai/tutor.h"

#include <QVariantMap>

namespace {

// The tutor's reply to the block's conversation as it stands, added to it and
// saved; `onText` sees the reply as it is read.
QCoro::Task<QVariant> replyWork(QPointer<ScreenContext> context, qint64 blockID,
                                std::function<void(const QString&)> onText, CancelToken cancel) {
    ModelContext* store = context ? context->store() : nullptr;
    StudyBlock* block = store ? store->byID<StudyBlock>(blockID) : nullptr;
    if (!block) co_return QVariant();
    const QString reply =
        co_await StudyAI::tutorReply(BlockAnswers::conceptsOf(block, *store), block->chat(),
                                     BlockAnswers::profileOf(block, *store), store->currentSettings(), cancel,
                                     std::move(onText));
    throwIfCancelled(cancel);
    store = context ? context->store() : nullptr;
    block = store ? store->byID<StudyBlock>(blockID) : nullptr;
    if (!block) co_return QVariant();
    // The chat is read again after the wait, so the reply is added to the turns as they are now
    // and not to the copy that was sent.
    QList<ChatTurn> chat = block->chat();
    chat << ChatTurn{QStringLiteral("assistant"), reply};
    block->setChat(chat);
    context->saveNow();
    co_return QVariant(reply);
}

} // namespace

TutorModel::~TutorModel() = default;

void TutorModel::start() {
    store()->observe(QStringLiteral("StudyBlock"), this, [this] { emit turnsChanged(); });
    emit inputsChanged();
    emit turnsChanged();
}

QList<ChatTurn> TutorModel::chat() const {
    const StudyBlock* b = block();
    return b ? b->chat() : QList<ChatTurn>();
}

QVariantList TutorModel::turns() const {
    QVariantList list;
    for (const ChatTurn& turn : chat())
        list << QVariantMap{{QStringLiteral("role"), turn.role},
                            {QStringLiteral("text"), turn.text},
                            {QStringLiteral("student"), turn.role == QLatin1String("user")}};
    return list;
}

void TutorModel::setInput(const QString& input) {
    if (input == m_input) return;
    // stateChanged goes out only when the input turns empty or stops being so: from "" to "a", but
    // not from "a" to "ab".
    const bool emptiness = input.isEmpty() != m_input.isEmpty();
    m_input = input;
    emit inputChanged();
    if (emptiness) emit stateChanged();
}

QString TutorModel::placeholder() const {
    const QList<Concept*> concepts = store() ? BlockAnswers::conceptsOf(block(), *store()) : QList<Concept*>();
    return localizedText("Ask anything about %1…")
        .arg(concepts.isEmpty() ? localizedText("this topic") : concepts.first()->name());
}

void TutorModel::send() {
    StudyBlock* b = block();
    if (!b || working()) return;
    const QString text = m_input.trimmed();
    if (text.isEmpty()) return;
    setInput(QString());
    QList<ChatTurn> turns = b->chat();
    turns << ChatTurn{QStringLiteral("user"), text};
    b->setChat(turns);
    // Saved before the reply is asked for, so the question survives a failure and is the last turn
    // retry looks for.
    context()->saveNow();
    emit turnsChanged();
    askForReply();
}

void TutorModel::retry() {
    const QList<ChatTurn> turns = chat();
    // A last turn that is not the student's already has its reply; asking again would add a second
    // one.
    if (working() || turns.isEmpty() || turns.last().role != QLatin1String("user")) return;
    askForReply();
}

void TutorModel::askForReply() {
    m_error.clear();
    setPartial(QString());
    QPointer<ScreenContext> owner(context());
    // The job belongs to the context and may outlast the view. Pieces arriving after that are
    // dropped, while replyWork still stores the full reply.
    QPointer<TutorModel> self(this);
    const qint64 id = blockID();
    m_job = BlockJobs::ownedByContext(context(), [=](JobControl control) {
        return replyWork(owner, id, [self](const QString& soFar) {
            if (self) self->setPartial(soFar);
        }, control.token());
    });
    connect(m_job, &Job::finished, this, &TutorModel::replyEnded);
    emit stateChanged();
}

void TutorModel::replyEnded() {
    Job* job = m_job;
    m_job = nullptr;
    if (job && !job->succeeded() && !job->isCancelled()) {
        m_error = job->error();
        qCWarning(lcScreensBlocks) << "the tutor's reply failed:" << m_error;
    }
    // On success the full reply is already in the chat, so the partial is cleared before the turns
    // are announced, or the reply would show twice.
    setPartial(QString());
    emit turnsChanged();
    emit stateChanged();
}

void TutorModel::cancel() {
    if (m_job) m_job->cancel();
}

void TutorModel::setPartial(const QString& text) {
    if (text == m_partial) return;
    m_partial = text;
    emit partialReplyChanged();
}
