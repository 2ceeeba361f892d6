/*
 * Builds colours from packed 0xRRGGBB numbers and reads such numbers from hexadecimal text.
 * Resolving a dynamic colour and parsing a hex colour both end in colorFromRgb(), the one place
 * where the bytes are unpacked.
 */
#include "palette.h"

QColor colorFromRgb(quint32 rgb, double alpha) {
    QColor c = QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    c.setAlphaF(static_cast<float>(alpha));
    return c;
}

QColor DynamicColor::resolve(bool darkAppearance) const {
    return darkAppearance ? colorFromRgb(dark, darkAlpha) : colorFromRgb(light, lightAlpha);
}

std::optional<quint32> parseHexValue(QStringView text) {
    const auto trimmed = [](QChar c) { return c == QLatin1Char('#') || c == QLatin1Char(' '); };
    qsizetype from = 0, to = text.size();
    while (from < to && trimmed(text[from])) ++from;
    while (to > from && trimmed(text[to - 1])) --to;
    QStringView digits = text.mid(from, to - from);
    if (digits.isEmpty()) return std::nullopt;
    bool negative = false;
    // One sign may follow the trimmed characters; a second one fails as a digit below.
    if (digits.front() == QLatin1Char('+') || digits.front() == QLatin1Char('-')) {
        negative = digits.front() == QLatin1Char('-');
        digits = digits.mid(1);
        if (digits.isEmpty()) return std::nullopt;
    }
    quint64 value = 0;
    for (QChar c : digits) {
        const int digit = c.isDigit() && c.unicode() < 128 ? c.unicode() - '0'
                          : (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ? c.unicode() - 'a' + 10
                          : (c >= QLatin1Char('A') && c <= QLatin1Char('F')) ? c.unicode() - 'A' + 10
                                                                             : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<quint64>(digit);
        // Checked after each digit, so the 64-bit value cannot overflow however long the text is;
        // leading zeros do no harm.
        if (value > 0xFFFFFFFFull) return std::nullopt; // more than 32 bits
    }
    // A minus sign reads only when the value is zero.
    if (negative && value != 0) return std::nullopt;
    return static_cast<quint32>(value);
}

std::optional<QColor> colorFromHex(QStringView text) {
    const std::optional<quint32> value = parseHexValue(text);
    if (!value) return std::nullopt;
    // The digits are one number, not a shorthand: "FFF" is 0x000FFF, so red 0, green 15 and blue
    // 255. The result is opaque.
    return colorFromRgb(*value & 0xFFFFFF);
}
