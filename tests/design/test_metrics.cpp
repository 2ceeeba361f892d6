// Sizes at the three interface scales, the registration of the font files and
// the long date label.
#include "design/fonts.h"
#include "design/metrics.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

// Checks how lengths, fonts and buttons scale, which font files get registered and how a date
// label reads. The size tests are table driven, and their numbers show that a design length is the
// size drawn at 1.15, so other scales multiply by scale / 1.15. One of them sets the scale shared
// by the process, while the button test passes it as an argument. Registered fonts also stay for
// the rest of the process.
class TestMetrics : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each row, so a scale set by one row, even a failed one, does not
    // reach the next test.
    void cleanup() { setCurrentUIScale(Metrics::kDefaultScale); }
    void scaledSizes_data();
    void scaledSizes();
    void buttonMetrics_data();
    void buttonMetrics();
    void fontFolder();
    void bundledOutfit();
    void longDate();
};

void TestMetrics::scaledSizes_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("button");      // scaledLength(34)
    QTest::addColumn<double>("icon14");      // an icon of size 14
    QTest::addColumn<double>("input");       // scaledLength(38), the input box
    QTest::addColumn<double>("row");         // 40 × scale, list rows
    QTest::addColumn<double>("square");      // scaledLength(10), the subject square
    QTest::addColumn<double>("font13");      // Font.outfit of 13
    QTest::addColumn<double>("fontScaled13");
    // Lengths are rounded to whole pixels: 34 / 1.15 = 29.57 gives 30, and 10 / 1.15 = 8.70 gives
    // 9. Font sizes keep their fraction, as in 13 / 1.15 = 11.3043. List rows and the scaled font
    // multiply by the scale alone, without the 1.15.
    QTest::newRow("1.0") << 1.0 << 30.0 << 12.0 << 33.0 << 40.0 << 9.0 << 11.3043 << 13.0;
    QTest::newRow("1.15") << 1.15 << 34.0 << 14.0 << 38.0 << 46.0 << 10.0 << 13.0 << 14.95;
    QTest::newRow("1.3") << 1.3 << 38.0 << 16.0 << 43.0 << 52.0 << 11.0 << 14.6957 << 16.9;
}

void TestMetrics::scaledSizes() {
    QFETCH(double, scale);
    setCurrentUIScale(scale);
    QTEST(Metrics::scaledLength(34), "button");
    QTEST(Metrics::scaledLength(14), "icon14");
    QTEST(Metrics::scaledLength(38), "input");
    QTEST(Metrics::rowLength(40), "row");
    QTEST(Metrics::scaledLength(10), "square");
    QFETCH(double, font13);
    QFETCH(double, fontScaled13);
    // The expected size is written with four decimals, hence the wider tolerance; the next one is
    // an exact product and differs by floating-point error at most.
    QVERIFY(qAbs(Metrics::fontSize(13) - font13) < 1e-4);
    QVERIFY(qAbs(Metrics::fontSizeScaled(13) - fontScaled13) < 1e-9);
}

void TestMetrics::buttonMetrics_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<double>("height"); // 0: the default height
    QTest::addColumn<double>("drawnHeight");
    QTest::addColumn<double>("padding");
    QTest::addColumn<double>("fontSize");
    QTest::newRow("default 1.0") << 1.0 << false << 0.0 << 30.0 << 12.0 << 13.0435;
    QTest::newRow("default 1.15") << 1.15 << false << 0.0 << 34.0 << 14.0 << 15.0;
    // 38 high at 1.3, but the padding rule still looks at the unscaled 34.
    QTest::newRow("default 1.3") << 1.3 << false << 0.0 << 38.0 << 16.0 << 16.9565;
    QTest::newRow("height 40") << 1.15 << false << 40.0 << 40.0 << 16.0 << 15.0;
    // Padding steps from 14 to 16 somewhere above a height of 36 and at 38 or below, as this row
    // and the next show.
    QTest::newRow("height 38") << 1.15 << false << 38.0 << 38.0 << 16.0 << 15.0;
    QTest::newRow("height 36") << 1.15 << false << 36.0 << 36.0 << 14.0 << 15.0;
    // Height and padding scale separately: 40 × 1.3 / 1.15 = 45.2 gives 45, and 16 × 1.3 / 1.15 =
    // 18.1 gives 18.
    QTest::newRow("height 40 at 1.3") << 1.3 << false << 40.0 << 45.0 << 18.0 << 16.9565;
    QTest::newRow("compact") << 1.15 << true << 0.0 << 30.0 << 10.0 << 14.0;
    // A compact button keeps its padding of 10 however high it is.
    QTest::newRow("compact height 40") << 1.15 << true << 40.0 << 40.0 << 10.0 << 14.0;
    QTest::newRow("compact 1.0") << 1.0 << true << 0.0 << 26.0 << 9.0 << 12.1739;
    QTest::newRow("compact 1.3") << 1.3 << true << 0.0 << 34.0 << 11.0 << 15.8261;
}

void TestMetrics::buttonMetrics() {
    QFETCH(double, scale);
    QFETCH(bool, compact);
    QFETCH(double, height);
    QFETCH(double, fontSize);
    // The 0 of the data table becomes an absent height, which selects the default for the button's
    // kind.
    const Metrics::ButtonMetrics m =
        Metrics::buttonMetrics(compact, height > 0 ? std::optional<double>(height) : std::nullopt, scale);
    QTEST(m.height, "drawnHeight");
    QTEST(m.padding, "padding");
    QVERIFY2(qAbs(m.fontSize - fontSize) < 1e-4, qPrintable(QString::number(m.fontSize)));
}

void TestMetrics::fontFolder() {
    // An upper-case TTF and a woff2 register; a text file is skipped.
    QTemporaryDir folder;
    // The suffix is written in capitals to show that its case does not matter.
    QVERIFY(QFile::copy(QStringLiteral(":/Fonts/Outfit-Regular.ttf"), folder.filePath("Regular.TTF")));
    QVERIFY(QFile::copy(QStringLiteral(TOLVI_OUTFIT_FILES "/outfit-latin-700-normal.woff2"),
                        folder.filePath("bold.woff2")));
    QFile text(folder.filePath("notes.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a font");
    // Closing writes the text out, so the folder holds the complete file when it is scanned.
    text.close();
    // The result counts the registered files: two of the three.
    QCOMPARE(registerFontsIn(folder.path()), 2);
    // A folder that does not exist counts as one without fonts, not as a failure.
    QCOMPARE(registerFontsIn(folder.filePath("missing")), 0);
}

void TestMetrics::bundledOutfit() {
    registerBundledFonts();
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("Outfit")));
    // The weights have to appear as styles of one family, or choosing a weight of Outfit would not
    // find them.
    const QStringList styles = QFontDatabase::styles(QStringLiteral("Outfit"));
    for (const char* style : {"Regular", "Medium", "SemiBold", "Bold"})
        QVERIFY2(styles.contains(QLatin1String(style)), style);
    // The merged files carry the extended Latin letters of both web subsets.
    const QFont outfit(QStringLiteral("Outfit"));
    const QFontMetrics metrics(outfit);
    for (const QChar c : QStringLiteral("aZ\u0142\u015f\u0159\u00e9")) QVERIFY2(metrics.inFont(c), qPrintable(QString(c)));
}

// The locale supplies the names, while the order stays weekday, day, month, without comma or year.
// The American label therefore keeps the day first, and the German one has no dot after the 1 and
// no leading zero.
void TestMetrics::longDate() {
    const QDate date(2025, 12, 15);
    QCOMPARE(longDateLabel(date, QLocale(QLocale::English, QLocale::UnitedKingdom)), QStringLiteral("Monday 15 December"));
    QCOMPARE(longDateLabel(date, QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral("Monday 15 December"));
    QCOMPARE(longDateLabel(date, QLocale(QLocale::Dutch)), QStringLiteral("maandag 15 december"));
    QCOMPARE(longDateLabel(QDate(2026, 3, 1), QLocale(QLocale::German)), QStringLiteral("Sonntag 1 März"));
}

// The font database needs a GUI application, which this main creates before the tests run.
QTEST_MAIN(TestMetrics)
#include "test_metrics.moc"
