/*
 * Joins the provider list with the statuses by provider id, giving one display row per listed
 * provider, and answers separately whether AI can be used.
 */
#include "screens/onboarding/connect_rows.h"

#include "ai/terminal.h"
#include "model/localization.h"

namespace ConnectRows {

QList<Row> rows(const QList<ProviderConfig>& providers, const QHash<QString, ProviderStatus>& statuses) {
    QList<Row> out;
    for (const ProviderConfig& p : providers) {
        const bool tool = isCommandLine(p.kind);
        if (!tool && !p.enabled) continue;
        const auto found = statuses.constFind(p.id);
        const bool known = found != statuses.cend();
        // A provider with no status yet counts as not ready and shows the waiting text.
        Row row{p.id, p.name, known && found->ready, known ? found->detail : localizedText("Checking…"), {}, {}};
        if (tool && !row.ready) {
            // "Install" needs a status that says the tool is missing. Before the first answer a
            // tool therefore offers "Log in".
            const bool install = known && !found->installed;
            row.action = install ? QStringLiteral(QT_TRID_NOOP("Install")) : QStringLiteral(QT_TRID_NOOP("Log in"));
            row.command = install ? Terminal::installCommand(p.kind) : Terminal::loginCommand(p.kind);
        }
        out.append(row);
    }
    return out;
}

bool aiReady(const QList<ProviderConfig>& providers, const QHash<QString, ProviderStatus>& statuses) {
    for (const ProviderConfig& p : providers)
        if (p.enabled && statuses.value(p.id).ready) return true;
    return false;
}

} // namespace ConnectRows
