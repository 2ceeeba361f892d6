#pragma once
// A stand-in for the desktop's notification service
// (org.freedesktop.Notifications): it keeps what it was asked to show.
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

struct Shown {
    QString app;
    QString title;
    QString body;
};

class NotificationStandIn : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QList<Shown> shown;
    QStringList capabilities{QStringLiteral("body")};

public slots:
    QStringList GetCapabilities() { return capabilities; }
    uint Notify(const QString& app, uint, const QString&, const QString& title, const QString& body,
                const QStringList&, const QVariantMap&, int)
    {
        shown.append({app, title, body});
        return uint(shown.size());
    }
};
