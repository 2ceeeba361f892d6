/*
 * Turns a provider and what is known about it into the texts and choices of its card's header. The
 * functions keep no state of their own, so a caller can ask again after every change and compare
 * the results. The provider's kind decides first, and for the chat-completions kind a local base
 * URL then changes the icon, the badge and the subtitle. A missing status means that no answer has
 * come yet, which badge() and usage() keep apart from a tool that is not installed.
 */
#include "screens/settings/provider_header.h"

#include "ai/http_transport.h"
#include "ai/terminal.h"
#include "model/localization.h"
#include "model/text_length.h"

#include <cmath>

namespace ProviderHeader {

bool isLocal(const ProviderConfig& provider) { return isLocalURL(provider.baseURL); }

QString glyph(const ProviderConfig& provider) {
    switch (provider.kind) {
    case ProviderKind::claudeCode: return QStringLiteral("monitor");
    case ProviderKind::codexCLI: return QStringLiteral("code");
    case ProviderKind::geminiCLI: return QStringLiteral("terminal");
    case ProviderKind::openAICompatible: return isLocal(provider) ? QStringLiteral("server") : QStringLiteral("key");
    case ProviderKind::oru: return QStringLiteral("check");
    // Both paid API kinds leave the switch and share the key icon below it.
    case ProviderKind::anthropicAPI:
    case ProviderKind::geminiAPI: break;
    }
    return QStringLiteral("key");
}

// The checks run from best to worst: ready, then installed but not ready, then not installed. A
// ready provider gets no help text, as there is nothing left to explain.
std::optional<Badge> badge(const ProviderConfig& provider, const std::optional<ProviderStatus>& status) {
    if (!status) return std::nullopt;
    if (status->ready) {
        switch (provider.kind) {
        case ProviderKind::claudeCode: return Badge{localizedText("Connected"), Tone::success, {}};
        case ProviderKind::codexCLI:
        case ProviderKind::geminiCLI: return Badge{localizedText("Logged in"), Tone::success, {}};
        case ProviderKind::openAICompatible:
            if (isLocal(provider)) return Badge{localizedText("Running"), Tone::success, {}};
            // A server elsewhere leaves the switch and ends at "Key saved", like the paid APIs.
            break;
        default: break;
        }
        return Badge{localizedText("Key saved"), Tone::success, {}};
    }
    if (status->installed) {
        // A detail of 24 characters still fits in the badge, one of 25 gives way to "Needs setup".
        // The help carries the whole detail in both cases.
        const QString text = status->detail.size() < kBadgeDetailLimit ? status->detail : localizedText("Needs setup");
        return Badge{text, Tone::warning, status->detail};
    }
    return Badge{localizedText("Not installed"), Tone::neutral, status->detail};
}

QString keyEnding(const QString& key) {
    // The half is rounded down: a key of 10 characters shows 4, one of 5 shows 2, and one of a
    // single character shows none.
    const qsizetype shown = std::min<qsizetype>(4, characterCount(key) / 2);
    return shown > 0 ? lastCharacters(key, shown) : QString();
}

QString subtitle(const ProviderConfig& provider, const std::optional<QString>& keyShown,
                 std::optional<bool> keepMaterialLocal) {
    switch (provider.kind) {
    case ProviderKind::claudeCode: return localizedText("via Claude Code login");
    case ProviderKind::codexCLI: return localizedText("via Codex login");
    case ProviderKind::geminiCLI: return localizedText("Uses your Google account limits");
    case ProviderKind::oru: return localizedText("Fast checker for closed questions");
    case ProviderKind::anthropicAPI:
    case ProviderKind::geminiAPI: {
        QString keyPart = localizedText("No key yet");
        // An empty ending still means that a key is stored, one too short to show, so it must not
        // read as "No key yet".
        if (keyShown)
            keyPart = keyShown->isEmpty() ? localizedText("Key saved in keyring") : localizedText("Key ending %1").arg(*keyShown);
        return keyPart + QStringLiteral(" · ") + localizedText("fallback when the plan is used up");
    }
    case ProviderKind::openAICompatible: {
        QStringList labels;
        for (const ModelConfig& model : provider.models)
            if (model.enabled) labels << model.label;
        QString text = labels.join(QStringLiteral(", "));
        // Without a settings row the switch counts as off, and the private material part is left
        // out.
        if (isLocal(provider) && keepMaterialLocal.value_or(false))
            text += QStringLiteral(" · ") + localizedText("used for private material");
        return text;
    }
    }
    return {};
}

Usage usage(const ProviderConfig& provider, const std::optional<ProviderStatus>& status, bool hasPlanUsage) {
    const bool commandLine = isCommandLine(provider.kind);
    // Comes before any look at the status, so this kind shows its switch even while no answer has
    // come.
    if (provider.kind == ProviderKind::oru) return Usage::toggle;
    // Without a status the tool is not taken for missing, and the choice goes on to the windows or
    // the note.
    if (status && !status->installed && commandLine) return Usage::install;
    if (commandLine && hasPlanUsage) return Usage::windows;
    if (!commandLine) {
        // One model with a price in either direction is enough, even if that model is switched
        // off.
        for (const ModelConfig& model : provider.models)
            if (model.inputPrice != 0 || model.outputPrice != 0) return Usage::spend;
        return Usage::noCost;
    }
    return Usage::note;
}

QString percentUsed(double utilization, const QLocale& locale) {
    const double percent = std::round(utilization * 100); // std::round takes halves away from zero
    // Tested before the conversion below, since turning an infinite or not-a-number value into an
    // integer is undefined. A share of 9.99 still shows as 999%, one of 10 as a dash.
    if (!std::isfinite(percent) || std::abs(percent) > 999) return QStringLiteral("–");
    return locale.toString(qint64(percent)) + QLatin1Char('%');
}

QList<WindowRow> windowRows(const PlanUsage& usage, const QLocale& locale) {
    QList<WindowRow> rows;
    // mid() returns what there is when fewer than two windows are stored, so an empty list gives
    // no rows.
    for (const PlanUsage::Window& window : usage.windows.mid(0, 2)) {
        const bool shortWindow = window.kind == QLatin1String("five_hour") || window.kind == QLatin1String("primary");
        QString value = percentUsed(window.utilization, locale);
        if (shortWindow && window.resetsAt && window.resetsAt->isValid())
            value += QStringLiteral(" · ") + locale.toString(window.resetsAt->toLocalTime().time(), QLocale::ShortFormat);
        rows.append({shortWindow ? localizedText("5 h") : localizedText("Week"), value, window.utilization});
    }
    return rows;
}

QString spendLine(double spentUSD, const QLocale& locale) {
    return localizedText("%1 this month").arg(QLatin1Char('$') + locale.toString(spentUSD, 'f', 2));
}

QString capLine(std::optional<double> limitUSD, const QLocale& locale) {
    // The amount is shown in whole dollars, and a missing limit as zero.
    return localizedText("cap %1").arg(QLatin1Char('$') + locale.toString(limitUSD.value_or(0), 'f', 0));
}

QString usageNote(const std::optional<ProviderStatus>& status) {
    // Empty unless the tool is ready, because its badge already tells what is missing.
    return status && status->ready ? localizedText("Limits show after the first call") : QString();
}

QString installCommand(ProviderKind kind) { return Terminal::installCommand(kind); }

QString loginCommand(ProviderKind kind) { return Terminal::loginCommand(kind); }

} // namespace ProviderHeader
