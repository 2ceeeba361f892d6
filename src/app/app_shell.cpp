/*
 * Gives the window its display values by reading the first AppSettings row and the router on each
 * call. No copy is kept, so settingsChanged and aiChanged are what tells QML to read again; the
 * constructor derives both from the store's and the router's signals. A setter writes the row,
 * signals and then saves, and saving and its failure toast are handed to the ScreenContext.
 */
#include "app_shell.h"

#include "ai/router.h"
#include "app/app_log.h"
#include "app/sidebar_model.h"
#include "model/app_settings.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/subject.h"
#include "model/user_text.h"

// Members are built in the header's order, so m_state is ready when m_context takes it. The
// context must get m_state, not `state`, which may be null and is then replaced by one owned here.
AppShell::AppShell(ModelContext* store, AIRouter* router, AppState* state, QObject* parent,
                   const QStringList& arguments)
    : QObject(parent), m_store(store), m_router(router), m_state(state ? state : new AppState(this)),
      m_context(new ScreenContext(store, m_state, router, arguments, this)), m_subjects(new SidebarModel(store, this)) {
    if (m_store) {
        connect(m_store, &ModelContext::changed, this, [this](const StoreChange& change) {
            if (change.touches(QStringLiteral("AppSettings"))) emit settingsChanged();
        });
        // The store reports failed saves (autosave and save on quit included)
        // where it can; the window shows each one.
        if (m_store->metaObject()->indexOfSignal("saveFailed(QString)") >= 0)
            connect(m_store, SIGNAL(saveFailed(QString)), this, SLOT(onSaveFailed(QString)));
    }
    if (m_router) {
        connect(m_router, &AIRouter::busyTasksChanged, this, &AppShell::aiChanged);
        connect(m_router, &AIRouter::lastDecisionChanged, this, &AppShell::aiChanged);
    }
}

namespace {
AppSettings* firstSettings(ModelContext* store) { return store ? store->first<AppSettings>() : nullptr; }
} // namespace

bool AppShell::hasSettings() const { return firstSettings(m_store) != nullptr; }

double AppShell::uiScale() const {
    const AppSettings* s = firstSettings(m_store);
    return s ? s->uiScale() : 1.15;
}

QString AppShell::appearance() const {
    const AppSettings* s = firstSettings(m_store);
    return s ? s->appearance() : QString();
}

bool AppShell::onboarded() const {
    // Without a settings row the main layout is shown.
    const AppSettings* s = firstSettings(m_store);
    return !s || s->onboarded();
}

bool AppShell::aiBusy() const { return m_router && m_router->busyTasks() > 0; }

QString AppShell::aiLine() const {
    // A missing router and an empty decision both end in the placeholder.
    const QString line = m_router ? m_router->lastDecision() : QString();
    return line.isEmpty() ? localizedText("Working…") : line;
}

QString AppShell::visibleSubjectName(qint64 subjectID) const {
    const Subject* s = m_store ? m_store->byID<Subject>(subjectID) : nullptr;
    return s && !s->archived() ? shownName(s->name()) : QString();
}

void AppShell::setUiScale(double scale) {
    AppSettings* s = firstSettings(m_store);
    // Without a settings row nothing happens and none is created; an unchanged scale costs no
    // save.
    if (!s || s->uiScale() == scale) return;
    s->setUiScale(scale);
    emit settingsChanged();
    saveNow();
}

void AppShell::setAppearance(const QString& appearance) {
    AppSettings* s = firstSettings(m_store);
    if (!s || s->appearance() == appearance) return;
    s->setAppearance(appearance);
    emit settingsChanged();
    saveNow();
}

bool AppShell::saveNow() { return m_context->saveNow(); }

void AppShell::reportSaveFailure(const QString& reason) { m_context->reportSaveFailure(reason); }

// The constructor connects this slot by its text, so a changed name or signature fails at run
// time, not when compiling.
void AppShell::onSaveFailed(const QString& reason) { reportSaveFailure(reason); }
