#include "app/startup_refusal.h"

#include "app/app_log.h"
#include "materials/daily_reminder.h"
#include "model/errors.h"
#include "model/localization.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

namespace StartupRefusal {

Way wayFor(bool visibleDisplay) { return visibleDisplay ? Way::window : Way::notification; }

QQuickWindow* openWindow(QQmlApplicationEngine& engine, const QString& heading, const QString& reason) {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setInitialProperties({{QStringLiteral("heading"), heading}, {QStringLiteral("reason"), reason}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tolvi/App/StartupRefusal.qml")));
    return engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().constLast());
}

QCoro::Task<bool> notify(QString heading, QString reason) {
    try {
        // Named, not a temporary inside co_await: GCC 12 destroys such temporaries twice.
        auto showing = showNotification(ReminderContent{std::move(heading), std::move(reason)});
        co_await showing;
        co_return true;
    } catch (const SystemError& error) {
        qCWarning(lcApp) << "the reason start-up stopped could not be shown as a notification:" << error.message();
        co_return false;
    }
}

int show(const QString& reason, bool visibleDisplay) {
    const QString heading = localizedText("Tolvi Study couldn't start");
    if (wayFor(visibleDisplay) == Way::window) {
        QQmlApplicationEngine engine;
        if (QQuickWindow* window = openWindow(engine, heading, reason)) {
            window->raise();
            window->requestActivate();
            // Closing the window ends the event loop.
            QGuiApplication::setQuitOnLastWindowClosed(true);
            QCoreApplication::exec();
            return 1;
        }
        qCWarning(lcApp) << "the window that says why start-up stopped could not be loaded";
    }
    QTimer::singleShot(0, QCoreApplication::instance(), [heading, reason] {
        QCoro::connect(notify(heading, reason), QCoreApplication::instance(), [](bool) { QCoreApplication::exit(1); });
    });
    QCoreApplication::exec();
    return 1;
}

} // namespace StartupRefusal
