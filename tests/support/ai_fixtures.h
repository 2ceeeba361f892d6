#pragma once
// Contexts over the demo library whose AI is a test's own: a scripted
// back-end that fails with a given message, or the program's real back-end
// talking to a chat-completions server on the loopback interface that takes
// requests and never answers. While such a context lives, the study tasks the
// screens start go through its router (the last one made wins).
#include "shell/screen_context.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AIFixtures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit AIFixtures(QObject* parent = nullptr) : QObject(parent) {}

    // Every AI call fails with `message` (as a failing command-line tool does).
    Q_INVOKABLE ScreenContext* failingContext(const QString& message);
    // Every AI call goes over HTTP to a loopback server that never answers.
    Q_INVOKABLE ScreenContext* loopbackContext();
    // The requests that loopback server of `context` has taken (-1: not such a context).
    Q_INVOKABLE int loopbackRequests(ScreenContext* context) const;
};
