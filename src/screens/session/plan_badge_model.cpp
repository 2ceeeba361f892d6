/*
 * Turns the plan usage held by a router into one short line of text. text() looks up the last
 * provider's id among the configured providers, picks a window from that provider's usage and
 * hands it to label(). The text is not cached: the router's three signals are passed on as
 * textChanged, and text() works it out again when read.
 */
#include "plan_badge_model.h"

#include "model/localization.h"

#include <cmath>
#include <limits>

void PlanBadgeModel::setRouter(AIRouter* r) {
    if (r == m_router) return;
    // The old router may live on, and its signals would otherwise keep raising textChanged here.
    if (m_router) disconnect(m_router, nullptr, this, nullptr);
    m_router = r;
    if (r) {
        for (auto signal : {&AIRouter::providersChanged, &AIRouter::planUsageChanged, &AIRouter::lastProviderIDChanged})
            connect(r, signal, this, &PlanBadgeModel::textChanged);
    }
    emit routerChanged();
    emit textChanged();
}

QString PlanBadgeModel::label(const ProviderConfig& provider, const PlanUsage::Window& window) {
    // A utilization of 0.404 becomes 40. Casting a NaN or too large a double to qint64 is
    // undefined, hence the check before the cast.
    const double percent = std::round(window.utilization * 100.0);
    // A value the providers never report (not a number, out of range) shows as 0.
    const bool usable = std::isfinite(percent) && std::abs(percent) < double(std::numeric_limits<qint64>::max());
    return providerFamilyName(provider) + QStringLiteral(" \u00B7 ")
           + localizedText("%1% of 5 h").arg(usable ? qint64(percent) : 0);
}

QString PlanBadgeModel::text() const {
    if (!m_router) return {};
    const QString last = m_router->lastProviderID();
    for (const ProviderConfig& p : m_router->providers()) {
        if (p.id != last) continue;
        const auto usage = m_router->planUsage().constFind(p.id);
        if (usage == m_router->planUsage().cend()) return {};
        for (const PlanUsage::Window& w : usage->windows)
            if (w.kind == QLatin1String("five_hour") || w.kind == QLatin1String("primary")) return label(p, w);
        return {};
    }
    return {};
}
