/*
 * Turns language codes into display names, stores the chosen code and restarts the program so that
 * it takes effect. The functions share no state but the QSettings the caller passes: saving writes
 * two keys, and savedInterfaceLanguage reads back only the list. The choice must be saved before
 * relaunch(), since the new instance is not given the code as an argument.
 */
#include "shell/interface_language.h"

#include "model/localization.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QProcess>
#include <QTimer>

namespace InterfaceLanguage {

namespace {

// The name a language gives itself without a region. Qt names a bare code
// after its default region ("en" is "American English", "es" "español de
// España"); the name most of the language's regions share is the plain one.
QString plainLanguageName(const QLocale& locale) {
    QHash<QString, int> votes;
    QString best;
    int bestVotes = 0;
    for (const QLocale& regional : QLocale::matchingLocales(locale.language(), locale.script(), QLocale::AnyTerritory)) {
        const QString name = regional.nativeLanguageName();
        if (name.isEmpty()) continue;
        // A name leads only with strictly more votes, so in a tie the one that got there first
        // stays.
        const int count = ++votes[name];
        if (count > bestVotes) {
            best = name;
            bestVotes = count;
        }
    }
    return best.isEmpty() ? locale.nativeLanguageName() : best;
}

} // namespace

QString languageDisplayName(const QString& code) {
    if (code.isEmpty()) return localizedText("Same as the system");
    // A code Qt does not know gives the C locale; its name stays empty and the code itself is
    // shown below.
    const QLocale locale(code);
    const bool regional = code.contains(QLatin1Char('-'));
    QString name = locale.language() == QLocale::C ? QString()
                   : regional                       ? locale.nativeLanguageName()
                                                    : plainLanguageName(locale);
    if (regional && locale.language() != QLocale::C) {
        // Regional variants name their region too ("português (Brasil)").
        const QString territory = locale.nativeTerritoryName();
        // "zh-Hans" names a script, not a region, so no territory is added.
        if (!territory.isEmpty() && code != QLatin1String("zh-Hans")) name += QStringLiteral(" (%1)").arg(territory);
    }
    if (name.isEmpty()) name = code;
    return name.left(1).toUpper() + name.mid(1);
}

void saveInterfaceLanguage(const QString& code, QSettings& settings) {
    settings.setValue(QStringLiteral("interfaceLanguage"), code);
    // Following the system removes the list instead of storing an empty code in it, so no earlier
    // choice is left there.
    if (code.isEmpty()) settings.remove(QStringLiteral("AppleLanguages"));
    else settings.setValue(QStringLiteral("AppleLanguages"), QStringList{code});
}

QString savedInterfaceLanguage(const QSettings& settings) {
    const QStringList preferred = settings.value(QStringLiteral("AppleLanguages")).toStringList();
    return preferred.isEmpty() ? QString() : preferred.first();
}

QStringList relaunchArguments(const QStringList& arguments) {
    const QStringList rest = arguments.mid(1);
    // "--demo" wins over everything else: "--demo --no-sidebar" becomes "--demo".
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
    // Keeps the part before a hyphen or an underscore: "pt-BR" gives "pt" and "en_US" gives "en".
    const QString language = preferredLanguages.first().section(QLatin1Char('-'), 0, 0).section('_', 0, 0);
    if (language.isEmpty()) return QStringLiteral("en");
    return studyLanguageCodes().contains(language) ? language : QStringLiteral("en");
}

} // namespace InterfaceLanguage
