#pragma once
// The palette: the fixed named colours of the interface, each with a light and
// a dark value (two of them the same in both), and the parser of colours
// written as hexadecimal text.
#include <QColor>
#include <QStringView>

#include <optional>

// A colour that holds one value per appearance and is resolved when drawn.
struct DynamicColor {
    quint32 light = 0; // 0xRRGGBB
    double lightAlpha = 1;
    quint32 dark = 0;
    double darkAlpha = 1;

    QColor resolve(bool darkAppearance) const;
};

// Two 24-bit sRGB values and their alphas as one dynamic colour.
constexpr DynamicColor dynamicColor(quint32 light, double lightAlpha, quint32 dark, double darkAlpha) {
    return {light, lightAlpha, dark, darkAlpha};
}

// The sRGB colour of the low 24 bits of `rgb` with alpha `alpha`.
QColor colorFromRgb(quint32 rgb, double alpha = 1);

// "#FFD23F", "ffd23f", " #FFD23F ": "#" and spaces are trimmed from both ends;
// the rest must be a base-16 number of at most 32 bits (optional leading "+").
// The top byte is ignored. Nothing when the text is not such a number.
std::optional<quint32> parseHexValue(QStringView text);
std::optional<QColor> colorFromHex(QStringView text);

namespace Palette {

// Every named colour, in the order of the table the components read from.
#define TOLVI_PALETTE_COLORS(X)                                                                                        \
    X(page, 0xFFFFFF, 1, 0x0A0A0B, 1)                                                                                  \
    X(card, 0xF6F6F8, 1, 0x121214, 1)                                                                                  \
    X(raised, 0xFFFFFF, 1, 0x1A1A1D, 1)                                                                                \
    X(hover, 0xEDEDF0, 1, 0x222226, 1)                                                                                 \
    X(line, 0xE6E6EA, 1, 0x2A2A2F, 1)                                                                                  \
    X(lineStrong, 0xD4D4DA, 1, 0x34343A, 1)                                                                            \
    X(divider, 0xECECEF, 1, 0x1E1E22, 1)                                                                               \
    X(ink, 0x111113, 1, 0xEDEDF0, 1)                                                                                   \
    X(inkSecondary, 0x45454D, 1, 0xB3B3BB, 1)                                                                          \
    X(inkMuted, 0x6A6A73, 1, 0x8B8B94, 1)                                                                              \
    X(inkFaint, 0x8E8E98, 1, 0x66666F, 1)                                                                              \
    X(sidebar, 0xF4F4F6, 1, 0x111113, 1)                                                                               \
    X(selected, 0xE4E4E8, 1, 0x232327, 1)                                                                              \
    X(panel, 0xFFFFFF, 1, 0x18181B, 1)                                                                                 \
    X(scrim, 0x111113, 0.16, 0x000000, 0.42)                                                                           \
    X(overlayWash, 0xFFFFFF, 0.62, 0x0A0A0B, 0.62)                                                                     \
    X(overlayCard, 0xFFFFFF, 0.90, 0x141416, 0.88)                                                                     \
    X(overlayShadow, 0x111113, 0.20, 0x000000, 0.60)                                                                   \
    X(accent, 0xFFD23F, 1, 0xFFD23F, 1)                                                                                \
    X(onAccent, 0x000000, 1, 0x000000, 1)                                                                              \
    X(accentInk, 0x8A6A00, 1, 0xFFD23F, 1)                                                                             \
    X(accentBg, 0xFBF4D9, 1, 0x221E10, 1)                                                                              \
    X(accentRule, 0xD0C399, 1, 0x6C5A20, 1)                                                                            \
    X(success, 0x0E7A4A, 1, 0x3DD68C, 1)                                                                               \
    X(successBg, 0xE8F4EE, 1, 0x10221A, 1)                                                                             \
    X(warning, 0x8F5A00, 1, 0xF5B83D, 1)                                                                               \
    X(warningBg, 0xF7F0E3, 1, 0x241D10, 1)                                                                             \
    X(danger, 0xC9202C, 1, 0xFF6369, 1)                                                                                \
    X(dangerBg, 0xFBEAEB, 1, 0x261314, 1)                                                                              \
    X(tintBlue, 0x2F5BD8, 1, 0x7DA2FF, 1)                                                                              \
    X(tintBlueBg, 0xECF1FD, 1, 0x151B2C, 1)                                                                            \
    X(tintTeal, 0x0F766E, 1, 0x4FD1C5, 1)                                                                              \
    X(tintTealBg, 0xE6F4F2, 1, 0x0F2120, 1)

#define TOLVI_PALETTE_DECLARE(name, l, la, d, da) inline constexpr DynamicColor name = dynamicColor(l, la, d, da);
TOLVI_PALETTE_COLORS(TOLVI_PALETTE_DECLARE)
#undef TOLVI_PALETTE_DECLARE

// Second names: the border of a focused input, and the colour of study activity.
inline constexpr DynamicColor focus = ink;
inline constexpr DynamicColor study = accent;

} // namespace Palette
