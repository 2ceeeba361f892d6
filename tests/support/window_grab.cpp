/*
 * Renders Qt Quick windows to images and writes them as PNG files; pngPath() only works out a
 * name, and savePng() creates the folders.
 */
#include "window_grab.h"

#include <QDir>
#include <QFileInfo>
#include <QQuickWindow>
#include <QtDebug>

namespace WindowGrab {

QImage grab(QQuickWindow& window) {
    // A hidden window is shown first and stays visible after the grab.
    if (!window.isVisible()) window.show();
    return window.grabWindow();
}

bool savePng(QQuickWindow& window, const QString& path) {
    const QImage image = grab(window);
    if (image.isNull()) {
        qWarning("Could not grab the window for %s", qPrintable(path));
        return false;
    }
    // QImage::save doesn't create missing folders, so they have to exist before it runs.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG")) {
        qWarning("Could not write %s", qPrintable(path));
        return false;
    }
    return true;
}

QString pngPath(const QString& name) {
    const QString root = qEnvironmentVariableIsSet("TOLVI_TEST_OUTPUT") ? qEnvironmentVariable("TOLVI_TEST_OUTPUT")
                                                                        : QDir::currentPath();
    return QDir(root).filePath(QStringLiteral("screenshots/") + name + QStringLiteral(".png"));
}

} // namespace WindowGrab
