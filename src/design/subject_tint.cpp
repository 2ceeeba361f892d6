/*
 * Turns one subject colour into a solid colour plus a text and a background colour for each
 * appearance. The hue decides between fixed palette pairs and blends computed from the colour
 * itself. Both appearances are worked out together when the hex text changes; the getters pick one
 * by the theme's dark flag when they are read, so a change of appearance needs a signal but no new
 * computation.
 */
#include "subject_tint.h"

#include "theme.h"

#include <algorithm>

// For 255, 210, 63 red is the largest and delta is 192, so (210 - 63) / 192 is about 0.77, and
// times 60 gives about 46 degrees.
double hueOf(int red, int green, int blue) {
    const int max = std::max({red, green, blue});
    const int min = std::min({red, green, blue});
    const double delta = max - min;
    if (delta <= 0) return 0;
    double hue;
    if (red == max) hue = (green - blue) / delta;
    else if (green == max) hue = (blue - red) / delta + 2;
    else hue = (red - green) / delta + 4;
    hue *= 60;
    return hue < 0 ? hue + 360 : hue;
}

namespace {

// The result is opaque, as the alpha of both colours is left out.
QColor mix(const QColor& base, double baseShare, const QColor& other) {
    const double o = 1 - baseShare;
    return QColor::fromRgbF(static_cast<float>(base.redF() * baseShare + other.redF() * o),
                            static_cast<float>(base.greenF() * baseShare + other.greenF() * o),
                            static_cast<float>(base.blueF() * baseShare + other.blueF() * o));
}

} // namespace

SubjectTintColors SubjectTintColors::fromHex(const std::optional<QString>& hex) {
    const quint32 value = (hex ? parseHexValue(*hex) : std::nullopt).value_or(kDefault);
    const int red = (value >> 16) & 0xFF, green = (value >> 8) & 0xFF, blue = value & 0xFF;
    SubjectTintColors tint;
    tint.solid = colorFromRgb(value);
    const double hue = hueOf(red, green, blue);
    // The order settles the shared edge: a hue of exactly 200 is blue, not teal. Greys have hue 0
    // and so get blends.
    if (red > 200 && hue >= 35 && hue <= 60) {
        tint.fg = AppearanceColor::of(Palette::accentInk);
        tint.bg = AppearanceColor::of(Palette::accentBg);
    } else if (hue >= 200 && hue <= 250) {
        tint.fg = AppearanceColor::of(Palette::tintBlue);
        tint.bg = AppearanceColor::of(Palette::tintBlueBg);
    } else if (hue >= 160 && hue <= 200) {
        tint.fg = AppearanceColor::of(Palette::tintTeal);
        tint.bg = AppearanceColor::of(Palette::tintTealBg);
    } else {
        const QColor white = Qt::white, black = Qt::black;
        tint.fg = {mix(tint.solid, 0.65, black), mix(tint.solid, 0.75, white)};
        tint.bg = {mix(white, 0.9, tint.solid), mix(Palette::page.resolve(true), 0.88, tint.solid)};
    }
    return tint;
}

SubjectTint::SubjectTint(QObject* parent) : QObject(parent) {
    connect(Theme::instance(), &Theme::darkChanged, this, &SubjectTint::colorsChanged);
}

void SubjectTint::setHex(const QString& hex) {
    if (hex == m_hex) return;
    m_hex = hex;
    m_colors = SubjectTintColors::fromHex(hex.isEmpty() ? std::nullopt : std::optional<QString>(hex));
    emit colorsChanged();
}

QColor SubjectTint::fg() const { return m_colors.fg.resolve(Theme::instance()->dark()); }
QColor SubjectTint::bg() const { return m_colors.bg.resolve(Theme::instance()->dark()); }
