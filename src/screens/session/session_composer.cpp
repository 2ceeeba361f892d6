/*
 * Picks the concepts of a study session, has Planner make blocks for them, and adds further rounds
 * later. startSession() settles the profile, the concepts and the mix of block types, and records
 * them on the session. composeNextRound() works from those recorded names, ids and types instead
 * of the original Choices, and numbers its blocks after the existing ones. Each of the two reads
 * the clock once, so that its ranking and times rest on the same moment.
 */
#include "session_composer.h"

#include "screens/session/session_log.h"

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
#include <utility>

Q_LOGGING_CATEGORY(lcScreensSession, "tolvi.screens.session")

namespace SessionComposer {

namespace {

// Sorts by a key read once per concept, stable; `before` compares two keys.
template <class Before>
void sortByKeys(QList<Concept*>& concepts, const QList<double>& keys, Before before) {
    // Pairs are made by index, so keys must be as long as concepts and in the same order.
    QList<std::pair<double, Concept*>> keyed;
    keyed.reserve(concepts.size());
    for (qsizetype i = 0; i < concepts.size(); ++i) keyed.append({keys[i], concepts[i]});
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) { return before(a.first, b.first); });
    for (qsizetype i = 0; i < concepts.size(); ++i) concepts[i] = keyed[i].second;
}

QList<double> masteriesOf(const QList<Concept*>& concepts, const QDateTime& now) {
    return conceptMasteries(QList<const Concept*>(concepts.cbegin(), concepts.cend()), now);
}

// Null for a concept without a topic or a topic without a subject; urgenciesOf() then ranks it
// without an exam.
Subject* subjectOf(const Concept& c) { return c.topic() ? c.topic()->subject() : nullptr; }

// The urgency of each concept, its subject's next test read once per subject.
QList<double> urgenciesOf(const QList<Concept*>& concepts, const QDateTime& now) {
    const QList<double> masteries = masteriesOf(concepts, now);
    QHash<const Subject*, const Exam*> exams;
    QList<double> out;
    out.reserve(concepts.size());
    for (qsizetype i = 0; i < concepts.size(); ++i) {
        const Subject* subject = subjectOf(*concepts[i]);
        const Exam* exam = nullptr;
        if (subject) {
            auto found = exams.constFind(subject);
            // A subject without a next exam is stored as null, so that too is looked up only once.
            if (found == exams.cend()) found = exams.insert(subject, subject->nextExam());
            exam = *found;
        }
        out.append(Planner::urgency(*concepts[i], exam, masteries[i]));
    }
    return out;
}

// A name the store doesn't know falls back to the active profile.
StudyProfile* profileFor(ModelContext& store, const QString& name) {
    if (StudyProfile* p = store.profileNamed(name)) return p;
    return store.activeProfile();
}

// Inserts the blocks, their orders moved by `start`, and links them to the session.
void addBlocks(ModelContext& store, StudySession& session, std::vector<std::unique_ptr<StudyBlock>> blocks,
               qint64 start) {
    // The store takes ownership of each block, so the pointer it returns is used from here on.
    // With a start of 5, a block the planner numbered 2 ends up as 7.
    for (auto& made : blocks) {
        StudyBlock* block = store.insert(std::move(made));
        block->setOrder(block->order() + start);
        block->setSession(&session);
    }
}

QStringList idsOf(const QList<Concept*>& concepts) {
    QStringList ids;
    ids.reserve(concepts.size());
    for (const Concept* c : concepts) ids << c->idText();
    return ids;
}

} // namespace

// Zero minutes, a session without a set length, gives 10 concepts. From 12 minutes on it is one
// per four minutes, rounded down: 12 gives 3, the same as the short sessions, and 25 gives 6.
qsizetype conceptCount(qint64 minutes) {
    if (minutes == 0) return 10;
    if (minutes < 12) return 3;
    return qsizetype(minutes / 4);
}

// Weakest first. Concepts of equal mastery keep the order they came in.
void sortByMastery(QList<Concept*>& concepts, const QDateTime& now) {
    sortByKeys(concepts, masteriesOf(concepts, now), [](double a, double b) { return a < b; });
}

void sortByUrgency(QList<Concept*>& concepts, const QDateTime& now) {
    // The comparison is turned round here, so the most urgent come first.
    sortByKeys(concepts, urgenciesOf(concepts, now), [](double a, double b) { return a > b; });
}

// Equal urgency gives false whichever way round the two are passed. The casts only fit the list
// type; the concepts are not changed.
bool isMoreUrgent(const Concept& a, const Concept& b, const QDateTime& now) {
    const QList<double> u = urgenciesOf({const_cast<Concept*>(&a), const_cast<Concept*>(&b)}, now);
    return u[0] > u[1];
}

QList<Concept*> studyPool(const QList<Subject*>& subjects) {
    QList<Concept*> pool = conceptsOfSubjects(subjects);
    pool.removeIf([](const Concept* c) { return c->effectivePriority() == Priority::skip; });
    return pool;
}

QList<Concept*> sessionConcepts(ModelContext& store, const Choices& choices, const QDateTime& now) {
    QList<Concept*> candidates;
    if (choices.scope == QLatin1String("chosen")) {
        // The concepts asked for, wherever they are and whatever their priority.
        candidates = store.conceptsByIDs(choices.presetConceptIDs);
    } else {
        candidates = studyPool(choices.subjects);
        // Scopes "new" and "all" keep the order of the pool, and a scope not named here is ranked
        // by urgency. Sorting has to come before the cut below, which keeps the front of the list.
        if (choices.scope == QLatin1String("weak")) sortByMastery(candidates, now);
        else if (choices.scope == QLatin1String("new")) candidates.removeIf([](const Concept* c) { return c->attempts() != 0; });
        else if (choices.scope != QLatin1String("all")) sortByUrgency(candidates, now);
    }
    const qsizetype count = conceptCount(choices.minutes);
    // The limit holds for chosen concepts too: with 20 minutes, only the first five of eight
    // remain.
    if (candidates.size() > count) candidates.resize(count);
    return candidates;
}

QList<BlockType> sessionMix(const QList<BlockType>& modes, const QStringList& favourites) {
    QList<BlockType> mix;
    if (!modes.isEmpty()) {
        // Walking the enum gives the chosen types in a fixed order and each just once, however
        // they were picked.
        for (BlockType type : allCases<BlockType>())
            if (modes.contains(type)) mix << type;
        return mix;
    }
    // Favourites keep the profile's own order; a text that names no block type is skipped. The mix
    // can end up empty, and Planner then gets an empty list.
    for (const QString& raw : favourites)
        if (const auto type = parseEnum<BlockType>(raw)) mix << *type;
    return mix;
}

StudySession* startSession(ModelContext& store, const Choices& choices) {
    const QDateTime now = Clock::now();
    StudyProfile* profile = profileFor(store, choices.profileName);
    // Saves the name of the profile found, not the one asked for, so an unknown name never becomes
    // the active one.
    store.currentSettings()->setActiveProfileName(profile->name());

    const QList<Concept*> concepts = sessionConcepts(store, choices, now);
    const QList<BlockType> mix = sessionMix(choices.modes, profile->favouriteBlocks());

    auto* session = store.insert(new StudySession());
    session->setStartedAt(now);
    session->setPlannedMinutes(choices.minutes);
    session->setGoal(choices.goal);
    session->setEnergy(choices.energy);
    session->setProfileName(profile->name());
    QStringList names;
    for (const Subject* s : choices.subjects) names << s->name();
    // composeNextRound() finds the subjects again by these names.
    session->setSubjectNames(names);
    session->setConceptIDs(idsOf(concepts));
    QStringList modeMix;
    for (BlockType t : mix) modeMix << Enums::rawValue(t);
    session->setModeMix(modeMix);

    // A session without a set length gets the blocks of one round now, while its plannedMinutes
    // stays 0. More blocks come from composeNextRound().
    const qint64 minutes = choices.minutes == 0 ? kRoundMinutes : choices.minutes;
    addBlocks(store, *session, Planner::sessionBlocks(minutes, concepts, mix, choices.energy, *profile), 0);
    return session;
}

QList<Concept*> composeNextRound(StudySession& session, ModelContext& store) {
    const QDateTime now = Clock::now();
    StudyProfile* profile = profileFor(store, session.profileName());
    const QStringList covered = session.conceptIDs();
    const QSet<QString> coveredSet(covered.cbegin(), covered.cend());

    // The session's subjects by name, oldest first, so that concepts of equal
    // urgency always come in the same order whatever order the store keeps.
    FetchDescriptor<Subject> oldestFirst;
    const QStringList names = session.subjectNames();
    oldestFirst.predicate = [&names](const Subject& s) { return names.contains(s.name()); };
    oldestFirst.sortBy = [](const Subject& a, const Subject& b) { return a.createdAt() < b.createdAt(); };
    QList<Concept*> pool = studyPool(store.fetch(oldestFirst));
    sortByUrgency(pool, now);

    QList<Concept*> fresh;
    for (Concept* c : pool)
        if (!coveredSet.contains(c->idText())) fresh << c;
    // Once the whole pool is covered, it is used again from the weakest up; equal masteries keep
    // the urgency order from the sort above. If the pool itself is empty, the round has no
    // concepts.
    if (fresh.isEmpty()) {
        fresh = pool;
        sortByMastery(fresh, now);
    }
    if (fresh.size() > kRoundConcepts) fresh.resize(kRoundConcepts);

    QList<BlockType> mix;
    for (const QString& raw : session.modeMix())
        if (const auto type = parseEnum<BlockType>(raw)) mix << *type;

    // New blocks follow the highest order present: after orders 1, 2 and 4 the start is 5. The
    // maximum is searched for, so the blocks need not be sorted and gaps do no harm.
    qint64 start = 1;
    if (!session.blocks().isEmpty()) {
        const QList<StudyBlock*>& blocks = session.blocks();
        start = (*std::max_element(blocks.cbegin(), blocks.cend(), [](const StudyBlock* a, const StudyBlock* b) {
                    return a->order() < b->order();
                }))->order() + 1;
    }
    addBlocks(store, session, Planner::sessionBlocks(kRoundMinutes, fresh, mix, session.energy(), *profile), start);

    // Only ids not covered before are appended. A round of repeats leaves the list as it was, and
    // the session is then not written to.
    QStringList grown = covered;
    for (const Concept* c : fresh)
        if (!coveredSet.contains(c->idText())) grown << c->idText();
    if (grown != covered) session.setConceptIDs(grown);

    QList<Concept*> all = store.conceptsByIDs(session.conceptIDs());
    // With fewer than kNotesConcepts concepts the offset would be negative; held at 0, it returns
    // them all.
    return all.mid(std::max<qsizetype>(0, all.size() - kNotesConcepts));
}

QList<Concept*> firstNotes(StudySession& session, ModelContext& store) {
    return store.conceptsByIDs(session.conceptIDs()).mid(0, kNotesConcepts);
}

} // namespace SessionComposer
