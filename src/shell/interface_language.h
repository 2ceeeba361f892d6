#pragma once
// Choosing the interface language: display names, saving the choice, the
// relaunch that applies it, and the default study language.
#include <QSettings>
#include <QString>
#include <QStringList>

namespace InterfaceLanguage {
// The name a language is shown under: its own name for itself, first letter
// upper-cased; "" is "Same as the system".
QString languageDisplayName(const QString& code);

// Saves the choice under "interfaceLanguage" (and "AppleLanguages", the list
// of preferred languages read at the next launch); applied by relaunching.
void saveInterfaceLanguage(const QString& code, QSettings& settings);

// The code of the saved choice whose translation the application loads at
// start ("" follows the system's language).
QString savedInterfaceLanguage(const QSettings& settings);

// The arguments a relaunched instance gets: the current ones without the
// program and without "--onboarding"; under "--demo", "--demo" alone.
QStringList relaunchArguments(const QStringList& arguments);

// Starts a new instance of the program with relaunchArguments() and asks this
// one to quit.
void relaunch();

// The first preferred language's code when it is a study language, else "en".
QString defaultStudyLanguage(const QStringList& preferredLanguages);
} // namespace InterfaceLanguage
