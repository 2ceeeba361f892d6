// The rules of the rich-text view without a web page: when the page is asked
// to render, how its messages move the height, which height is reserved
// before the page measures, what the render call looks like, how failures
// reach the view and the log, and which navigations leave the view (and for
// where).
#include "design/link_opener.h"
#include "design/metrics.h"
#include "design/rich_text_bridge.h"
#include "design/rich_text_diagrams.h"
#include "design/rich_text_height.h"
#include "design/rich_text_page.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Stands in for the desktop's browser and mail program.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // URLs are kept in the order they arrive and with repeats, so a link opened twice shows as two
    // entries.
    QList<QUrl> opened;
public slots:
    // QDesktopServices finds this slot by the string "open" passed in initTestCase, so a rename
    // here has to be made there too.
    void open(const QUrl &url) { opened << url; }
};

namespace {

// The page speaks through console lines: the prefix "tolvi:" followed by one JSON object. Being
// ready concerns no particular text, hence render number 0.
const QString kReady = QStringLiteral("tolvi:{\"name\":\"ready\",\"body\":null,\"render\":0}");

// A message of the page about its render number `render`.
QString message(const QString &name, const QString &body, int render = 1) {
    // The body goes in as raw JSON, so a string has to bring its own quotes: a body of 400 is a
    // number, "\"400\"" is text. The first arg() fills %1 and %2 in one pass and the second fills
    // %3, so a body must not contain a place marker such as %1.
    return QStringLiteral("tolvi:{\"name\":\"%1\",\"body\":%2,\"render\":%3}").arg(name, body).arg(render);
}
QString heightMessage(const QString &body, int render = 1) { return message(QStringLiteral("height"), body, render); }
// A height while diagrams or plots are still being drawn.
QString pendingHeight(const QString &body) {
    // Fixed to render 1, so it only suits tests in which the page has rendered exactly once.
    return QStringLiteral("tolvi:{\"name\":\"height\",\"body\":%1,\"render\":1,\"pending\":true}").arg(body);
}

// A bridge as QML makes it, showing its text through a page without a web view.
struct Shown {
    // Declared before the bridge so that it is destroyed after it: the bridge is attached to this
    // page by address.
    RichTextPage page;
    std::unique_ptr<RichTextBridge> bridge = std::make_unique<RichTextBridge>();

    // Properties are set between classBegin() and componentComplete(), as QML does, and the page
    // comes last. It is not ready at that point; a test sends kReady when it wants the first
    // render, and can look at the reserved height before that.
    explicit Shown(const QString &text = QString(), double width = 600) {
        bridge->classBegin();
        bridge->setText(text);
        bridge->setWidth(width);
        bridge->componentComplete();
        bridge->attachPage(&page);
    }
};

} // namespace

// Each test plays the page's part by feeding lines to RichTextPage::consoleMessage() or calling
// its load and process hooks, then reads the result from the bridge's properties and signals. No
// script ever runs, so the scripts are checked as text only.
class RichTextBridgeTest : public QObject {
    Q_OBJECT
    UrlRecorder recorder;

private slots:
    void initTestCase() {
        // Schemes that must stay closed are caught as well as the permitted ones. If a file or
        // javascript link were handed to the desktop by mistake, the recorder would hold it and
        // navigation() would fail, and no real program would start.
        for (const char *scheme : {"http", "https", "mailto", "file", "javascript", "data", "qrc"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "open");
    }
    void cleanupTestCase() {
        // The handlers refer to a member of this object, so they are taken back before it goes
        // away.
        for (const char *scheme : {"http", "https", "mailto", "file", "javascript", "data", "qrc"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    void init() {
        // QTest calls init() before every test function and every data row, so no row sees links
        // opened by an earlier one.
        recorder.opened.clear();
        // The pixel sizes expected below rest on this scale: 14 × 1.15 gives 16.099999999999998 in
        // doubles, and 20 × 1.15 gives 23.
        setCurrentUIScale(1.15);
    }

    void rendersOnlyNewTextOnceReady() {
        Shown shown;
        RichTextBridge &bridge = *shown.bridge;
        QSignalSpy renders(&bridge, &RichTextBridge::renderRequested);
        QSignalSpy colours(&bridge, &RichTextBridge::colorsRequested);
        bridge.setSize(14);
        bridge.setText(QStringLiteral("first $x$"));
        // Two texts are set before the page is ready. Only the later one may be rendered, since
        // nothing is queued per text.
        bridge.setText(QStringLiteral("latest $x^2$"));
        QCOMPARE(renders.count(), 0); // the page is not ready yet

        shown.page.consoleMessage(0, kReady);
        QVERIFY(bridge.ready());
        QCOMPARE(colours.count(), 1);
        QCOMPARE(renders.count(), 1);
        // The number is written with all the digits of the double, so the expected string has
        // 16.099999999999998 and not 16.1.
        QCOMPARE(renders.at(0).at(0).toString(), QStringLiteral("render([\"latest $x^2$\"][0], 16.099999999999998)"));

        bridge.setText(QStringLiteral("latest $x^2$"));
        // The new size causes no render of its own but is remembered: the render after the reload
        // below carries 23.
        bridge.setSize(20);
        bridge.setWidth(300);
        QCOMPARE(renders.count(), 1); // same text, or a size or width alone, renders nothing

        bridge.setText(QStringLiteral("other"));
        QCOMPARE(renders.count(), 2);

        // A reloaded page renders the current text again once it is ready.
        shown.page.loadStarted();
        // A page that starts loading has lost what it showed, so the bridge must hold back its
        // scripts until the next ready message.
        QVERIFY(!bridge.ready());
        bridge.setText(QStringLiteral("while loading"));
        QCOMPARE(renders.count(), 2);
        shown.page.consoleMessage(0, kReady);
        QCOMPARE(renders.count(), 3);
        QVERIFY(renders.at(2).at(0).toString().startsWith(QStringLiteral("render([\"while loading\"][0], 23")));
    }

    // A long text goes to the page in pieces, a turn of the event loop each,
    // then renders what came; a newer text stops the pieces of an older one.
    void longTextsGoInPieces() {
        Shown shown;
        // Ready comes before the spy is made, so the render of the initial empty text is not
        // counted below.
        shown.page.consoleMessage(0, kReady);
        RichTextBridge &bridge = *shown.bridge;
        QSignalSpy renders(&bridge, &RichTextBridge::renderRequested);
        // Three full pieces and four characters more, which is over the limit for a single call.
        const QString longText = QString(3 * RichTextBridge::kSentAtOnce, u'x') + QStringLiteral(" $y$");
        bridge.setText(longText);
        // Nothing may be rendered within setText() itself, because the pieces wait for the event
        // loop. The short text below is rendered inside the call.
        QCOMPARE(renders.count(), 0);
        bridge.setText(QStringLiteral("short $x$"));
        QCOMPARE(renders.count(), 1);
        // Gives any remaining pieces turns of the event loop. Had the old text not been stopped,
        // its render would arrive here and raise the count to 2.
        QTest::qWait(50);
        QCOMPARE(renders.count(), 1);  // the long text's pieces stopped
        bridge.setText(longText);
        QTRY_COMPARE(renders.count(), 2);
        // The text is already in the page by now, so the call fetches it with takeText() and does
        // not carry it as JSON.
        QCOMPARE(renders.at(1).at(0).toString(), QStringLiteral("render(takeText(), 16.099999999999998)"));
    }

    // A view that gets a page which is already loaded renders at once, with
    // its colours first; a late height of the page's earlier view is not its own.
    void aLoadedPageServesTheNextView() {
        RichTextPage page;
        page.consoleMessage(0, kReady);
        // Like Shown, but with a page that several bridges use in turn and that outlives them.
        auto show = [&page](RichTextBridge &bridge, const QString &text) {
            bridge.classBegin();
            bridge.setText(text);
            bridge.componentComplete();
            bridge.attachPage(&page);
        };
        {
            RichTextBridge first;
            // The inner block ends the first view before the second attaches, while the page and
            // its count of renders live on.
            show(first, QStringLiteral("first $x$")); // render 1
        }
        RichTextBridge second;
        // The spies have to exist before show(), because attaching a ready page emits both signals
        // within the call.
        QSignalSpy renders(&second, &RichTextBridge::renderRequested);
        QSignalSpy colours(&second, &RichTextBridge::colorsRequested);
        show(second, QStringLiteral("second $y$")); // render 2
        QVERIFY(second.ready());
        QCOMPARE(colours.count(), 1);
        QCOMPARE(renders.count(), 1);
        QVERIFY(renders.at(0).at(0).toString().startsWith(QStringLiteral("render([\"second $y$\"]")));

        const double reserved = second.contentHeight();
        // Render 1 belonged to the first view. Its late 999 must neither set the height nor mark
        // the second view as drawn.
        page.consoleMessage(0, heightMessage("999", 1));
        QCOMPARE(second.contentHeight(), reserved);
        QVERIFY(!second.drawn());
        page.consoleMessage(0, heightMessage("40", 2));
        // The view is 2 taller than the height the page reports, so 40 becomes 42. The same 2 is
        // in all expected heights below.
        QCOMPARE(second.contentHeight(), 42.0);
        QVERIFY(second.drawn());
    }

    void renderScriptCarriesTextAsJson_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("px");
        QTest::addColumn<QString>("script");
        // The text travels as the one element of a JSON array and [0] takes it out again, which
        // leaves all quoting to the JSON writer. A closing script tag needs no escape, as the
        // script is not embedded in HTML here.
        QTest::newRow("quotes, backslashes, line breaks")
            << QStringLiteral("say \"hi\"\n\\frac{a}{b}\t</script>") << 16.1
            << QStringLiteral("render([\"say \\\"hi\\\"\\n\\\\frac{a}{b}\\t</script>\"][0], 16.1)");
        // A whole size is written without a fraction. The column is a double, so the row must
        // stream 13.0: QTest does not accept an int for it.
        QTest::newRow("empty text, whole size") << QString() << 13.0 << QStringLiteral("render([\"\"][0], 13)");
        QTest::newRow("line and paragraph separators")
            << QStringLiteral("a\u2028b") << 14.0 << QStringLiteral("render([\"a\u2028b\"][0], 14)");
        QTest::newRow("control character, emoji, lone surrogate")
            << QString(QStringLiteral("\x01 \U0001F600 ") + QChar(0xD800)) << 14.0
            << QStringLiteral("render([\"\\u0001 \U0001F600 \\ud800\"][0], 14)");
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
        QTest::newRow("an empty text starts at 24") << QStringList{} << 24.0;
        QTest::newRow("300 gives 302") << QStringList{heightMessage("300")} << 302.0;
        QTest::newRow("fractions kept") << QStringList{heightMessage("10.5")} << 12.5;
        // The good 300 comes first, so the row shows that each bad body leaves 302 standing and
        // does not reset the view to 24.
        QTest::newRow("zero, negative, text, missing ignored")
            << QStringList{heightMessage("300"), heightMessage("0"), heightMessage("-5"), heightMessage("\"400\""),
                           QStringLiteral("tolvi:{\"name\":\"height\"}")}
            << 302.0;
        QTest::newRow("other lines ignored")
            << QStringList{QStringLiteral("height 500"), QStringLiteral("tolvi:not json"),
                           message(QStringLiteral("visualError"), QStringLiteral("\"bad plot\""))}
            << 24.0;
        // The text before (render 0: the page's previous view) and a message without a number are late.
        // The text shows before its visuals, in the larger of the reserved and the partial height.
        QTest::newRow("a pending height never shrinks the view")
            << QStringList{pendingHeight("300"), pendingHeight("100")} << 302.0;
        // Only a pending height is held to the larger value. The final 150 may shrink the view
        // from 302 to 152.
        QTest::newRow("the final height after a pending one")
            << QStringList{pendingHeight("300"), heightMessage("150")} << 152.0;
        QTest::newRow("heights of an earlier render ignored")
            << QStringList{heightMessage("300"), heightMessage("500", 0),
                           QStringLiteral("tolvi:{\"name\":\"height\",\"body\":700}")}
            << 302.0;
    }
    void heightFollowsThePage() {
        QFETCH(QStringList, messages);
        QFETCH(double, height);
        Shown shown;
        // Must come first: the heights in the rows carry render number 1, and without this render
        // they would match nothing.
        shown.page.consoleMessage(0, kReady); // renders the empty text: render 1
        for (const QString &m : messages) {
            // ignoreMessage() has to be called before the warning appears, and the test fails if
            // the warning never comes. It therefore also checks that the bad plot was logged.
            if (m.contains(QStringLiteral("visualError")))
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be drawn.*bad plot")));
            shown.page.consoleMessage(0, m);
        }
        QCOMPARE(shown.bridge->contentHeight(), height);
    }

    // Before the page has measured a text, the view reserves the height the
    // text had when last shown at that size and width, else an estimate; a
    // drawn view keeps its height until the page measures the new text.
    void heightIsReservedBeforeThePageMeasures() {
        const QString text = QStringLiteral("# Areas\n\nThe area of a circle is $\\pi r^2$.\n\n- one\n- two\n");
        Shown first(text);
        // Read before the page is ready, so this can only be the estimate. 24 is what an empty
        // text gets.
        const double estimate = first.bridge->contentHeight();
        QVERIFY2(estimate > 24, qPrintable(QString::number(estimate)));
        QVERIFY(!first.bridge->drawn());

        first.page.consoleMessage(0, kReady);
        first.page.consoleMessage(0, heightMessage("187.5"));
        QVERIFY(first.bridge->drawn());
        QCOMPARE(first.bridge->contentHeight(), 189.5);

        // A new view with a page that has measured nothing already has the exact height, so
        // measured heights outlive a single bridge and page.
        QCOMPARE(Shown(text).bridge->contentHeight(), 189.5);
        QVERIFY(Shown(text, 601).bridge->contentHeight() != 189.5); // measured at another width

        first.bridge->setText(text + QStringLiteral("\nMore lines\n\nand more"));
        QCOMPARE(first.bridge->contentHeight(), 189.5);
        // Render 1 was the text before; setting a new text on the ready page made render 2, and
        // only a height with that number counts.
        first.page.consoleMessage(0, heightMessage("250", 2));
        QCOMPARE(first.bridge->contentHeight(), 252.0);
    }

    // The estimate grows with what the page draws: more text, a narrower
    // column, a larger size, display formulas, plots and diagrams.
    void estimateFollowsTheContent_data() {
        // Each row holds two cases that differ in one respect, and only their order is checked.
        // The estimate's exact numbers may be tuned without touching the rows.
        QTest::addColumn<QString>("smaller");
        QTest::addColumn<double>("smallerWidth");
        QTest::addColumn<QString>("larger");
        QTest::addColumn<double>("largerWidth");
        const QString paragraph = QStringLiteral("Words that wrap onto more than one line in a narrow column of text. ");
        QTest::newRow("more paragraphs") << paragraph << 600.0 << paragraph + "\n\n" + paragraph << 600.0;
        QTest::newRow("narrower column") << paragraph.repeated(4) << 600.0 << paragraph.repeated(4) << 250.0;
        QTest::newRow("display formula") << QStringLiteral("Sum") << 600.0
                                         << QStringLiteral("Sum\n\n$$\\sum_{k=1}^n k = \\frac{n(n+1)}{2}$$") << 600.0;
        QTest::newRow("plot") << QStringLiteral("A plot") << 600.0
                              << QStringLiteral("A plot\n\n```plot\n{\"functions\":[{\"f\":\"x^2\"}]}\n```") << 600.0;
        QTest::newRow("diagram") << QStringLiteral("A diagram") << 600.0
                                 << QStringLiteral("A diagram\n\n```mermaid\ngraph TD\n  A[One] --> B[Two]\n```") << 600.0;
    }
    void estimateFollowsTheContent() {
        QFETCH(QString, smaller);
        QFETCH(double, smallerWidth);
        QFETCH(QString, larger);
        QFETCH(double, largerWidth);
        const double low = RichTextHeight::estimate(smaller, 16.1, smallerWidth);
        const double high = RichTextHeight::estimate(larger, 16.1, largerWidth);
        // Both numbers go into the failure message, since the comparison alone would not tell how
        // far apart they were.
        QVERIFY2(low > 0 && high > low, qPrintable(QStringLiteral("%1 then %2").arg(low).arg(high)));
    }

    // What the page cannot do reaches the log and the view, which then shows the text as written.
    void failuresReachTheViewAndTheLog_data() {
        QTest::addColumn<QString>("failure");
        QTest::newRow("a text the page cannot draw") << QStringLiteral("render");
        QTest::newRow("a page that does not load") << QStringLiteral("load");
        QTest::newRow("a process that keeps ending") << QStringLiteral("process");
    }
    void failuresReachTheViewAndTheLog() {
        QFETCH(QString, failure);
        Shown shown(QStringLiteral("$x$"));
        if (failure == u"render") {
            shown.page.consoleMessage(0, kReady);
            // Two warnings are expected for one failure: one that the text could not be drawn, and
            // one that the view falls back to the text as written.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be drawn.*parser broke")));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("shown as written.*parser broke")));
            shown.page.consoleMessage(0, message(QStringLiteral("renderError"), QStringLiteral("\"parser broke\"")));
            // A page that failed on a text must not be handed to another view, even though it
            // loaded well.
            QVERIFY(!shown.page.reusable());
        } else if (failure == u"load") {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot render.*did not load")));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("shown as written")));
            shown.page.loadFailed(QStringLiteral("no such file"));
        } else {
            // Three ends are forgiven: processEnded() returns true to ask for a reload and the
            // view does not count as failed. The fourth returns false and gives up.
            for (int i = 1; i <= 3; ++i) {
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("stopped and is loaded again")));
                QVERIFY(shown.page.processEnded());
                QVERIFY(!shown.bridge->failed());
            }
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("stopped for good")));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot render")));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("shown as written")));
            QVERIFY(!shown.page.processEnded());
        }
        QVERIFY(shown.bridge->failed());
        QVERIFY(!shown.page.reusable());
    }

    void navigation_data() {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("linkClicked");
        QTest::addColumn<bool>("mainFrame");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("opened");
        const QUrl page = RichTextPage::pageUrl();
        // The only row that may load: the page's own address, in the main frame and not from a
        // click. A permitted link is still refused inside the view, because it opens on the
        // desktop.
        QTest::newRow("the page loads") << page << false << true << true << false;
        QTest::newRow("the page in a frame") << page << false << false << false << false;
        QTest::newRow("https link") << QUrl("https://example.org/a") << true << true << false << true;
        QTest::newRow("http link") << QUrl("http://example.org") << true << true << false << true;
        QTest::newRow("mail link") << QUrl("mailto:tutor@example.org") << true << true << false << true;
        QTest::newRow("script link") << QUrl("javascript:alert(1)") << true << true << false << false;
        QTest::newRow("file link") << QUrl("file:///etc/passwd") << true << true << false << false;
        QTest::newRow("data link") << QUrl("data:text/html,<b>x</b>") << true << true << false << false;
        // Differs from the page's address only by the fragment, yet as a click it is neither
        // followed nor opened.
        QTest::newRow("an anchor of the page") << QUrl(page.toString() + "#top") << true << true << false << false;
        QTest::newRow("web link without a host") << QUrl("https:relative") << true << true << false << false;
        // The same kind of address opens when clicked. Without a click the page could send the
        // user somewhere unasked, so it is refused and logged.
        QTest::newRow("script-driven load of a web page")
            << QUrl("https://example.org") << false << true << false << false;
    }
    void navigation() {
        QFETCH(QUrl, url);
        QFETCH(bool, linkClicked);
        QFETCH(bool, mainFrame);
        QFETCH(bool, allowed);
        QFETCH(bool, opened);
        const RichTextPage page;
        // Only refusals without a click are expected to warn. A clicked link that is turned down
        // sets up no such expectation.
        if (!allowed && !linkClicked) QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refused")));
        QCOMPARE(page.allowNavigation(url, linkClicked, mainFrame), allowed);
        // Compares the whole list, so the link must be opened exactly once and unaltered, and
        // otherwise nothing at all.
        QCOMPARE(recorder.opened, opened ? QList<QUrl>{url} : QList<QUrl>{});
    }

    // Diagrams a page drew are found again by their source, in their appearance only.
    void keptDiagramsFollowTheirSource_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("sources");
        // The language name matches in any case and with trailing spaces, and the last fence may
        // end the text without a line break. The sources come without the fence lines and without
        // a final line break.
        QTest::newRow("two diagrams between other fences")
            << QStringLiteral("Intro\n```mermaid\ngraph LR\n  A --> B\n```\n```python\nx = 1\n```\n"
                              "```Mermaid  \nsequenceDiagram\n  A->>B: hi\n```")
            << QStringList{QStringLiteral("graph LR\n  A --> B"), QStringLiteral("sequenceDiagram\n  A->>B: hi")};
        // A fence closes only with at least as many backticks as opened it, so the inner
        // three-backtick lines are content of the four-backtick block.
        QTest::newRow("a diagram inside a code block is code")
            << QStringLiteral("````\n```mermaid\ngraph LR\n```\n````") << QStringList{};
        QTest::newRow("no diagram") << QStringLiteral("Only $x$ and ```plot``` words") << QStringList{};
    }
    void keptDiagramsFollowTheirSource() {
        QFETCH(QString, text);
        QFETCH(QStringList, sources);
        QCOMPARE(RichTextDiagrams::sources(text), sources);
    }

    void keptDiagramsReachTheNextPage() {
        const QString text = QStringLiteral("```mermaid\ngraph TD\n  K --> D\n```\n");
        // Kept diagrams are shared through static functions, so this source must be one that no
        // earlier test has kept.
        QCOMPARE(RichTextDiagrams::script(text, false), QString());
        // The key is the source just as sources() would cut it from the text, without the line
        // break before the closing fence.
        RichTextDiagrams::keep(false, QStringLiteral("graph TD\n  K --> D"), QStringLiteral("<svg id=\"kept\"/>"));
        const QString script = RichTextDiagrams::script(text, false);
        QVERIFY2(script.startsWith(QStringLiteral("keepDiagrams([")) && script.contains(QStringLiteral("kept")),
                 qPrintable(script));
        QCOMPARE(RichTextDiagrams::script(text, true), QString()); // drawn in the light colours only
    }

    void coloursFollowTheAppearance() {
        // The appearance is an argument, so neither the desktop's setting nor the theme's current
        // choice matters here.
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
