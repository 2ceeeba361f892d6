/*
 * Reads and writes the stored settings row on behalf of the settings views. Getters look the row
 * up on each call and fall back to a default-constructed record when there is none. Setters go
 * through write(), which skips equal values, announces the change and normally saves at once.
 * After start(), the store's observer emits the same valuesChanged signal for changes to the row
 * made elsewhere.
 */
#include "screens/settings/settings_values.h"

#include "model/app_settings.h"
#include "model/model_context.h"

#include <QLocale>

#include <cmath>

namespace {
// Built once on first use and never stored; it only supplies default values to the getters.
const AppSettings& defaults() {
    static const AppSettings fresh;
    return fresh;
}
} // namespace

void SettingsValues::start() {
    if (!store()) return;
    store()->observe(AppSettings::entityType().name, this, [this] { emit valuesChanged(); });
    emit valuesChanged();
}

AppSettings* SettingsValues::settings() const { return store() ? store()->first<AppSettings>() : nullptr; }

// T is the field's stored type and V the caller's, so the value is converted before it is
// compared. Returns false when there is no row or the value is already there; in both cases
// nothing is emitted or saved.
template <class T, class V>
bool SettingsValues::write(void (AppSettings::*set)(const T&), const T& (AppSettings::*get)() const, const V& value,
                           bool later) {
    AppSettings* row = settings();
    const T typed = T(value);
    if (!row || (row->*get)() == typed) return false;
    (row->*set)(typed);
    emit valuesChanged();
    // With `later` set, the row is changed and announced all the same; only the immediate save is
    // left out.
    if (!later) context()->saveNow();
    return true;
}

#define TL_READ(getter) (settings() ? settings()->getter() : defaults().getter())

QString SettingsValues::studyLanguage() const { return TL_READ(studyLanguage); }
void SettingsValues::setStudyLanguage(const QString& code) {
    write(&AppSettings::setStudyLanguage, &AppSettings::studyLanguage, code);
}
bool SettingsValues::studyScreensFollowSubject() const { return TL_READ(studyScreensFollowSubject); }
void SettingsValues::setStudyScreensFollowSubject(bool on) {
    write(&AppSettings::setStudyScreensFollowSubject, &AppSettings::studyScreensFollowSubject, on);
}
QString SettingsValues::appearance() const { return TL_READ(appearance); }
void SettingsValues::setAppearance(const QString& appearance) {
    write(&AppSettings::setAppearance, &AppSettings::appearance, appearance);
}
double SettingsValues::uiScale() const { return TL_READ(uiScale); }
void SettingsValues::setUiScale(double scale) { write(&AppSettings::setUiScale, &AppSettings::uiScale, scale); }
bool SettingsValues::remindersEnabled() const { return TL_READ(remindersEnabled); }
void SettingsValues::setRemindersEnabled(bool on) {
    write(&AppSettings::setRemindersEnabled, &AppSettings::remindersEnabled, on);
}
int SettingsValues::reminderHour() const { return int(TL_READ(reminderHour)); }
void SettingsValues::setReminderHour(int hour) {
    // The field is stored as a qint64, so the hour is widened here and narrowed again in the
    // getter.
    write(&AppSettings::setReminderHour, &AppSettings::reminderHour, qint64(hour));
}
bool SettingsValues::calendarSync() const { return TL_READ(calendarSync); }
void SettingsValues::setCalendarSync(bool on) { write(&AppSettings::setCalendarSync, &AppSettings::calendarSync, on); }
bool SettingsValues::keepMaterialLocalOnly() const { return TL_READ(keepMaterialLocalOnly); }
void SettingsValues::setKeepMaterialLocalOnly(bool on) {
    write(&AppSettings::setKeepMaterialLocalOnly, &AppSettings::keepMaterialLocalOnly, on);
}
bool SettingsValues::preferSubscriptions() const { return TL_READ(preferSubscriptions); }
void SettingsValues::setPreferSubscriptions(bool on) {
    write(&AppSettings::setPreferSubscriptions, &AppSettings::preferSubscriptions, on);
}
double SettingsValues::qualityBias() const { return TL_READ(qualityBias); }
void SettingsValues::setQualityBias(double bias) {
    // Clamped to 0 to 1 before the comparison, so dragging on past an end writes nothing new.
    // Passing true for `later` avoids a save at each step of the drag.
    write(&AppSettings::setQualityBias, &AppSettings::qualityBias, std::clamp(bias, 0.0, 1.0), true);
}
double SettingsValues::monthlyCostLimitUSD() const { return TL_READ(monthlyCostLimitUSD); }
void SettingsValues::setMonthlyCostLimitUSD(double limit) {
    write(&AppSettings::setMonthlyCostLimitUSD, &AppSettings::monthlyCostLimitUSD, limit);
}
QString SettingsValues::activeProfileName() const { return TL_READ(activeProfileName); }
void SettingsValues::setActiveProfileName(const QString& name) {
    write(&AppSettings::setActiveProfileName, &AppSettings::activeProfileName, name);
}

#undef TL_READ

bool SettingsValues::setMonthlyLimitText(const QString& text) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    double value = QLocale().toDouble(trimmed, &ok);
    // The user's locale goes first, so under German rules "1.234" is 1234. Only text it rejects is
    // read with a decimal point: "3.5" fails there and becomes 3.5 here.
    if (!ok) value = QLocale::c().toDouble(trimmed, &ok);
    // The number parser accepts words such as "inf" and "nan", so a successful parse alone does
    // not prove a usable limit. Empty text already fails the parse.
    if (!ok || !std::isfinite(value) || value < 0) return false;
    setMonthlyCostLimitUSD(value);
    return true;
}

QString SettingsValues::monthlyLimitText() const {
    QLocale locale;
    // Leaves out thousands separators, so a limit of 1234.5 shows as "1234.5" in an English
    // locale.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(monthlyCostLimitUSD(), 'g', 12);
}
