#pragma once
// The set-up every Quick test runner shares (see tolvi_add_quick_test): the
// program's fonts are registered before any item is made, and the build's QML
// folder is on the import path even when the runner is started by hand.
#include <QObject>

class QQmlEngine;

class QuickTestSetup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine* engine);
};
