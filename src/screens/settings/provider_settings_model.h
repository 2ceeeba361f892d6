#pragma once
// The providers tab: one card per provider of the router's list, the
// add-provider sheet's presets, "Check again" and the routing summary.
//
// Edits go into the router's list at once, so the router uses them from its
// next request on. The list is saved when a card closes, when a provider is
// switched on or off, when a model or a provider is removed or a preset
// added, and, for edits still unsaved, when the tab or the settings close
// and when the program quits. A save that fails says so in a toast.
// Statuses and keys are awaited: the tab never waits for a provider.
#include "ai/ai_types.h"
#include "shell/screen_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

#include "screens/settings/provider_card.h"

class AIRouter;

class ProviderSettingsModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<ProviderCard> cards READ cardList NOTIFY cardsChanged FINAL)
    // "Routing: balanced · private material stays local"; empty without a settings row.
    Q_PROPERTY(QString routingSummary READ routingSummary NOTIFY summaryChanged FINAL)
    // A status check is running.
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged FINAL)
    // The presets as { name, tag, added }, in the sheet's order.
    Q_PROPERTY(QVariantList presets READ presets NOTIFY cardsChanged FINAL)
public:
    explicit ProviderSettingsModel(QObject* parent = nullptr) : ScreenModel(parent) {}
    // Saves edits that are not saved yet.
    ~ProviderSettingsModel() override;

    const QList<ProviderCard*>& cards() const { return m_cards; }
    QQmlListProperty<ProviderCard> cardList();
    QString routingSummary() const;
    static QString routingSummary(double qualityBias, bool keepMaterialLocalOnly);
    bool checking() const { return m_checking > 0; }
    QVariantList presets() const;

    // "Check again": asks every provider for its status.
    Q_INVOKABLE void refresh();
    // Adds the preset at `index` as a new, enabled provider, saves the list
    // and asks for the statuses; returns the new provider's id.
    Q_INVOKABLE QString addPreset(int index);

    // ---- for the cards ----
    AIRouter* router() const { return m_router; }
    std::optional<ProviderStatus> status(const QString& providerID) const;
    std::optional<PlanUsage> planUsage(const QString& providerID) const;
    double monthSpend(const QString& providerID) const;
    std::optional<bool> keepMaterialLocalOnly() const;
    std::optional<double> monthlyCostLimit() const;
    // Changes the provider at `position` in the router's list; `save` writes
    // the list at once, else it waits for the next save.
    void edit(int position, const std::function<void(ProviderConfig&)>& change, bool save);
    // Removes every provider with this id, saves, and deletes its key.
    void removeProvider(const QString& providerID);
    // Writes the list now; false (with a toast) when it could not be written.
    bool save();
    void saveKey(ProviderCard* card, const QString& key);
    void runInTerminal(const QString& command);

    // Test seams: the number drawn for a taken preset id, and the terminal.
    void setDraw(std::function<int()> draw) { m_draw = std::move(draw); }
    void setTerminal(std::function<void(const QString&)> terminal) { m_terminal = std::move(terminal); }

signals:
    void cardsChanged();
    void summaryChanged();
    void checkingChanged();

protected:
    void start() override;

private:
    void syncCards();
    void refreshShown();
    QCoro::Task<void> checkStatuses();
    QCoro::Task<void> readKeys();
    QCoro::Task<void> storeKey(QPointer<ProviderCard> card, QString key);
    QCoro::Task<void> forgetKey(QString providerID);
    void showFailure(const QString& text) const;

    QPointer<AIRouter> m_router;
    QPointer<ScreenContext> m_context;
    QList<ProviderCard*> m_cards;
    int m_checking = 0;
    bool m_unsaved = false;
    std::function<int()> m_draw;
    std::function<void(const QString&)> m_terminal;
};
