/*
 * Starts a screen's model once, whether QML completes the component or C++ calls startWith; both
 * paths end in startOnce, which needs the context set before it.
 */
#include "screen_model.h"

#include "shell/shell_log.h"

void ScreenModel::setContext(ScreenContext* context) {
    if (context == m_context) return;
    if (m_started) {
        qCWarning(lcShell) << metaObject()->className() << "keeps the context it started with";
        return;
    }
    m_context = context;
    emit contextChanged();
}

void ScreenModel::startWith(ScreenContext* context) {
    setContext(context);
    startOnce();
}

void ScreenModel::componentComplete() { startOnce(); }

void ScreenModel::startOnce() {
    if (m_started) return;
    if (!m_context) {
        qCWarning(lcShell) << metaObject()->className() << "was made without a context";
        return;
    }
    // Set before start() runs, so that a call back into startWith from there cannot start the
    // model twice.
    m_started = true;
    start();
}
