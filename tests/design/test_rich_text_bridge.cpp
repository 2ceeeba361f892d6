// The rules of the rich-text view without a web page: when the page is asked
// to render, how its messages move the height, what the render call looks
// like, and which navigations leave the view (and for where).
#include "design/link_opener.h"
#include "design/metrics.h"
#include "design/rich_text_bridge.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <QTest>

// Stands in for the desktop's browser and mail program.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

namespace {

const QString kReady = QStringLiteral("tolvi:{\"name\":\"ready\",\"body\":null}");

QString heightMessage(const QString &body) {
    return QStringLiteral("tolvi:{\"name\":\"height\",\"body\":%1}").arg(body);
}

} // namespace

class RichTextBridgeTest : public QObject {
    Q_OBJECT
    UrlRecorder recorder;

private slots:
    void initTestCase() {
        for (const char *scheme : {"http", "https", "mailto", "file", "javascript", "data", "qrc"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "open");
    }
    void cleanupTestCase() {
        for (const char *scheme : {"http", "https", "mailto", "file", "javascript", "data", "qrc"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    void init() {
        recorder.opened.clear();
        setCurrentUIScale(1.15);
    }

    void rendersOnlyNewTextOnceReady() {
        RichTextBridge bridge;
        QSignalSpy renders(&bridge, &RichTextBridge::renderRequested);
        QSignalSpy colours(&bridge, &RichTextBridge::colorsRequested);
        bridge.setSize(14);
        bridge.setText(QStringLiteral("first $x$"));
        bridge.setText(QStringLiteral("latest $x^2$"));
        QCOMPARE(renders.count(), 0); // the page is not ready yet

        bridge.consoleMessage(0, kReady);
        QVERIFY(bridge.ready());
        QCOMPARE(colours.count(), 1);
        QCOMPARE(renders.count(), 1);
        QCOMPARE(renders.at(0).at(0).toString(), QStringLiteral("render([\"latest $x^2$\"][0], 16.099999999999998)"));

        bridge.setText(QStringLiteral("latest $x^2$"));
        bridge.setSize(20);
        bridge.consoleMessage(0, kReady);
        QCOMPARE(renders.count(), 1); // same text, or a size alone, renders nothing

        bridge.setText(QStringLiteral("other"));
        QCOMPARE(renders.count(), 2);

        // A reloaded page renders the current text again once it is ready.
        bridge.pageLoading();
        QVERIFY(!bridge.ready());
        bridge.setText(QStringLiteral("while loading"));
        QCOMPARE(renders.count(), 2);
        bridge.consoleMessage(0, kReady);
        QCOMPARE(renders.count(), 3);
        QVERIFY(renders.at(2).at(0).toString().startsWith(QStringLiteral("render([\"while loading\"][0], 23")));
    }

    void renderScriptCarriesTextAsJson_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("px");
        QTest::addColumn<QString>("script");
        QTest::newRow("quotes, backslashes, line breaks")
            << QStringLiteral("say \"hi\"\n\\frac{a}{b}\t</script>") << 16.1
            << QStringLiteral("render([\"say \\\"hi\\\"\\n\\\\frac{a}{b}\\t</script>\"][0], 16.1)");
        QTest::newRow("empty text, whole size") << QString() << 13.0 << QStringLiteral("render([\"\"][0], 13)");
        QTest::newRow("line and paragraph separators")
            << QStringLiteral("a\u2028b") << 14.0 << QStringLiteral("render([\"a\u2028b\"][0], 14)");
    }
    void renderScriptCarriesTextAsJson() {
        QFETCH(QString, text);
        QFETCH(double, px);
        QFETCH(QString, script);
        QCOMPARE(RichTextBridge::renderScript(text, px), script);
    }

    void heightFollowsThePage_data() {
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<double>("height");
        QTest::newRow("starts at 24") << QStringList{} << 24.0;
        QTest::newRow("300 gives 302") << QStringList{heightMessage("300")} << 302.0;
        QTest::newRow("fractions kept") << QStringList{heightMessage("10.5")} << 12.5;
        QTest::newRow("zero, negative, text, missing ignored")
            << QStringList{heightMessage("300"), heightMessage("0"), heightMessage("-5"), heightMessage("\"400\""),
                           QStringLiteral("tolvi:{\"name\":\"height\"}")}
            << 302.0;
        QTest::newRow("other lines ignored")
            << QStringList{QStringLiteral("height 500"), QStringLiteral("tolvi:not json"),
                           QStringLiteral("tolvi:{\"name\":\"visualError\",\"body\":\"bad plot\"}")}
            << 24.0;
    }
    void heightFollowsThePage() {
        QFETCH(QStringList, messages);
        QFETCH(double, height);
        RichTextBridge bridge;
        for (const QString &m : messages)
            bridge.consoleMessage(0, m);
        QCOMPARE(bridge.contentHeight(), height);
    }

    void navigation_data() {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("linkClicked");
        QTest::addColumn<bool>("mainFrame");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("opened");
        const QUrl page = RichTextBridge::pageUrl();
        QTest::newRow("the page loads") << page << false << true << true << false;
        QTest::newRow("the page in a frame") << page << false << false << false << false;
        QTest::newRow("https link") << QUrl("https://example.org/a") << true << true << false << true;
        QTest::newRow("http link") << QUrl("http://example.org") << true << true << false << true;
        QTest::newRow("mail link") << QUrl("mailto:tutor@example.org") << true << true << false << true;
        QTest::newRow("script link") << QUrl("javascript:alert(1)") << true << true << false << false;
        QTest::newRow("file link") << QUrl("file:///etc/passwd") << true << true << false << false;
        QTest::newRow("data link") << QUrl("data:text/html,<b>x</b>") << true << true << false << false;
        QTest::newRow("an anchor of the page") << QUrl(page.toString() + "#top") << true << true << false << false;
        QTest::newRow("web link without a host") << QUrl("https:relative") << true << true << false << false;
        QTest::newRow("script-driven load of a web page")
            << QUrl("https://example.org") << false << true << false << false;
    }
    void navigation() {
        QFETCH(QUrl, url);
        QFETCH(bool, linkClicked);
        QFETCH(bool, mainFrame);
        QFETCH(bool, allowed);
        QFETCH(bool, opened);
        RichTextBridge bridge;
        QCOMPARE(bridge.allowNavigation(url, linkClicked, mainFrame), allowed);
        QCOMPARE(recorder.opened, opened ? QList<QUrl>{url} : QList<QUrl>{});
    }

    void coloursFollowTheAppearance() {
        const QString light = RichTextBridge::colorScript(false);
        const QString dark = RichTextBridge::colorScript(true);
        QVERIFY2(light.startsWith(QStringLiteral("setColors({")), qPrintable(light));
        QVERIFY2(light.contains(QStringLiteral("\"ink\":\"#111113\"")), qPrintable(light));
        QVERIFY2(dark.contains(QStringLiteral("\"ink\":\"#ededf0\"")), qPrintable(dark));
        QVERIFY2(dark.contains(QStringLiteral("\"dark\":true")), qPrintable(dark));
    }
};

QTEST_MAIN(RichTextBridgeTest)
#include "test_rich_text_bridge.moc"
