#pragma once
// Whether the desktop asks for a dark look: the freedesktop portal setting
// org.freedesktop.appearance color-scheme, followed live over D-Bus; where the
// portal is missing or has no preference, the lightness of the window palette.
#include <QDBusMessage>
#include <QObject>

#include <optional>

class SystemAppearance : public QObject {
    Q_OBJECT
public:
    explicit SystemAppearance(QObject* parent = nullptr);

    bool dark() const;

    // The portal's color-scheme value: 1 prefers dark, 2 prefers light, any
    // other value has no preference (nothing).
    static std::optional<bool> darkFromColorScheme(uint value);

signals:
    void darkChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    // SettingChanged(group, key, value) of the portal.
    void onSettingChanged(const QDBusMessage& message);

private:
    void readPortal();
    void setPortalPreference(std::optional<bool> dark);
    static bool paletteIsDark();

    std::optional<bool> m_portalDark;
    bool m_paletteDark = false;
};
