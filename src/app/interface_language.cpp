/*
 * Turns language codes into display names, stores the chosen interface language, and starts the
 * program again. An empty code stands for the system's language throughout. The choice is written
 * under two settings keys, but only the list key is read back.
 */
#include "interface_language.h"

#include "model/localization.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QTimer>

namespace InterfaceLanguage {

QString languageDisplayName(const QString& code) {
    if (code.isEmpty()) return localizedText("Same as the system");
    // A code QLocale does not know gives the C locale; its name is left empty here so that the
    // code itself is shown in the end.
    const QLocale locale(code);
    QString name = locale.language() == QLocale::C ? QString() : locale.nativeLanguageName();
    if (code.contains(QLatin1Char('-')) && locale.language() != QLocale::C) {
        // Regional variants name their region too ("português (Brasil)").
        const QString territory = locale.nativeTerritoryName();
        // "zh-Hans" has a dash, but what follows it is a script and not a region, so it gets no
        // territory.
        if (!territory.isEmpty() && code != QLatin1String("zh-Hans")) name += QStringLiteral(" (%1)").arg(territory);
    }
    if (name.isEmpty()) name = code;
    return name.left(1).toUpper() + name.mid(1);
}

void saveInterfaceLanguage(const QString& code, QSettings& settings) {
    settings.setValue(QStringLiteral("interfaceLanguage"), code);
    // With the list key gone, savedInterfaceLanguage() returns an empty code again.
    if (code.isEmpty()) settings.remove(QStringLiteral("AppleLanguages"));
    else settings.setValue(QStringLiteral("AppleLanguages"), QStringList{code});
}

QString savedInterfaceLanguage(const QSettings& settings) {
    const QStringList preferred = settings.value(QStringLiteral("AppleLanguages")).toStringList();
    return preferred.isEmpty() ? QString() : preferred.first();
}

QStringList relaunchArguments(const QStringList& arguments) {
    const QStringList rest = arguments.mid(1);
    // The demo switch displaces all others: "--demo --open=plan" starts again with "--demo" alone.
    if (rest.contains(QStringLiteral("--demo"))) return {QStringLiteral("--demo")};
    QStringList out;
    for (const QString& a : rest)
        if (a != QLatin1String("--onboarding")) out << a;
    return out;
}

void relaunch() {
    QProcess::startDetached(QCoreApplication::applicationFilePath(),
                            relaunchArguments(QCoreApplication::arguments()));
    // Whatever the outcome of the start, this instance ends.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
}

QString defaultStudyLanguage(const QStringList& preferredLanguages) {
    if (preferredLanguages.isEmpty()) return QStringLiteral("en");
    // Both "pt-BR" and "pt_BR" are cut to "pt", which is used only if studyLanguageCodes() has it.
    const QString language = preferredLanguages.first().section(QLatin1Char('-'), 0, 0).section('_', 0, 0);
    if (language.isEmpty()) return QStringLiteral("en");
    return studyLanguageCodes().contains(language) ? language : QStringLiteral("en");
}

} // namespace InterfaceLanguage
