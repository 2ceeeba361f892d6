/*
 * Builds the type description of the settings record, tying each field name to its member. The
 * description is made on the first call to entityType() and shared by later calls, and entity() in
 * the header gives the same object for any instance. Starting values aren't set here: they come
 * from the field macros in the header.
 */
#include "app_settings.h"

const EntityType& AppSettings::entityType() {
    // The names are written out apart from the members, so renaming a member leaves its field name
    // as it was. The compiler checks that each pointer names an existing member, but not that a
    // name and its pointer belong together, so a swapped pair of the same type would go unnoticed.
    static const EntityType type = EntityBuilder<AppSettings>(QStringLiteral("AppSettings"))
                                       .field(QStringLiteral("interfaceLanguage"), &AppSettings::m_interfaceLanguage)
                                       .field(QStringLiteral("studyLanguage"), &AppSettings::m_studyLanguage)
                                       .field(QStringLiteral("appearance"), &AppSettings::m_appearance)
                                       .field(QStringLiteral("textScale"), &AppSettings::m_textScale)
                                       .field(QStringLiteral("uiScale"), &AppSettings::m_uiScale)
                                       .field(QStringLiteral("reduceMotion"), &AppSettings::m_reduceMotion)
                                       .field(QStringLiteral("monthlyCostLimitUSD"), &AppSettings::m_monthlyCostLimitUSD)
                                       .field(QStringLiteral("qualityBias"), &AppSettings::m_qualityBias)
                                       .field(QStringLiteral("preferSubscriptions"), &AppSettings::m_preferSubscriptions)
                                       .field(QStringLiteral("weekdayMinutes"), &AppSettings::m_weekdayMinutes)
                                       .field(QStringLiteral("activeProfileName"), &AppSettings::m_activeProfileName)
                                       .field(QStringLiteral("calendarSync"), &AppSettings::m_calendarSync)
                                       .field(QStringLiteral("remindersEnabled"), &AppSettings::m_remindersEnabled)
                                       .field(QStringLiteral("reminderHour"), &AppSettings::m_reminderHour)
                                       .field(QStringLiteral("keepMaterialLocalOnly"), &AppSettings::m_keepMaterialLocalOnly)
                                       .field(QStringLiteral("studyScreensFollowSubject"),
                                              &AppSettings::m_studyScreensFollowSubject)
                                       .field(QStringLiteral("onboarded"), &AppSettings::m_onboarded)
                                       .build();
    return type;
}
