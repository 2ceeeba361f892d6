#pragma once
// The plan badge: how much of the 5-hour usage window the student's
// subscription had used, as the provider of the last AI call reported it
// ("Claude · 40% of 5 h"). Empty while there is nothing to report: no call
// yet, a provider since removed, a last call without plan usage (an API key)
// or no 5-hour window among the usage it reported.
#include "ai/ai_types.h"
#include "ai/router.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class PlanBadgeModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AIRouter* router READ router WRITE setRouter NOTIFY routerChanged FINAL)
    Q_PROPERTY(QString text READ text NOTIFY textChanged FINAL)

public:
    explicit PlanBadgeModel(QObject* parent = nullptr) : QObject(parent) {}

    AIRouter* router() const { return m_router.data(); }
    void setRouter(AIRouter* router);
    QString text() const;

    // "Claude · 40% of 5 h" (the provider named by providerFamilyName).
    static QString label(const ProviderConfig& provider, const PlanUsage::Window& window);

signals:
    void routerChanged();
    void textChanged();

private:
    QPointer<AIRouter> m_router;
};
