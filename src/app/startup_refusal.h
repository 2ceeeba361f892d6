#pragma once
// A start-up that cannot go on (the study data cannot be opened) tells the
// student why where they will see it: a window on the display, else a
// desktop notification. Started from the menu there is no terminal for the
// line on standard error. The process then ends with an error code.
#include <QCoro/QCoroTask>
#include <QString>

class QQmlApplicationEngine;
class QQuickWindow;

namespace StartupRefusal {

// Where the reason goes besides standard error.
enum class Way { window, notification };

// A window where the display shows one (not an offscreen platform), else a
// notification (which fails quietly without a notification service).
Way wayFor(bool visibleDisplay);

// Opens the window that says `heading` and `reason`, with a button that
// closes it, inside `engine`; null when its file could not be loaded.
QQuickWindow* openWindow(QQmlApplicationEngine& engine, const QString& heading, const QString& reason);

// Sends the desktop notification; false when no notification service took it.
QCoro::Task<bool> notify(QString heading, QString reason);

// Shows `reason` the way wayFor chooses and returns the process's exit code
// (1) once the student closed the window, or once the notification is sent.
// Runs the application's event loop meanwhile.
int show(const QString& reason, bool visibleDisplay);

} // namespace StartupRefusal
