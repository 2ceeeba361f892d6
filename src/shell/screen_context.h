#pragma once
// What a screen is given of the window: the study store, the window state,
// the AI router and the toast. One per window; every page, sheet and overlay
// takes it as its required `context`.
#include "ai/router.h"
#include "model/model_context.h"
#include "shell/app_state.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ScreenContext : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the window")
    Q_PROPERTY(ModelContext* store READ store CONSTANT FINAL)
    Q_PROPERTY(AppState* state READ state CONSTANT FINAL)
    Q_PROPERTY(AIRouter* router READ router CONSTANT FINAL)
    // The launch arguments (program first) and whether the demo library is
    // open (kept in memory; recent searches kept apart).
    Q_PROPERTY(QStringList arguments READ arguments CONSTANT FINAL)
    Q_PROPERTY(bool demo READ demo CONSTANT FINAL)
public:
    // `router` may be null (no AI); `state` is owned by the caller.
    ScreenContext(ModelContext* store, AppState* state, AIRouter* router, const QStringList& arguments = {},
                  QObject* parent = nullptr);

    ModelContext* store() const { return m_store; }
    AppState* state() const { return m_state; }
    AIRouter* router() const { return m_router; }
    const QStringList& arguments() const { return m_arguments; }
    bool demo() const { return m_arguments.mid(1).contains(QLatin1String("--demo")); }

    // Shows the interface text of `key` as a toast.
    Q_INVOKABLE void showToast(const QString& key) const { m_state->showToast(key); }
    // Saves pending changes now; a failure shows a toast with its reason,
    // is logged, and keeps the changes for the next try.
    Q_INVOKABLE bool saveNow() const;
    void reportSaveFailure(const QString& reason) const;

private:
    QPointer<ModelContext> m_store;
    AppState* m_state;
    QPointer<AIRouter> m_router;
    QStringList m_arguments;
};
