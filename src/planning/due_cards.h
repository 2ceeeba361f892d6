#pragma once
// How many flashcards are due, counted over the store file without making a
// record of each card (a large library holds tens of thousands): counted in
// SQLite while no card (or, by day, no concept or topic) has unsaved changes,
// else over the records with their changes. Either way the counts are those
// of SRS::dueQueue and of each card's due time.
#include "planner.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

class AppSettings;
class ModelContext;
class Subject;

namespace DueCards {

// The due queue (SRS::dueQueue of every card, at most `maxNew` new ones) as
// counts: in all and by the name of the card's subject ("" for a card whose
// concept, topic or subject is missing).
struct Counts {
    qint64 total = 0;
    QHash<QString, qint64> bySubject;
};
Counts count(const ModelContext& store, const QDateTime& now, qint64 maxNew);

// Cards due by the end of each day: for each day's date, counts by subject
// name and the total under "". A card counts from the day it is due on,
// overdue and never-reviewed cards on every day; a card without a subject
// counts in the total alone.
using ByDay = QHash<QDateTime, QHash<QString, qint64>>;
ByDay byDay(const ModelContext& store, const QList<Planner::Day>& days);

// The plan the Today and Plan pages show alike: `days` days planned from
// `now` (Planner::plan), the first holding the review of the cards due now
// (Planner::addDueReview), with the due counts it was made from.
struct PlannedDays {
    Counts due;
    QList<Planner::Day> days;
};
PlannedDays plan(const ModelContext& store, const QList<Subject*>& subjects, const AppSettings& settings, int days,
                 const QDateTime& now, qint64 maxNew);

} // namespace DueCards
