#pragma once
// The window's state: the page shown, which sheet or overlay is open, what a
// new study session starts with, the running session, the concept whose sheet
// is open and the toast line. Screens navigate only by assigning these fields.
//
// Every setter stores the new value and notifies only when it differs from the
// current one (records compare by identity, the concept list element by
// element), so a view is redrawn only by a real change. Nothing is saved: each
// launch starts from the initial values.
#include "app/route.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>

class Subject;
class StudySession;
class Concept;

class AppState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Route route READ route WRITE setRoute NOTIFY routeChanged)
    Q_PROPERTY(bool sidebarHidden READ sidebarHidden WRITE setSidebarHidden NOTIFY sidebarHiddenChanged)
    Q_PROPERTY(bool settingsOpen READ settingsOpen WRITE setSettingsOpen NOTIFY settingsOpenChanged)
    Q_PROPERTY(bool searchOpen READ searchOpen WRITE setSearchOpen NOTIFY searchOpenChanged)
    Q_PROPERTY(bool captureOpen READ captureOpen WRITE setCaptureOpen NOTIFY captureOpenChanged)
    Q_PROPERTY(bool setupOpen READ setupOpen WRITE setSetupOpen NOTIFY setupOpenChanged)
    Q_PROPERTY(bool newSubjectOpen READ newSubjectOpen WRITE setNewSubjectOpen NOTIFY newSubjectOpenChanged)
    Q_PROPERTY(QStringList setupConceptIDs READ setupConceptIDs WRITE setSetupConceptIDs NOTIFY setupConceptIDsChanged)
    Q_PROPERTY(bool sessionActive READ sessionActive NOTIFY activeSessionChanged)
    Q_PROPERTY(bool conceptFocused READ conceptFocused NOTIFY focusedConceptChanged)
    Q_PROPERTY(QString toast READ toast NOTIFY toastChanged)
public:
    // How a toast's clearing is scheduled: after `delay`, call `f` unless
    // `context` is gone. Tests pass a clock of their own.
    using Scheduler = std::function<void(std::chrono::milliseconds delay, QObject* context, std::function<void()> f)>;
    static constexpr std::chrono::milliseconds kToastDuration{3500};

    explicit AppState(QObject* parent = nullptr);
    // The state of a launch with these arguments (program first): the sidebar
    // starts hidden under "--no-sidebar".
    static AppState* forArguments(const QStringList& arguments, QObject* parent = nullptr);

    Route route() const { return m_route; }
    void setRoute(const Route& route);
    bool sidebarHidden() const { return m_sidebarHidden; }
    void setSidebarHidden(bool hidden);
    bool settingsOpen() const { return m_settingsOpen; }
    void setSettingsOpen(bool open);
    bool searchOpen() const { return m_searchOpen; }
    void setSearchOpen(bool open);
    bool captureOpen() const { return m_captureOpen; }
    void setCaptureOpen(bool open);
    bool setupOpen() const { return m_setupOpen; }
    void setSetupOpen(bool open);
    bool newSubjectOpen() const { return m_newSubjectOpen; }
    void setNewSubjectOpen(bool open);
    Subject* setupSubject() const { return m_setupSubject; }
    void setSetupSubject(Subject* subject);
    const QStringList& setupConceptIDs() const { return m_setupConceptIDs; }
    void setSetupConceptIDs(const QStringList& ids);
    StudySession* activeSession() const { return m_activeSession; }
    void setActiveSession(StudySession* session);
    bool sessionActive() const { return m_activeSession != nullptr; }
    Concept* focusedConcept() const { return m_focusedConcept; }
    void setFocusedConcept(Concept* focused);
    bool conceptFocused() const { return m_focusedConcept != nullptr; }
    QString toast() const { return m_toast; }
    // Assigns the toast text as it is (null hides the toast).
    void setToast(const QString& text);

    // Routes for QML.
    Q_INVOKABLE void go(RoutePage::Page page) { setRoute(Route(page)); }
    Q_INVOKABLE void openSubject(qint64 persistentID) { setRoute(Route::subject(persistentID)); }
    Q_INVOKABLE void closeConcept() { setFocusedConcept(nullptr); }
    Q_INVOKABLE void endSession() { setActiveSession(nullptr); }

    // Flips the sidebar; unlike the setter it always notifies.
    Q_INVOKABLE void toggleSidebar();
    // Shows the interface text of `key` for 3.5 seconds. A later, different
    // toast replaces it and keeps its own full time; the same text again does
    // not extend the first one.
    Q_INVOKABLE void showToast(const QString& key);

    void setScheduler(Scheduler scheduler) { m_scheduler = std::move(scheduler); }

signals:
    void routeChanged();
    void sidebarHiddenChanged();
    void settingsOpenChanged();
    void searchOpenChanged();
    void captureOpenChanged();
    void setupOpenChanged();
    void newSubjectOpenChanged();
    void setupSubjectChanged();
    void setupConceptIDsChanged();
    void activeSessionChanged();
    void focusedConceptChanged();
    void toastChanged();

private:
    Route m_route;
    bool m_sidebarHidden = false;
    bool m_settingsOpen = false;
    bool m_searchOpen = false;
    bool m_captureOpen = false;
    bool m_setupOpen = false;
    bool m_newSubjectOpen = false;
    Subject* m_setupSubject = nullptr;
    QStringList m_setupConceptIDs;
    StudySession* m_activeSession = nullptr;
    Concept* m_focusedConcept = nullptr;
    QString m_toast;
    Scheduler m_scheduler;
};
