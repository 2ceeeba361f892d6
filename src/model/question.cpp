/*
 * Describes to the store how questions and their answers are kept, works out a question's points
 * and newest answer, and adds graded answers to the counts of concepts. A question's concepts are
 * held as identifiers, so counting looks them up in the store first and then updates the records
 * found.
 */
#include "question.h"

#include "model_context.h"
#include "study_map.h"

const EntityType& Question::entityType() {
    // Built on the first call and shared by all later ones. The strings name the stored fields and
    // can differ from the members: m_typeRaw is stored as "type".
    static const EntityType type =
        EntityBuilder<Question>(QStringLiteral("Question"))
            .field(QStringLiteral("order"), &Question::m_order)
            .field(QStringLiteral("type"), &Question::m_typeRaw)
            .field(QStringLiteral("prompt"), &Question::m_prompt)
            .field(QStringLiteral("options"), &Question::m_options)
            .field(QStringLiteral("answer"), &Question::m_answer)
            .field(QStringLiteral("markingScheme"), &Question::m_markingScheme)
            .field(QStringLiteral("explanation"), &Question::m_explanation)
            .field(QStringLiteral("hint"), &Question::m_hint)
            .field(QStringLiteral("conceptIDs"), &Question::m_conceptIDs)
            .field(QStringLiteral("difficulty"), &Question::m_difficulty)
            .toOne(QStringLiteral("block"), &Question::m_block, &StudyBlock::m_questions, DeleteRule::Cascade)
            .toMany(&Question::m_answers)
            .onDemand()
            .build();
    return type;
}

double Question::maxPoints() const {
    // Points of 2 and 1 give 3; without a scheme the question is worth 1.
    if (m_markingScheme.isEmpty()) return 1.0;
    double sum = 0;
    for (const SchemePoint& p : m_markingScheme) sum += p.points;
    return sum;
}

Answer* Question::latestAnswer() const {
    Answer* latest = nullptr;
    // Going through answers() loads rows still waiting in the store; null is returned when there
    // are none.
    for (Answer* a : answers())
        if (!latest || latest->createdAt() < a->createdAt()) latest = a;
    return latest;
}

const EntityType& Answer::entityType() {
    static const EntityType type =
        EntityBuilder<Answer>(QStringLiteral("Answer"))
            .field(QStringLiteral("text"), &Answer::m_text)
            .field(QStringLiteral("selected"), &Answer::m_selected)
            .field(QStringLiteral("createdAt"), &Answer::m_createdAt)
            .field(QStringLiteral("awards"), &Answer::m_awards)
            .field(QStringLiteral("score"), &Answer::m_score)
            .field(QStringLiteral("maxScore"), &Answer::m_maxScore)
            .field(QStringLiteral("mistakeTypes"), &Answer::m_mistakeTypes)
            .field(QStringLiteral("feedback"), &Answer::m_feedback)
            .field(QStringLiteral("gradedBy"), &Answer::m_gradedBy)
            .field(QStringLiteral("regradeRequested"), &Answer::m_regradeRequested)
            .field(QStringLiteral("regradeReason"), &Answer::m_regradeReason)
            .field(QStringLiteral("usedHint"), &Answer::m_usedHint)
            .field(QStringLiteral("gradingUsageID"), &Answer::m_gradingUsageID)
            .toOne(QStringLiteral("question"), &Answer::m_question, &Question::m_answers, DeleteRule::Cascade)
            .onDemand()
            .build();
    return type;
}

void countAnswer(const QList<Concept*>& concepts, double share, const QDateTime& when) {
    const bool right = Answer::isRightShare(share);
    // A share of 0.75 raises both counts, 0.7 only the attempts.
    for (Concept* c : concepts) {
        c->setAttempts(c->attempts() + 1);
        if (right) c->setCorrect(c->correct() + 1);
        // Overwrites the earlier time even when `when` lies before it.
        c->setLastStudied(when);
    }
}

void countAnswer(const Question& question, const Answer& answer, ModelContext& store, const QDateTime& when) {
    // The share is reduced to right or wrong: 3 of 4 points passes 1.0, 2 of 4 passes 0.0. An
    // answer whose maxScore is 0 counts as a wrong attempt.
    countAnswer(store.conceptsByIDs(question.conceptIDs()), answer.isRight() ? 1.0 : 0.0, when);
}
