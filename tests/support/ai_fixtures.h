#pragma once
// Contexts over the demo library whose AI is a test's own: a scripted
// back-end that fails with a given message, or the program's real back-end
// talking to a chat-completions server on the loopback interface that takes
// requests and answers what the test queued (whole or streamed), else never. While such a context lives, the study tasks the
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
    // The user message of the loopback server's request at `index` ("" when there is none).
    Q_INVOKABLE QString loopbackPrompt(ScreenContext* context, int index) const;
    // Queues the loopback server's next answer: `text` whole, or streamed
    // (its first `streamedNow` characters at once, the rest when
    // finishStreams is called).
    Q_INVOKABLE void queueAnswer(ScreenContext* context, const QString& text, int streamedNow = -1);
    Q_INVOKABLE void finishStreams(ScreenContext* context);
};
