/*
 * Holds the state of the quick-capture sheet and passes saving on to saveCapture(). Setters emit
 * only on a real change. A capture whose save failed stays in m_pending until a retry succeeds or
 * discardPending() removes it.
 */
#include "quick_capture_model.h"

#include "app/app_log.h"
#include "app/quick_capture.h"

#include "model/generated.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/subject.h"
#include "model/user_text.h"

QuickCaptureModel::QuickCaptureModel(QObject* parent) : ScreenModel(parent) {}

void QuickCaptureModel::start() {
    if (store())
        connect(store(), &ModelContext::changed, this, [this](const StoreChange& change) {
            if (change.touches(Subject::entityType().name)) emit chipsChanged();
        });
    // The chips are announced once at the start, because without a store chips() offers only "No
    // subject".
    emit chipsChanged();
}

void QuickCaptureModel::setText(const QString& text) {
    if (m_text == text) return;
    m_text = text;
    emit textChanged();
}

void QuickCaptureModel::setSubjectID(qint64 id) {
    if (m_subjectID == id) return;
    m_subjectID = id;
    emit subjectIDChanged();
}

QVariantList QuickCaptureModel::chips() const {
    // Id 0 matches the initial m_subjectID, so this chip is the choice until another is picked.
    QVariantList out{QVariantMap{{QStringLiteral("id"), 0.0},
                                 {QStringLiteral("name"), localizedText("No subject")},
                                 {QStringLiteral("colorHex"), QString()}}};
    if (!store()) return out;
    for (Subject* s : capture::chipSubjects(*store()))
        out << QVariantMap{{QStringLiteral("id"), double(s->persistentID())},
                           {QStringLiteral("name"), shownName(s->name())},
                           {QStringLiteral("colorHex"), s->colorHex()}};
    return out;
}

bool QuickCaptureModel::canSave() const { return !capture::trimmedNote(m_text).isEmpty(); }

void QuickCaptureModel::preselectFromRoute() {
    if (!store()) return;
    const Route route = state()->route();
    if (route.page != RoutePage::Subject) return;
    // Stays 0 when the page's subject is not among the chips, for instance because it is archived;
    // "No subject" is then selected. On other pages the earlier choice is left alone.
    qint64 picked = 0;
    for (Subject* s : capture::chipSubjects(*store()))
        if (s->persistentID() == route.subjectID) picked = s->persistentID();
    setSubjectID(picked);
}

bool QuickCaptureModel::save() {
    if (!canSave() || !store()) return false;
    ModelContext& store = *this->store();
    // With id 0 no subject is passed, and saveCapture() looks for one mentioned in the note.
    Subject* picked = m_subjectID ? store.byID<Subject>(m_subjectID) : nullptr;
    const auto result = capture::saveCapture(store, m_text, picked, m_pending);
    if (!result.ok()) {
        // Kept so that the next try updates this capture instead of inserting a second one.
        m_pending = result.capture;
        qCWarning(lcApp) << "quick capture not saved:" << result.error;
        setError(localizedText("Couldn't save the note: %1").arg(result.error));
        return false;
    }
    // Cleared before the sheet closes; otherwise a discardPending() on closing would remove the
    // note just saved.
    m_pending = nullptr;
    setError(QString());
    state()->showToast(QStringLiteral("Captured"));
    state()->closeSheet(ScreenSlots::capture);
    return true;
}

void QuickCaptureModel::discardPending() {
    if (m_pending && store()) store()->remove(m_pending);
    m_pending = nullptr;
    setError(QString());
}

void QuickCaptureModel::setError(const QString& error) {
    if (m_error == error) return;
    m_error = error;
    emit errorChanged();
}
