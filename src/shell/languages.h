#pragma once
// The two language pickers the settings and the first-run flow host: the
// interface language, saved in the user defaults and applied by a relaunch,
// and a study language chosen among the study languages.
#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The options of both pickers ({ value, label }).
class Languages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList interfaceOptions READ interfaceOptions CONSTANT FINAL)
public:
    explicit Languages(QObject* parent = nullptr) : QObject(parent) {}

    // "Same as the system" ("") first, then each interface language under its own name.
    static QVariantList interfaceOptions();
    // The study languages, each under its own name for itself, in the order
    // of sortLanguagesByName, after "App default" ("") when `allowDefault`.
    Q_INVOKABLE static QVariantList studyOptions(bool allowDefault);
    // The codes ordered by their display names (languageDisplayName), compared
    // as sequences of Unicode scalars of the composed text: independent of the
    // locale and case-sensitive, so Latin capitals come first. Stable.
    static QStringList sortLanguagesByName(const QStringList& codes);
};

// The state of one interface-language picker: the code saved under
// "interfaceLanguage" when it was made (empty when absent), and whether a
// choice was made since, after which the picker offers the relaunch.
class InterfaceLanguageChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString code READ code NOTIFY changedChanged FINAL)
    Q_PROPERTY(bool changed READ changed NOTIFY changedChanged FINAL)
    // Why the last choice was not saved; empty once one was.
    Q_PROPERTY(QString error READ error NOTIFY changedChanged FINAL)
public:
    // Over the program's user defaults.
    explicit InterfaceLanguageChoice(QObject* parent = nullptr);
    // Over `settings` (tests).
    explicit InterfaceLanguageChoice(std::unique_ptr<QSettings> settings, QObject* parent = nullptr);

    QString code() const { return m_code; }
    bool changed() const { return m_changed; }
    QString error() const { return m_error; }

    // Saves `code` at once; the picker then offers "Restart to apply". A
    // choice that cannot be saved is not applied: `error` says so.
    Q_INVOKABLE bool choose(const QString& code);
    // Starts the program anew in the chosen language and ends this instance.
    Q_INVOKABLE void restart();

signals:
    void changedChanged();

private:
    std::unique_ptr<QSettings> m_settings;
    QString m_code;
    bool m_changed = false;
    QString m_error;
};
