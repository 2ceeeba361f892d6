/*
 * Turns a failed save of the window's store into a log entry and a toast, so that callers of
 * saveNow need only look at the returned bool.
 */
#include "screen_context.h"

#include "ai/router.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "shell/shell_log.h"

Q_LOGGING_CATEGORY(lcShell, "tolvi.shell")

ScreenContext::ScreenContext(ModelContext* store, AppState* state, AIRouter* router, const QStringList& arguments,
                             QObject* parent)
    : QObject(parent), m_store(store), m_state(state), m_router(router), m_arguments(arguments) {}

bool ScreenContext::saveNow() const {
    // The QPointer turns null once the store is destroyed; nothing is saved then, and no toast
    // appears.
    if (!m_store) return false;
    QString error;
    if (m_store->trySave(&error)) return true;
    reportSaveFailure(error);
    return false;
}

void ScreenContext::reportSaveFailure(const QString& reason) const {
    qCWarning(lcShell) << "saving the study store failed:" << reason;
    const QString why = reason.isEmpty() ? localizedText("unknown error") : reason;
    m_state->showToast(localizedText("Couldn't save your changes: ") + why);
}
