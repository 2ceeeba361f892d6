/*
 * Ranks the concepts of some subjects and turns the leading ones into the blocks of a session. A
 * new session and a later round take the same path: poolOf gathers the concepts with their
 * figures, a sort or filter orders them, recordsOf cuts the list and finds the records, and
 * addBlocks stores what Planner::sessionBlocks returns. The pool comes from plain rows when they
 * suffice and from the records otherwise, so both routes must give the same figures in the same
 * order. The session carries the state between rounds: composeNextRound reads back the concept
 * ids, mix, energy, subject names and profile name that startSession stored.
 */
#include "planning/session_composer.h"

#include "planning/pool_rows.h"

#include "model/app_settings.h"
#include "model/clock.h"
#include "model/model_context.h"
#include "model/ordering.h"
#include "model/study_map.h"
#include "model/study_profile.h"
#include "model/study_session.h"
#include "model/subject.h"
#include "planning/planner.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

namespace SessionComposer {

namespace {

// Sorts by a key read once per concept, stable; `before` compares two keys.
template <class Before>
void sortByKeys(QList<Concept*>& concepts, const QList<double>& keys, Before before) {
    // `keys[i]` must belong to `concepts[i]`, so both lists need the same length and order. Each
    // key travels with its concept as a pair during the sort.
    QList<std::pair<double, Concept*>> keyed;
    keyed.reserve(concepts.size());
    for (qsizetype i = 0; i < concepts.size(); ++i) keyed.append({keys[i], concepts[i]});
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) { return before(a.first, b.first); });
    for (qsizetype i = 0; i < concepts.size(); ++i) concepts[i] = keyed[i].second;
}

// The list is copied because a QList of mutable pointers does not convert to one of const
// pointers. Callers rely on result i belonging to concept i.
QList<double> masteriesOf(const QList<Concept*>& concepts, const QDateTime& now) {
    return conceptMasteries(QList<const Concept*>(concepts.cbegin(), concepts.cend()), now);
}

// Null when the concept has no topic or its topic has no subject, so callers must check it.
Subject* subjectOf(const Concept& c) { return c.topic() ? c.topic()->subject() : nullptr; }

// The urgency of each concept of the given masteries, its subject's next
// test read once per subject.
QList<double> urgenciesOf(const QList<Concept*>& concepts, const QList<double>& masteries) {
    QHash<const Subject*, const Exam*> exams;
    QList<double> out;
    out.reserve(concepts.size());
    for (qsizetype i = 0; i < concepts.size(); ++i) {
        const Subject* subject = subjectOf(*concepts[i]);
        // Reset for each concept, so that one without a subject is rated without a test instead of
        // with the previous concept's.
        const Exam* exam = nullptr;
        if (subject) {
            auto found = exams.constFind(subject);
            // The check is for the entry and not for the pointer, so a null from nextExam() is
            // remembered too and the subject is not asked again.
            if (found == exams.cend()) found = exams.insert(subject, subject->nextExam());
            exam = *found;
        }
        out.append(Planner::urgency(*concepts[i], exam, masteries[i]));
    }
    return out;
}

// The fallback lets a later round go on when the name stored in the session no longer finds a
// profile.
StudyProfile* profileFor(ModelContext& store, const QString& name) {
    if (StudyProfile* p = store.profileNamed(name)) return p;
    return store.activeProfile();
}

// Inserts the blocks, their orders moved by `start`, and links them to the session.
void addBlocks(ModelContext& store, StudySession& session, std::vector<std::unique_ptr<StudyBlock>> blocks,
               qint64 start) {
    for (auto& made : blocks) {
        // The unique_ptr is given up here, so from now on the block is reached only through the
        // pointer that insert returns.
        StudyBlock* block = store.insert(std::move(made));
        // With a start of 8, a block of order 2 becomes 10; a start of 0 leaves the orders as the
        // planner set them.
        block->setOrder(block->order() + start);
        block->setSession(&session);
    }
}

// One concept of the pool with the figures the orders use.
struct PoolEntry {
    qint64 key = 0;          // the concept's persistent identifier
    // Set only by poolFromRecords. Entries made from rows leave it null, and recordsOf then looks
    // the concept up by `key`.
    Concept* record = nullptr;  // in memory only
    double mastery = 0;
    double urgency = 0;
    qint64 attempts = 0;
    // Matters only to composeNextRound; sessionConcepts passes an empty set, so there it is false
    // throughout.
    bool covered = false;
};

// The pool from the rows of the file, in the pool's order: subject by
// subject as given, topics and concepts by their order, then as they were
// made. The subjects, their topics and tests are the records. Nothing when
// the rows lack a topic of the subjects.
std::optional<QList<PoolEntry>> poolFromRows(const PoolRows& rows, const QList<Subject*>& subjects,
                                             const QSet<qint64>& covered, const QDateTime& now) {
    struct TopicPlace {
        qint64 subject = 0;  // place of the subject among those given
        qint64 place = 0;    // place of the topic in its subject's order
        const Exam* exam = nullptr;
        double examWeight = 0;
        Priority priority = Priority::auto_;
    };
    QHash<qint64, TopicPlace> topics;
    for (qint64 i = 0; i < subjects.size(); ++i) {
        const Exam* exam = subjects[i]->nextExam();
        const QList<Topic*> sorted = subjects[i]->sortedTopics();
        for (qint64 j = 0; j < sorted.size(); ++j) {
            // One absent topic rejects the rows as a whole, since going on would silently drop its
            // concepts. This differs from an empty pool, which is a valid result.
            if (!rows.topics.contains(sorted[j]->persistentID())) return std::nullopt;
            topics.insert(sorted[j]->persistentID(), {i, j, exam, sorted[j]->examWeight(), sorted[j]->priority()});
        }
    }
    struct Recall {
        qint64 cards = 0;
        double sum = 0;
    };
    QHash<qint64, Recall> recall;
    const qint64 nowMSecs = now.toMSecsSinceEpoch();
    for (const PoolRows::CardRow& card : rows.cards) {
        Recall& r = recall[card.conceptKey];
        // A card never reviewed counts here but adds nothing to the sum, so it lowers the average:
        // one card at 0.8 and one unreviewed give 0.4.
        ++r.cards;
        if (card.lastReview) r.sum += Flashcard::retrievability(card.stability, *card.lastReview, nowMSecs);
    }

    struct Row {
        const PoolRows::ConceptRow* item;
        const TopicPlace* topic;
    };
    // Holds pointers into `rows.concepts` and `topics`, so neither may change until the pool is
    // built.
    QList<Row> ordered;
    ordered.reserve(rows.concepts.size());
    // Concepts of topics outside the given subjects are passed over, so the rows may cover more
    // than was asked for.
    for (const PoolRows::ConceptRow& c : rows.concepts)
        if (const auto topic = topics.constFind(c.topic); topic != topics.cend()) ordered.append({&c, &*topic});
    // The key comes last and settles ties, so the order is fully determined and an unstable sort
    // is enough.
    std::sort(ordered.begin(), ordered.end(), [](const Row& a, const Row& b) {
        return std::tie(a.topic->subject, a.topic->place, a.item->order, a.item->key)
               < std::tie(b.topic->subject, b.topic->place, b.item->order, b.item->key);
    });
    QList<PoolEntry> pool;
    pool.reserve(ordered.size());
    for (const Row& row : ordered) {
        const PoolRows::ConceptRow& c = *row.item;
        // A concept left on auto takes its topic's priority; one of its own wins, even over a
        // topic set to skip.
        const Priority effective = c.own == Priority::auto_ ? row.topic->priority : c.own;
        if (effective == Priority::skip) continue;
        const Recall r = recall.value(c.key);
        const double cardRecall = r.cards ? r.sum / double(r.cards) : 0.0;
        const double accuracy = c.attempts != 0 ? double(c.correct) / double(c.attempts) : 0.0;
        PoolEntry e;
        e.key = c.key;
        // With both cards and attempts each side counts half: a recall of 0.6 and 3 of 4 correct
        // give 0.3 + 0.375 = 0.675. With only one of them that figure stands alone, and with
        // neither the mastery is 0.
        e.mastery = r.cards && c.attempts != 0 ? 0.5 * cardRecall + 0.5 * accuracy : (r.cards ? cardRecall : accuracy);
        e.urgency = Planner::urgency(effective, row.topic->examWeight, e.mastery, row.topic->exam);
        e.attempts = c.attempts;
        e.covered = covered.contains(c.key);
        pool.append(e);
    }
    return pool;
}

// The pool from the records, with the same figures.
QList<PoolEntry> poolFromRecords(const QList<Subject*>& subjects, const QSet<qint64>& covered, const QDateTime& now) {
    // studyPool has already dropped the skipped concepts. The masteries and urgencies are matched
    // to the concepts by position, so the list must not be reordered before the loop below.
    const QList<Concept*> concepts = studyPool(subjects);
    const QList<double> masteries = masteriesOf(concepts, now);
    const QList<double> urgencies = urgenciesOf(concepts, masteries);
    QList<PoolEntry> pool;
    pool.reserve(concepts.size());
    for (qsizetype i = 0; i < concepts.size(); ++i)
        pool.append({concepts[i]->persistentID(), concepts[i], masteries[i], urgencies[i], concepts[i]->attempts(),
                     covered.contains(concepts[i]->persistentID())});
    return pool;
}

// The pool from the rows given, else from the rows read now, else (a
// concept or card not saved yet) from the records.
QList<PoolEntry> poolOf(ModelContext& store, const QList<Subject*>& subjects, const QSet<qint64>& covered,
                        const QDateTime& now, const PoolRows* rows) {
    // Given rows that lack a topic are not an error: control falls through to a fresh read, and
    // only when that fails too are the records walked.
    if (rows)
        if (auto pool = poolFromRows(*rows, subjects, covered, now)) return *pool;
    if (const auto read = PoolRows::read(store, PoolRows::topicsOf(subjects)))
        if (auto pool = poolFromRows(*read, subjects, covered, now)) return *pool;
    return poolFromRecords(subjects, covered, now);
}

// Equal urgencies keep the pool's order, so the order of the subjects passed in decides between
// them.
void mostUrgentFirst(QList<PoolEntry>& pool) {
    std::stable_sort(pool.begin(), pool.end(), [](const PoolEntry& a, const PoolEntry& b) { return a.urgency > b.urgency; });
}

void weakestFirst(QList<PoolEntry>& pool) {
    std::stable_sort(pool.begin(), pool.end(), [](const PoolEntry& a, const PoolEntry& b) { return a.mastery < b.mastery; });
}

// The records of the first `count` entries.
QList<Concept*> recordsOf(ModelContext& store, const QList<PoolEntry>& pool, qsizetype count) {
    QList<Concept*> out;
    // The cut comes before the lookup, so at most `count` records are searched for. A key that
    // finds no record is left out and not replaced, so the result can be shorter.
    for (const PoolEntry& e : pool.mid(0, count))
        if (Concept* c = e.record ? e.record : store.byID<Concept>(e.key)) out << c;
    return out;
}

QStringList idsOf(const QList<Concept*>& concepts) {
    QStringList ids;
    ids.reserve(concepts.size());
    for (const Concept* c : concepts) ids << c->idText();
    return ids;
}

} // namespace

qsizetype conceptCount(qint64 minutes) {
    if (minutes == 0) return 10;
    if (minutes < 12) return 3;
    // Integer division: 45 minutes give 11 concepts. At 12 minutes it gives 3, the same as the
    // short sessions above, so the count never drops as the time grows.
    return qsizetype(minutes / 4);
}

void sortByMastery(QList<Concept*>& concepts, const QDateTime& now) {
    sortByKeys(concepts, masteriesOf(concepts, now), [](double a, double b) { return a < b; });
}

void sortByUrgency(QList<Concept*>& concepts, const QDateTime& now) {
    // Urgency depends on mastery, so the masteries are worked out first, for the same `now`.
    sortByKeys(concepts, urgenciesOf(concepts, masteriesOf(concepts, now)), [](double a, double b) { return a > b; });
}

bool isMoreUrgent(const Concept& a, const Concept& b, const QDateTime& now) {
    // The const_cast only fits the pointers to the list type that the helpers take.
    const QList<Concept*> two{const_cast<Concept*>(&a), const_cast<Concept*>(&b)};
    const QList<double> u = urgenciesOf(two, masteriesOf(two, now));
    // Strict, so for equal urgencies the answer is false whichever concept comes first.
    return u[0] > u[1];
}

QList<Concept*> studyPool(const QList<Subject*>& subjects) {
    QList<Concept*> pool = conceptsOfSubjects(subjects);
    pool.removeIf([](const Concept* c) { return c->effectivePriority() == Priority::skip; });
    return pool;
}

QList<Concept*> sessionConcepts(ModelContext& store, const Choices& choices, const QDateTime& now,
                                const PoolRows* rows) {
    QList<Concept*> candidates;
    if (choices.scope == QLatin1String("chosen")) {
        // The concepts asked for, wherever they are and whatever their priority.
        candidates = store.conceptsByIDs(choices.presetConceptIDs);
        // Only ever shrinks: resizing a shorter list up would append null pointers.
        if (candidates.size() > conceptCount(choices.minutes)) candidates.resize(conceptCount(choices.minutes));
        return candidates;
    }
    QList<PoolEntry> pool = poolOf(store, choices.subjects, {}, now, rows);
    // "new" and "all" keep the pool's order, and "new" drops concepts with attempts. Any other
    // text, "urgent" included, sorts by urgency. The cut to the session's size comes last, so it
    // acts on the ordered list.
    if (choices.scope == QLatin1String("weak")) weakestFirst(pool);
    else if (choices.scope == QLatin1String("new")) pool.removeIf([](const PoolEntry& e) { return e.attempts != 0; });
    else if (choices.scope != QLatin1String("all")) mostUrgentFirst(pool);
    return recordsOf(store, pool, conceptCount(choices.minutes));
}

QList<BlockType> sessionMix(const QList<BlockType>& modes, const QStringList& favourites) {
    QList<BlockType> mix;
    if (!modes.isEmpty()) {
        // Walking the types instead of `modes` gives the fixed order and drops duplicates.
        for (BlockType type : allCases<BlockType>())
            if (modes.contains(type)) mix << type;
        return mix;
    }
    for (const QString& raw : favourites)
        if (const auto type = parseEnum<BlockType>(raw)) mix << *type;
    return mix;
}

StudySession* startSession(ModelContext& store, const Choices& choices, const PoolRows* rows) {
    // Read once, so the ranking and the session's start use the same moment.
    const QDateTime now = Clock::now();
    StudyProfile* profile = profileFor(store, choices.profileName);
    // The name of the profile found is stored, not the one asked for, so an unmatched name never
    // reaches the settings.
    store.currentSettings()->setActiveProfileName(profile->name());

    const QList<Concept*> concepts = sessionConcepts(store, choices, now, rows);
    const QList<BlockType> mix = sessionMix(choices.modes, profile->favouriteBlocks());

    auto* session = store.insert(new StudySession());
    session->setStartedAt(now);
    session->setPlannedMinutes(choices.minutes);
    session->setGoal(choices.goal);
    session->setEnergy(choices.energy);
    session->setProfileName(profile->name());
    QStringList names;
    for (const Subject* s : choices.subjects) names << s->name();
    session->setSubjectNames(names);
    session->setConceptIDs(idsOf(concepts));
    QStringList modeMix;
    for (BlockType t : mix) modeMix << Enums::rawValue(t);
    session->setModeMix(modeMix);

    // The session keeps 0 as its planned minutes; only the block building needs a real length, so
    // it gets one round's.
    const qint64 minutes = choices.minutes == 0 ? kRoundMinutes : choices.minutes;
    addBlocks(store, *session, Planner::sessionBlocks(minutes, concepts, mix, choices.energy, *profile), 0);
    return session;
}

QList<Concept*> composeNextRound(StudySession& session, ModelContext& store, const PoolRows* rows) {
    const QDateTime now = Clock::now();
    StudyProfile* profile = profileFor(store, session.profileName());
    const QStringList covered = session.conceptIDs();
    const QSet<QString> coveredSet(covered.cbegin(), covered.cend());
    // The covered concepts are needed in two forms: persistent keys to mark pool entries, and id
    // texts to extend the session's list.
    QSet<qint64> coveredKeys;
    for (const Concept* c : store.conceptsByIDs(covered)) coveredKeys.insert(c->persistentID());

    QList<PoolEntry> pool = poolOf(store, sessionSubjects(session, store), coveredKeys, now, rows);
    mostUrgentFirst(pool);

    QList<PoolEntry> fresh;
    for (const PoolEntry& e : pool)
        if (!e.covered) fresh << e;
    // With everything covered the round repeats concepts. The pool is already sorted by urgency
    // and the sort is stable, so among equal masteries the more urgent still comes first.
    if (fresh.isEmpty()) {
        fresh = pool;
        weakestFirst(fresh);
    }
    const QList<Concept*> round = recordsOf(store, fresh, kRoundConcepts);

    // Taken from the session and not from the profile, so later changes to the favourites do not
    // alter its rounds.
    QList<BlockType> mix;
    for (const QString& raw : session.modeMix())
        if (const auto type = parseEnum<BlockType>(raw)) mix << *type;

    qint64 start = 1;
    if (!session.blocks().isEmpty()) {
        const QList<StudyBlock*>& blocks = session.blocks();
        // Takes the highest order instead of the last block's, so the list need not be sorted. If
        // the highest is 7, the round starts at 8.
        start = (*std::max_element(blocks.cbegin(), blocks.cend(), [](const StudyBlock* a, const StudyBlock* b) {
                    return a->order() < b->order();
                }))->order() + 1;
    }
    addBlocks(store, session, Planner::sessionBlocks(kRoundMinutes, round, mix, session.energy(), *profile), start);

    QStringList grown = covered;
    // New ids go to the end, which the cut below relies on. A round of repeats adds none, and the
    // setter is then not called.
    for (const Concept* c : round)
        if (!coveredSet.contains(c->idText())) grown << c->idText();
    if (grown != covered) session.setConceptIDs(grown);

    QList<Concept*> all = store.conceptsByIDs(session.conceptIDs());
    // The max keeps the start from going negative: 45 concepts start at 5, 12 start at 0.
    return all.mid(std::max<qsizetype>(0, all.size() - kNotesConcepts));
}

QList<Subject*> sessionSubjects(const StudySession& session, ModelContext& store) {
    // Oldest first, so that concepts of equal urgency always come in the same
    // order whatever order the store keeps.
    FetchDescriptor<Subject> oldestFirst;
    const QStringList names = session.subjectNames();
    // Captures `names` by reference, so the list must outlive the fetch. Subjects that share a
    // name all match.
    oldestFirst.predicate = [&names](const Subject& s) { return names.contains(s.name()); };
    oldestFirst.sortBy = [](const Subject& a, const Subject& b) { return a.createdAt() < b.createdAt(); };
    return store.fetch(oldestFirst);
}

QList<Concept*> firstNotes(StudySession& session, ModelContext& store) {
    // Rounds append to the list, so these stay the earliest concepts however far the session
    // grows.
    return store.conceptsByIDs(session.conceptIDs()).mid(0, kNotesConcepts);
}

} // namespace SessionComposer
