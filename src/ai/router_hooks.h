#pragma once
// Hooks through which AI back-ends that work outside the router's run (the
// quick check) reach the router: its provider list and its usage writer. The
// router installs both at start-up; until then the provider list is empty and
// usage is not recorded.
#include "ai/ai_types.h"

#include <functional>

namespace RouterHooks {

// Writes the usage row of one answer (its providerID, model, token, cost,
// time, subscription and cache-hit fields) for `task`.
using UsageWriter = std::function<void(const AIResponse& response, AITask task, bool success)>;
using ProviderListSource = std::function<QList<ProviderConfig>()>;

// Installs the router's usage writer; an empty function removes it.
void setUsageWriter(UsageWriter writer);
// Hands one row to the installed writer (nothing happens without one).
void recordUsage(const AIResponse& response, AITask task, bool success);

// Installs the source of the router's provider list.
void setProviderListSource(ProviderListSource source);
// The router's provider list, or empty when no source is installed.
QList<ProviderConfig> providers();

} // namespace RouterHooks
