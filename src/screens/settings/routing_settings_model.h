#pragma once
// The Routing tab: the four preferences that steer the router (quality
// against cost, subscriptions first, material kept local, the monthly limit)
// with this month's spending; which provider and model each of eight tasks
// would go to now, from the router's ranking of a sample request; and the
// twelve newest AI calls.
#include "ai/router.h"
#include "screens/settings/settings_values.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class AIUsage;
class QLocale;

class RoutingSettingsModel : public SettingsValues {
    Q_OBJECT
    QML_ELEMENT
    // "Spent $3.46 this month. Subscriptions don't count."
    Q_PROPERTY(QString spendNote READ spendNote NOTIFY shownChanged FINAL)
    // One row per previewed task: { task, label, found, pick, cost }.
    Q_PROPERTY(QVariantList preview READ preview NOTIFY shownChanged FINAL)
    // The newest calls (at most 12): { success, task, model, tokens, time }.
    Q_PROPERTY(QVariantList recentCalls READ recentCalls NOTIFY shownChanged FINAL)
public:
    // Ranks the candidates of a request (the router's ranking unless replaced).
    using Ranker = std::function<AIRouter::Ranking(const AIRequest&, const AppSettings*)>;

    static constexpr qsizetype kRecentCalls = 12;

    explicit RoutingSettingsModel(QObject* parent = nullptr);

    QString spendNote() const;
    static QString spendNote(double spentUSD);
    QVariantList preview() const;
    QVariantList recentCalls() const;

    // The tasks previewed, in order.
    static const QList<AITask>& previewTasks();
    // The request a task is ranked on: a 600-character system text and a
    // prompt of 2,000 characters (40,000 for building the map).
    static AIRequest sampleRequest(AITask task);
    // The cost cell: "plan" for nothing to pay, else "~$0.0123".
    static QString costText(double estCostUSD);
    // A task's label as a call row shows it: the task's label in the
    // interface language, or the stored text when it names no task.
    static QString taskLabel(const QString& rawTask);
    // A call row's cells.
    static QVariantMap callRow(const AIUsage& usage, const QLocale& locale);

    void setRanker(Ranker ranker) { m_ranker = std::move(ranker); }

signals:
    void shownChanged();

protected:
    void start() override;

private:
    Ranker m_ranker;
    // The newest calls as last read: the tab shows them in more than one
    // place, and each change reads them once.
    mutable std::optional<QVariantList> m_recentCalls;
};
