/*
 * Keeps two replaceable callbacks, one taking usage rows and one supplying providers; with none
 * installed, rows are dropped and the list is empty.
 */
#include "ai/usage_log.h"

namespace {
// Created on first use, so static initialisation order does not matter.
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

void recordUsage(const UsageEntry& entry)
{
    if (writer())
        writer()(entry);
}

void setProviderListSource(ProviderListSource source) { providerSource() = std::move(source); }

QList<ProviderConfig> routerProviders() { return providerSource() ? providerSource()() : QList<ProviderConfig>{}; }
