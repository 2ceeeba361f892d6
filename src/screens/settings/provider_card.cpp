/*
 * Presents one AI provider as a card with a table of its models, and turns the user's input into
 * edits of the router's configuration. The card keeps no copy of the provider: each read goes
 * through config(), and changes go to the owning settings model through its edit(). Because the
 * values come from several sources, the card compares a snapshot of what it shows with the
 * previous one to decide whether to signal. Paid models added without a price are tracked by row
 * number until they get one or the user sets their switch.
 */
#include "screens/settings/provider_card.h"

#include "ai/router.h"
#include "model/localization.h"
#include "screens/settings/provider_settings_model.h"

#include <QLocale>

#include <cmath>

// ---- the model table ----

QVariant ProviderModelRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_models.size()) return {};
    const ModelConfig& m = m_models.at(index.row());
    switch (role) {
    case NameRole: return m.name;
    case LabelRole: return m.label;
    case EnabledRole: return m.enabled;
    case VisionRole: return m.vision;
    case QualityTextRole: return numberText(m.quality);
    case InputTextRole: return numberText(m.inputPrice);
    case OutputTextRole: return numberText(m.outputPrice);
    default: return {};
    }
}

QHash<int, QByteArray> ProviderModelRows::roleNames() const {
    return {{NameRole, "name"},
            {LabelRole, "label"},
            {EnabledRole, "modelEnabled"},
            {VisionRole, "vision"},
            {QualityTextRole, "qualityText"},
            {InputTextRole, "inputText"},
            {OutputTextRole, "outputText"}};
}

void ProviderModelRows::setModels(const QList<ModelConfig>& models) {
    if (models == m_models) return;
    // Any change of the row count resets the whole table. With an equal count the rows stay and
    // only their data is announced, so a view can keep its delegates, and with them a text field
    // being edited.
    if (models.size() != m_models.size()) {
        beginResetModel();
        m_models = models;
        endResetModel();
        emit countChanged();
        return;
    }
    m_models = models;
    // The lists differ but have the same size here, so there is at least one row and the last
    // index is valid.
    emit dataChanged(index(0), index(int(m_models.size()) - 1));
}

// Writes a number in a form that can be typed back into setModelNumber(): the locale's decimal
// sign, no group separators, and the fewest digits that give the same double. So 1234.5 appears as
// "1234.5" in an English locale, not "1,234.5".
QString ProviderModelRows::numberText(double value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', QLocale::FloatingPointShortest);
}

// ---- the card ----

ProviderCard::ProviderCard(ProviderSettingsModel* owner, const QString& providerID)
    : QObject(owner), m_owner(owner), m_id(providerID), m_models(new ProviderModelRows(this)) {}

// Returns a copy of the provider, or nothing when the router is missing or the position is out of
// range. The ID check guards against a stale position: once an earlier provider is removed, the
// same position may hold a different one.
std::optional<ProviderConfig> ProviderCard::config() const {
    const AIRouter* router = m_owner->router();
    if (!router || m_position < 0 || m_position >= router->providers().size()) return std::nullopt;
    const ProviderConfig& p = router->providers().at(m_position);
    if (p.id != m_id) return std::nullopt;
    return p;
}

// The models are compared in their own table and are not part of the snapshot, so a change
// confined to the table does not emit the card's changed().
void ProviderCard::refreshShown() {
    if (const auto p = config()) m_models->setModels(p->models);
    if (shownValues() != m_shown) announce();
}

// The snapshot refreshShown() compares. A shown value left out of this list would not cause a
// signal when it alone changes, so a new one has to be added here.
QVariantList ProviderCard::shownValues() const {
    return {name(),     glyph(),       commandLine(), showsBaseURL(), first(),    open(),    hasBadge(),
            badgeText(), badgeTone(),  badgeHelp(),   subtitle(),     usage(),    windows(), spendText(),
            capText(),   noteText(),   blurb(),       enabled(),      baseURL(),  binaryPath(),
            toolButtonText(), savingKey()};
}

void ProviderCard::announce() {
    // The snapshot is stored before the signal, so a refreshShown() reached from a handler
    // compares against the current values and does not announce them again.
    m_shown = shownValues();
    emit changed();
}

QString ProviderCard::name() const { return config() ? config()->name : QString(); }
QString ProviderCard::glyph() const { return config() ? ProviderHeader::glyph(*config()) : QStringLiteral("key"); }
bool ProviderCard::commandLine() const { return config() && isCommandLine(config()->kind); }
bool ProviderCard::showsBaseURL() const { return config() && config()->kind == ProviderKind::openAICompatible; }

// Empty both when the provider is gone and when the header has no badge for it; the accessors
// below then fall back to empty text and the neutral tone.
std::optional<ProviderHeader::Badge> ProviderCard::badge() const {
    const auto p = config();
    return p ? ProviderHeader::badge(*p, m_owner->status(m_id)) : std::nullopt;
}
QString ProviderCard::badgeText() const { return badge() ? badge()->text : QString(); }
int ProviderCard::badgeTone() const { return badge() ? int(badge()->tone) : int(ProviderHeader::Tone::neutral); }
QString ProviderCard::badgeHelp() const { return badge() ? badge()->help : QString(); }

QString ProviderCard::subtitle() const {
    const auto p = config();
    return p ? ProviderHeader::subtitle(*p, m_keyEnding, m_owner->keepMaterialLocalOnly()) : QString();
}

// Gives the usage area's state as a string. A missing provider and the plain note case both end as
// "note".
QString ProviderCard::usage() const {
    const auto p = config();
    if (!p) return QStringLiteral("note");
    switch (ProviderHeader::usage(*p, m_owner->status(m_id), m_owner->planUsage(m_id).has_value())) {
    case ProviderHeader::Usage::toggle: return QStringLiteral("toggle");
    case ProviderHeader::Usage::install: return QStringLiteral("install");
    case ProviderHeader::Usage::windows: return QStringLiteral("windows");
    case ProviderHeader::Usage::spend: return QStringLiteral("spend");
    case ProviderHeader::Usage::noCost: return QStringLiteral("noCost");
    case ProviderHeader::Usage::note: break;
    }
    return QStringLiteral("note");
}

QVariantList ProviderCard::windows() const {
    QVariantList out;
    const auto usage = m_owner->planUsage(m_id);
    if (!usage) return out;
    for (const ProviderHeader::WindowRow& row : ProviderHeader::windowRows(*usage, QLocale()))
        out << QVariantMap{{QStringLiteral("name"), row.name},
                           {QStringLiteral("value"), row.value},
                           {QStringLiteral("utilization"), row.utilization}};
    return out;
}

QString ProviderCard::spendText() const { return ProviderHeader::spendLine(m_owner->monthSpend(m_id), QLocale()); }
QString ProviderCard::capText() const { return ProviderHeader::capLine(m_owner->monthlyCostLimit(), QLocale()); }
QString ProviderCard::noteText() const { return ProviderHeader::usageNote(m_owner->status(m_id)); }
QString ProviderCard::blurb() const { return config() ? Enums::blurb(config()->kind) : QString(); }
bool ProviderCard::enabled() const { return config() && config()->enabled; }
QString ProviderCard::baseURL() const { return config() ? config()->baseURL : QString(); }
QString ProviderCard::binaryPath() const { return config() ? config()->binaryPath : QString(); }

QString ProviderCard::toolButtonText() const {
    const auto status = m_owner->status(m_id);
    // "Install" needs a status that says the tool is missing. While no status is known the text is
    // the login one, and runTool() makes the same test, so the two must change together.
    return status && !status->installed ? localizedText("Install") : localizedText("Open a terminal to log in");
}

void ProviderCard::setKeyEnding(std::optional<QString> ending) {
    if (ending == m_keyEnding) return;
    m_keyEnding = std::move(ending);
    announce();
}

void ProviderCard::setSavingKey(bool saving) {
    if (saving == m_savingKey) return;
    m_savingKey = saving;
    announce();
}

// Closing the card is what saves and refreshes; opening it just announces the new state.
void ProviderCard::toggleOpen() {
    m_open = !m_open;
    announce();
    if (m_open) return;
    m_owner->save();
    m_owner->refresh();
}

void ProviderCard::setEnabled(bool on) {
    m_owner->edit(m_position, [on](ProviderConfig& p) { p.enabled = on; }, true);
}

void ProviderCard::setBaseURL(const QString& url) {
    m_owner->edit(m_position, [&url](ProviderConfig& p) { p.baseURL = url; }, false);
}

void ProviderCard::setBinaryPath(const QString& path) {
    m_owner->edit(m_position, [&path](ProviderConfig& p) { p.binaryPath = path; }, false);
}

void ProviderCard::saveKey(const QString& key) { m_owner->saveKey(this, key); }

void ProviderCard::remove() { m_owner->removeProvider(m_id); }

void ProviderCard::runTool() {
    const auto p = config();
    if (!p || !isCommandLine(p->kind)) return;
    const auto status = m_owner->status(m_id);
    // Follows the label of toolButtonText(): the install command for a tool reported missing,
    // otherwise the login command, also while the status is unknown.
    m_owner->runInTerminal(status && !status->installed ? ProviderHeader::installCommand(p->kind)
                                                        : ProviderHeader::loginCommand(p->kind));
}

// Unlike runTool(), this does not look at the status and runs the install command for any
// command-line provider.
void ProviderCard::install() {
    if (const auto p = config(); p && isCommandLine(p->kind))
        m_owner->runInTerminal(ProviderHeader::installCommand(p->kind));
}

// Command-line tools and local providers do not count as paid, so their new models are switched on
// at once.
bool ProviderCard::paidAPI(const ProviderConfig& provider) const {
    return !isCommandLine(provider.kind) && !ProviderHeader::isLocal(provider);
}

void ProviderCard::addModel() {
    const auto p = config();
    if (!p) return;
    QSet<QString> names;
    for (const ModelConfig& m : p->models) names.insert(m.name);
    QString name = QStringLiteral("model-id");
    // Finds the first free name: with "model-id" and "model-id-2" taken, the new model becomes
    // "model-id-3".
    for (int n = 2; names.contains(name); ++n) name = QStringLiteral("model-id-%1").arg(n);
    // A paid model without a price would rank as free: it waits switched off.
    const bool waits = paidAPI(*p);
    // The size before the append is the row the new model will get: with three models it is row 3.
    // Taken after the edit from the live list, it would be one too high.
    if (waits) m_awaitingPrice.insert(int(p->models.size()));
    m_owner->edit(m_position, [&](ProviderConfig& c) {
        c.models.append(ModelConfig{name, QStringLiteral("New"), 7.0, 0, 0, false, 4.0, !waits});
    }, false);
}

void ProviderCard::removeModel(int row) {
    const auto p = config();
    if (!p || row < 0 || row >= p->models.size()) return;
    QSet<int> awaiting;
    // Rows are tracked by number, so those behind the removed one move up: with rows 1 and 3
    // waiting, removing row 1 leaves row 2. Without the shift, a later price could switch on the
    // wrong model.
    for (int waiting : std::as_const(m_awaitingPrice))
        if (waiting != row) awaiting.insert(waiting > row ? waiting - 1 : waiting);
    m_awaitingPrice = awaiting;
    m_owner->edit(m_position, [row](ProviderConfig& c) { c.models.removeAt(row); }, true);
}

void ProviderCard::setModelName(int row, const QString& name) {
    const auto p = config();
    if (!p || row < 0 || row >= p->models.size()) return;
    m_owner->edit(m_position, [&](ProviderConfig& c) { c.models[row].name = name; }, false);
}

void ProviderCard::setModelLabel(int row, const QString& label) {
    const auto p = config();
    if (!p || row < 0 || row >= p->models.size()) return;
    m_owner->edit(m_position, [&](ProviderConfig& c) { c.models[row].label = label; }, false);
}

// Returns false and changes nothing when the row does not exist, the text is not a number, or the
// number is out of range.
bool ProviderCard::setModelNumber(int row, const QString& field, const QString& text) {
    const auto p = config();
    if (!p || row < 0 || row >= p->models.size()) return false;
    bool ok = false;
    double value = QLocale().toDouble(text.trimmed(), &ok);
    // The user's locale has the first say, so "2,5" works where the comma is the decimal sign.
    // Text it refuses gets a second try in the C locale's notation with a point.
    if (!ok) value = QLocale::c().toDouble(text.trimmed(), &ok);
    // The parser accepts words such as "inf" and "nan" as numbers; they are refused here because
    // NaN would pass the range comparisons below.
    if (!ok || !std::isfinite(value)) return false;
    const bool quality = field == QLatin1String("quality");
    // Quality runs from 1 to 10, both included. The other fields take zero or more, so a price of
    // 0 is accepted.
    if (quality ? (value < 1 || value > 10) : value < 0) return false;
    m_owner->edit(m_position, [&](ProviderConfig& c) {
        ModelConfig& m = c.models[row];
        if (quality) m.quality = value;
        else if (field == QLatin1String("inputPrice")) m.inputPrice = value;
        else if (field == QLatin1String("outputPrice")) m.outputPrice = value;
        // remove() is true only while the row was waiting, so just the first positive price
        // switches the model on. If the user switches it off afterwards, changing the price from
        // 15 to 20 leaves it off. A price of 0 keeps the row waiting.
        if (!quality && value > 0 && m_awaitingPrice.remove(row)) m.enabled = true;
    }, false);
    return true;
}

void ProviderCard::setModelFlag(int row, const QString& field, bool on) {
    const auto p = config();
    if (!p || row < 0 || row >= p->models.size()) return;
    // Setting the switch by hand, on or off, ends the waiting; otherwise a price entered later
    // would undo the user's choice to keep the model off.
    if (field == QLatin1String("enabled")) m_awaitingPrice.remove(row);
    m_owner->edit(m_position, [&](ProviderConfig& c) {
        if (field == QLatin1String("enabled")) c.models[row].enabled = on;
        else if (field == QLatin1String("vision")) c.models[row].vision = on;
    }, false);
}
