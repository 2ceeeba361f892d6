#pragma once
// Hooks through which AI back-ends that work outside the router's run (the
// quick check) reach the router: its provider list and its usage writer. The
// router installs both at start-up; until then the provider list is empty and
// usage is not recorded.
#include "ai/ai_types.h"

#include <functional>

// One AI usage row as the router's writer records it.
struct UsageEntry {
    QString providerID;
    QString model;
    AITask task = AITask::gradeAnswer;
    qint64 inputTokens = 0;
    qint64 outputTokens = 0;
    qint64 cachedTokens = 0;
    double costUSD = 0;
    bool subscription = false;
    qint64 milliseconds = 0;
    bool success = true;
    bool cacheHit = false;
};

using UsageWriter = std::function<void(const UsageEntry&)>;
using ProviderListSource = std::function<QList<ProviderConfig>()>;

// Installs the router's usage writer; an empty function removes it.
void setUsageWriter(UsageWriter writer);
// Hands one row to the installed writer (nothing happens without one).
void recordUsage(const UsageEntry& entry);

// Installs the source of the router's provider list.
void setProviderListSource(ProviderListSource source);
// The router's provider list, or empty when no source is installed.
QList<ProviderConfig> routerProviders();
