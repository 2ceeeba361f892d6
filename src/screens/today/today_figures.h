#pragma once
// The figures of the Today page: everything it shows of the store as plain
// values (page()), made on any thread from a context of that thread, and the
// parts it counts itself: the minutes studied in a window of days and the
// study streak. The cards due come from DueCards, this month's AI spending
// from the store's usage totals.
#include "model/usage_totals.h"
#include "planning/planner.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <utility>

class ModelContext;
class StudySession;

namespace TodayFigures {

// Subject names by count, highest first; equal counts in name order.
QList<std::pair<QString, qint64>> byCountDescending(const QHash<QString, qint64>& counts);

// Minutes of the sessions started in (now + first days, now + last days],
// counted in 24-hour steps from `now`; a session without an end counts 0.
qint64 weeklyMinutes(const QList<StudySession*>& sessions, const QDateTime& now, int firstDay, int lastDay);

// The current streak of days with a session (today may still come) and the
// longest run, never less than the current streak.
std::pair<qint64, qint64> studyStreak(const QList<StudySession*>& sessions, const QDateTime& now);

// The start of the calendar month of `now`.
QDateTime monthStart(const QDateTime& now);

// What the page shows of the store at `now`, without a record in it: the
// lists are the page's rows as QML reads them (see TodayPageModel).
struct Page {
    bool firstRun = false;
    QString dateLabel, greeting, summary;
    QList<Planner::Item> items;  // today's plan
    qint64 dueTotal = 0;
    QHash<QString, qint64> dueBySubject;
    QSet<QString> subjectNames;  // of the subjects not archived
    QVariantList planRows;
    QString planSummary, compactPlanTitle, compactMoreLine;
    QVariantList wideTests, compactTests;
    QVariantList tiles;
    QString masteryTitle, masteryText;
    double masteryValue = 0;
    QVariantList captures;  // the newest open ones
    int openCaptures = 0;
    UsageTotals::Spend month;  // this calendar month's
};
Page page(ModelContext& store, const QDateTime& now);

// The due count a plan item shows: the whole queue for the review of all
// subjects (or a subject the page doesn't know), else its subject's cards;
// none for an item that is not flashcards.
qint64 dueFor(const Page& page, const Planner::Item& item);

} // namespace TodayFigures
