/*
 * Puts study profiles on screen and writes edits straight back to the store. The section holds the
 * selection as a profile name and builds one editor for the profile of that name; the editor
 * remembers the persistent ID and looks the profile up again on every read and write. Setters go
 * through write(), which signals the change and usually saves at once. Store observers announce
 * changes made elsewhere, and the section replaces its editor when the profile behind it is gone
 * or has another name.
 */
#include "screens/settings/profiles_model.h"

#include "model/app_settings.h"
#include "model/enums.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/study_profile.h"

#include <algorithm>
#include <cmath>

namespace {
// Builds one map per enum case in the order of allCases(). The value is the raw form that the
// setters take back, the label is the text to show.
template <class E>
QVariantList enumOptions() {
    QVariantList out;
    for (E value : allCases<E>())
        out << QVariantMap{{QStringLiteral("value"), Enums::rawValue(value)},
                           {QStringLiteral("label"), Enums::label(value)}};
    return out;
}

// Range holds doubles, so its ends are cut to int before clamping: 95 minutes against kFocus (10
// to 90) gives 90.
int bounded(int value, const ProfileEditorModel::Range& range) {
    return std::clamp(value, int(range.from), int(range.to));
}
} // namespace

// ---- the editor ----

ProfileEditorModel::ProfileEditorModel(ScreenContext* context, StudyProfile* profile, QObject* parent)
    : QObject(parent), m_context(context), m_name(profile->name()), m_id(profile->persistentID()) {
    // The observer is registered for the whole entity, so a change to another profile may also
    // make this editor's bindings read again; that costs a lookup but changes no value.
    if (ModelContext* store = context->store())
        store->observe(StudyProfile::entityType().name, this, [this] { emit changed(); });
}

// Resolves the ID anew on each call instead of keeping a pointer, so a deleted profile shows up as
// null. Callers must handle null, which also stands for a missing context or store.
StudyProfile* ProfileEditorModel::profile() const {
    ModelContext* store = m_context ? m_context->store() : nullptr;
    StudyProfile* p = store ? store->byID<StudyProfile>(m_id) : nullptr;
    return p && p->isInserted() ? p : nullptr;
}

// The common path of the setters. Nothing happens when the profile is gone, and a change that
// leaves the profile without unsaved changes neither signals nor saves. Unsaved changes can
// include those an earlier `later` write left behind, so the next ordinary write saves them too.
void ProfileEditorModel::write(const std::function<void(StudyProfile&)>& change, bool later) {
    StudyProfile* p = profile();
    if (!p) return;
    change(*p);
    if (!p->hasChanges()) return;
    emit changed();
    if (!later) m_context->saveNow();
}

// Reads a getter or, with the profile gone, gives the fallback, so bindings stay valid until the
// editor is replaced. The fallback needs a type that fits the getter's in a conditional
// expression.
#define TL_PROFILE(getter, fallback) (profile() ? profile()->getter() : fallback)

QString ProfileEditorModel::learningOrder() const { return TL_PROFILE(learningOrderRaw, QString()); }
void ProfileEditorModel::setLearningOrder(const QString& raw) {
    // Text that names no case is dropped without a signal. Tone is checked the same way, while
    // visuals, depth and strictness are stored as given.
    if (parseEnum<LearningOrder>(raw)) write([&](StudyProfile& p) { p.setLearningOrderRaw(raw); });
}
QVariantList ProfileEditorModel::learningOrderOptions() { return enumOptions<LearningOrder>(); }
QString ProfileEditorModel::visuals() const { return TL_PROFILE(visuals, QString()); }
void ProfileEditorModel::setVisuals(const QString& visuals) { write([&](StudyProfile& p) { p.setVisuals(visuals); }); }
QStringList ProfileEditorModel::favourites() const { return readFavourites(TL_PROFILE(favouriteBlocks, QStringList())); }
void ProfileEditorModel::setFavourites(const QStringList& selection) {
    write([&](StudyProfile& p) { p.setFavouriteBlocks(storedFavourites(selection)); });
}
QString ProfileEditorModel::depth() const { return TL_PROFILE(depthRaw, QString()); }
void ProfileEditorModel::setDepth(const QString& raw) { write([&](StudyProfile& p) { p.setDepthRaw(raw); }); }
QString ProfileEditorModel::tone() const { return TL_PROFILE(toneRaw, QString()); }
void ProfileEditorModel::setTone(const QString& raw) {
    if (parseEnum<Tone>(raw)) write([&](StudyProfile& p) { p.setToneRaw(raw); });
}
QVariantList ProfileEditorModel::toneOptions() { return enumOptions<Tone>(); }
bool ProfileEditorModel::useExamples() const { return TL_PROFILE(useExamples, false); }
void ProfileEditorModel::setUseExamples(bool on) { write([&](StudyProfile& p) { p.setUseExamples(on); }); }
bool ProfileEditorModel::useAnalogies() const { return TL_PROFILE(useAnalogies, false); }
void ProfileEditorModel::setUseAnalogies(bool on) { write([&](StudyProfile& p) { p.setUseAnalogies(on); }); }
bool ProfileEditorModel::useMnemonics() const { return TL_PROFILE(useMnemonics, false); }
void ProfileEditorModel::setUseMnemonics(bool on) { write([&](StudyProfile& p) { p.setUseMnemonics(on); }); }
QString ProfileEditorModel::strictness() const { return TL_PROFILE(strictnessRaw, QString()); }
void ProfileEditorModel::setStrictness(const QString& raw) { write([&](StudyProfile& p) { p.setStrictnessRaw(raw); }); }
QString ProfileEditorModel::hints() const { return TL_PROFILE(hints, QString()); }
void ProfileEditorModel::setHints(const QString& hints) { write([&](StudyProfile& p) { p.setHints(hints); }); }
int ProfileEditorModel::focusMinutes() const { return int(TL_PROFILE(focusMinutes, 0)); }
void ProfileEditorModel::setFocusMinutes(int minutes) {
    write([&](StudyProfile& p) { p.setFocusMinutes(bounded(minutes, kFocus)); });
}
int ProfileEditorModel::breakMinutes() const { return int(TL_PROFILE(breakMinutes, 0)); }
void ProfileEditorModel::setBreakMinutes(int minutes) {
    write([&](StudyProfile& p) { p.setBreakMinutes(bounded(minutes, kBreak)); });
}
int ProfileEditorModel::maxNewCardsPerDay() const { return int(TL_PROFILE(maxNewCardsPerDay, 0)); }
void ProfileEditorModel::setMaxNewCardsPerDay(int cards) {
    write([&](StudyProfile& p) { p.setMaxNewCardsPerDay(bounded(cards, kNewCards)); });
}
double ProfileEditorModel::desiredRetention() const { return TL_PROFILE(desiredRetention, 0.0); }
void ProfileEditorModel::setDesiredRetention(double retention) {
    // The `true` postpones saving: changed() still goes out, but a slider being dragged does not
    // call saveNow() at each step. A value of 1.0 is stored as 0.97, the upper end of kRetention.
    write([&](StudyProfile& p) { p.setDesiredRetention(std::clamp(retention, kRetention.from, kRetention.to)); }, true);
}
double ProfileEditorModel::voiceTolerance() const { return TL_PROFILE(voiceTolerance, 0.0); }
void ProfileEditorModel::setVoiceTolerance(double tolerance) {
    // Saving is postponed here as for the retention slider; the value is held between 0 and 1.
    write([&](StudyProfile& p) { p.setVoiceTolerance(std::clamp(tolerance, kVoice.from, kVoice.to)); }, true);
}

#undef TL_PROFILE

QString ProfileEditorModel::focusText() const { return localizedText("%1 min focus").arg(focusMinutes()); }
QString ProfileEditorModel::breakText() const { return localizedText("%1 min break").arg(breakMinutes()); }
QString ProfileEditorModel::newCardsText() const { return QString::number(maxNewCardsPerDay()); }

QString ProfileEditorModel::percentText(double share) {
    const double percent = share * 100;
    // Infinity and NaN give 0, because converting them to an integer is undefined.
    return localizedText("%1%").arg(std::isfinite(percent) ? qint64(std::trunc(percent)) : 0);
}

QStringList ProfileEditorModel::readFavourites(const QStringList& stored) {
    QStringList out;
    // With two valid types A and B, the stored list B, unknown, A, B reads as B, A: the unknown
    // entry and the repeat drop out and the order stays. The store itself is not altered by
    // reading.
    for (const QString& raw : stored)
        if (parseEnum<BlockType>(raw) && !out.contains(raw)) out << raw;
    return out;
}

QStringList ProfileEditorModel::storedFavourites(const QStringList& selection) {
    QStringList out;
    // Walking the enum rather than the selection makes the result independent of the order in
    // which chips were picked, and leaves out repeats and unknown strings.
    for (BlockType type : allCases<BlockType>())
        if (selection.contains(Enums::rawValue(type))) out << Enums::rawValue(type);
    return out;
}

// ---- the section ----

void ProfilesSettingsModel::start() {
    if (store()) {
        store()->observe(StudyProfile::entityType().name, this, [this] {
            emit profilesChanged();
            // A profile renamed or deleted elsewhere takes its editor with it.
            if (!m_editor || !m_editor->profile() || m_editor->profile()->name() != m_selected) rebuildEditor();
        });
        // The options' owner also listens to the app settings because hasSettings() and inUse()
        // are read from there.
        store()->observe(AppSettings::entityType().name, this, [this] { emit profilesChanged(); });
    }
    rebuildEditor();
    emit profilesChanged();
}

QVariantList ProfilesSettingsModel::options() const {
    QVariantList out;
    if (!store()) return out;
    FetchDescriptor<StudyProfile> oldestFirst;
    oldestFirst.sortBy = [](const StudyProfile& a, const StudyProfile& b) { return a.createdAt() < b.createdAt(); };
    for (const StudyProfile* p : store()->fetch(oldestFirst))
        out << QVariantMap{{QStringLiteral("value"), p->name()}, {QStringLiteral("label"), p->displayName()}};
    return out;
}

StudyProfile* ProfilesSettingsModel::selectedProfile() const {
    return store() ? store()->first<StudyProfile>([this](const StudyProfile& p) { return p.name() == m_selected; })
                   : nullptr;
}

// Any name is accepted; one without a profile leaves a null editor and an empty blurb.
void ProfilesSettingsModel::setSelected(const QString& name) {
    if (name == m_selected) return;
    m_selected = name;
    rebuildEditor();
}

void ProfilesSettingsModel::rebuildEditor() {
    // deleteLater() keeps the old editor alive until the event loop runs again, so its code still
    // on the call stack and bindings still reading it do not meet a freed object.
    // selectedChanged() below hands them the new one.
    if (m_editor) m_editor->deleteLater();
    StudyProfile* profile = selectedProfile();
    m_editor = profile && context() ? new ProfileEditorModel(context(), profile, this) : nullptr;
    emit selectedChanged();
    // inUse depends on m_selected but is announced by this signal, so a mere change of selection
    // has to send it as well.
    emit profilesChanged();
}

QString ProfilesSettingsModel::blurb() const {
    const StudyProfile* profile = selectedProfile();
    return profile ? profile->blurb() : QString();
}

bool ProfilesSettingsModel::hasSettings() const { return store() && store()->first<AppSettings>(); }

bool ProfilesSettingsModel::inUse() const {
    const AppSettings* settings = store() ? store()->first<AppSettings>() : nullptr;
    return settings && settings->activeProfileName() == m_selected;
}

void ProfilesSettingsModel::useProfile() {
    AppSettings* settings = store() ? store()->first<AppSettings>() : nullptr;
    // Choosing the profile already in use ends here, without a save or a signal.
    if (!settings || settings->activeProfileName() == m_selected) return;
    settings->setActiveProfileName(m_selected);
    context()->saveNow();
    emit profilesChanged();
}
