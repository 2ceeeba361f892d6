#pragma once
// What the block and question views share about their records: points as
// text, a question's short label, and the concepts, subject and study profile a block
// is studied with.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Concept;
class ModelContext;
class Question;
class StudyBlock;
class StudyProfile;
class Subject;

namespace BlockAnswers {

// The clock of a view's countdown; tests give their own.
using Clock = std::function<QDateTime()>;
Clock systemClock();

// Points in the current locale with at most one fraction digit: 2, 1.5, 0.8.
QString formatPoints(double value);

// The name of the question's first concept (when its block belongs to a
// session), else the prompt on one line, cut to 40 characters and "…".
QString questionLabel(const Question& question, ModelContext& store);

// The subject of the first of these concepts, or null.
Subject* subjectOfConcepts(const QStringList& conceptIDs, ModelContext& store);

// The profile a block is studied with: its session's, else the active one.
StudyProfile* profileOf(const StudyBlock* block, ModelContext& store);

// The ids of the concepts a block is studied on: its own, else its
// session's first three.
QStringList conceptIDsOf(const StudyBlock* block);
// Those concepts, in the order listed (an id listed twice gives its concept
// twice).
QList<Concept*> conceptsOf(const StudyBlock* block, ModelContext& store);

} // namespace BlockAnswers
