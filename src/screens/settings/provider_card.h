#pragma once
// One card of the providers tab: the header (icon, name, badge, subtitle,
// usage column) and, once opened, the details (the switch, the tool path or
// the key and base URL, the models, removal). Every edit goes straight into
// the router's provider list through the tab's model, which decides when the
// list is saved.
#include "ai/ai_types.h"
#include "screens/settings/provider_header.h"

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class ProviderSettingsModel;

// The models of one provider as the card's table shows them.
class ProviderModelRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a provider card")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        LabelRole,
        EnabledRole,
        VisionRole,
        QualityTextRole,
        InputTextRole,
        OutputTextRole,
    };
    explicit ProviderModelRows(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int count() const { return int(m_models.size()); }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Takes the provider's models: rows change in place while their number
    // stays, so fields being typed in keep their place and focus.
    void setModels(const QList<ModelConfig>& models);
    // A number as a field shows it: the locale's decimal form, no fixed
    // number of fraction digits.
    static QString numberText(double value);

signals:
    void countChanged();

private:
    QList<ModelConfig> m_models;
};

class ProviderCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the providers tab")
    Q_PROPERTY(QString providerID READ providerID CONSTANT FINAL)
    Q_PROPERTY(QString name READ name NOTIFY changed FINAL)
    Q_PROPERTY(QString glyph READ glyph NOTIFY changed FINAL)
    Q_PROPERTY(bool commandLine READ commandLine NOTIFY changed FINAL)
    Q_PROPERTY(bool showsBaseURL READ showsBaseURL NOTIFY changed FINAL)
    Q_PROPERTY(bool first READ first NOTIFY changed FINAL)
    Q_PROPERTY(bool open READ open NOTIFY changed FINAL)
    Q_PROPERTY(bool hasBadge READ hasBadge NOTIFY changed FINAL)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY changed FINAL)
    Q_PROPERTY(int badgeTone READ badgeTone NOTIFY changed FINAL)
    Q_PROPERTY(QString badgeHelp READ badgeHelp NOTIFY changed FINAL)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed FINAL)
    // "toggle", "install", "windows", "spend", "noCost" or "note".
    Q_PROPERTY(QString usage READ usage NOTIFY changed FINAL)
    // The usage windows as { name, value, utilization }.
    Q_PROPERTY(QVariantList windows READ windows NOTIFY changed FINAL)
    Q_PROPERTY(QString spendText READ spendText NOTIFY changed FINAL)
    Q_PROPERTY(QString capText READ capText NOTIFY changed FINAL)
    Q_PROPERTY(QString noteText READ noteText NOTIFY changed FINAL)
    Q_PROPERTY(QString blurb READ blurb NOTIFY changed FINAL)
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed FINAL)
    Q_PROPERTY(QString baseURL READ baseURL NOTIFY changed FINAL)
    Q_PROPERTY(QString binaryPath READ binaryPath NOTIFY changed FINAL)
    // The tool row's button: "Install" while the tool is known to be
    // missing, else the log-in in a terminal.
    Q_PROPERTY(QString toolButtonText READ toolButtonText NOTIFY changed FINAL)
    Q_PROPERTY(bool savingKey READ savingKey NOTIFY changed FINAL)
    Q_PROPERTY(ProviderModelRows* models READ models CONSTANT FINAL)
public:
    ProviderCard(ProviderSettingsModel* owner, const QString& providerID);

    const QString& providerID() const { return m_id; }
    int position() const { return m_position; }
    void setPosition(int position) { m_position = position; }
    // The provider at the card's position, when it is still this card's.
    std::optional<ProviderConfig> config() const;

    QString name() const;
    QString glyph() const;
    bool commandLine() const;
    bool showsBaseURL() const;
    bool first() const { return m_position == 0; }
    bool open() const { return m_open; }
    bool hasBadge() const { return badge().has_value(); }
    QString badgeText() const;
    int badgeTone() const;
    QString badgeHelp() const;
    QString subtitle() const;
    QString usage() const;
    QVariantList windows() const;
    QString spendText() const;
    QString capText() const;
    QString noteText() const;
    QString blurb() const;
    bool enabled() const;
    QString baseURL() const;
    QString binaryPath() const;
    QString toolButtonText() const;
    bool savingKey() const { return m_savingKey; }
    ProviderModelRows* models() const { return m_models; }

    // What the keyring holds for the provider: none, or the key's ending
    // (empty when the key is too short to show any of it).
    void setKeyEnding(std::optional<QString> ending);
    void setSavingKey(bool saving);
    // Re-reads everything shown (the tab calls it on every change) and tells
    // the view only when some of it changed: a status or a usage row of
    // another provider leaves the card's bindings alone.
    void refreshShown();

    // Opening writes nothing; closing saves the provider list and asks for
    // the statuses again.
    Q_INVOKABLE void toggleOpen();
    // The switch: written and saved at once.
    Q_INVOKABLE void setEnabled(bool on);
    Q_INVOKABLE void setBaseURL(const QString& url);
    Q_INVOKABLE void setBinaryPath(const QString& path);
    // Stores the key in the keyring (an empty key removes it); keySaved()
    // follows once it is stored, a toast says why when it is not.
    Q_INVOKABLE void saveKey(const QString& key);
    // Removes the provider and its key, and saves the list.
    Q_INVOKABLE void remove();
    // The tool row's button, and the header's "Install".
    Q_INVOKABLE void runTool();
    Q_INVOKABLE void install();

    // The model table: a new model has an id no other model of the provider
    // has; on a paid API it starts switched off until it has a price.
    Q_INVOKABLE void addModel();
    // Removes the model of that row only, and saves the list.
    Q_INVOKABLE void removeModel(int row);
    Q_INVOKABLE void setModelName(int row, const QString& name);
    Q_INVOKABLE void setModelLabel(int row, const QString& label);
    // "quality", "inputPrice" or "outputPrice" from a field's text; false,
    // changing nothing, for text that is no number, a negative price or a
    // quality outside 1 to 10.
    Q_INVOKABLE bool setModelNumber(int row, const QString& field, const QString& text);
    // "enabled" or "vision".
    Q_INVOKABLE void setModelFlag(int row, const QString& field, bool on);

signals:
    void changed();
    void keySaved();

private:
    std::optional<ProviderHeader::Badge> badge() const;
    bool paidAPI(const ProviderConfig& provider) const;
    // Every value the card shows, to compare with what it showed last.
    QVariantList shownValues() const;
    // Emits changed(), noting what is shown from now on.
    void announce();

    ProviderSettingsModel* m_owner;
    QString m_id;
    int m_position = 0;
    bool m_open = false;
    bool m_savingKey = false;
    std::optional<QString> m_keyEnding;
    ProviderModelRows* m_models;
    // The rows of new models of a paid API waiting for their first price.
    QSet<int> m_awaitingPrice;
    QVariantList m_shown;
};
