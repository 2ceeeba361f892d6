/*
 * Chooses the view for one study block and supplies its properties, frame and header texts. The
 * block's type goes through choice(), and the view address, the properties and the frame flag all
 * derive from that result. The block is looked up by id on each read, and without one the getters
 * return empty values. The id has to be set before the model starts, because starting marks a
 * pending block active and fixes the id from then on.
 */
#include "block_host_model.h"

#include "screens/session/session_log.h"

#include "model/clock.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "planning/block_preparer.h"
#include "selftest/preview_session.h"

#include <QFile>

BlockHostModel::Choice BlockHostModel::choice(BlockType type) {
    // There is no default label, so a compiler can warn when a new type is not handled. The return
    // after the switch serves values outside the listed ones.
    switch (type) {
    case BlockType::learn: return {QStringLiteral("LearnBlockView"), false, false};
    case BlockType::quiz: return {QStringLiteral("QuizBlockView"), false, false};
    case BlockType::practiceExam: return {QStringLiteral("QuizBlockView"), false, true};
    // Recall and explain back share a view, which checks by the block's type.
    case BlockType::recall:
    case BlockType::explainBack: return {QStringLiteral("RecallBlockView"), true, false};
    case BlockType::flashcards: return {QStringLiteral("FlashcardBlockView"), true, false};
    case BlockType::workedProblem: return {QStringLiteral("WorkedProblemView"), true, false};
    case BlockType::tutor: return {QStringLiteral("TutorView"), true, false};
    case BlockType::review: return {QStringLiteral("ReviewBlockView"), true, false};
    case BlockType::pause: return {QStringLiteral("PauseBlockView"), true, false};
    }
    return {QStringLiteral("LearnBlockView"), false, false};
}

QString BlockHostModel::viewPath(const QString& view) {
    return QStringLiteral(":/qt/qml/Tolvi/Screens/Blocks/") + view + QStringLiteral(".qml");
}

void BlockHostModel::setBlockID(double id) {
    if (qint64(id) == m_blockID) return;
    // Setting the same id again has already returned above. A different one is refused, because
    // start() marks only the block it finds at that moment.
    if (started()) {
        qCWarning(lcScreensSession) << "a block host keeps its block; the runner makes a new host for another";
        return;
    }
    m_blockID = qint64(id);
    emit inputsChanged();
}

StudyBlock* BlockHostModel::block() const {
    return store() && m_blockID ? store()->byID<StudyBlock>(m_blockID) : nullptr;
}

// A block that is no longer pending keeps its state and its first start time when it is shown
// again. The signal goes out in either case, so that properties read before the start are read
// once more.
void BlockHostModel::start() {
    // The first showing starts the block; nothing is saved until it ends.
    if (StudyBlock* b = block(); b && b->state() == QLatin1String("pending")) {
        b->setState(QStringLiteral("active"));
        b->setStartedAt(Clock::now());
    }
    emit inputsChanged();
}

QUrl BlockHostModel::viewUrl() const {
    const StudyBlock* b = block();
    if (!b) return {};
    const QString path = viewPath(choice(b->type()).view);
    // QFile takes the ":/" form of a resource path, while a URL needs "qrc:/", hence the prefix. A
    // view that is not in the resources gives an empty URL, which turns hasView() false.
    return QFile::exists(path) ? QUrl(QStringLiteral("qrc") + path) : QUrl();
}

QVariantMap BlockHostModel::viewProperties() const {
    const StudyBlock* b = block();
    if (!b) return {};
    const BlockType type = b->type();
    const Choice c = choice(type);
    QVariantMap props{{QStringLiteral("blockID"), double(m_blockID)}};
    // Both types load QuizBlockView, and the "exam" flag is what tells them apart. Other views are
    // made with the block id alone.
    if (type == BlockType::quiz || type == BlockType::practiceExam) {
        props.insert(QStringLiteral("exam"), c.exam);
        // The preview quiz of the demo opens on the question it is about.
        if (context() && context()->demo() && !c.exam)
            props.insert(QStringLiteral("startIndex"), PreviewSession::quizStartIndex());
    }
    return props;
}

bool BlockHostModel::framed() const {
    const StudyBlock* b = block();
    return b && choice(b->type()).framed;
}

QString BlockHostModel::headerTitle() const {
    const StudyBlock* b = block();
    if (!b) return {};
    // Pauses, blocks without a session and blocks without concepts fall through to the type label.
    // Dereferencing the store is sound here, since block() finds nothing without one.
    if (b->type() != BlockType::pause && b->session()) {
        QStringList names;
        for (const Concept* c : BlockPreparer::blockConcepts(*b, *b->session(), *store())) names << c->name();
        if (!names.isEmpty()) return names.join(QStringLiteral(" \u00B7 "));
    }
    return typeLabel();
}

QString BlockHostModel::headerBlurb() const {
    const StudyBlock* b = block();
    return b ? localizedText(Enums::blurb(b->type())) : QString();
}

QString BlockHostModel::typeLabel() const {
    const StudyBlock* b = block();
    return b ? localizedText(Enums::label(b->type())) : QString();
}
