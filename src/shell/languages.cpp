/*
 * Builds the value and label lists for the language pickers, and saves the choice of interface
 * language. Labels come from languageDisplayName, which also gives the sort key for study
 * languages. A choice goes to the settings first and changes the picker's state only once it is
 * written; restart() is a separate step.
 */
#include "shell/languages.h"

#include "model/localization.h"
#include "shell/interface_language.h"
#include "shell/shell_log.h"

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

QStringList Languages::sortLanguagesByName(const QStringList& codes) {
    QStringList sorted = codes;
    const auto key = [](const QString& code) {
        // Composing first makes an accented letter one code point, so "É" (U+00C9) sorts after "Z"
        // (U+005A) however it was stored.
        return InterfaceLanguage::languageDisplayName(code).normalized(QString::NormalizationForm_C).toUcs4();
    };
    std::stable_sort(sorted.begin(), sorted.end(), [&](const QString& a, const QString& b) {
        const QList<uint> ka = key(a), kb = key(b);
        return std::lexicographical_compare(ka.cbegin(), ka.cend(), kb.cbegin(), kb.cend());
    });
    return sorted;
}

QVariantList Languages::studyOptions(bool allowDefault) {
    QVariantList out;
    if (allowDefault) out << option(QString(), localizedText("App default"));
    for (const QString& code : sortLanguagesByName(studyLanguageCodes()))
        out << option(code, InterfaceLanguage::languageDisplayName(code));
    return out;
}

InterfaceLanguageChoice::InterfaceLanguageChoice(QObject* parent)
    : InterfaceLanguageChoice(std::make_unique<QSettings>(), parent) {}

InterfaceLanguageChoice::InterfaceLanguageChoice(std::unique_ptr<QSettings> settings, QObject* parent)
    : QObject(parent), m_settings(std::move(settings)),
      m_code(m_settings->value(QStringLiteral("interfaceLanguage")).toString()) {}

bool InterfaceLanguageChoice::choose(const QString& code) {
    InterfaceLanguage::saveInterfaceLanguage(code, *m_settings);
    // QSettings may delay writing, so sync() forces it now; only then does status() tell whether
    // the file took the choice.
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) {
        qCWarning(lcShell) << "the interface language was not saved in" << m_settings->fileName();
        // On failure the code and the changed flag keep their earlier values; only the error text
        // is new.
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
