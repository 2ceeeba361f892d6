#pragma once
// The settings row as the settings sections edit it: each preference as a
// property that writes the stored record at once (and saves it), and that
// follows changes made anywhere else. Without a settings row every property
// reads its default, `exists` is false and writes are ignored.
#include "shell/screen_model.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

class AppSettings;

class SettingsValues : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool exists READ exists NOTIFY valuesChanged FINAL)
    Q_PROPERTY(QString studyLanguage READ studyLanguage WRITE setStudyLanguage NOTIFY valuesChanged FINAL)
    Q_PROPERTY(bool studyScreensFollowSubject READ studyScreensFollowSubject WRITE setStudyScreensFollowSubject
                   NOTIFY valuesChanged FINAL)
    Q_PROPERTY(QString appearance READ appearance WRITE setAppearance NOTIFY valuesChanged FINAL)
    Q_PROPERTY(double uiScale READ uiScale WRITE setUiScale NOTIFY valuesChanged FINAL)
    Q_PROPERTY(bool remindersEnabled READ remindersEnabled WRITE setRemindersEnabled NOTIFY valuesChanged FINAL)
    Q_PROPERTY(int reminderHour READ reminderHour WRITE setReminderHour NOTIFY valuesChanged FINAL)
    Q_PROPERTY(bool calendarSync READ calendarSync WRITE setCalendarSync NOTIFY valuesChanged FINAL)
    Q_PROPERTY(bool keepMaterialLocalOnly READ keepMaterialLocalOnly WRITE setKeepMaterialLocalOnly
                   NOTIFY valuesChanged FINAL)
    Q_PROPERTY(bool preferSubscriptions READ preferSubscriptions WRITE setPreferSubscriptions
                   NOTIFY valuesChanged FINAL)
    Q_PROPERTY(double qualityBias READ qualityBias WRITE setQualityBias NOTIFY valuesChanged FINAL)
    Q_PROPERTY(double monthlyCostLimitUSD READ monthlyCostLimitUSD WRITE setMonthlyCostLimitUSD
                   NOTIFY valuesChanged FINAL)
    // The limit as its field shows it: the locale's number, no grouping.
    Q_PROPERTY(QString monthlyLimitText READ monthlyLimitText NOTIFY valuesChanged FINAL)
    Q_PROPERTY(QString activeProfileName READ activeProfileName WRITE setActiveProfileName NOTIFY valuesChanged FINAL)
public:
    explicit SettingsValues(QObject* parent = nullptr) : ScreenModel(parent) {}

    // The settings row, or null.
    AppSettings* settings() const;
    bool exists() const { return settings() != nullptr; }

    QString studyLanguage() const;
    void setStudyLanguage(const QString& code);
    bool studyScreensFollowSubject() const;
    void setStudyScreensFollowSubject(bool on);
    QString appearance() const;
    void setAppearance(const QString& appearance);
    double uiScale() const;
    void setUiScale(double scale);
    bool remindersEnabled() const;
    virtual void setRemindersEnabled(bool on);
    int reminderHour() const;
    virtual void setReminderHour(int hour);
    bool calendarSync() const;
    void setCalendarSync(bool on);
    bool keepMaterialLocalOnly() const;
    void setKeepMaterialLocalOnly(bool on);
    bool preferSubscriptions() const;
    void setPreferSubscriptions(bool on);
    double qualityBias() const;
    // Written as it is dragged; saved by the store soon after.
    void setQualityBias(double bias);
    double monthlyCostLimitUSD() const;
    void setMonthlyCostLimitUSD(double limit);
    // Reads `text` as a number in the user's locale (or with a point); false,
    // leaving the limit as it was, when it is no number or below 0.
    Q_INVOKABLE bool setMonthlyLimitText(const QString& text);
    QString monthlyLimitText() const;
    QString activeProfileName() const;
    void setActiveProfileName(const QString& name);

signals:
    void valuesChanged();

protected:
    void start() override;
    // Writes one field of the row through `set` when it differs; saves at
    // once unless `later` (the store saves soon after by itself).
    template <class T, class V>
    bool write(void (AppSettings::*set)(const T&), const T& (AppSettings::*get)() const, const V& value,
               bool later = false);
};
