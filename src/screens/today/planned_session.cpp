/*
 * Turns planned items into one StudySession with its StudyBlocks. build() gathers the items'
 * totals on the session, inserts it and then attaches the blocks made for each item; start() calls
 * build(), saves and makes the session the active one.
 */
#include "planned_session.h"

#include "today_log.h"

#include "model/localization.h"
#include "model/model_context.h"
#include "model/study_profile.h"
#include "model/study_session.h"
#include "shell/screen_context.h"

namespace PlannedSession {

StudySession* build(ModelContext& store, const QList<Planner::Item>& items) {
    if (items.isEmpty()) return nullptr;
    StudyProfile* profile = store.activeProfile();

    auto* session = new StudySession();
    qint64 minutes = 0;
    QStringList subjects, concepts, modes;
    for (const Planner::Item& item : items) {
        minutes += item.minutes;
        // A subject is listed once however many items it has, while concepts and modes keep their
        // repeats, with one mode per item.
        if (!subjects.contains(item.subjectName)) subjects << item.subjectName;
        concepts += item.conceptIDs;
        modes << Enums::rawValue(item.kind);
    }
    session->setPlannedMinutes(minutes);
    session->setGoal(items.size() == 1 ? items.first().label : localizedText("Tonight's plan"));
    session->setProfileName(profile->name());
    session->setSubjectNames(subjects);
    session->setConceptIDs(concepts);
    session->setModeMix(modes);
    store.insert(session);

    // Counts on across items so that each block has its own place: items of three and two blocks
    // get 0 to 2 and 3 to 4.
    qint64 order = 0;
    for (const Planner::Item& item : items) {
        const QList<Concept*> found = store.conceptsByIDs(item.conceptIDs);
        for (auto& made : Planner::sessionBlocks(item.minutes, found, {item.kind}, Energy::normal, *profile)) {
            StudyBlock* block = store.insert(std::move(made));
            block->setOrder(order++);
            block->setSession(session);
        }
    }
    return session;
}

StudySession* start(ScreenContext& context, const QList<Planner::Item>& items) {
    if (!context.store() || items.isEmpty()) return nullptr;
    StudySession* session = build(*context.store(), items);
    qCInfo(lcScreensToday) << "planned session started:" << items.size() << "items," << session->blocks().size()
                           << "blocks";
    // The result is not looked at, so the session becomes active even when the save fails.
    context.saveNow();
    context.state()->setActiveSession(session);
    return session;
}

} // namespace PlannedSession
