#pragma once
// Lookups for one pass of the planner or the due queue over many records,
// giving the same values as the records' own accessors at a fraction of the
// cost: priority texts are matched by length first, a topic's priority is
// read once per topic, and local times are converted to the epoch with one C
// library conversion per hour of local time instead of one per call.
#include "model/enums.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <optional>

class Concept;
class Flashcard;
class Topic;

// Effective priorities: a concept's own unless that is auto, else its topic's
// (Concept::effectivePriority).
class EffectivePriorities {
public:
    Priority of(const Concept& c);

private:
    Priority read(const QString& raw);

    QHash<const Topic*, Priority> m_topics;
    const Concept* m_lastConcept = nullptr;
    Priority m_last = Priority::auto_;
};

// Milliseconds since the epoch of date-times, as QDateTime::toMSecsSinceEpoch
// gives them; an invalid date-time gives the lowest value, so it sorts first
// as QDateTime does. A local time's offset from UTC is looked up once per hour
// of local time and daylight-saving state, as zones change offset on the hour.
class EpochTimes {
public:
    qint64 of(const QDateTime& t);

private:
    QHash<qint64, qint64> m_offsets;  // (local hour, daylight saving) → offset in milliseconds
};

// Card recall and concept mastery at one moment, the values of
// Flashcard::retrievability(now) and Concept::mastery(now).
class MasteryAt {
public:
    explicit MasteryAt(const QDateTime& now);
    double recall(const Flashcard& card);
    double mastery(const Concept& c);

private:
    EpochTimes m_times;
    std::optional<qint64> m_now;
};
