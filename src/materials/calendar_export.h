#pragma once
// The plan as a calendar: "Tolvi Study.ics" in the data folder, a calendar
// named "Tolvi Study" that any calendar application can subscribe to. The
// file is the program's own; each sync rewrites the planned date range and
// keeps the events outside it.

#include "planning/planner.h"

#include <QCoroTask>
#include <QList>
#include <QString>

// The calendar file: "Tolvi Study.ics" in `$XDG_DATA_HOME/Tolvi Study`.
QString studyCalendarPath();

// Creates the calendar file, with no events, when there is none yet; returns
// its path. Throws SystemError when it cannot be written.
QString ensureStudyCalendar();

// Replaces the events of the date range of `days` (from the first day's start
// to 24 hours after the last day's start) by one event per plan item: each
// day's items back to back from `startHour`, titled with the subject name, ": "
// and the item's label. Returns the number of events written. The file is
// replaced in one step: when writing fails, SystemError is thrown and the
// previous file stays as it was.
QCoro::Task<int> syncPlanToCalendar(QList<Planner::Day> days, int startHour);
