#pragma once
// The window's state: the page shown, which sheets and overlays are open
// (each by its slot name, with its arguments), the running study session and
// the toast line. Screens navigate only through these.
//
// Every change notifies only when the new value differs from the current one
// (a sheet reopened with equal arguments, the same route again), so a view is
// redrawn only by a real change. Nothing is saved: each launch starts from
// the initial values.
#include "shell/route.h"
#include "shell/screen_slots.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>

class StudySession;

class AppState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the window")
    Q_PROPERTY(Route route READ route WRITE setRoute NOTIFY routeChanged FINAL)
    Q_PROPERTY(bool sidebarHidden READ sidebarHidden WRITE setSidebarHidden NOTIFY sidebarHiddenChanged FINAL)
    // The open sheets and overlays: slot name → arguments. A binding reads
    // `state.sheets["sheet.setup"] !== undefined` for "is it open".
    Q_PROPERTY(QVariantMap sheets READ sheets NOTIFY sheetsChanged FINAL)
    // A modal sheet or overlay is open: the window's own shortcuts stand aside.
    Q_PROPERTY(bool modalOpen READ modalOpen NOTIFY sheetsChanged FINAL)
    Q_PROPERTY(bool sessionActive READ sessionActive NOTIFY activeSessionChanged FINAL)
    Q_PROPERTY(QString toast READ toast NOTIFY toastChanged FINAL)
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

    QVariantMap sheets() const { return m_sheets; }
    bool modalOpen() const { return !m_sheets.isEmpty(); }
    // Opens the sheet or overlay `name` (a slot name, see screen_slots.h) with
    // `args`; opening it again with other arguments replaces them.
    Q_INVOKABLE void openSheet(const QString& name, const QVariantMap& args = {});
    Q_INVOKABLE void closeSheet(const QString& name);
    Q_INVOKABLE bool isOpen(const QString& name) const { return m_sheets.contains(name); }
    // The arguments of an open sheet (empty when it is closed).
    Q_INVOKABLE QVariantMap sheetArgs(const QString& name) const { return m_sheets.value(name).toMap(); }

    // The study session setup opened with a subject and concepts chosen in
    // advance (either may be empty); the concept sheet of one concept.
    void openSetup(qint64 subjectID = 0, const QStringList& conceptIDs = {});
    void openConcept(qint64 conceptID);
    // The concept whose sheet is open, or 0.
    qint64 focusedConceptID() const;

    StudySession* activeSession() const { return m_activeSession; }
    void setActiveSession(StudySession* session);
    bool sessionActive() const { return m_activeSession != nullptr; }
    QString toast() const { return m_toast; }
    // Assigns the toast text as it is (null hides the toast).
    void setToast(const QString& text);

    // Routes for QML.
    Q_INVOKABLE void go(RoutePage::Page page) { setRoute(Route(page)); }
    Q_INVOKABLE void openSubject(qint64 persistentID) { setRoute(Route::subject(persistentID)); }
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
    void sheetsChanged();
    void activeSessionChanged();
    void toastChanged();

private:
    Route m_route;
    bool m_sidebarHidden = false;
    QVariantMap m_sheets;
    StudySession* m_activeSession = nullptr;
    QString m_toast;
    Scheduler m_scheduler;
};
