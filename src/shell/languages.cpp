#include "shell/languages.h"

#include "model/localization.h"
#include "shell/interface_language.h"
#include "shell/shell_log.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace {
QVariantMap option(const QString& value, const QString& label) {
    return {{QStringLiteral("value"), value}, {QStringLiteral("label"), label}};
}
} // namespace

QVariantList Languages::interfaceOptions() {
    QVariantList out;
    for (const QString& code : interfaceLanguages())
        out << option(code, InterfaceLanguage::languageDisplayName(code));
    return out;
}

QString Languages::studyLanguageName(const QString& code) {
    const QLocale::Language language = QLocale::codeToLanguage(code);
    if (language == QLocale::AnyLanguage || language == QLocale::C) return code;
    const QString name = QLocale::languageToString(language);
    return name.isEmpty() ? code : name;
}

QVariantList Languages::studyOptions(bool allowDefault) {
    QList<std::pair<QString, QString>> named;
    for (const QString& code : studyLanguageCodes()) named.append({localizedText(studyLanguageName(code)), code});
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(named.begin(), named.end(),
                     [&](const auto& a, const auto& b) { return collator.compare(a.first, b.first) < 0; });
    QVariantList out;
    if (allowDefault) out << option(QString(), localizedText("App default"));
    for (const auto& [name, code] : named) out << option(code, name);
    return out;
}

InterfaceLanguageChoice::InterfaceLanguageChoice(QObject* parent)
    : InterfaceLanguageChoice(std::make_unique<QSettings>(), parent) {}

InterfaceLanguageChoice::InterfaceLanguageChoice(std::unique_ptr<QSettings> settings, QObject* parent)
    : QObject(parent), m_settings(std::move(settings)),
      m_code(m_settings->value(QStringLiteral("interfaceLanguage")).toString()) {}

bool InterfaceLanguageChoice::choose(const QString& code) {
    InterfaceLanguage::saveInterfaceLanguage(code, *m_settings);
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) {
        qCWarning(lcShell) << "the interface language was not saved in" << m_settings->fileName();
        m_error = localizedText("Couldn't save the language: the settings file can't be written.");
        emit changedChanged();
        return false;
    }
    m_code = code;
    m_changed = true;
    m_error.clear();
    emit changedChanged();
    return true;
}

void InterfaceLanguageChoice::restart() { InterfaceLanguage::relaunch(); }
