#pragma once
// A study session made of planned items: one block list per item, in item
// order, each from the item's minutes, concepts and kind. Records only: the
// caller saves, shows a failed save and puts the session on screen.
#include "planning/planner.h"

#include <QList>

class ModelContext;
class ScreenContext;
class StudySession;

namespace PlannedSession {

// Builds and inserts the session of `items` and its blocks (orders counting
// on across items); nothing, and null, for no items. Nothing is saved.
StudySession* build(ModelContext& store, const QList<Planner::Item>& items);

// Builds the session of `items`, saves it (a failed save is shown and logged,
// the records stay pending for the next save) and puts it on screen; null for
// no items.
StudySession* start(ScreenContext& context, const QList<Planner::Item>& items);

} // namespace PlannedSession
