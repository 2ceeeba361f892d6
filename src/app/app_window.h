#pragma once
// The program's one window: its first size, and opening it on the store with
// the launch task, the developer switches and the save on quit.
#include "app/launch_task.h"

#include <QSizeF>
#include <QStringList>

class ModelContext;
class QQmlApplicationEngine;
namespace LaunchHandover {
class Receiver;
}

namespace AppWindow {
// The scene's default size, used when no display tells the visible area.
inline constexpr QSizeF kDefaultSize{1280, 820};
inline constexpr QSizeF kMinimumSize{680, 540};

// The first size on a display whose visible area is `visible`: the smaller of
// 0.86 × its width and 1700 by the smaller of 0.88 × its height and 1100, never
// under the minimum size. An empty area gives the default size.
QSizeF placementSize(const QSizeF& visible);

// What builds the preview sessions for "--open=quiz", "learn" and "report":
// the demo course's, in a launch with "--demo" only (a course of that name in
// the student's own store never gets a made-up session).
LaunchTask::PreviewSeeder previewSeeder(const QStringList& arguments);

// Opens the window on `store` for a launch with `arguments` (program first)
// inside `engine`; false when the window's files could not be loaded. Later
// launches that `launches` hands over bring the window to the front and have
// their "--open=" and "--search=" followed.
bool open(QQmlApplicationEngine& engine, ModelContext& store, const QStringList& arguments,
          LaunchHandover::Receiver* launches = nullptr);

// Ends the event loop (saving on the way out) when the process gets SIGTERM,
// SIGINT or SIGHUP.
void quitOnTerminationSignals();
} // namespace AppWindow
