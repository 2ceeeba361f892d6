/*
 * Keeps the two installed hooks and forwards calls to them; with none installed, usage rows are
 * dropped and the provider list is empty.
 */
#include "ai/router_hooks.h"

namespace RouterHooks {

namespace {
// A local static exists from its first use, whatever order other files' statics start in.
UsageWriter& writer()
{
    static UsageWriter installed;
    return installed;
}
ProviderListSource& providerSource()
{
    static ProviderListSource installed;
    return installed;
}
} // namespace

void setUsageWriter(UsageWriter w) { writer() = std::move(w); }

void recordUsage(const AIResponse& response, AITask task, bool success)
{
    if (writer())
        writer()(response, task, success);
}

void setProviderListSource(ProviderListSource source) { providerSource() = std::move(source); }

QList<ProviderConfig> providers() { return providerSource() ? providerSource()() : QList<ProviderConfig>{}; }

} // namespace RouterHooks
