#pragma once
// What the session screens' Quick tests read and set beyond the views: a
// block's stored state, the program's clock, and a preview session of the
// demo course made the active one, the demo library in a store file, usage
// rows, and a session as the store file holds it.
#include "shell/screen_context.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class SessionProbe : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit SessionProbe(QObject* parent = nullptr) : QObject(parent) {}

    // The block's state as the store file holds it ("" without the block).
    Q_INVOKABLE QString storedBlockState(ScreenContext* context, double blockID) const;
    // Stops the clock at its present moment; moves it on; lets it run again.
    Q_INVOKABLE void stopClock() const;
    Q_INVOKABLE void advanceClock(int seconds) const;
    Q_INVOKABLE void releaseClock() const;
    // Makes the preview session of `kind` ("quiz", "learn", "report") the active one.
    Q_INVOKABLE bool openPreview(ScreenContext* context, const QString& kind) const;
    // Every block of a session without a time limit finished, the last round done.
    Q_INVOKABLE bool finishEveryBlock(ScreenContext* context) const;
    // A context over the demo library in a new store file of the probe's own.
    Q_INVOKABLE ScreenContext* demoFileContext();
    // An AI usage row dated now of `input` + `output` tokens, saved.
    Q_INVOKABLE bool addUsage(ScreenContext* context, int input, int output) const;
    // endedAt (ms since the epoch, or null), tokensUsed and reportText of the
    // session as the store file holds it, read through a store of its own.
    Q_INVOKABLE QVariantMap storedSession(ScreenContext* context, double sessionID) const;

private:
    QTemporaryDir m_files;
    int m_fileCount = 0;
};
