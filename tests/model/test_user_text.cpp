// Names as the interface shows them: isolated from the sentence or row they
// are composed into (checked on the string and on its laid-out line), cut at
// the shown length, and file names without direction controls.
#include "model/text_length.h"
#include "model/user_text.h"

#include <QGuiApplication>
#include <QTest>
#include <QTextLayout>

namespace {

const QChar kFSI(0x2068), kPDI(0x2069);

// Whether the isolates of `text` nest properly and all close.
bool balancedIsolates(const QString& text) {
    qsizetype open = 0;
    for (const QChar c : text) {
        if (c.unicode() >= 0x2066 && c.unicode() <= 0x2068) ++open;
        else if (c == kPDI && --open < 0) return false;
    }
    return open == 0;
}

// The leading-edge x of every character of `text` laid out as one left-to-right line.
QList<qreal> visualPositions(const QString& text) {
    QTextLayout layout(text);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    QList<qreal> x;
    for (qsizetype i = 0; i < text.size(); ++i) x << line.cursorToX(int(i));
    return x;
}

} // namespace

class UserTextTest : public QObject {
    Q_OBJECT
private slots:
    void composedTextsKeepTheirOrder_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("name");
        const QStringList patterns{QStringLiteral("Delete %1?"), QStringLiteral("Topic · %1 · 12 concepts")};
        const QList<std::pair<const char*, QString>> names{
            {"right-to-left override", QStringLiteral("\u202Etxt.piz")},
            {"left-to-right override in Hebrew", QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u202Dabc")},
            {"right-to-left embedding", QStringLiteral("\u202Bab 12 cd")},
            {"stray pop directional format", QStringLiteral("\u202Cname\u202C")},
            {"stray pop directional isolate", QStringLiteral("\u2069\u202Eevil")},
            {"isolate left open", QStringLiteral("\u2067\u202Eopen")},
            {"Arabic name", QStringLiteral("\u0645\u0631\u062D\u0628\u0627 2")},
            {"plain name", QStringLiteral("Linear algebra")},
        };
        for (const QString& pattern : patterns)
            for (const auto& [tag, name] : names)
                QTest::addRow("%s: %s", qPrintable(pattern.section(u' ', 0, 0)), tag) << pattern << name;
    }

    // The text around the name keeps its order, left to right, on both sides of the whole name.
    void composedTextsKeepTheirOrder() {
        QFETCH(QString, pattern);
        QFETCH(QString, name);
        const QString composed = pattern.arg(isolated(name));
        const qsizetype start = pattern.indexOf(QStringLiteral("%1"));
        const qsizetype end = composed.size() - (pattern.size() - start - 2);  // where the text after the name begins

        const QList<qreal> x = visualPositions(composed);
        for (qsizetype i = 1; i < start; ++i) QVERIFY2(x[i - 1] < x[i], qPrintable(QStringLiteral("before the name, at %1").arg(i)));
        for (qsizetype i = end + 1; i < composed.size(); ++i)
            QVERIFY2(x[i - 1] < x[i], qPrintable(QStringLiteral("after the name, at %1").arg(i)));
        for (qsizetype i = start; i < end; ++i) {
            QVERIFY2(x[i] >= x[start > 0 ? start - 1 : 0], qPrintable(QStringLiteral("name character %1").arg(i)));
            if (end < composed.size()) QVERIFY2(x[i] <= x[end], qPrintable(QStringLiteral("name character %1").arg(i)));
        }
        QVERIFY(balancedIsolates(composed));
        QCOMPARE(composed.at(start), kFSI);
        QCOMPARE(composed.at(end - 1), kPDI);
    }

    void isolatedBalancesWhatItHolds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("inside");
        QTest::newRow("plain") << QStringLiteral("abc") << QStringLiteral("abc");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("stray pop dropped") << QStringLiteral("a\u2069b") << QStringLiteral("ab");
        QTest::newRow("open isolate closed") << QStringLiteral("\u2067a") << QStringLiteral("\u2067a\u2069");
        QTest::newRow("nested kept") << QStringLiteral("\u2066a\u2068b\u2069\u2069") << QStringLiteral("\u2066a\u2068b\u2069\u2069");
        QTest::newRow("overrides kept") << QStringLiteral("\u202Ea\u202C") << QStringLiteral("\u202Ea\u202C");
    }

    void isolatedBalancesWhatItHolds() {
        QFETCH(QString, text);
        QFETCH(QString, inside);
        QCOMPARE(isolated(text), kFSI + inside + kPDI);
    }

    void shownNamesAreCut() {
        QCOMPARE(shownName(QStringLiteral("Linear algebra")), QStringLiteral("Linear algebra"));
        const QString exact(kMaxShownNameCharacters, u'x');
        QCOMPARE(shownName(exact), exact);
        // Five megabytes of name: the first characters and an ellipsis, whole characters only.
        const QString huge = QStringLiteral("e\u0301").repeated(5 * 1024 * 1024 / 2);
        const QString shown = shownName(huge);
        QCOMPARE(characterCount(shown), kMaxShownNameCharacters + 1);
        QVERIFY(shown.endsWith(QStringLiteral("e\u0301\u2026")));
        // A character longer than the cut's window is not split.
        const QString marks = QStringLiteral("a") + QString(2000, QChar(0x0301)) + QString(400, u'b');
        QVERIFY(shownName(marks).startsWith(marks.left(2001) + u'b'));
        // One character of 2.5 million combining marks is cut inside, to as
        // many code points as the shown characters may have.
        const QString one = QStringLiteral("Z") + QString(2500000, QChar(0x0301));
        QCOMPARE(shownName(one), one.left(kMaxShownNameCharacters * kCodePointsPerCharacter) + QChar(0x2026));
    }

    // Caps by characters and by code points: whole characters where they fit.
    void textWithinCapsCharactersAndCodePoints_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // 5 code points, one character
        QTest::newRow("short") << QStringLiteral("Cells") << 3 << QStringLiteral("Cel");
        QTest::newRow("emoji sequences whole") << family.repeated(4) << 3 << family.repeated(3);
        QTest::newRow("accents within the cap") << QStringLiteral("e\u0301\u0302").repeated(10) << 4
                                                << QStringLiteral("e\u0301\u0302").repeated(4);
        // Four characters may spend 32 code points: the fourth, of 30, does not fit whole.
        QTest::newRow("a character over the code points")
            << QStringLiteral("abc") + QLatin1Char('d') + QString(29, QChar(0x0301)) << 4 << QStringLiteral("abc");
        QTest::newRow("a first character over the code points")
            << QLatin1Char('d') + QString(40, QChar(0x0301)) + QStringLiteral("ef") << 2
            << QLatin1Char('d') + QString(15, QChar(0x0301));
        QTest::newRow("no characters") << QStringLiteral("abc") << 0 << QString();
    }
    void textWithinCapsCharactersAndCodePoints() {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, expected);
        QCOMPARE(textWithin(text, n), expected);
    }

    void fileNamesLoseDirectionControls_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("shown");
        QTest::newRow("override") << QStringLiteral("report\u202Efdp.exe") << QStringLiteral("reportfdp.exe");
        QTest::newRow("isolates and marks") << QStringLiteral("\u2067a\u200F\u2069.txt") << QStringLiteral("a.txt");
        QTest::newRow("plain") << QStringLiteral("Lecture 3.pdf") << QStringLiteral("Lecture 3.pdf");
        QTest::newRow("Hebrew kept") << QStringLiteral("\u05E9\u05DC.pdf") << QStringLiteral("\u05E9\u05DC.pdf");
    }

    void fileNamesLoseDirectionControls() {
        QFETCH(QString, fileName);
        QFETCH(QString, shown);
        QCOMPARE(shownFileName(fileName), shown);
    }
};

QTEST_MAIN(UserTextTest)
#include "test_user_text.moc"
