#pragma once
// The settings overlay's frame: which section shows (General, Study profiles,
// AI providers, Data) and, in AI providers, which tab (Providers, Routing);
// the section titles; the card's size in the window; closing. The section
// and tab start at "general" and "providers" each time the overlay opens
// ("--settings=ai" opens it on AI providers); switching sections keeps the
// AI tab while the overlay stays open. Nothing here is stored.
#include "shell/screen_model.h"

#include <QSizeF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class SettingsFrame : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString section READ section WRITE setSection NOTIFY sectionChanged FINAL)
    Q_PROPERTY(QString aiTab READ aiTab WRITE setAiTab NOTIFY aiTabChanged FINAL)
    // Each section as { id, title, glyph }, in the list's order.
    Q_PROPERTY(QVariantList sections READ sections CONSTANT FINAL)
    // The AI section's tabs as { id, title }.
    Q_PROPERTY(QVariantList aiTabs READ aiTabs CONSTANT FINAL)
    Q_PROPERTY(QString title READ title NOTIFY sectionChanged FINAL)
    // What the content area shows: "general", "profiles", "providers", "routing" or "data".
    Q_PROPERTY(QString content READ content NOTIFY contentChanged FINAL)
public:
    explicit SettingsFrame(QObject* parent = nullptr) : ScreenModel(parent) {}

    QString section() const { return m_section; }
    void setSection(const QString& section);
    QString aiTab() const { return m_aiTab; }
    void setAiTab(const QString& tab);
    static QVariantList sections();
    static QVariantList aiTabs();
    // The title of the section shown; "" for an id no section has.
    QString title() const;
    QString content() const { return contentFor(m_section, m_aiTab); }
    // The content a section and tab show: an unknown section shows General,
    // an AI tab other than "routing" the providers.
    static QString contentFor(const QString& section, const QString& aiTab);

    // The card's size in a window of `windowWidth` × `windowHeight` at the
    // interface scale `scale`: 940 × 660 scaled (rounded), kept 48 narrower
    // and 64 lower than the window.
    Q_INVOKABLE static QSizeF cardSize(double windowWidth, double windowHeight, double scale);
    // Closes the overlay.
    Q_INVOKABLE void close();

signals:
    void sectionChanged();
    void aiTabChanged();
    void contentChanged();

protected:
    void start() override;

private:
    QString m_section = QStringLiteral("general");
    QString m_aiTab = QStringLiteral("providers");
};
