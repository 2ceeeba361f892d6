/*
 * Keeps the window's navigation state in plain fields and announces changes. Setters built on
 * assign store before they emit, so a slot that calls the getter sees the new value. The toast has
 * its own setter because null and empty text differ there, and its clearing goes through
 * m_scheduler.
 */
#include "app_state.h"

#include "model/localization.h"

#include <QTimer>

namespace {
// Stores `value` in `field` and emits `changed` only when they differ.
template <class T>
void assign(AppState* state, T& field, const T& value, void (AppState::*changed)()) {
    if (field == value) return;
    field = value;
    emit(state->*changed)();
}
} // namespace

AppState::AppState(QObject* parent)
    : QObject(parent),
      m_scheduler([](std::chrono::milliseconds delay, QObject* context, std::function<void()> f) {
          // The context ties the timer to the state: if the state goes first, f is not called, so
          // showToast's lambda may capture `this`.
          QTimer::singleShot(delay, context, std::move(f));
      }) {}

AppState* AppState::forArguments(const QStringList& arguments, QObject* parent) {
    auto* state = new AppState(parent);
    // mid(1) leaves out the program's own name. The field is set directly, as nothing is connected
    // yet to hear a signal.
    state->m_sidebarHidden = arguments.mid(1).contains(QLatin1String("--no-sidebar"));
    return state;
}

void AppState::setRoute(const Route& route) { assign(this, m_route, route, &AppState::routeChanged); }
void AppState::setSidebarHidden(bool h) { assign(this, m_sidebarHidden, h, &AppState::sidebarHiddenChanged); }
void AppState::setSettingsOpen(bool o) { assign(this, m_settingsOpen, o, &AppState::settingsOpenChanged); }
void AppState::setSearchOpen(bool o) { assign(this, m_searchOpen, o, &AppState::searchOpenChanged); }
void AppState::setCaptureOpen(bool o) { assign(this, m_captureOpen, o, &AppState::captureOpenChanged); }
void AppState::setSetupOpen(bool o) { assign(this, m_setupOpen, o, &AppState::setupOpenChanged); }
void AppState::setNewSubjectOpen(bool o) { assign(this, m_newSubjectOpen, o, &AppState::newSubjectOpenChanged); }
void AppState::setSetupSubject(Subject* s) { assign(this, m_setupSubject, s, &AppState::setupSubjectChanged); }
void AppState::setSetupConceptIDs(const QStringList& ids) {
    assign(this, m_setupConceptIDs, ids, &AppState::setupConceptIDsChanged);
}
void AppState::setActiveSession(StudySession* s) { assign(this, m_activeSession, s, &AppState::activeSessionChanged); }
void AppState::setFocusedConcept(Concept* c) { assign(this, m_focusedConcept, c, &AppState::focusedConceptChanged); }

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
    // The timer compares texts to leave a different, later toast alone. With A at 0 s and B at 1
    // s, A's timer finds B at 3.5 s and does nothing; B's own clears it at 4.5 s.
    m_scheduler(kToastDuration, this, [this, text] {
        if (m_toast == text && !m_toast.isNull()) setToast(QString());
    });
}
