#pragma once
// Interface-text lookup. Every localized text of the program is keyed by its
// English wording: the lookup tries the language override (set while a study
// session follows its subject's language), then the application's own
// translation, and falls back to the English text itself.
#include <QString>
#include <optional>

// The text shown for `english` in the interface language in force.
QString localizedText(const QString& english);
inline QString localizedText(const char* english) { return localizedText(QString::fromUtf8(english)); }

// The language override: a code such as "de" or "pt-BR" loads that language's
// translation from the resources (":/i18n/tolvi_<code>.qm"); no code, an
// unsupported code or a missing translation clears the override.
void applyInterfaceLanguage(const std::optional<QString>& code);
std::optional<QString> interfaceLanguageOverride();

// The Qt translation context under which every interface text is stored.
inline constexpr const char* kTranslationContext = "Tolvi";
