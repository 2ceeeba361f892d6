#pragma once
// The questions of a quiz or practice-exam block and the answers given to
// them, with their marking points and per-criterion awards.
#include "clock.h"
#include "enums.h"
#include "record.h"
#include "study_session.h"
#include "value_records.h"

class Answer;
class Concept;
class ModelContext;

class Question : public Record {
    TL_FIELD(qint64, order, setOrder, 0)
    TL_FIELD(QString, typeRaw, setTypeRaw)
    TL_FIELD(QString, prompt, setPrompt)
    TL_FIELD(QStringList, options, setOptions)
    TL_FIELD(QStringList, answer, setAnswer)
    TL_FIELD(QList<SchemePoint>, markingScheme, setMarkingScheme)
    TL_FIELD(QString, explanation, setExplanation)
    TL_FIELD(QString, hint, setHint)
    TL_FIELD(QStringList, conceptIDs, setConceptIDs)
    TL_FIELD(qint64, difficulty, setDifficulty, 2)
    TL_TO_ONE(StudyBlock, block, setBlock, questions)
    TL_TO_MANY(Answer, answers)
public:
    Question() = default;
    Question(QuestionType type, const QString& prompt, qint64 order) {
        m_typeRaw = Enums::rawValue(type);
        m_prompt = prompt;
        m_order = order;
    }
    static const EntityType& entityType();
    const EntityType& entity() const override { return entityType(); }

    // The question's type; a text that is no question type reads as a short answer.
    QuestionType type() const { return readQuestionType(m_typeRaw); }
    void setType(QuestionType t) { setTypeRaw(Enums::rawValue(t)); }

    // 1 without marking points, else the sum of their points (which may be 0).
    double maxPoints() const;
    // The answer with the latest createdAt; on a tie the one listed first.
    Answer* latestAnswer() const;
};

class Answer : public Record {
    TL_FIELD(QString, text, setText)
    TL_FIELD(QStringList, selected, setSelected)
    TL_FIELD(QDateTime, createdAt, setCreatedAt, Clock::now())
    TL_FIELD(QList<PointAward>, awards, setAwards)
    TL_FIELD(double, score, setScore, 0.0)
    TL_FIELD(double, maxScore, setMaxScore, 1.0)
    TL_FIELD(QStringList, mistakeTypes, setMistakeTypes)
    TL_FIELD(QString, feedback, setFeedback)
    TL_FIELD(QString, gradedBy, setGradedBy)
    TL_FIELD(bool, regradeRequested, setRegradeRequested, false)
    TL_FIELD(QString, regradeReason, setRegradeReason)
    TL_FIELD(bool, usedHint, setUsedHint, false)
    // The AI usage row of the call that graded this answer (0: none, as for
    // answers graded on this computer), so a rating reaches that very call.
    TL_FIELD(qint64, gradingUsageID, setGradingUsageID, 0)
    TL_TO_ONE(Question, question, setQuestion, answers)
public:
    // Share of the points from which an answer (or an attempt at a concept) counts as right.
    static constexpr double kRightThreshold = 0.75;

    Answer() = default;
    explicit Answer(const QString& text) { m_text = text; }
    static const EntityType& entityType();
    const EntityType& entity() const override { return entityType(); }

    // score / maxScore, or 0 when maxScore is not above 0; not clamped.
    double fraction() const { return m_maxScore > 0 ? m_score / m_maxScore : 0.0; }
    bool isRight() const { return m_maxScore > 0 && isRightShare(m_score / m_maxScore); }
    // Whether this share of the points counts as right (a share that is no number does not).
    static bool isRightShare(double share) { return share >= kRightThreshold; }
    bool isGraded() const { return !m_gradedBy.isEmpty(); }
    bool isSkipped() const { return m_gradedBy == QLatin1String("skipped"); }
};

// Counts one graded answer on each of these concepts (a concept listed twice
// counts twice): one attempt, one right answer when `share` of the points
// counts as right (Answer::isRightShare), studied at `when`. Does not save.
void countAnswer(const QList<Concept*>& concepts, double share, const QDateTime& when);
// The same for an answer to a question, on the question's concepts.
void countAnswer(const Question& question, const Answer& answer, ModelContext& store, const QDateTime& when);
