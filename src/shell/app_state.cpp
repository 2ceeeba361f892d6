/*
 * Holds the window's state: route, sidebar, open sheets, active session and toast. Setters return
 * early when nothing changes, so a signal means a real change and bindings cannot loop. Sheets are
 * kept by name with their arguments, and the setup and concept sheets are opened through that same
 * map.
 */
#include "app_state.h"

#include "model/localization.h"

#include <QTimer>

AppState::AppState(QObject* parent)
    : QObject(parent),
      m_scheduler([](std::chrono::milliseconds delay, QObject* context, std::function<void()> f) {
          // A precise timer: the coarse kind may fire up to 5 % early.
          QTimer::singleShot(delay, Qt::PreciseTimer, context, std::move(f));
      }) {}

AppState* AppState::forArguments(const QStringList& arguments, QObject* parent) {
    auto* state = new AppState(parent);
    state->m_sidebarHidden = arguments.mid(1).contains(QLatin1String("--no-sidebar"));
    return state;
}

void AppState::setRoute(const Route& route) {
    if (m_route == route) return;
    m_route = route;
    emit routeChanged();
}

void AppState::setSidebarHidden(bool hidden) {
    if (m_sidebarHidden == hidden) return;
    m_sidebarHidden = hidden;
    emit sidebarHiddenChanged();
}

void AppState::openSheet(const QString& name, const QVariantMap& args) {
    const auto it = m_sheets.constFind(name);
    // Only a sheet open with equal arguments is left alone; different arguments replace the old
    // ones and emit the signal.
    if (it != m_sheets.constEnd() && it->toMap() == args) return;
    m_sheets.insert(name, args);
    emit sheetsChanged();
}

void AppState::closeSheet(const QString& name) {
    if (m_sheets.remove(name) > 0) emit sheetsChanged();
}

void AppState::openSetup(qint64 subjectID, const QStringList& conceptIDs) {
    QVariantMap args;
    // An id of 0 stands for no subject and is left out of the arguments.
    if (subjectID) args.insert(QStringLiteral("subjectID"), subjectID);
    if (!conceptIDs.isEmpty()) args.insert(QStringLiteral("conceptIDs"), conceptIDs);
    openSheet(ScreenSlots::setup, args);
}

void AppState::openConcept(qint64 conceptID) {
    if (conceptID) openSheet(ScreenSlots::conceptSheet, {{QStringLiteral("conceptID"), conceptID}});
    else closeSheet(ScreenSlots::conceptSheet);
}

qint64 AppState::focusedConceptID() const {
    // Gives 0 when the sheet is closed, as a missing value converts to 0.
    return sheetArgs(ScreenSlots::conceptSheet).value(QStringLiteral("conceptID")).toLongLong();
}

void AppState::setActiveSession(StudySession* session) {
    if (m_activeSession == session) return;
    m_activeSession = session;
    emit activeSessionChanged();
}

void AppState::setToast(const QString& text) {
    // Absent and present compare as different even when the present text is empty.
    if (m_toast.isNull() == text.isNull() && m_toast == text) return;
    m_toast = text;
    emit toastChanged();
}

void AppState::toggleSidebar() {
    m_sidebarHidden = !m_sidebarHidden;
    emit sidebarHiddenChanged();
}

void AppState::showToast(const QString& key) {
    const QString text = localizedText(key);
    setToast(text);
    // The text is compared when the timer fires: if toast B has replaced A, A's timer finds B and
    // leaves it up. With `this` as context, the call is dropped once the state is destroyed.
    m_scheduler(kToastDuration, this, [this, text] {
        if (m_toast == text && !m_toast.isNull()) setToast(QString());
    });
}
