#pragma once
// The figures of the Today page that count over many rows: the cards due now
// by subject, the minutes studied in a window of days, the study streak and
// this month's AI spending. The big tables (flashcards, usage rows) are
// counted in SQLite without making records while none of their records has
// unsaved changes, else over the records with their changes.
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <utility>

class ModelContext;
class StudySession;

namespace TodayFigures {

// The due queue (SRS::dueQueue of every card, at most `maxNew` new ones) as
// counts: in all and by the name of the card's subject ("" for a card whose
// concept, topic or subject is missing).
struct DueCards {
    qint64 total = 0;
    QHash<QString, qint64> bySubject;
};
DueCards dueCards(const ModelContext& store, const QDateTime& now, qint64 maxNew);

// Subject names by count, highest first; equal counts in name order.
QList<std::pair<QString, qint64>> byCountDescending(const QHash<QString, qint64>& counts);

// Minutes of the sessions started in (now + first days, now + last days],
// counted in 24-hour steps from `now`; a session without an end counts 0.
qint64 weeklyMinutes(const QList<StudySession*>& sessions, const QDateTime& now, int firstDay, int lastDay);

// The current streak of days with a session (today may still come) and the
// longest run, never less than the current streak.
std::pair<qint64, qint64> studyStreak(const QList<StudySession*>& sessions, const QDateTime& now);

// The usage rows of this calendar month: the US dollars spent through API
// keys (subscription calls left out) and the prompt tokens served from the
// providers' caches. A cost that is not a finite number counts as nothing.
struct MonthUsage {
    double apiSpend = 0;
    qint64 cachedTokens = 0;
};
MonthUsage monthUsage(const ModelContext& store, const QDateTime& now);
// The start of the calendar month of `now`.
QDateTime monthStart(const QDateTime& now);

} // namespace TodayFigures
