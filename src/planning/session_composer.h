#pragma once
// What a study session covers and the blocks it is made of: the session that
// the setup sheet's Start builds, the next round that a session without a
// time limit grows by, and the two orders of concepts both use (weakest
// first, most urgent first). Records only, no view: the callers save, show
// failures and put the session on screen.
#include "model/enums.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class Concept;
class ModelContext;
struct PoolRows;
class StudySession;
class Subject;

namespace SessionComposer {

// Every round of a session without a time limit fills this many minutes...
inline constexpr qint64 kRoundMinutes = 40;
// ...over at most this many concepts.
inline constexpr qsizetype kRoundConcepts = 10;
// The course notes of a session carry at most this many concepts.
inline constexpr qsizetype kNotesConcepts = 40;

// How many concepts a session of `minutes` takes: 10 without a limit (0),
// 3 up to 11 minutes, else a quarter of the minutes.
qsizetype conceptCount(qint64 minutes);

// Weakest first: ascending mastery; equal masteries keep their order.
void sortByMastery(QList<Concept*>& concepts, const QDateTime& now);
// Most urgent first: descending urgency against the next test of the
// concept's subject (none without a topic or subject); equal urgencies keep
// their order. Masteries and tests are read once per concept and subject.
void sortByUrgency(QList<Concept*>& concepts, const QDateTime& now);
// Whether `a` goes before `b` in the most-urgent-first order.
bool isMoreUrgent(const Concept& a, const Concept& b, const QDateTime& now);

// The concepts of the subjects, subject by subject, topics and concepts by
// their order, without those whose effective priority is skip.
QList<Concept*> studyPool(const QList<Subject*>& subjects);

// The choices of the setup sheet.
struct Choices {
    qint64 minutes = 0;                // 0: no time limit
    QString goal;
    QList<Subject*> subjects;          // the ticked subjects, oldest first
    QString scope = QStringLiteral("urgent");  // chosen, urgent, weak, new, all
    Energy energy = Energy::normal;
    QList<BlockType> modes;            // in any order; empty: the profile's favourites
    QString profileName;
    QStringList presetConceptIDs;      // for the scope "chosen"
};

// The concepts of a new session, in session order. The pool's figures come
// from `rows` when they cover the ticked subjects, else from the store.
QList<Concept*> sessionConcepts(ModelContext& store, const Choices& choices, const QDateTime& now,
                                const PoolRows* rows = nullptr);
// The block types of the mix: the chosen ones in block-type order, else the
// profile's favourites in their stored order (texts that name no type left out).
QList<BlockType> sessionMix(const QList<BlockType>& modes, const QStringList& favourites);

// Builds the session and its blocks and inserts them; the chosen profile
// (or the active one when none has that name) becomes the active profile.
// Nothing is saved.
StudySession* startSession(ModelContext& store, const Choices& choices, const PoolRows* rows = nullptr);

// Appends one round to the session: 40 minutes of blocks over at most 10
// concepts of its subjects (found by name, oldest subject first) that it has
// not covered yet, most urgent first, else the weakest of them all; orders
// continue after the session's blocks, and the new concepts join its list.
// Returns the course notes that follow: the last 40 concepts of its list.
// Nothing is saved.
QList<Concept*> composeNextRound(StudySession& session, ModelContext& store, const PoolRows* rows = nullptr);

// The subjects a session's rounds draw from: those of its subject names
// (archived ones too), oldest first.
QList<Subject*> sessionSubjects(const StudySession& session, ModelContext& store);

// The first `limit` concepts of the session's list (its course notes on screen).
QList<Concept*> firstNotes(StudySession& session, ModelContext& store);

} // namespace SessionComposer
