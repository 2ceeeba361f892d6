/*
 * Describes topics, concepts and flashcards to the store and computes how well they are mastered.
 * Flashcard::retrievability rates one card, cardRecall adds the cards up per concept, and
 * conceptMastery blends that with the concept's answer accuracy. meanMastery and conceptMasteries
 * run this over a list with a single card scan, and the mastery methods of Topic and Concept go
 * through meanMastery, so one formula serves them all. The queries here name fields by the strings
 * given in the entityType functions, so the two must agree.
 */
#include "study_map.h"

#include "model_context.h"
#include "ordering.h"
#include "value_records.h"

#include <QHash>
#include <QSet>

const EntityType& Topic::entityType() {
    // Built on the first call and then shared, so every caller gets a reference to the same
    // description.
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

QList<Concept*> Topic::sortedConcepts() const { return sortedByOrder(concepts()); }

double Topic::mastery() const { return mastery(Clock::now()); }

double Topic::mastery(const QDateTime& now) const {
    const QList<Concept*>& list = concepts();
    // The list is copied only to turn its elements into const pointers, which meanMastery expects.
    return meanMastery(QList<const Concept*>(list.cbegin(), list.cend()), now);
}

namespace {

// Starts at zero, which is also what a lookup gives for a concept without an entry: no cards.
struct Recall {
    qsizetype cards = 0;
    double sum = 0;
};

// The number of cards of each concept and the sum of their retrievability. For
// concepts in a store the card rows are read in SQLite (unsaved changes
// included) without making card records.
QHash<const Concept*, Recall> cardRecall(const QList<const Concept*>& concepts, const QDateTime& now) {
    QHash<const Concept*, Recall> out;
    QHash<qint64, const Concept*> stored;
    ModelContext* context = nullptr;
    for (const Concept* c : concepts) {
        // An unsaved concept's cards are all in memory, linked to it.
        if (c->modelContext() && !c->isUnsaved() && (!context || context == c->modelContext())) {
            // The first stored concept decides which context is scanned. A concept from another
            // context fails the test above and is counted through its card records below.
            context = c->modelContext();
            stored.insert(c->persistentID(), c);
            continue;
        }
        // A concept listed twice has its cards added twice here, which leaves the mean alone: 2
        // cards with sum 1.2 become 4 with 2.4, still 0.6. Stored concepts are keyed by id and so
        // counted once.
        Recall& r = out[c];
        for (const Flashcard* f : c->cards()) {
            ++r.cards;
            r.sum += f->retrievability(now);
        }
    }
    // Past this point `context` is set, since it is assigned together with the first entry of
    // `stored`.
    if (stored.isEmpty()) return out;
    const qint64 nowMSecs = now.toMSecsSinceEpoch();
    context->scan(Flashcard::entityType(), {QStringLiteral("concept"), QStringLiteral("stability"), QStringLiteral("lastReview")},
                  Where::in(QStringLiteral("concept"), stored.keys()), [&](const QVariant* v) {
                      // The values come in the order of the column list above: v[0] concept, v[1]
                      // stability, v[2] last review in milliseconds.
                      const Concept* c = stored.value(v[0].toLongLong());
                      if (!c) return;
                      Recall& r = out[c];
                      ++r.cards;
                      // A card never reviewed still counts in `cards` but adds nothing to the sum,
                      // matching the 0 that Flashcard::retrievability gives for it.
                      if (!v[2].isNull()) r.sum += Flashcard::retrievability(v[1].toDouble(), v[2].toLongLong(), nowMSecs);
                  });
    return out;
}

// Takes a plain average when both parts exist: 2 cards with sum 1.2 give 0.6, 3 correct of 4
// attempts give 0.75, together 0.675. With one part missing the other counts in full, so a concept
// without attempts isn't pulled down to 0.3. With neither the result is 0.
double conceptMastery(const Concept& c, const Recall& recall) {
    const bool hasCards = recall.cards > 0;
    const bool hasAttempts = c.attempts() != 0;
    const double cardRecall = hasCards ? recall.sum / double(recall.cards) : 0.0;
    const double accuracy = hasAttempts ? double(c.correct()) / double(c.attempts()) : 0.0;
    if (hasCards && hasAttempts) return 0.5 * cardRecall + 0.5 * accuracy;
    if (hasCards) return cardRecall;
    return accuracy;
}

} // namespace

double meanMastery(const QList<const Concept*>& concepts, const QDateTime& now) {
    if (concepts.isEmpty()) return 0.0;
    const auto recall = cardRecall(concepts, now);
    double sum = 0;
    // The pointers must not be null. A concept listed twice weighs twice in the mean.
    for (const Concept* c : concepts) sum += conceptMastery(*c, recall.value(c));
    return sum / double(concepts.size());
}

const EntityType& Concept::entityType() {
    static const EntityType type =
        EntityBuilder<Concept>(QStringLiteral("Concept"))
            .field(QStringLiteral("id"), &Concept::m_id)
            .field(QStringLiteral("name"), &Concept::m_name)
            .lazyField(QStringLiteral("keyPoints"), &Concept::m_keyPoints)
            .lazyField(QStringLiteral("explanation"), &Concept::m_explanation)
            .field(QStringLiteral("order"), &Concept::m_order)
            .field(QStringLiteral("priority"), &Concept::m_priorityRaw)
            .lazyField(QStringLiteral("notes"), &Concept::m_notes)
            .lazyField(QStringLiteral("corrections"), &Concept::m_corrections)
            .lazyField(QStringLiteral("sourceRefs"), &Concept::m_sourceRefs)
            .field(QStringLiteral("attempts"), &Concept::m_attempts)
            .counter()
            .field(QStringLiteral("correct"), &Concept::m_correct)
            .counter()
            .field(QStringLiteral("lastStudied"), &Concept::m_lastStudied)
            .field(QStringLiteral("explanationUsageID"), &Concept::m_explanationUsageID)
            .field(QStringLiteral("mapUsageID"), &Concept::m_mapUsageID)
            .toOne(QStringLiteral("topic"), &Concept::m_topic, &Topic::m_concepts, DeleteRule::Cascade)
            .toMany(&Concept::m_cards)
            // Concepts are looked up by their id (a session names its concepts so).
            .index({QStringLiteral("id")})
            .onDemand()
            .build();
    return type;
}

// A topic's priority is returned as it is, so the result can still be auto: when the topic is auto
// too, or when the concept has no topic.
Priority Concept::effectivePriority() const {
    const Priority own = priority();
    if (own != Priority::auto_ || !m_topic) return own;
    return m_topic->priority();
}

// The result has one entry per entry of `concepts`, repeats included, so callers can match the two
// by index.
QList<double> conceptMasteries(const QList<const Concept*>& concepts, const QDateTime& now) {
    QList<double> out;
    if (concepts.isEmpty()) return out;
    const auto recall = cardRecall(concepts, now);
    out.reserve(concepts.size());
    for (const Concept* c : concepts) out.append(conceptMastery(*c, recall.value(c)));
    return out;
}

double Concept::mastery() const { return mastery(Clock::now()); }

// The mean of a single concept is its own mastery. Each call scans for its cards again, so for
// many concepts conceptMasteries does less work.
double Concept::mastery(const QDateTime& now) const { return meanMastery({this}, now); }

// Without key points the line still has the colon and space after the name, and the bracketed part
// appears only when there are corrections.
QString Concept::promptLine() const {
    QString line = m_name + QStringLiteral(": ") + keyPoints().join(QStringLiteral("; "));
    if (!corrections().isEmpty())
        line += QStringLiteral(" [User corrections: ") + corrections().join(QStringLiteral("; ")) + QLatin1Char(']');
    return line;
}

// cardRecall scans by the names "concept", "stability" and "lastReview", so a change to one of
// them here has to be made there and in the index below.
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
            .counter()
            .field(QStringLiteral("lapses"), &Flashcard::m_lapses)
            .counter()
            .toOne(QStringLiteral("concept"), &Flashcard::m_concept_, &Concept::m_cards, DeleteRule::Cascade)
            .onDemand()
            .index({QStringLiteral("due")})
            // Mastery reads these three columns of a concept's cards from the index alone.
            .index({QStringLiteral("concept"), QStringLiteral("stability"), QStringLiteral("lastReview")})
            .build();
    return type;
}

double Flashcard::retrievability() const { return retrievability(Clock::now()); }

double Flashcard::retrievability(const QDateTime& now) const {
    if (!m_lastReview) return 0.0;
    return retrievability(m_stability, m_lastReview->toMSecsSinceEpoch(), now.toMSecsSinceEpoch());
}

double Flashcard::retrievability(double stability, qint64 lastReviewMSecs, qint64 nowMSecs) {
    // Written as a negated comparison so that NaN is turned away as well as zero and negatives; it
    // also keeps the division below from dividing by zero.
    if (!(stability > 0)) return 0.0;
    // Milliseconds to seconds, then to days of 86400 seconds; parts of a day count.
    const double days = double(nowMSecs - lastReviewMSecs) / 1000.0 / 86400.0;
    // Recall is 0.9 when the days passed equal the stability: 10 days at stability 10 give 1 / (1
    // + 10/90). At nine times the stability it is down to 0.5.
    return 1.0 / (1.0 + days / (9.0 * stability));
}

// Returns the concepts in the order of `ids`. Texts that aren't ids and ids without a concept are
// left out, so the result can be shorter than the input and its indexes need not match.
QList<Concept*> ModelContext::conceptsByIDs(const QStringList& ids) {
    QList<QUuid> wanted;
    wanted.reserve(ids.size());
    for (const QString& text : ids)
        if (auto id = parseUuidText(text)) wanted << *id;
    if (wanted.isEmpty()) return {};

    // Read by their ids, so that a few concepts of a large map make records
    // of those few alone.
    const QList<Concept*> found = fetch<Concept>(Where::in(QStringLiteral("id"), wanted));
    QHash<QUuid, Concept*> firstByID;
    // Should several concepts share an id, the first one fetched is kept.
    for (Concept* c : found)
        if (!firstByID.contains(c->id())) firstByID.insert(c->id(), c);

    QList<Concept*> out;
    // Walking `wanted` rather than `found` restores the caller's order and repeats: ids B, A, B
    // give B, A, B.
    for (const QUuid& id : wanted)
        if (Concept* c = firstByID.value(id)) out << c;
    return out;
}
