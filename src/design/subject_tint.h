#pragma once
// Subject tints: from a subject's colour (hexadecimal text, default #FFD23F)
// the colours of its tiles, squares and plan items: `solid`, the colour
// itself; `fg` for its text and icons on `bg`, a pale (dark: deep) wash.
// Yellow, blue and teal subjects take fixed palette pairs; every other colour
// gets blends of its own that follow the appearance.
#include "palette.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// A colour with one value per appearance, components kept unrounded.
struct AppearanceColor {
    QColor light;
    QColor dark;

    QColor resolve(bool darkAppearance) const { return darkAppearance ? dark : light; }
    static AppearanceColor of(const DynamicColor& c) { return {c.resolve(false), c.resolve(true)}; }
};

struct SubjectTintColors {
    QColor solid;
    AppearanceColor fg;
    AppearanceColor bg;

    static constexpr quint32 kDefault = 0xFFD23F;
    // Never fails: a missing, empty or unreadable text gives the default yellow.
    static SubjectTintColors fromHex(const std::optional<QString>& hex);
};

// The hue in degrees (0 to 360) of three bytes; 0 for greys.
double hueOf(int red, int green, int blue);

// A subject tint for QML: `SubjectTint { hex: subject.colorHex }`, whose
// colours follow the appearance in force.
class SubjectTint : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The subject's colour; empty means none (the default yellow).
    Q_PROPERTY(QString hex READ hex WRITE setHex NOTIFY colorsChanged)
    Q_PROPERTY(QColor solid READ solid NOTIFY colorsChanged)
    Q_PROPERTY(QColor fg READ fg NOTIFY colorsChanged)
    Q_PROPERTY(QColor bg READ bg NOTIFY colorsChanged)
public:
    explicit SubjectTint(QObject* parent = nullptr);

    QString hex() const { return m_hex; }
    void setHex(const QString& hex);
    QColor solid() const { return m_colors.solid; }
    QColor fg() const;
    QColor bg() const;

signals:
    void colorsChanged();

private:
    QString m_hex;
    SubjectTintColors m_colors = SubjectTintColors::fromHex(std::nullopt);
};
