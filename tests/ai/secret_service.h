#pragma once
// Whether the session bus has a Secret Service. The keyring daemon takes its
// name on the bus a moment after it starts, so this waits up to ten seconds.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QThread>

inline bool secretServiceOnBus()
{
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (!bus)
        return false;
    const QString secrets = QStringLiteral("org.freedesktop.secrets");
    const QDeadlineTimer deadline(10000);
    while (!bus->isServiceRegistered(secrets)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}
