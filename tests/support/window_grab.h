#pragma once
// Pictures of Qt Quick windows for tests that check, or let a person look at,
// what a screen shows.
#include <QImage>
#include <QString>

class QQuickWindow;

namespace WindowGrab {

// Renders the window and returns its picture (null when it could not be grabbed).
QImage grab(QQuickWindow& window);

// Saves the window's picture as a PNG at `path`, making folders as needed.
// Returns false, with a warning naming the path, when nothing was written.
bool savePng(QQuickWindow& window, const QString& path);

// Where a test keeps its pictures: "<folder>/<name>.png" under the folder named
// by TOLVI_TEST_OUTPUT (the test's build folder under CTest), else the
// current folder, in the sub-folder "screenshots".
QString pngPath(const QString& name);

} // namespace WindowGrab
