#pragma once
// The launch task of the window: once the AI providers' statuses are
// refreshed, "--search=" opens the search palette and "--open=" opens a page,
// the settings, the session setup, a preview session or the oldest subject.
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class AppState;
class ModelContext;
class StudySession;

namespace LaunchTask {
// Builds the preview session of a kind ("quiz", "learn", "report") in the
// store, or returns null when none can be built.
using PreviewSeeder = std::function<StudySession*(ModelContext&, const QString& kind)>;

// The switches of the arguments (program first), applied at once: the first
// "--search=" opens the palette, then the first "--open=" is followed.
void applySwitches(const QStringList& arguments, AppState& state, ModelContext* context,
                   const PreviewSeeder& seedPreview = {});

// Awaits `refreshStatuses`, then applies the switches.
QCoro::Task<void> run(QStringList arguments, AppState& state, ModelContext* context,
                      std::function<QCoro::Task<void>()> refreshStatuses, PreviewSeeder seedPreview = {});

// The text after the first argument that begins with `prefix`.
std::optional<QString> firstAfter(const QStringList& arguments, const QString& prefix);
} // namespace LaunchTask
