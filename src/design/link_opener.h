#pragma once
// Opens links from rendered text in the desktop's browser or mail program.
// Only web and mail links leave the program; every other scheme (file,
// javascript, data, the program's own pages) is refused and logged.
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class LinkOpener : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // http and https with a host, or mailto.
    static bool opensExternally(const QUrl &url);
    // Hands an external link to the desktop; returns whether it was handed on.
    Q_INVOKABLE static bool open(const QUrl &url);
};
