#pragma once
// A subject's study map: topics (its chapters), the concepts under each topic
// and the flashcards under each concept, with the study metrics computed from
// them. Metrics are computed afresh on every call; the overloads that take
// `now` let a caller use one moment for a whole pass.
#include "clock.h"
#include "enums.h"
#include "record.h"
#include "subject.h"

class Concept;
class Flashcard;

// Mean mastery of the concepts (0 when none), reading their cards' rows once for all of them.
double meanMastery(const QList<const Concept*>& concepts, const QDateTime& now);
// Each concept's mastery (Concept::mastery), in the order given, reading
// their cards' rows once for all of them.
QList<double> conceptMasteries(const QList<const Concept*>& concepts, const QDateTime& now);

class Topic : public Record {
    TL_FIELD(QUuid, id, setId, newIdentifier())
    TL_FIELD(QString, name, setName)
    TL_FIELD(QString, summary, setSummary)
    TL_FIELD(qint64, order, setOrder, 0)
    TL_FIELD(QString, priorityRaw, setPriorityRaw, QStringLiteral("auto"))
    TL_FIELD(double, examWeight, setExamWeight, 0.5)
    TL_FIELD(QString, notes, setNotes)
    TL_TO_ONE(Subject, subject, setSubject, topics)
    TL_TO_MANY(Concept, concepts)
public:
    Topic() = default;
    Topic(const QString& name, qint64 order) {
        m_name = name;
        m_order = order;
    }
    static const EntityType& entityType();
    const EntityType& entity() const override { return entityType(); }

    Priority priority() const { return readPriority(m_priorityRaw); }
    void setPriority(Priority p) { setPriorityRaw(Enums::rawValue(p)); }

    // Concepts by ascending order (stable).
    QList<Concept*> sortedConcepts() const;
    // Mean mastery of all the topic's concepts, skipped ones included; 0 without concepts.
    double mastery() const;
    double mastery(const QDateTime& now) const;
};

class Concept : public Record {
    TL_FIELD(QUuid, id, setId, newIdentifier())
    TL_FIELD(QString, name, setName)
    TL_LAZY_FIELD(QStringList, keyPoints, setKeyPoints)
    TL_LAZY_FIELD(QString, explanation, setExplanation)
    TL_FIELD(qint64, order, setOrder, 0)
    TL_FIELD(QString, priorityRaw, setPriorityRaw, QStringLiteral("auto"))
    TL_LAZY_FIELD(QString, notes, setNotes)
    TL_LAZY_FIELD(QStringList, corrections, setCorrections)
    TL_LAZY_FIELD(QStringList, sourceRefs, setSourceRefs)
    TL_FIELD(qint64, attempts, setAttempts, 0)
    TL_FIELD(qint64, correct, setCorrect, 0)
    TL_FIELD(std::optional<QDateTime>, lastStudied, setLastStudied)
    // The AI usage rows of the calls that wrote the stored explanation and,
    // last, the concept's part of the map (0: not known), so that a report of
    // wrong information rates the very model that wrote it.
    TL_FIELD(qint64, explanationUsageID, setExplanationUsageID, 0)
    TL_FIELD(qint64, mapUsageID, setMapUsageID, 0)
    TL_TO_ONE(Topic, topic, setTopic, concepts)
    TL_TO_MANY(Flashcard, cards)
public:
    Concept() = default;
    Concept(const QString& name, qint64 order) {
        m_name = name;
        m_order = order;
    }
    static const EntityType& entityType();
    const EntityType& entity() const override { return entityType(); }

    QString idText() const { return uuidText(m_id); }
    // The concept's own priority as read from its text (unknown texts read as auto).
    Priority priority() const { return readPriority(m_priorityRaw); }
    void setPriority(Priority p) { setPriorityRaw(Enums::rawValue(p)); }
    // Its own priority unless that is auto, else its topic's.
    Priority effectivePriority() const;

    // Half card recall, half answer accuracy (whichever of the two exists).
    double mastery() const;
    double mastery(const QDateTime& now) const;

    // "name: key; points [User corrections: a; b]", the line prompts carry.
    QString promptLine() const;
};

class Flashcard : public Record {
    TL_FIELD(QString, front, setFront)
    TL_FIELD(QString, back, setBack)
    TL_FIELD(double, stability, setStability, 0.0)
    TL_FIELD(double, difficulty, setDifficulty, 5.0)
    TL_FIELD(QDateTime, due, setDue, Clock::now())
    TL_FIELD(std::optional<QDateTime>, lastReview, setLastReview)
    TL_FIELD(qint64, reps, setReps, 0)
    TL_FIELD(qint64, lapses, setLapses, 0)
    // `concept` is a keyword in C++20, hence the trailing underscore.
    TL_TO_ONE(Concept, concept_, setConcept, cards)
public:
    Flashcard() = default;
    Flashcard(const QString& front, const QString& back) {
        m_front = front;
        m_back = back;
    }
    static const EntityType& entityType();
    const EntityType& entity() const override { return entityType(); }

    // Probability of recalling the card: 1 / (1 + days since last review / (9 × stability));
    // 0 for a card never reviewed or without stability.
    double retrievability() const;
    double retrievability(const QDateTime& now) const;
    // The same from the stored values (dates as milliseconds since the epoch).
    static double retrievability(double stability, qint64 lastReviewMSecs, qint64 nowMSecs);
};
