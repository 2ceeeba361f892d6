/*
 * Describes subjects and exams to the store, picks the next exam and computes a subject's mastery.
 * Mastery has two routes to one figure: SQL over the stored rows when nothing relevant is unsaved,
 * otherwise a walk over the topic and concept records. Both leave out skipped concepts and average
 * the rest, so a change to the formula or to the skip rule has to be made in both. The choice of
 * the next exam rests on Exam::isUpcoming().
 */
#include "subject.h"

#include "generated.h"
#include "model_context.h"
#include "material.h"
#include "ordering.h"
#include "study_map.h"

#include <QHash>
#include <cmath>

const EntityType& Subject::entityType() {
    static const EntityType type = EntityBuilder<Subject>(QStringLiteral("Subject"))
                                       .field(QStringLiteral("name"), &Subject::m_name)
                                       .field(QStringLiteral("colorHex"), &Subject::m_colorHex)
                                       .field(QStringLiteral("language"), &Subject::m_language)
                                       .field(QStringLiteral("term"), &Subject::m_term)
                                       .field(QStringLiteral("courseCode"), &Subject::m_courseCode)
                                       .field(QStringLiteral("gradeScaleMax"), &Subject::m_gradeScaleMax)
                                       .field(QStringLiteral("passGrade"), &Subject::m_passGrade)
                                       .field(QStringLiteral("targetGrade"), &Subject::m_targetGrade)
                                       .field(QStringLiteral("notes"), &Subject::m_notes)
                                       .field(QStringLiteral("archived"), &Subject::m_archived)
                                       .field(QStringLiteral("createdAt"), &Subject::m_createdAt)
                                       .toMany(&Subject::m_exams)
                                       .toMany(&Subject::m_topics)
                                       .toMany(&Subject::m_materials)
                                       .toMany(&Subject::m_generated)
                                       .build();
    return type;
}

// Gives null when no exam passes isUpcoming(). The result points at an exam in the subject's own
// list.
Exam* Subject::nextExam() const {
    // Read once, so the exams are all judged against the same moment.
    const QDateTime now = Clock::now();
    Exam* best = nullptr;
    for (Exam* e : m_exams)
        if (e->isUpcoming(now) && (!best || e->date() < best->date())) best = e;
    return best;
}

QList<Topic*> Subject::sortedTopics() const { return sortedByOrder(m_topics); }

double Subject::mastery() const { return mastery(Clock::now()); }

namespace {

// The subject's mastery read from the file's rows, without making a record of
// its concepts or cards: what the records give when none has unsaved changes.
double storedMastery(const ModelContext& store, qint64 subject, const QDateTime& now) {
    // Running totals for one concept's cards, turned into a mean only in the second query.
    struct Recall {
        qint64 cards = 0;
        double sum = 0;
    };
    // Keyed by the concept's row key and filled completely by the first query before the second
    // one looks anything up.
    QHash<qint64, Recall> recall;
    const QVariantList bySubject{subject};
    const qint64 nowMSecs = now.toMSecsSinceEpoch();
    // The inner joins drop cards that have no concept, or whose concept has no topic, as they
    // can't be traced to a subject.
    bool ok = store.readNumbers(QStringLiteral("SELECT f.concept, f.stability, f.lastReview FROM Flashcard f "
                                               "JOIN Concept c ON f.concept = c._pk JOIN Topic t ON c.topic = t._pk "
                                               "WHERE t.subject = ?"),
                                bySubject, [&](const double* v) {
                                    // operator[] creates an entry of zeros the first time a
                                    // concept turns up.
                                    Recall& r = recall[qint64(v[0])];
                                    ++r.cards;
                                    // A card without a last review (NaN here) adds nothing to the
                                    // sum but is already counted, so it weighs as a recall of 0.
                                    // Cards at 0.8 and never reviewed average 0.4.
                                    if (!std::isnan(v[2]))
                                        r.sum += Flashcard::retrievability(v[1], qint64(v[2]), nowMSecs);
                                });
    // A concept is left out when its effective priority is skip: its own, or
    // its topic's when its own is auto (or a value this version doesn't know).
    QVariantList binds{subject};
    // One placeholder for each priority except auto. Their values are bound after the subject
    // because the subject's placeholder comes first in the query text.
    QStringList ownValues;
    for (const auto& [value, raw] : EnumCases<Priority>::all())
        if (value != Priority::auto_) {
            ownValues << QStringLiteral("?");
            binds << QString::fromLatin1(raw);
        }
    double sum = 0;
    qint64 counted = 0;
    // Runs only if the card query succeeded. IS and IS NOT treat NULL as an ordinary value, so a
    // concept with a NULL priority passes the first test. Under a skipped topic its NOT IN gives
    // NULL, the whole condition is NULL and the row is left out, just as for auto.
    ok = ok && store.readNumbers(QStringLiteral("SELECT c._pk, c.attempts, c.correct FROM Concept c "
                                                "JOIN Topic t ON c.topic = t._pk WHERE t.subject = ? "
                                                "AND c.priority IS NOT 'skip' "
                                                "AND NOT (t.priority IS 'skip' AND c.priority NOT IN (%1))")
                                     .arg(ownValues.join(QLatin1Char(','))),
                                 binds, [&](const double* v) {
                                     // value() returns zeros for a concept without cards and,
                                     // unlike operator[], adds no entry.
                                     const Recall r = recall.value(qint64(v[0]));
                                     const double attempts = std::isnan(v[1]) ? 0 : v[1];
                                     const double correct = std::isnan(v[2]) ? 0 : v[2];
                                     const double cardRecall = r.cards ? r.sum / double(r.cards) : 0.0;
                                     const double accuracy = attempts != 0 ? correct / attempts : 0.0;
                                     // Cards and attempts weigh half each when both exist: recall
                                     // 0.4 with 3 of 4 correct gives 0.5 × 0.4 + 0.5 × 0.75 =
                                     // 0.575. With only one of them, that one counts in full. With
                                     // neither the concept scores 0 and still counts, pulling the
                                     // mean down.
                                     sum += r.cards && attempts != 0 ? 0.5 * cardRecall + 0.5 * accuracy
                                                                     : (r.cards ? cardRecall : accuracy);
                                     ++counted;
                                 });
    // A failed query gives 0, the same as a subject with no counted concepts; the check on counted
    // also prevents a division by zero.
    return ok && counted ? sum / double(counted) : 0.0;
}

} // namespace

// The SQL route needs a stored subject, since it looks rows up by persistentID(). hasUnsaved() is
// asked about whole types, so an unsaved card of another subject also leads to the record route.
double Subject::mastery(const QDateTime& now) const {
    // Stored and unchanged: the store computes it from the rows.
    if (ModelContext* store = modelContext(); store && !isUnsaved() && !store->hasUnsaved(Topic::entityType())
        && !store->hasUnsaved(Concept::entityType()) && !store->hasUnsaved(Flashcard::entityType()))
        return storedMastery(*store, persistentID(), now);
    // Record route: effectivePriority() applies the skip rule that the SQL spells out by hand.
    QList<const Concept*> counted;
    for (const Concept* c : allConcepts(sortedTopics()))
        if (c->effectivePriority() != Priority::skip) counted << c;
    return meanMastery(counted, now);
}

const EntityType& Exam::entityType() {
    static const EntityType type =
        EntityBuilder<Exam>(QStringLiteral("Exam"))
            .field(QStringLiteral("title"), &Exam::m_title)
            .field(QStringLiteral("date"), &Exam::m_date)
            .field(QStringLiteral("type"), &Exam::m_typeRaw)
            .field(QStringLiteral("weight"), &Exam::m_weight)
            .field(QStringLiteral("passRule"), &Exam::m_passRule)
            .field(QStringLiteral("allowedAids"), &Exam::m_allowedAids)
            .field(QStringLiteral("isRetake"), &Exam::m_isRetake)
            .field(QStringLiteral("dateConfirmed"), &Exam::m_dateConfirmed)
            .field(QStringLiteral("durationMinutes"), &Exam::m_durationMinutes)
            .field(QStringLiteral("topicIDs"), &Exam::m_topicIDs)
            .field(QStringLiteral("forecastGrade"), &Exam::m_forecastGrade)
            .field(QStringLiteral("realGrade"), &Exam::m_realGrade)
            .toOne(QStringLiteral("subject"), &Exam::m_subject, &Subject::m_exams, DeleteRule::Cascade)
            .build();
    return type;
}

qint64 Exam::daysUntil() const {
    // An invalid date gives the same 0 as an exam today, so a caller that must tell them apart
    // checks the date first. Exams from nextExam() have a valid one.
    if (!m_date.isValid()) return 0;
    return Clock::daysBetween(Clock::now(), m_date);
}

bool Exam::isUpcoming(const QDateTime& now) const {
    // Comparing with the start of the day keeps a 9:00 exam upcoming at 15:00 that day. The grade
    // is optional, so a recorded 0.0 still counts as graded.
    return !m_realGrade && m_date.isValid() && m_date >= Clock::startOfDay(now);
}
