/*
 * Follows the "--search=" and "--open=" switches once the statuses are refreshed. run() waits and
 * checks that the window still exists, applySwitches() picks out the switches, and openTarget()
 * turns the target into a page, sheet, session or subject.
 */
#include "launch_task.h"

#include "shell/app_state.h"
#include "model/model_context.h"
#include "model/subject.h"

#include <QPointer>

namespace LaunchTask {

// Skips the program name. "--open=plan" gives "plan", while a bare "--open=" gives an empty
// string, which still counts as found.
std::optional<QString> firstAfter(const QStringList& arguments, const QString& prefix) {
    for (const QString& a : arguments.mid(1))
        if (a.startsWith(prefix)) return a.mid(prefix.size());
    return std::nullopt;
}

namespace {
void openTarget(const QString& target, AppState& state, ModelContext* context, const PreviewSeeder& seedPreview) {
    if (target == QLatin1String("plan")) return state.go(RoutePage::Plan);
    if (target == QLatin1String("progress")) return state.go(RoutePage::Progress);
    if (target == QLatin1String("settings")) return state.openSheet(ScreenSlots::settings);
    if (target == QLatin1String("setup")) return state.openSheet(ScreenSlots::setup);
    // The targets above work without a store; those below need one.
    if (!context) return;
    if (target == QLatin1String("quiz") || target == QLatin1String("learn") || target == QLatin1String("report")) {
        if (!seedPreview) return;
        if (StudySession* session = seedPreview(*context, target)) state.setActiveSession(session);
        return;
    }
    // Anything else opens the oldest subject, archived ones included.
    FetchDescriptor<Subject> oldestFirst;
    oldestFirst.sortBy = [](const Subject& a, const Subject& b) { return a.createdAt() < b.createdAt(); };
    oldestFirst.limit = 1;
    const QList<Subject*> subjects = context->fetch(oldestFirst);
    if (!subjects.isEmpty()) state.openSubject(subjects.first()->persistentID());
}
} // namespace

void applySwitches(const QStringList& arguments, AppState& state, ModelContext* context,
                   const PreviewSeeder& seedPreview) {
    // Only the presence of the switch matters here; the text after it is not used.
    if (firstAfter(arguments, QStringLiteral("--search="))) state.openSheet(ScreenSlots::search);
    if (const auto target = firstAfter(arguments, QStringLiteral("--open=")))
        openTarget(*target, state, context, seedPreview);
}

QCoro::Task<void> run(QStringList arguments, AppState& state, ModelContext* context,
                      std::function<QCoro::Task<void>()> refreshStatuses, PreviewSeeder seedPreview) {
    // Either object may be destroyed during the wait, so both are watched through QPointer. A
    // vanished window ends the task; a vanished store becomes null, which openTarget() accepts.
    // The arguments are taken by value so that they live as long as the coroutine.
    QPointer<AppState> guard(&state);
    QPointer<ModelContext> store(context);
    if (refreshStatuses) co_await refreshStatuses();
    if (!guard) co_return; // the window went away meanwhile
    applySwitches(arguments, state, store.data(), seedPreview);
}

} // namespace LaunchTask
