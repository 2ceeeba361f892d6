#pragma once
// The developer measurements chosen by launch switches, printed to standard
// output: "--resize-bench" narrows and widens the window in 70 steps and times
// them, "--hittest=x,y;…" names the items under points of the window, and
// "--size=WxH" resizes it (the top edge stays).
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

class QQuickItem;
class QQuickWindow;

namespace DeveloperSwitches {
// "900x600" → 900 × 600; anything but exactly two numbers gives nothing.
std::optional<QSizeF> parseSize(const QString& text);
// "120,200;5,5" → the points in order; a point without exactly two numbers is skipped.
QList<QPointF> parsePoints(const QString& text);
// The window-width offsets of the resize benchmark: 0, 20, …, 680, 700, 680, …, 20.
QList<int> resizeOffsets();

// A number as the measurements print it: "120.0", "12.5".
QString decimal(double value);
// "HIT 120.0,200.0: Text < SidebarItem < …" (nothing after ": " when nothing was hit).
QString hitLine(const QPointF& point, const QStringList& typeNames);
// "RESIZE 70 steps in 350 ms (5.0 ms/step); width 1280 → 1260".
QString resizeLine(int steps, double elapsedMs, double widthBefore, double widthAfter);

// The QML type name of an item: "Rectangle" for a built-in item, the file's
// name for one of our components.
QString itemTypeName(const QQuickItem* item);
// The names of the deepest visible item under `point` (window coordinates) and
// of up to five of its parents, the hit item first.
QStringList typesUnder(QQuickWindow& window, const QPointF& point);

// The first visible window of the application, or null.
QQuickWindow* firstVisibleWindow();

// Run the measurements on the first visible window and print their lines
// (each does nothing without one).
void runResizeBench();
void runHitTest(const QString& pointsText);
void resizeFrontWindow(const QSizeF& size);

// Schedules what the arguments (program first) ask for, after fixed delays
// from the window's first frame: size after 0.6 s, resize bench and hit test
// after 2.5 s.
// Nothing is scheduled under a self-test switch.
void schedule(const QStringList& arguments);
} // namespace DeveloperSwitches
