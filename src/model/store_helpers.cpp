/*
 * Finds the one settings record and the active study profile: the profile named in the settings,
 * else the first one stored. Each is inserted with defaults when none exists, so asking can itself
 * change the store.
 */
#include "app_settings.h"
#include "model_context.h"
#include "study_profile.h"

AppSettings* ModelContext::currentSettings() {
    if (auto* s = first<AppSettings>()) return s;
    return insert(new AppSettings());
}

StudyProfile* ModelContext::profileNamed(const QString& name) {
    return first<StudyProfile>([&name](const StudyProfile& p) { return p.name() == name; });
}

StudyProfile* ModelContext::activeProfile() {
    AppSettings* settings = currentSettings();
    if (auto* p = profileNamed(settings->activeProfileName())) return p;
    if (auto* p = first<StudyProfile>()) return p;
    return insert(new StudyProfile(QStringLiteral("Weekly")));
}
