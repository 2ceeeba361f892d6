#pragma once
// What the header of a provider card says: the kind's icon, the status
// badge, the subtitle, and the usage column (the quick-check switch,
// "Install", the subscription's usage windows, this month's spend, or a
// note). Pure functions of the provider, its status and usage, the spend
// and the settings, so the card only gathers their inputs.
#include "ai/ai_types.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

namespace ProviderHeader {

// Reached on this computer: its base URL's host is local (see isLocalURL).
bool isLocal(const ProviderConfig& provider);
// The glyph of the icon tile.
QString glyph(const ProviderConfig& provider);

// The badge's tones, as TLBadge numbers them.
enum class Tone { success = 0, warning = 1, danger = 2, neutral = 3 };
struct Badge {
    QString text;
    Tone tone = Tone::neutral;
    QString help; // the full status detail, for a not-ready provider
    bool operator==(const Badge&) const = default;
};
// Details shorter than this show in the badge itself.
inline constexpr qsizetype kBadgeDetailLimit = 25;
// The status badge; none while the provider has not answered.
std::optional<Badge> badge(const ProviderConfig& provider, const std::optional<ProviderStatus>& status);

// The part of a stored key the subtitle shows: its last four characters,
// and never more than half of the key, so a short key is never shown whole;
// empty when that leaves nothing.
QString keyEnding(const QString& key);
// The subtitle. `keyShown` is the keyEnding() of the key the keyring holds
// for the provider (none: no key yet); `keepMaterialLocal` the settings'
// switch (none without a settings row).
QString subtitle(const ProviderConfig& provider, const std::optional<QString>& keyShown,
                 std::optional<bool> keepMaterialLocal);

// What the usage column shows.
enum class Usage { toggle, install, windows, spend, noCost, note };
Usage usage(const ProviderConfig& provider, const std::optional<ProviderStatus>& status, bool hasPlanUsage);

struct WindowRow {
    QString name;
    QString value;
    double utilization = 0;
    bool operator==(const WindowRow&) const = default;
};
// The rows of the first two windows, in their stored order: "5 h" for the
// short windows ("five_hour", "primary", with their reset time), else "Week";
// the share used as a whole percentage.
QList<WindowRow> windowRows(const PlanUsage& usage, const QLocale& locale);
// "13%" for 0.125 (halves away from zero); "–" for a share that is no
// finite number or over 999 %.
QString percentUsed(double utilization, const QLocale& locale);

// "$1.23 this month" and "cap $5".
QString spendLine(double spentUSD, const QLocale& locale);
QString capLine(std::optional<double> limitUSD, const QLocale& locale);
// The note of a command-line provider without plan usage.
QString usageNote(const std::optional<ProviderStatus>& status);

// The terminal commands of the command-line kinds (empty for other kinds).
QString installCommand(ProviderKind kind);
QString loginCommand(ProviderKind kind);

} // namespace ProviderHeader
