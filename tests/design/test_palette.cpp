// Hexadecimal colours, the palette's light and dark values, and subject
// tints with their hue bands.
#include "design/palette.h"
#include "design/subject_tint.h"

#include <QTest>

// Checks the path from a written colour to the colours drawn on screen. Text is parsed to an
// opaque colour, palette entries are resolved for dark (true) or light (false), and a subject's
// colour is sorted by its hue into a band that gives its text and background tints. Three bands
// take ready pairs from the palette; the remaining colours are blended from the solid colour, and
// the last test pins those blends to four decimals. The class holds no state, so the tests can run
// in any order.
class TestPalette : public QObject {
    Q_OBJECT
private slots:
    void hexParsing_data();
    void hexParsing();
    void dynamicColours();
    void tintBands_data();
    void tintBands();
    void blendedGrey();
};

void TestPalette::hexParsing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QRgb>("rgb");
    const QRgb yellow = qRgb(255, 210, 63);
    QTest::newRow("hash") << "#FFD23F" << true << yellow;
    QTest::newRow("bare") << "FFD23F" << true << yellow;
    QTest::newRow("lower, spaces") << " #ffd23f " << true << yellow;
    // Hashes are stripped from both ends, however many there are.
    QTest::newRow("hashes both ends") << "##FFD23F#" << true << yellow;
    QTest::newRow("plus") << "+FFD23F" << true << yellow;
    // The number may have more than six digits, but just its low 24 bits make the colour.
    QTest::newRow("top byte ignored") << "#80FFD23F" << true << yellow;
    QTest::newRow("leading zeros") << "000000FFD23F" << true << yellow;
    // Read as the number 0x000FFF, this gives red 0, green 15 and blue 255, not white.
    QTest::newRow("three digits not expanded") << "#FFF" << true << qRgb(0, 15, 255);
    // A minus is accepted for zero, where it changes nothing; with another value the text is
    // invalid.
    QTest::newRow("minus zero") << "-0" << true << qRgb(0, 0, 0);
    QTest::newRow("empty") << "" << false << QRgb(0);
    QTest::newRow("lone hash") << "#" << false << QRgb(0);
    QTest::newRow("spaces") << "   " << false << QRgb(0);
    // Spaces around the text are trimmed, a tab is not.
    QTest::newRow("leading tab") << "\tFFD23F" << false << QRgb(0);
    // The value no longer fits in 32 bits. The limit is on the value and not on the digits, which
    // is why twelve digits with leading zeros pass above.
    QTest::newRow("nine digits") << "1FFD23F00" << false << QRgb(0);
    QTest::newRow("letter beyond F") << "#FFD23G" << false << QRgb(0);
    QTest::newRow("minus") << "-FFD23F" << false << QRgb(0);
    QTest::newRow("inner space") << "FF D23F" << false << QRgb(0);
    QTest::newRow("lone plus") << "+" << false << QRgb(0);
}

void TestPalette::hexParsing() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QRgb, rgb);
    const std::optional<QColor> colour = colorFromHex(text);
    QCOMPARE(colour.has_value(), valid);
    // An invalid text has no colour to read, and the rgb in its row is a filler.
    if (!valid) return;
    QCOMPARE(colour->rgb(), rgb);
    // This holds for the row with 80 as its top byte too: that byte does not become transparency.
    QCOMPARE(colour->alphaF(), 1.0f);
}

void TestPalette::dynamicColours() {
    QCOMPARE(Palette::ink.resolve(true).rgb(), qRgb(0xED, 0xED, 0xF0));
    QCOMPARE(Palette::ink.resolve(false).rgb(), qRgb(0x11, 0x11, 0x13));
    QCOMPARE(Palette::focus.resolve(true), Palette::ink.resolve(true));
    // The accent is the same in both appearances; its text colour, checked next, is what changes.
    QCOMPARE(Palette::accent.resolve(false), Palette::accent.resolve(true));
    QCOMPARE(Palette::accentInk.resolve(false).rgb(), qRgb(0x8A, 0x6A, 0x00));
    QCOMPARE(Palette::accentInk.resolve(true).rgb(), qRgb(0xFF, 0xD2, 0x3F));
    const QColor lightScrim = Palette::scrim.resolve(false);
    const QColor darkScrim = Palette::scrim.resolve(true);
    QCOMPARE(lightScrim.rgb(), qRgb(0x11, 0x11, 0x13));
    // QColor keeps alpha as a 16-bit integer, so 0.16 does not come back exactly; whole percents
    // are compared instead.
    QCOMPARE(qRound(lightScrim.alphaF() * 100), 16);
    QCOMPARE(darkScrim.rgb(), qRgb(0, 0, 0));
    QCOMPARE(qRound(darkScrim.alphaF() * 100), 42);
}

namespace {

// Components to four decimals, so blends compare exactly as written.
QString components(const QColor& c) {
    // QColor's rgb() would round to 8 bits and hide small differences between blends.
    return QStringLiteral("%1 %2 %3 %4")
        .arg(c.redF(), 0, 'f', 4)
        .arg(c.greenF(), 0, 'f', 4)
        .arg(c.blueF(), 0, 'f', 4)
        .arg(c.alphaF(), 0, 'f', 4);
}

// Puts both appearances in one string, so a single comparison covers light and dark.
QString components(const AppearanceColor& c) { return components(c.light) + " / " + components(c.dark); }

// Blended stands for colours outside the three palette bands. The data column stores the value as
// an int, and the test casts it back.
enum class Band { yellow, blue, teal, blended };

} // namespace

void TestPalette::tintBands_data() {
    QTest::addColumn<QVariant>("hex"); // a null QVariant stands for no colour
    QTest::addColumn<double>("hue");
    QTest::addColumn<int>("band");
    QTest::addColumn<QRgb>("solid");
    const auto row = [](const char* tag, QVariant hex, double hue, Band band, QRgb solid) {
        QTest::newRow(tag) << hex << hue << static_cast<int>(band) << solid;
    };
    row("default yellow", "#FFD23F", 45.9, Band::yellow, qRgb(0xFF, 0xD2, 0x3F));
    // No colour, an empty one and one that cannot be read all end as the default yellow, so a
    // subject has a usable tint in each case.
    row("none", QVariant(), 45.9, Band::yellow, qRgb(0xFF, 0xD2, 0x3F));
    row("empty", QString(), 45.9, Band::yellow, qRgb(0xFF, 0xD2, 0x3F));
    row("not hexadecimal", "#XYZ", 45.9, Band::yellow, qRgb(0xFF, 0xD2, 0x3F));
    row("sky is teal", "#4CC9F0", 194.3, Band::teal, qRgb(0x4C, 0xC9, 0xF0));
    row("green", "#3DD68C", 151.0, Band::blended, qRgb(0x3D, 0xD6, 0x8C));
    row("orange", "#FF6B2C", 17.9, Band::blended, qRgb(0xFF, 0x6B, 0x2C));
    row("violet", "#B57CFF", 266.1, Band::blended, qRgb(0xB5, 0x7C, 0xFF));
    // The raw hue is negative, 60 × (99 - 105) / 156 = -2.3, and wraps to 357.7.
    row("red", "#FF6369", 357.7, Band::blended, qRgb(0xFF, 0x63, 0x69));
    row("blue", "#2F5BD8", 224.4, Band::blue, qRgb(0x2F, 0x5B, 0xD8));
    // The hue is 240 - 60 × 170 / 255 = 200. Blue includes its lower limit, so teal ends just
    // below it.
    row("hue exactly 200 is blue", "#00AAFF", 200.0, Band::blue, qRgb(0x00, 0xAA, 0xFF));
    // The hue is 120 + 60 × 170 / 255 = 160, the first value that is teal; green at 151 is still
    // blended.
    row("hue exactly 160 is teal", "#00FFAA", 160.0, Band::teal, qRgb(0x00, 0xFF, 0xAA));
    // A hue of 54 alone does not make yellow: the red byte must also be above 200.
    row("red byte 200 is not yellow", "#C8B400", 54.0, Band::blended, qRgb(0xC8, 0xB4, 0x00));
    row("amber at 35", "#FF9500", 35.1, Band::yellow, qRgb(0xFF, 0x95, 0x00));
    // With equal components there is no hue to compute, and the result is 0.
    row("grey", "#808080", 0.0, Band::blended, qRgb(0x80, 0x80, 0x80));
}

void TestPalette::tintBands() {
    QFETCH(QVariant, hex);
    QFETCH(double, hue);
    QFETCH(int, band);
    QFETCH(QRgb, solid);
    const std::optional<QString> text = hex.isNull() ? std::nullopt : std::optional<QString>(hex.toString());
    const SubjectTintColors tint = SubjectTintColors::fromHex(text);
    QCOMPARE(tint.solid.rgb(), solid);
    QCOMPARE(tint.solid.alphaF(), 1.0f);
    // The hue is computed from the expected solid colour, and the tolerance matches the one
    // decimal in the table.
    QVERIFY2(qAbs(hueOf(qRed(solid), qGreen(solid), qBlue(solid)) - hue) < 0.05, qPrintable(QString::number(hue)));
    // Writes two palette entries in the form used for the tint, text colour first, so a band
    // matches when all four colours do.
    const auto pair = [](const DynamicColor& fg, const DynamicColor& bg) {
        return components(AppearanceColor::of(fg)) + " | " + components(AppearanceColor::of(bg));
    };
    const QString colours = components(tint.fg) + " | " + components(tint.bg);
    switch (static_cast<Band>(band)) {
    case Band::yellow: QCOMPARE(colours, pair(Palette::accentInk, Palette::accentBg)); break;
    case Band::blue: QCOMPARE(colours, pair(Palette::tintBlue, Palette::tintBlueBg)); break;
    case Band::teal: QCOMPARE(colours, pair(Palette::tintTeal, Palette::tintTealBg)); break;
    // A blend has no palette pair to equal, so this checks that it is not the yellow default and
    // that its text colour differs between light and dark.
    case Band::blended:
        QVERIFY(colours != pair(Palette::accentInk, Palette::accentBg));
        QCOMPARE(tint.fg.light.rgb() != tint.fg.dark.rgb(), true);
        break;
    }
}

void TestPalette::blendedGrey() {
    const SubjectTintColors grey = SubjectTintColors::fromHex(QStringLiteral("808080"));
    // The light text is the solid colour at 65 percent: 128 / 255 × 0.65 = 0.3263. The dark text
    // moves a quarter of the way to white: 0.5020 × 0.75 + 0.25 = 0.6265.
    QCOMPARE(components(grey.fg.light), QStringLiteral("0.3263 0.3263 0.3263 1.0000"));
    QCOMPARE(components(grey.fg.dark), QStringLiteral("0.6265 0.6265 0.6265 1.0000"));
    QCOMPARE(components(grey.bg.light), QStringLiteral("0.9502 0.9502 0.9502 1.0000"));
    // Blue comes out higher although the solid colour is neutral, because the dark base it is
    // blended with is slightly blue.
    QCOMPARE(components(grey.bg.dark), QStringLiteral("0.0947 0.0947 0.0982 1.0000"));
    // A blend follows the solid colour component by component.
    const SubjectTintColors orange = SubjectTintColors::fromHex(QStringLiteral("#FF6B2C"));
    QCOMPARE(components(orange.fg.light), QStringLiteral("0.6500 0.2727 0.1122 1.0000"));
    // One tenth of the colour over white: green is 0.9 + 0.1 × 107 / 255 = 0.9420, and full red
    // stays at 1.
    QCOMPARE(components(orange.bg.light), QStringLiteral("1.0000 0.9420 0.9173 1.0000"));
}

QTEST_GUILESS_MAIN(TestPalette)
#include "test_palette.moc"
