/*
 * Stands between the cards of the providers tab and the router, the settings store and the
 * keyring. start() connects the router's signals and the store's observers, which lead to
 * syncCards() when the provider list changes and to refreshShown() when only shown values do.
 * Edits go through a copy of the router's list that is handed back whole, and m_unsaved remembers
 * that the router is ahead of the saved file until save() succeeds. Keyring and status work runs
 * in coroutines, which can outlive this model or a card and therefore check guarded pointers after
 * waiting.
 */
#include "screens/settings/provider_settings_model.h"

#include "ai/key_store.h"
#include "ai/router.h"
#include "ai/terminal.h"
#include "model/ai_records.h"
#include "model/app_settings.h"
#include "model/errors.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "screens/settings/provider_card.h"
#include "screens/settings/provider_header.h"
#include "screens/settings/provider_presets.h"
#include "screens/settings/settings_log.h"

#include <QCoreApplication>
#include <QRandomGenerator>

// The last chance to write edits made without saveNow.
ProviderSettingsModel::~ProviderSettingsModel() {
    if (m_unsaved) save();
}

// Must run before the tab is used, as it sets the router, the context and the two callbacks. The
// signals are connected before the first syncCards(), so no later change of the list is missed.
void ProviderSettingsModel::start() {
    m_context = context();
    m_router = context()->router();
    // A callback that is set already is kept. The upper bound of bounded() is exclusive, so the
    // numbers drawn run from 100 to 999.
    if (!m_draw) m_draw = [] { return int(QRandomGenerator::global()->bounded(100, 1000)); };
    if (!m_terminal) m_terminal = [](const QString& command) { Terminal::run(command); };
    if (m_router) {
        connect(m_router, &AIRouter::providersChanged, this, &ProviderSettingsModel::syncCards);
        connect(m_router, &AIRouter::statusesChanged, this, &ProviderSettingsModel::refreshShown);
        connect(m_router, &AIRouter::planUsageChanged, this, &ProviderSettingsModel::refreshShown);
    }
    if (store()) {
        store()->observe(AppSettings::entityType().name, this, [this] {
            emit summaryChanged();
            refreshShown();
        });
        store()->observe(AIUsage::entityType().name, this, [this] { refreshShown(); });
    }
    // Edits not saved yet are saved when the program quits with the tab open.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        if (m_unsaved) save();
    });
    syncCards();
    emit summaryChanged();
    // Comes after syncCards(), because the key reading that follows the status check goes through
    // the cards.
    refresh();
}

// Gives QML a count and an element function but no way to append or clear, so the list is
// read-only there. The property points at m_cards itself and so follows later changes of it.
QQmlListProperty<ProviderCard> ProviderSettingsModel::cardList() {
    return QQmlListProperty<ProviderCard>(
        this, &m_cards, [](QQmlListProperty<ProviderCard>* list) { return static_cast<QList<ProviderCard*>*>(list->data)->size(); },
        [](QQmlListProperty<ProviderCard>* list, qsizetype i) { return static_cast<QList<ProviderCard*>*>(list->data)->at(i); });
}

// Matches cards to providers by id and reuses what it finds. With cards A, B, C and providers C,
// A, D, the cards of C and A move to positions 0 and 1, D gets a new card, and B is left in
// `spare` to be deleted.
void ProviderSettingsModel::syncCards() {
    const QList<ProviderConfig> providers = m_router ? m_router->providers() : QList<ProviderConfig>();
    QList<ProviderCard*> spare = m_cards;
    QList<ProviderCard*> next;
    for (int i = 0; i < providers.size(); ++i) {
        // A card keeps its place for its provider, open or closed, with its key state.
        auto it = std::find_if(spare.begin(), spare.end(),
                               [&](const ProviderCard* c) { return c->providerID() == providers.at(i).id; });
        ProviderCard* card = it != spare.end() ? *it : new ProviderCard(this, providers.at(i).id);
        // A card taken once can't be taken again, so two entries with the same id would still get
        // a card each.
        if (it != spare.end()) spare.erase(it);
        card->setPosition(i);
        next << card;
    }
    // Compares the pointers in order, so a mere reordering counts as a change too, while an edit
    // inside a provider does not.
    const bool listChanged = next != m_cards;
    m_cards = next;
    // A card may be asking for its own removal: it goes once that call returns.
    for (ProviderCard* card : spare) card->deleteLater();
    if (listChanged) {
        emit cardsChanged();
        readKeys();
    }
    // Runs even when the cards are the same, since the contents of a provider or a card's position
    // may have changed.
    refreshShown();
}

void ProviderSettingsModel::refreshShown() {
    for (ProviderCard* card : std::as_const(m_cards)) card->refreshShown();
}

QString ProviderSettingsModel::routingSummary(double qualityBias, bool keepMaterialLocalOnly) {
    // Both limits belong to the middle: 0.25 and 0.7 give "balanced", 0.2 gives "fewest tokens"
    // and 0.8 "best answers".
    const QString mode = qualityBias < 0.25  ? localizedText("fewest tokens")
                         : qualityBias > 0.7 ? localizedText("best answers")
                                             : localizedText("balanced");
    QString text = localizedText("Routing: %1").arg(mode);
    if (keepMaterialLocalOnly) text += QStringLiteral(" · ") + localizedText("private material stays local");
    return text;
}

QString ProviderSettingsModel::routingSummary() const {
    const AppSettings* settings = store() ? store()->first<AppSettings>() : nullptr;
    return settings ? routingSummary(settings->qualityBias(), settings->keepMaterialLocalOnly()) : QString();
}

QVariantList ProviderSettingsModel::presets() const {
    QVariantList out;
    for (const ProviderPreset& preset : ProviderPresets::all()) {
        bool added = false;
        // Looks for the preset's own id. A provider whose id got a number added, such as
        // "name-417", does not mark the preset as added.
        if (m_router)
            for (const ProviderConfig& p : m_router->providers()) added = added || p.id == preset.id;
        out << QVariantMap{{QStringLiteral("name"), preset.name},
                           {QStringLiteral("tag"), ProviderPresets::tag(preset)},
                           {QStringLiteral("added"), added}};
    }
    return out;
}

std::optional<ProviderStatus> ProviderSettingsModel::status(const QString& providerID) const {
    // Tests for the entry first, because value() alone would return a default status that looks
    // like a real answer.
    if (!m_router || !m_router->statuses().contains(providerID)) return std::nullopt;
    return m_router->statuses().value(providerID);
}

std::optional<PlanUsage> ProviderSettingsModel::planUsage(const QString& providerID) const {
    if (!m_router || !m_router->planUsage().contains(providerID)) return std::nullopt;
    return m_router->planUsage().value(providerID);
}

double ProviderSettingsModel::monthSpend(const QString& providerID) const {
    return m_router ? m_router->monthSpendUSD(providerID) : 0;
}

std::optional<bool> ProviderSettingsModel::keepMaterialLocalOnly() const {
    const AppSettings* settings = store() ? store()->first<AppSettings>() : nullptr;
    return settings ? std::optional(settings->keepMaterialLocalOnly()) : std::nullopt;
}

std::optional<double> ProviderSettingsModel::monthlyCostLimit() const {
    const AppSettings* settings = store() ? store()->first<AppSettings>() : nullptr;
    return settings ? std::optional(settings->monthlyCostLimitUSD()) : std::nullopt;
}

// Applies `change` to a copy and hands the list to the router only if something differs, so an
// edit that sets the same value does not mark the list as unsaved. The position is checked against
// the current list, but not whose provider is there: that is up to the caller.
void ProviderSettingsModel::edit(int position, const std::function<void(ProviderConfig&)>& change, bool saveNow) {
    if (!m_router || position < 0 || position >= m_router->providers().size()) return;
    QList<ProviderConfig> providers = m_router->providers();
    change(providers[position]);
    if (providers != m_router->providers()) {
        m_router->setProviders(providers);
        m_unsaved = true;
    }
    // Saves even when this change did nothing, which also writes earlier edits still waiting, as
    // when a card closes.
    if (saveNow) save();
}

// On failure m_unsaved stays as it was, so waiting edits are tried again at the next save, on
// quitting or when the model is destroyed.
bool ProviderSettingsModel::save() {
    if (!m_router) return false;
    if (m_router->saveProviders()) {
        m_unsaved = false;
        return true;
    }
    showFailure(localizedText("Couldn't save the AI providers: the settings file can't be written."));
    return false;
}

void ProviderSettingsModel::removeProvider(const QString& id) {
    if (!m_router) return;
    const QString providerID = id; // the card that holds `id` goes with its provider
    QList<ProviderConfig> providers = m_router->providers();
    providers.removeIf([&](const ProviderConfig& p) { return p.id == providerID; });
    m_router->setProviders(providers);
    m_unsaved = true;
    save();
    // The status is dropped as well, or a provider added later under the same id would start with
    // the old one's badge.
    QHash<QString, ProviderStatus> statuses = m_router->statuses();
    statuses.remove(providerID);
    m_router->setStatuses(statuses);
    forgetKey(providerID);
}

// Returns the new provider's id, or an empty string when the index is out of range or there is no
// router. If the preset's id "name" is taken and 417 is drawn, the result is "name-417".
QString ProviderSettingsModel::addPreset(int index) {
    if (!m_router || index < 0 || index >= ProviderPresets::all().size()) return {};
    const ProviderPreset& preset = ProviderPresets::all().at(index);
    const QString id = ProviderPresets::newID(preset.id, m_router->providers(), m_draw);
    QList<ProviderConfig> providers = m_router->providers();
    providers << ProviderPresets::providerFrom(preset, id);
    m_router->setProviders(providers);
    m_unsaved = true;
    save();
    // The new provider has no status yet, so its badge stays empty until this check answers.
    refresh();
    return id;
}

void ProviderSettingsModel::refresh() { checkStatuses(); }

QCoro::Task<void> ProviderSettingsModel::checkStatuses() {
    if (!m_router) co_return;
    QPointer<ProviderSettingsModel> self(this);
    // A counter, not a flag, as checks can overlap: with two running, the first to finish leaves 1
    // and the tab still counts as checking.
    ++m_checking;
    emit checkingChanged();
    co_await m_router->refreshStatuses();
    // The model may have been destroyed during the wait, so no member may be touched before this
    // test.
    if (!self) co_return;
    --m_checking;
    emit checkingChanged();
    co_await readKeys();
}

// Reads keys for the two paid API kinds, whose subtitle shows the ending. The cards are gathered
// first as guarded pointers, because m_cards can be replaced and cards deleted while a read is
// waiting.
QCoro::Task<void> ProviderSettingsModel::readKeys() {
    QPointer<ProviderSettingsModel> self(this);
    QList<QPointer<ProviderCard>> cards;
    for (ProviderCard* card : std::as_const(m_cards))
        if (const auto p = card->config(); p && (p->kind == ProviderKind::anthropicAPI || p->kind == ProviderKind::geminiAPI))
            cards << card;
    for (const QPointer<ProviderCard>& card : cards) {
        if (!card) continue;
        const std::optional<QString> key = co_await readKeyringKey(providerKeyAccount(card->providerID()));
        if (!self) co_return;
        // An empty stored key counts as none. A key too short to show still passes an ending, an
        // empty one, so the subtitle can say that a key is saved.
        if (card) card->setKeyEnding(key && !key->isEmpty() ? std::optional(ProviderHeader::keyEnding(*key)) : std::nullopt);
    }
}

void ProviderSettingsModel::saveKey(ProviderCard* card, const QString& key) { storeKey(card, key); }

// The parameters are taken by value because the coroutine goes on after its caller has returned,
// when a reference to the caller's text could be dangling.
QCoro::Task<void> ProviderSettingsModel::storeKey(QPointer<ProviderCard> card, QString key) {
    if (!card) co_return;
    QPointer<ProviderSettingsModel> self(this);
    const QString account = providerKeyAccount(card->providerID());
    card->setSavingKey(true);
    // Named, not made inside the co_await: GCC 12 destroys a temporary of a
    // co_await's full expression twice when a conditional or a lambda that
    // captures by value makes it, and the key's text was freed while the
    // keyring still held it.
    const std::optional<QString> written = key.isEmpty() ? std::nullopt : std::optional(key);
    co_await writeKeyringKey(written, account);
    // The key is read back, and that result, not the write call, decides what the user is told.
    const std::optional<QString> stored = co_await readKeyringKey(account);
    // If the card was closed down with its provider or the tab is gone, the write has been made
    // already and just the report is dropped.
    if (!self || !card) co_return;
    card->setSavingKey(false);
    // A removal succeeded when nothing is left, a save when the stored text equals the key
    // exactly.
    const bool saved = key.isEmpty() ? !stored.has_value() : stored == key;
    if (saved) {
        card->setKeyEnding(stored ? std::optional(ProviderHeader::keyEnding(*stored)) : std::nullopt);
        emit card->keySaved();
        // The status line of a local server does not mention keys: the student
        // is told here that the key went in (or out).
        if (m_context)
            m_context->showToast(key.isEmpty() ? localizedText("Key removed from keyring")
                                               : localizedText("Key saved in keyring"));
    } else {
        showFailure(key.isEmpty() ? localizedText("Couldn't remove the key from the keyring.")
                                  : localizedText("Couldn't save the key: no keyring answered. Start your desktop's "
                                                  "keyring (such as GNOME Keyring) and try again."));
    }
    // Runs after a failure too, so the badges and key endings follow what the keyring really
    // holds.
    co_await checkStatuses();
}

// Works from the id alone, since the card may be deleted before the keyring answers. Success is
// silent, and a toast appears only if a key can still be read afterwards.
QCoro::Task<void> ProviderSettingsModel::forgetKey(QString providerID) {
    const QString account = providerKeyAccount(providerID);
    QPointer<ProviderSettingsModel> self(this);
    co_await writeKeyringKey(std::nullopt, account);
    const std::optional<QString> left = co_await readKeyringKey(account);
    if (self && left) showFailure(localizedText("The provider was removed, but its key couldn't be deleted from the keyring."));
}

void ProviderSettingsModel::runInTerminal(const QString& command) {
    // An exception must not leave through the QML call that led here, so it ends as a toast.
    try {
        m_terminal(command);
    } catch (const std::exception& error) {
        showFailure(userMessage(error));
    }
}

void ProviderSettingsModel::showFailure(const QString& text) const {
    qCWarning(lcScreensSettings) << text;
    if (m_context) m_context->showToast(text);
}
