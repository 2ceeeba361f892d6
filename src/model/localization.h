#pragma once
// Interface-text lookup. Every localized text of the program is keyed by its
// English wording: while the language override is set (a study session
// following its subject's language) the lookup uses its table alone, else the
// application's own translation; a key without a translation is shown as is.
//
// The translation files are id-based, the id being the English text, so that
// lupdate finds every text: it reads localizedText("…") as qtTrId (run it with
// `-tr-function-alias qtTrId+=localizedText`, as cmake/Translations.cmake
// does), and an English text kept in a table or passed on to localizedText
// later is marked where it is written with QT_TRID_NOOP("…").
#include <QString>
#include <QStringList>
#include <QLocale>
#include <optional>

// The text shown for `english` in the interface language in force. Safe on
// any thread (reading jobs word their errors on the thread pool).
QString localizedText(const QString& english);
inline QString localizedText(const char* english) { return localizedText(QString::fromUtf8(english)); }
// A counted text: `english` holds "%n" for the count n ("%n cards"). The form
// the interface language uses for n is chosen (one for "1 card", another for
// "2 cards"; Polish has three), and the count is written in the default
// locale's digits. lupdate reads a call with the count as qtTrId(id, n), a
// numerus message; English keeps its singular in tolvi_en.ts.
QString localizedText(const char* english, qint64 n);

// Loads the application's own translation for `locale` from the resources
// (":/i18n/tolvi_<language>.qm"; for English the singular forms of the
// counted texts), installs it, and makes the locale the default one, so that
// dates and numbers are written the language's way. Replaces the table an
// earlier call installed. Returns whether a table was found. Main thread.
bool installApplicationTranslation(const QLocale& locale);

// The language override: a code such as "de" or "pt-BR" loads that language's
// translation from the resources (":/i18n/tolvi_<code>.qm"; "pt" means "pt-BR"
// and "zh" means "zh-Hans"); no code, the empty code, an unsupported code or a
// missing translation clears the override. English needs no translation file.
void applyInterfaceLanguage(const std::optional<QString>& code);
std::optional<QString> interfaceLanguageOverride();
// Puts the override in front of the application's translations, so that
// every lookup of the program's texts (QML's qsTrId("…") included) follows it
// as localizedText does. Called once the application object exists, and again
// after another translator is installed (the newest is asked first): each
// call puts the override back in front.
void installInterfaceLanguageOverride();

// The supported interface languages: "" (follow the system) first, then the
// eleven codes with a translation of their own.
const QStringList& interfaceLanguages();

// The 49 study languages as two-letter codes, in picker order.
const QStringList& studyLanguageCodes();

// The Qt translation context of every interface text: none, as id-based
// translations have none.
inline constexpr const char* kTranslationContext = "";
