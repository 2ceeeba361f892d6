/*
 * Declares the preferences record: the field macros give the members with their starting values,
 * and entity() leads to the one description built in entityType().
 */
#pragma once
// The one settings record of the store: the student's preferences.
#include "clock.h"
#include "record.h"

class AppSettings : public Record {
    // The last argument of each macro is the value a newly made record starts with. weekdayMinutes
    // starts with seven numbers, 375 in total, and one of them is 0, so code that divides by an
    // entry has to allow for zero.
    TL_FIELD(QString, interfaceLanguage, setInterfaceLanguage, QStringLiteral("en"))
    TL_FIELD(QString, studyLanguage, setStudyLanguage, QStringLiteral("en"))
    TL_FIELD(QString, appearance, setAppearance, QStringLiteral("system"))
    TL_FIELD(double, textScale, setTextScale, 1.0)
    TL_FIELD(double, uiScale, setUiScale, 1.15)
    TL_FIELD(bool, reduceMotion, setReduceMotion, false)
    TL_FIELD(double, monthlyCostLimitUSD, setMonthlyCostLimitUSD, 5.0)
    TL_FIELD(double, qualityBias, setQualityBias, 0.35)
    TL_FIELD(bool, preferSubscriptions, setPreferSubscriptions, true)
    TL_FIELD(QList<qint64>, weekdayMinutes, setWeekdayMinutes, QList<qint64>{60, 60, 60, 60, 45, 0, 90})
    TL_FIELD(QString, activeProfileName, setActiveProfileName, QStringLiteral("Weekly"))
    TL_FIELD(bool, calendarSync, setCalendarSync, false)
    TL_FIELD(bool, remindersEnabled, setRemindersEnabled, true)
    TL_FIELD(qint64, reminderHour, setReminderHour, 18)
    TL_FIELD(bool, keepMaterialLocalOnly, setKeepMaterialLocalOnly, false)
    TL_FIELD(bool, studyScreensFollowSubject, setStudyScreensFollowSubject, true)
    TL_FIELD(bool, onboarded, setOnboarded, false)
public:
    AppSettings() = default;
    static const EntityType& entityType();
    const EntityType& entity() const override { return entityType(); }
};
