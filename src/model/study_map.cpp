#include "study_map.h"

#include "model_context.h"
#include "ordering.h"
#include "value_records.h"

#include <QHash>
#include <QSet>

const EntityType& Topic::entityType() {
    static const EntityType type =
        EntityBuilder<Topic>(QStringLiteral("Topic"))
            .field(QStringLiteral("id"), &Topic::m_id)
            .field(QStringLiteral("name"), &Topic::m_name)
            .field(QStringLiteral("summary"), &Topic::m_summary)
            .field(QStringLiteral("order"), &Topic::m_order)
            .field(QStringLiteral("priority"), &Topic::m_priorityRaw)
            .field(QStringLiteral("examWeight"), &Topic::m_examWeight)
            .field(QStringLiteral("notes"), &Topic::m_notes)
            .toOne(QStringLiteral("subject"), &Topic::m_subject, &Subject::m_topics, DeleteRule::Cascade)
            .toMany(&Topic::m_concepts)
            .build();
    return type;
}

QList<Concept*> Topic::sortedConcepts() const { return sortedByOrder(m_concepts); }

double Topic::mastery() const { return mastery(Clock::now()); }

double Topic::mastery(const QDateTime& now) const {
    if (m_concepts.isEmpty()) return 0.0;
    double sum = 0;
    for (const Concept* c : m_concepts) sum += c->mastery(now);
    return sum / double(m_concepts.size());
}

const EntityType& Concept::entityType() {
    static const EntityType type =
        EntityBuilder<Concept>(QStringLiteral("Concept"))
            .field(QStringLiteral("id"), &Concept::m_id)
            .field(QStringLiteral("name"), &Concept::m_name)
            .field(QStringLiteral("keyPoints"), &Concept::m_keyPoints)
            .field(QStringLiteral("explanation"), &Concept::m_explanation)
            .field(QStringLiteral("order"), &Concept::m_order)
            .field(QStringLiteral("priority"), &Concept::m_priorityRaw)
            .field(QStringLiteral("notes"), &Concept::m_notes)
            .field(QStringLiteral("corrections"), &Concept::m_corrections)
            .field(QStringLiteral("sourceRefs"), &Concept::m_sourceRefs)
            .field(QStringLiteral("attempts"), &Concept::m_attempts)
            .field(QStringLiteral("correct"), &Concept::m_correct)
            .field(QStringLiteral("lastStudied"), &Concept::m_lastStudied)
            .toOne(QStringLiteral("topic"), &Concept::m_topic, &Topic::m_concepts, DeleteRule::Cascade)
            .toMany(&Concept::m_cards)
            .build();
    return type;
}

Priority Concept::effectivePriority() const {
    const Priority own = priority();
    if (own != Priority::auto_ || !m_topic) return own;
    return m_topic->priority();
}

double Concept::mastery() const { return mastery(Clock::now()); }

double Concept::mastery(const QDateTime& now) const {
    const bool hasCards = !m_cards.isEmpty();
    const bool hasAttempts = m_attempts != 0;
    double recall = 0;
    if (hasCards) {
        for (const Flashcard* f : m_cards) recall += f->retrievability(now);
        recall /= double(m_cards.size());
    }
    const double accuracy = hasAttempts ? double(m_correct) / double(m_attempts) : 0.0;
    if (hasCards && hasAttempts) return 0.5 * recall + 0.5 * accuracy;
    if (hasCards) return recall;
    return accuracy;
}

QString Concept::promptLine() const {
    QString line = m_name + QStringLiteral(": ") + m_keyPoints.join(QStringLiteral("; "));
    if (!m_corrections.isEmpty())
        line += QStringLiteral(" [User corrections: ") + m_corrections.join(QStringLiteral("; ")) + QLatin1Char(']');
    return line;
}

const EntityType& Flashcard::entityType() {
    static const EntityType type =
        EntityBuilder<Flashcard>(QStringLiteral("Flashcard"))
            .field(QStringLiteral("front"), &Flashcard::m_front)
            .field(QStringLiteral("back"), &Flashcard::m_back)
            .field(QStringLiteral("stability"), &Flashcard::m_stability)
            .field(QStringLiteral("difficulty"), &Flashcard::m_difficulty)
            .field(QStringLiteral("due"), &Flashcard::m_due)
            .field(QStringLiteral("lastReview"), &Flashcard::m_lastReview)
            .field(QStringLiteral("reps"), &Flashcard::m_reps)
            .field(QStringLiteral("lapses"), &Flashcard::m_lapses)
            .toOne(QStringLiteral("concept"), &Flashcard::m_concept_, &Concept::m_cards, DeleteRule::Cascade)
            .build();
    return type;
}

double Flashcard::retrievability() const { return retrievability(Clock::now()); }

double Flashcard::retrievability(const QDateTime& now) const {
    if (!m_lastReview || !(m_stability > 0)) return 0.0;
    const double days = double(m_lastReview->msecsTo(now)) / 1000.0 / 86400.0;
    return 1.0 / (1.0 + days / (9.0 * m_stability));
}

QList<Concept*> ModelContext::conceptsByIDs(const QStringList& ids) {
    QList<QUuid> wanted;
    wanted.reserve(ids.size());
    for (const QString& text : ids)
        if (auto id = parseUuidText(text)) wanted << *id;
    if (wanted.isEmpty()) return {};

    const QSet<QUuid> lookup(wanted.cbegin(), wanted.cend());
    const QList<Concept*> found = fetch<Concept>([&lookup](const Concept& c) { return lookup.contains(c.id()); });
    QHash<QUuid, Concept*> firstByID;
    for (Concept* c : found)
        if (!firstByID.contains(c->id())) firstByID.insert(c->id(), c);

    QList<Concept*> out;
    for (const QUuid& id : wanted)
        if (Concept* c = firstByID.value(id)) out << c;
    return out;
}
