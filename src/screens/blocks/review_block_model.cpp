/*
 * Holds the review as a list of question ids and one index into it. setBlockID must come before
 * start, which builds the list from the block's minutes; next then advances until it emits done.
 * The getters look the current question up afresh through current(), so a missing one gives 0 or
 * an empty text.
 */
#include "review_block_model.h"

#include "screens/blocks/answer_records.h"
#include "screens/blocks/blocks_log.h"

#include "model/localization.h"
#include "model/model_context.h"
#include "model/question.h"
#include "model/study_session.h"
#include "model/subject.h"

void ReviewBlockModel::setBlockID(double id) {
    if (qint64(id) == m_blockID) return;
    if (started()) {
        qCWarning(lcScreensBlocks) << "a review keeps its block; the host makes a new view for another";
        return;
    }
    m_blockID = qint64(id);
    emit inputsChanged();
}

void ReviewBlockModel::start() {
    const StudyBlock* block = m_blockID ? store()->byID<StudyBlock>(m_blockID) : nullptr;
    m_list = reviewQuestions(*store(), block ? block->minutes() : 0);
    store()->observe(QStringLiteral("Answer"), this, [this] { emit answersChanged(); });
    emit listChanged();
    emit indexChanged();
    emit answersChanged();
}

QList<qint64> ReviewBlockModel::reviewQuestions(ModelContext& store, qint64 minutes) {
    QList<qint64> questions;
    // Needed because the limit below is tested only after adding: without this, 0 minutes would
    // still let one question in.
    if (minutes <= 0) return questions;
    const QList<Answer*> answers =
        store.fetch<Answer>(Query{Where(), SortBy{QStringLiteral("createdAt"), true}, std::nullopt});
    for (const Answer* a : answers) {
        if (!a->isGraded() || a->isRight() || !a->question()) continue;
        const qint64 id = a->question()->persistentID();
        // Wrong answers to questions 7, 7, 4 and 9, met in that order with 2 minutes, give the
        // list 7, 4.
        if (questions.contains(id)) continue;
        questions << id;
        if (questions.size() >= minutes) break;
    }
    return questions;
}

Question* ReviewBlockModel::current() const {
    return m_index < m_list.size() ? store()->byID<Question>(m_list.at(m_index)) : nullptr;
}

double ReviewBlockModel::currentQuestionID() const {
    const Question* q = current();
    return q ? double(q->persistentID()) : 0;
}

double ReviewBlockModel::subjectIDNumber() const {
    const Question* q = current();
    const Subject* subject = q ? BlockAnswers::subjectOfConcepts(q->conceptIDs(), *store()) : nullptr;
    return subject ? double(subject->persistentID()) : 0;
}

QString ReviewBlockModel::wrongLine() const {
    const Question* q = current();
    if (!q) return {};
    int wrong = 0;
    for (const Answer* a : q->answers())
        if (!a->isRight()) ++wrong;
    return localizedText("You got this wrong %1× before. Try again.").arg(wrong);
}

void ReviewBlockModel::next() {
    // An empty list ends at once, since 0 + 1 >= 0.
    if (m_index + 1 >= m_list.size()) {
        emit done();
        return;
    }
    ++m_index;
    emit indexChanged();
    // No answer has changed, but wrongLine is notified by this signal and now speaks of another
    // question.
    emit answersChanged();
}
