/*
 * Counts the flashcards to review now and tabulates how many come due by each day of a plan. Each
 * count has two routes: SQL when the types it reads have no unsaved changes, else a scan of the
 * rows with those changes. Both routes feed the same small lambdas, so the rules on owners,
 * skipping and days stand in one place. The plan puts the count for now on its first day.
 */
#include "due_cards.h"

#include "model/generated.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/subject.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace DueCards {

namespace {

QDate localDay(const QDateTime& t) { return t.toLocalTime().date(); }

// What the queue needs of a card's owner: whether it is skipped, the weight
// of its new cards, and its subject's name.
struct ConceptFacts {
    bool skipped = false;
    double weight = 1.0;
    QString subject;
};

// Works out the facts of each concept once and keeps them, as many cards share an owner. Key 0
// stands for no concept. The returned reference points into the hash, so it must not be used after
// another call, which may add an entry and move the rest.
class ConceptLookup {
public:
    explicit ConceptLookup(const ModelContext& store) : m_store(store) {}
    const ConceptFacts& of(qint64 key) {
        auto it = m_facts.find(key);
        if (it != m_facts.end()) return *it;
        ConceptFacts facts;
        // A card without a concept counts as normal priority.
        Priority p = Priority::normal;
        if (const Concept* c = key ? m_store.byID<Concept>(key) : nullptr) {
            p = c->effectivePriority();
            if (const Topic* t = c->topic(); t && t->subject()) facts.subject = t->subject()->name();
        }
        facts.skipped = p == Priority::skip;
        facts.weight = Planner::priorityWeight(p);
        return *m_facts.insert(key, facts);
    }

private:
    const ModelContext& m_store;
    QHash<qint64, ConceptFacts> m_facts;
};

// A NULL column arrives as NaN, which must not be cast to an integer; it becomes 0, the key for no
// concept.
qint64 key(double v) { return std::isnan(v) ? 0 : qint64(v); }

} // namespace

// Reviewed cards that are due all count; new cards are capped at maxNew over all subjects. With
// maxNew 3, two new cards of the highest weight and five of the next, both of the first are taken
// and one of the second.
Counts count(const ModelContext& store, const QDateTime& now, qint64 maxNew) {
    const qint64 nowMs = now.toMSecsSinceEpoch();
    ConceptLookup concepts(store);
    Counts out;
    // New cards go by weight, highest first, each weight's cards in store order.
    std::vector<std::pair<double, QList<qint64>>> buckets;
    const auto addFresh = [&](qint64 owner) {
        const ConceptFacts& f = concepts.of(owner);
        if (f.skipped) return;
        auto b = std::find_if(buckets.begin(), buckets.end(), [&](const auto& x) { return x.first == f.weight; });
        if (b == buckets.end()) b = buckets.insert(buckets.end(), {f.weight, {}});
        // No more than maxNew cards can be taken in total, so a longer list would never be used.
        // Keeping the first ones preserves store order.
        if (b->second.size() < maxNew) b->second.append(owner);
    };
    const auto addDue = [&](qint64 owner, qint64 count) {
        const ConceptFacts& f = concepts.of(owner);
        if (f.skipped) return;
        out.total += count;
        out.bySubject[f.subject] += count;
    };

    const EntityType& cards = Flashcard::entityType();
    if (!store.hasUnsaved(cards)) {
        // The reviewed cards due by now, counted per owner in SQLite.
        store.readNumbers(QStringLiteral("SELECT concept, COUNT(*) FROM Flashcard WHERE reps <> 0 AND due <= ? "
                                         "GROUP BY concept"),
                          {nowMs}, [&](const double* row) { addDue(key(row[0]), qint64(row[1])); });
        store.readNumbers(QStringLiteral("SELECT concept FROM Flashcard WHERE reps = 0 ORDER BY _pk"), {},
                          [&](const double* row) { addFresh(key(row[0])); });
    } else {
        // Gathered per owner first, so that addDue gets one call for each concept, as it does from
        // the grouped SQL.
        QHash<qint64, qint64> duePerConcept;
        store.scan(cards, {QStringLiteral("concept"), QStringLiteral("reps"), QStringLiteral("due")}, Where(),
                   [&](const QVariant* row) {
                       const qint64 owner = row[0].isNull() ? 0 : row[0].toLongLong();
                       if (row[1].toLongLong() == 0)
                           addFresh(owner);
                       else if (row[2].toLongLong() <= nowMs)
                           duePerConcept[owner] += 1;
                   });
        for (auto it = duePerConcept.cbegin(); it != duePerConcept.cend(); ++it) addDue(it.key(), it.value());
    }

    // Each weight has one bucket, so there are no ties, and the order within a bucket is
    // untouched.
    std::sort(buckets.begin(), buckets.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    qint64 picked = 0;
    for (const auto& bucket : buckets)
        for (qint64 owner : bucket.second) {
            // Leaves the inner loop only; the buckets that follow stop at their first card in the
            // same way.
            if (picked == maxNew) break;
            ++picked;
            addDue(owner, 1);
        }
    return out;
}

ByDay byDay(const ModelContext& store, const QList<Planner::Day>& days) {
    // The end of each day, as milliseconds, in day order.
    std::vector<qint64> ends;
    // Each end is the local midnight that begins the next day, not the start plus 24 hours, so
    // days with a clock change come out right. The search below needs the days in ascending order.
    for (const Planner::Day& d : days) ends.push_back(localDay(d.date).addDays(1).startOfDay().toMSecsSinceEpoch());
    // Cards first due within day i, by subject name.
    QHash<QString, std::vector<qint64>> firstDue;
    const auto add = [&](const QString& name, double dueMs) {
        // Picks the first end later than the due time. With Monday and Tuesday planned, a card due
        // at Tuesday 00:00 is not before Monday's end and goes to Tuesday. Overdue cards and those
        // without a due time fall on the first day; cards due after the last day are left out.
        const auto at = std::isnan(dueMs) ? ends.begin() : std::upper_bound(ends.begin(), ends.end(), qint64(dueMs));
        if (at == ends.end()) return;
        auto& counts = firstDue[name];
        if (counts.empty()) counts.assign(ends.size(), 0);
        counts[std::size_t(at - ends.begin())] += 1;
    };

    // The query joins cards, concepts and topics, so none of these may have unsaved changes.
    // Subjects need no check, as their names are taken from the objects.
    if (!store.hasUnsaved(Flashcard::entityType()) && !store.hasUnsaved(Concept::entityType())
        && !store.hasUnsaved(Topic::entityType())) {
        QHash<qint64, QString> names;
        for (const Subject* s : store.fetch<Subject>()) names.insert(s->persistentID(), s->name());
        // The left joins keep cards that have no concept or topic; their subject is NULL and they
        // are added under the empty name.
        store.readNumbers(QStringLiteral("SELECT t.subject, f.due FROM Flashcard f LEFT JOIN Concept c ON c._pk = f.concept "
                                         "LEFT JOIN Topic t ON t._pk = c.topic"),
                          {}, [&](const double* row) {
                              add(std::isnan(row[0]) ? QString() : names.value(qint64(row[0])), row[1]);
                          });
    } else {
        // Remembers the name for each concept, the empty one included, so the walk up to the
        // subject is made once per concept.
        QHash<qint64, QString> nameOf;
        const auto subjectOf = [&](qint64 conceptID) -> const QString& {
            auto it = nameOf.find(conceptID);
            if (it != nameOf.end()) return *it;
            QString name;
            if (const Concept* c = conceptID ? store.byID<Concept>(conceptID) : nullptr)
                if (const Topic* t = c->topic(); t && t->subject()) name = t->subject()->name();
            return *nameOf.insert(conceptID, name);
        };
        store.scan(Flashcard::entityType(), {QStringLiteral("concept"), QStringLiteral("due")}, Where(),
                   [&](const QVariant* row) {
                       add(subjectOf(row[0].isNull() ? 0 : row[0].toLongLong()),
                           row[1].isNull() ? std::nan("") : double(row[1].toLongLong()));
                   });
    }

    ByDay table;
    std::vector<qint64> total(ends.size(), 0);
    for (auto it = firstDue.cbegin(); it != firstDue.cend(); ++it) {
        // Turns first-due counts into cards due by the end of each day: 2, 0, 3 become 2, 2, 5. A
        // subject has no entry until its first card is due.
        qint64 running = 0;
        for (std::size_t i = 0; i < ends.size(); ++i) {
            running += it.value()[i];
            total[i] += it.value()[i];
            // A card without a subject counts in the total alone, once.
            if (running > 0 && !it.key().isEmpty()) table[days[qsizetype(i)].date][it.key()] = running;
        }
    }
    // The total goes under the empty name and is written for every day, even when it is 0.
    qint64 running = 0;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        running += total[i];
        table[days[qsizetype(i)].date][QString()] += running;
    }
    return table;
}

PlannedDays plan(const ModelContext& store, const QList<Subject*>& subjects, const AppSettings& settings, int days,
                 const QDateTime& now, qint64 maxNew) {
    PlannedDays out{count(store, now, maxNew), Planner::plan(subjects, settings, days, now)};
    // With no planned days there is nowhere to put the reviews, but the counts are still returned.
    if (!out.days.isEmpty()) Planner::addDueReview(out.days.first(), 0, out.due.total);
    return out;
}

} // namespace DueCards
