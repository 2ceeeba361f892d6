#pragma once
// What the window shows besides the window state: the settings row's scale,
// appearance and onboarding flag, the AI line of the sidebar, the subject
// list, and the toast of a save that failed. One per window; the screens see
// only its context.
#include "app/sidebar_model.h"
#include "model/model_context.h"
#include "shell/app_state.h"
#include "shell/screen_context.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class AIRouter;

class AppShell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the program")
    Q_PROPERTY(AppState* state READ state CONSTANT FINAL)
    Q_PROPERTY(ScreenContext* context READ context CONSTANT FINAL)
    Q_PROPERTY(SidebarModel* subjects READ subjects CONSTANT FINAL)
    Q_PROPERTY(bool hasSettings READ hasSettings NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double uiScale READ uiScale NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QString appearance READ appearance NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool onboarded READ onboarded NOTIFY settingsChanged FINAL)
    Q_PROPERTY(bool aiBusy READ aiBusy NOTIFY aiChanged FINAL)
    Q_PROPERTY(QString aiLine READ aiLine NOTIFY aiChanged FINAL)
    Q_PROPERTY(bool sidebarFilm READ sidebarFilm CONSTANT FINAL)
public:
    // `router` may be null (no AI line); `arguments` are the launch's (program first).
    AppShell(ModelContext* store, AIRouter* router, AppState* state, QObject* parent = nullptr,
             const QStringList& arguments = {});

    AppState* state() const { return m_state; }
    ScreenContext* context() const { return m_context; }
    SidebarModel* subjects() const { return m_subjects; }
    ModelContext* store() const { return m_store; }
    bool hasSettings() const;
    double uiScale() const;
    QString appearance() const;
    bool onboarded() const;
    bool aiBusy() const;
    QString aiLine() const;
    bool sidebarFilm() const { return m_sidebarFilm; }
    void setSidebarFilm(bool on) { m_sidebarFilm = on; }

    // The name of a subject that is not archived, or "" (its page then shows Today).
    Q_INVOKABLE QString visibleSubjectName(qint64 subjectID) const;
    // The settings row's interface scale and appearance ("system", "light", "dark"), saved.
    Q_INVOKABLE void setUiScale(double scale);
    Q_INVOKABLE void setAppearance(const QString& appearance);
    // Saves pending changes now; a failure shows a toast and keeps them for the next try.
    Q_INVOKABLE bool saveNow();
    // Shows the toast of a failed save with its reason.
    void reportSaveFailure(const QString& reason);

signals:
    void settingsChanged();
    void aiChanged();

private slots:
    void onSaveFailed(const QString& reason);

private:
    QPointer<ModelContext> m_store;
    QPointer<AIRouter> m_router;
    AppState* m_state;
    ScreenContext* m_context;
    SidebarModel* m_subjects;
    bool m_sidebarFilm = false;
};
