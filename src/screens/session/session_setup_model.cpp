/*
 * Holds the choices for a new study session and turns them into one on Start. When the model
 * starts, it fills in defaults and has a PoolReader read the concepts' rows in the background;
 * those rows give the subject counts and are passed to SessionComposer. The choice setters emit
 * only on a real change. startSession either runs startNow at once or sets m_starting, and then
 * the pool's ready signal runs it. Subjects are kept as persistent IDs and matched against the
 * store's open ones each time they are needed.
 */
#include "session_setup_model.h"

#include "screens/session/pool_reader.h"
#include "screens/session/session_log.h"

#include "model/app_settings.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/ordering.h"
#include "model/study_map.h"
#include "model/study_profile.h"
#include "model/study_session.h"
#include "model/subject.h"
#include "planning/session_composer.h"
#include "shell/app_state.h"
#include "shell/screen_slots.h"

#include <algorithm>

namespace {

QVariantMap option(const QVariant& value, const QString& label) {
    return {{QStringLiteral("value"), value}, {QStringLiteral("label"), label}};
}

QList<Subject*> openSubjects(ModelContext& store) {
    FetchDescriptor<Subject> d;
    d.predicate = [](const Subject& s) { return !s.archived(); };
    d.sortBy = [](const Subject& a, const Subject& b) { return a.createdAt() < b.createdAt(); };
    return store.fetch(d);
}

QList<StudyProfile*> profilesOldestFirst(ModelContext& store) {
    FetchDescriptor<StudyProfile> d;
    d.sortBy = [](const StudyProfile& a, const StudyProfile& b) { return a.createdAt() < b.createdAt(); };
    return store.fetch(d);
}

} // namespace

SessionSetupModel::SessionSetupModel(QObject* parent) : ScreenModel(parent) {}

// The defaults come first because the handlers below work on m_picked. The connection to ready is
// made before setSubjects asks for the read, so no result can slip by unheard.
void SessionSetupModel::start() {
    applyDefaults();
    // The figures Start ranks by are read while the student chooses.
    m_pool = new PoolReader(*store(), this);
    // The counts are brought up to date first; a Start that was waiting then goes ahead and closes
    // the sheet.
    connect(m_pool, &PoolReader::ready, this, [this] {
        countConcepts();
        if (m_starting) startNow();
    });
    m_pool->setSubjects(openSubjects(*store()));
    store()->observe(QStringLiteral("Subject"), this, [this] {
        // A subject that went away (or was archived) is no longer ticked; a
        // new one is read with the others.
        const QList<Subject*> subjects = openSubjects(*store());
        // With 1, 2 and 3 ticked and 1, 3 and 4 now open, the intersection leaves 1 and 3: subject
        // 2 drops out, and the new subject 4 is listed but not ticked.
        QSet<qint64> open;
        for (const Subject* s : subjects) open.insert(s->persistentID());
        m_picked.intersect(open);
        m_pool->setSubjects(subjects);
        // This also has canStart read again, which turns false when the last ticked subject went
        // away.
        emit subjectsChanged();
        emit listsChanged();
    });
    // Topics and concepts change the counts only through the pool's next
    // read, after the save (countConcepts).
    store()->observe(QStringLiteral("StudyProfile"), this, [this] {
        // Both signals are needed: the picker lists the profiles, while the hint and the summary
        // line are worked out from the stored profile's fields.
        emit listsChanged();
        emit choicesChanged();
    });
}

// Goal, energy and block types are not touched here and keep their initial values.
void SessionSetupModel::applyDefaults() {
    const QVariantMap args = state()->sheetArgs(ScreenSlots::setup);
    m_profileName = store()->currentSettings()->activeProfileName();
    // A missing argument converts to 0, which counts as no preset; every open subject is then
    // ticked.
    const qint64 presetSubject = args.value(QStringLiteral("subjectID")).toLongLong();
    m_presetIDs = args.value(QStringLiteral("conceptIDs")).toStringList();
    m_picked.clear();
    if (presetSubject) {
        m_picked.insert(presetSubject);
    } else {
        for (const Subject* s : openSubjects(*store())) m_picked.insert(s->persistentID());
    }
    // "chosen" is set only along with preset concepts, the same condition under which scopeOptions
    // offers it.
    if (!m_presetIDs.isEmpty()) m_scope = QStringLiteral("chosen");
    m_minutes = 0;
    emit listsChanged();
    emit subjectsChanged();
    emit choicesChanged();
}

QVariantList SessionSetupModel::profileOptions() const {
    QVariantList out;
    // Without a store the list is empty; the listsChanged from applyDefaults has it read again.
    if (!store()) return out;
    for (const StudyProfile* p : profilesOldestFirst(*store())) out << option(p->name(), p->displayName());
    return out;
}

QVariantList SessionSetupModel::durationOptions() const {
    QVariantList out;
    // The value 0 stands for no time limit and is also the default, so "No limit" is preselected.
    for (int m : {15, 25, 45, 60, 90}) out << option(m, localizedText("%1m").arg(m));
    out << option(0, localizedText("No limit"));
    return out;
}

// With preset concepts the choices are chosen, urgent and weak; without them urgent, weak, new and
// all.
QVariantList SessionSetupModel::scopeOptions() const {
    QVariantList out;
    if (!m_presetIDs.isEmpty())
        out << option(QStringLiteral("chosen"), localizedText("%1 chosen").arg(m_presetIDs.size()));
    out << option(QStringLiteral("urgent"), localizedText("Most urgent"));
    out << option(QStringLiteral("weak"), localizedText("Weakest"));
    if (m_presetIDs.isEmpty()) {
        out << option(QStringLiteral("new"), localizedText("Not seen yet"));
        out << option(QStringLiteral("all"), localizedText("Everything"));
    }
    return out;
}

QVariantList SessionSetupModel::energyOptions() const {
    return {option(QStringLiteral("low"), localizedText("Low")), option(QStringLiteral("normal"), localizedText("Normal")),
            option(QStringLiteral("high"), localizedText("High"))};
}

QVariantList SessionSetupModel::subjects() const {
    QVariantList out;
    if (!store()) return out;
    for (const Subject* s : openSubjects(*store())) {
        // -1 marks a subject whose concepts have not been counted yet. It shows no text, unlike a
        // real count of 0.
        const qsizetype count = m_conceptCounts.value(s->persistentID(), -1);
        // The ID goes out as a double, exact for whole numbers up to 2^53; setPicked casts it
        // back.
        out << QVariantMap{{QStringLiteral("id"), double(s->persistentID())},
                           {QStringLiteral("name"), s->name()},
                           {QStringLiteral("countText"), count < 0 ? QString() : localizedText("%n concepts", count)},
                           {QStringLiteral("picked"), m_picked.contains(s->persistentID())}};
    }
    return out;
}

// Counted from the rows read for Start, off the GUI thread: counting a large
// map in the store holds up the sheet's opening and every tick of a subject.
// Rows not to be had (a change not saved yet) leave the counts as they were;
// the next read after the save brings them.
void SessionSetupModel::countConcepts() {
    if (!m_pool->rows()) return;
    m_conceptCounts = m_pool->conceptCounts();
    emit subjectsChanged();
}

// The name is not checked against the stored profiles: for an unknown one profileHint is empty and
// summaryLine falls back to the active profile.
void SessionSetupModel::setProfileName(const QString& name) {
    if (name == m_profileName) return;
    m_profileName = name;
    emit choicesChanged();
}

QString SessionSetupModel::profileHint() const {
    if (!store()) return {};
    for (const StudyProfile* p : profilesOldestFirst(*store()))
        if (p->name() == m_profileName) return p->blurb();
    return {};
}

void SessionSetupModel::setMinutes(int minutes) {
    if (minutes == m_minutes) return;
    m_minutes = minutes;
    emit choicesChanged();
}

void SessionSetupModel::setGoal(const QString& goal) {
    if (goal == m_goal) return;
    m_goal = goal;
    emit choicesChanged();
}

void SessionSetupModel::setScope(const QString& scope) {
    if (scope == m_scope) return;
    m_scope = scope;
    emit choicesChanged();
}

void SessionSetupModel::setEnergy(const QString& energy) {
    // A value that is not an Energy is dropped without a signal, and the earlier choice stays.
    if (energy == m_energy || !parseEnum<Energy>(energy)) return;
    m_energy = energy;
    emit choicesChanged();
}

void SessionSetupModel::setModes(const QStringList& modes) {
    if (modes == m_modes) return;
    m_modes = modes;
    emit choicesChanged();
}

QString SessionSetupModel::summaryLine() const {
    if (!store()) return {};
    StudyProfile* profile = store()->profileNamed(m_profileName);
    if (!profile) profile = store()->activeProfile();
    QList<BlockType> chosen;
    for (const QString& raw : m_modes)
        if (const auto t = parseEnum<BlockType>(raw)) chosen << *t;
    // Raw values that don't parse have been left out by now, just as startNow leaves them out, so
    // the line and the session start from the same list of types.
    const QList<BlockType> mix = SessionComposer::sessionMix(chosen, profile->favouriteBlocks());
    QString line = localizedText("Focus %1 min, break %2 min").arg(profile->focusMinutes()).arg(profile->breakMinutes());
    // One type in the mix that needs no AI is enough for the note about tokens.
    if (std::any_of(mix.cbegin(), mix.cend(), [](BlockType t) { return !needsAI(t); }))
        line += QStringLiteral(" \u00B7 ") + localizedText("flashcards cost no tokens");
    return line;
}

void SessionSetupModel::setPicked(double subjectID, bool picked) {
    const qint64 id = qint64(subjectID);
    const bool had = m_picked.contains(id);
    // Setting a tick to the state it already has must stay silent, as the signal makes the whole
    // subject list be built again.
    if (had == picked) return;
    if (picked) m_picked.insert(id);
    else m_picked.remove(id);
    emit subjectsChanged();
}

bool SessionSetupModel::startSession() {
    if (!store() || m_picked.isEmpty() || m_starting) return false;
    // Waiting makes sense only while a read is under way, since otherwise no ready signal might
    // come to end it. Preset concepts are already named by their IDs, so the "chosen" scope does
    // not wait for the rows.
    if (m_scope != QLatin1String("chosen") && m_pool && !m_pool->rows() && m_pool->reading()) {
        m_starting = true;
        emit startingChanged();
        // canStart depends on m_starting but is notified through subjectsChanged, so both signals
        // go out. The result is true although the session is made later.
        emit subjectsChanged();
        return true;
    }
    startNow();
    return true;
}

void SessionSetupModel::startNow() {
    // The flag is cleared before anything is built, so a later ready signal cannot start a second
    // session.
    if (m_starting) {
        m_starting = false;
        emit startingChanged();
        emit subjectsChanged();
    }
    SessionComposer::Choices choices;
    choices.minutes = m_minutes;
    choices.goal = m_goal;
    // Going through the open subjects instead of the ticked IDs keeps them oldest first and leaves
    // out one archived in the meantime.
    for (Subject* s : openSubjects(*store()))
        if (m_picked.contains(s->persistentID())) choices.subjects << s;
    choices.scope = m_scope;
    choices.energy = readEnergy(m_energy);
    for (const QString& raw : m_modes)
        if (const auto t = parseEnum<BlockType>(raw)) choices.modes << *t;
    choices.profileName = m_profileName;
    choices.presetConceptIDs = m_presetIDs;

    // The rows may be null here, for instance when the "chosen" scope did not wait for them.
    StudySession* session = SessionComposer::startSession(*store(), choices, m_pool ? m_pool->rows() : nullptr);
    qCInfo(lcScreensSession) << "session started:" << session->blocks().size() << "blocks over"
                             << session->conceptIDs().size() << "concepts";
    // A failed save is shown and stays pending; the session goes on.
    context()->saveNow();
    // The session becomes the active one before the sheet closes.
    state()->setActiveSession(session);
    state()->closeSheet(ScreenSlots::setup);
}

void SessionSetupModel::cancel() { state()->closeSheet(ScreenSlots::setup); }
