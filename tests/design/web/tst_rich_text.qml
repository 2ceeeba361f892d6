import QtQuick
import QtTest
import Tolvi.Design

// The rich-text view with the real page: maths, diagrams and plots render,
// the same text renders once, and nothing in the text runs, loads or
// navigates; only a clicked web link reaches the desktop.
// openedLinks (what the desktop was asked to open) comes from the runner.
// qmllint disable unqualified
TestCase {
    id: testCase
    name: "RichText"
    when: windowShown
    visible: true
    width: 640
    height: 900

    Component {
        id: richComponent
        RichText {
            width: 600
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function bridgeOf(view) {
        return findChild(view, "bridge")
    }

    function ready(text, interactive) {
        const view = createTemporaryObject(richComponent, testCase, {
            text: text,
            interactive: interactive === undefined ? true : interactive
        })
        verify(view)
        tryVerify(() => view.ready, 30000, "the page says ready")
        return view
    }

    // The result of a script in the view's page.
    function evaluate(view, script) {
        const web = findChild(view, "web")
        let result
        let done = false
        web.runJavaScript(script, value => {
            result = value
            done = true
        })
        tryVerify(() => done, 10000, script)
        return result
    }

    function waitForRender(view, selector) {
        tryVerify(() => evaluate(view, "document.querySelector(" + JSON.stringify(selector) + ") !== null"), 30000,
                  selector + " appears")
    }

    function test_mathsReachesReadyAndHeight() {
        const view = createTemporaryObject(richComponent, testCase, { text: "$x^2$" })
        const heights = createTemporaryObject(spyComponent, testCase, {
            target: bridgeOf(view), signalName: "contentHeightChanged"
        })
        tryVerify(() => view.ready, 30000)
        tryVerify(() => heights.count > 0, 10000, "the page reports a height")
        verify(view.implicitHeight > 2, "height " + view.implicitHeight)
        waitForRender(view, ".katex .msupsub")
    }

    function test_sameTextRendersOnce() {
        const view = ready("Area: $\\pi r^2$")
        const renders = createTemporaryObject(spyComponent, testCase, {
            target: bridgeOf(view), signalName: "renderRequested"
        })
        view.text = "Area: $\\pi r^2$"
        view.size = 18
        wait(50)
        compare(renders.count, 0)
        view.text = "Volume: $\\tfrac43 \\pi r^3$"
        compare(renders.count, 1)
        tryVerify(() => evaluate(view, "document.body.textContent.indexOf('Volume') >= 0"), 10000)
    }

    function test_diagramAndPlotDrawSvg() {
        const view = ready("Flow:\n\n```mermaid\ngraph LR\n  A[Read] --> B[Recall]\n```\n\n"
                           + "```plot\n{\"functions\":[{\"f\":\"sin(x)\",\"label\":\"sin\"}],\"points\":[{\"at\":[1,1],\"label\":\"P\"}],"
                           + "\"caption\":\"A wave\"}\n```\n")
        waitForRender(view, "figure.plot svg path.plot-curve")
        waitForRender(view, "figure.diagram svg g")
        compare(evaluate(view, "document.querySelector('figure.plot figcaption').textContent"), "A wave")
        tryVerify(() => view.implicitHeight > 300, 10000, "the view grows with its visuals")
    }

    function test_brokenPlotShowsNotice() {
        const view = ready("```plot\n{\"functions\":[{\"f\":\"x +* 2\"}]}\n```\n\n$x$")
        waitForRender(view, ".visual-error")
        compare(evaluate(view, "document.querySelector('.visual-error').textContent"), "This plot could not be drawn.")
    }

    // The rectangle of the first link whose text is `label`, in view coordinates.
    function linkRect(view, label) {
        return evaluate(view, "(() => { for (const a of document.querySelectorAll('a')) if (a.textContent === "
                        + JSON.stringify(label) + ") { const r = a.getBoundingClientRect();"
                        + " return { x: r.x + r.width / 2, y: r.y + r.height / 2 }; } return null; })()")
    }

    function clickLink(view, label) {
        const at = linkRect(view, label)
        verify(at, "link " + label)
        mouseClick(view, at.x, at.y)
    }

    function test_hostileMarkdownDoesNothing() {
        openedLinks.clear()
        const view = ready("Formula $x$ and hostile text.\n\n"
                           + "<script>window.injected = 'script'</script>\n\n"
                           + "<img src=\"data:image/png;base64,AAAA\" onerror=\"window.injected = 'onerror'\">\n\n"
                           + "<a href=\"#\" onclick=\"window.injected = 'onclick'\">handler</a>\n\n"
                           + "[script link](javascript:window.injected='link') [file link](file:///etc/hostname) "
                           + "[web link](https://example.org/study)\n")
        waitForRender(view, "a[href^='https']")
        wait(300)
        compare(evaluate(view, "window.injected === undefined"), true)
        compare(evaluate(view, "document.querySelectorAll('#content script, #content [onerror], #content [onclick]').length"), 0)

        clickLink(view, "script link")
        clickLink(view, "file link")
        clickLink(view, "handler")
        wait(500)
        compare(openedLinks.urls, [])
        compare(evaluate(view, "window.injected === undefined"), true)
        verify(evaluate(view, "location.href").endsWith("render.html"))

        clickLink(view, "web link")
        tryCompare(openedLinks, "urls", ["https://example.org/study"], 10000)
        verify(evaluate(view, "location.href").endsWith("render.html"), "the view stays on its page")
    }

    Component {
        id: beneathComponent
        MouseArea {
            property alias view: passive
            width: 600
            height: 300
            RichText {
                id: passive
                width: 600
                interactive: false
                text: "[web link](https://example.org/beneath) with $x$"
            }
        }
    }

    function test_clicksPassThroughWhenNotInteractive() {
        openedLinks.clear()
        const beneath = createTemporaryObject(beneathComponent, testCase)
        const clicks = createTemporaryObject(spyComponent, testCase, { target: beneath, signalName: "clicked" })
        tryVerify(() => beneath.view.ready, 30000)
        waitForRender(beneath.view, "a[href]")
        clickLink(beneath.view, "web link")
        tryCompare(clicks, "count", 1)
        wait(300)
        compare(openedLinks.urls, [])
    }

    Component {
        id: scrollerComponent
        Flickable {
            property alias view: inner
            width: 600
            height: 200
            contentHeight: 2000
            RichText {
                id: inner
                width: 600
                text: "Scrolling over $x$ moves the page"
            }
        }
    }

    function test_wheelScrollsTheHolder() {
        const scroller = createTemporaryObject(scrollerComponent, testCase)
        tryVerify(() => scroller.view.ready, 30000)
        mouseWheel(scroller.view, 50, 10, 0, -240)
        tryVerify(() => scroller.contentY > 0, 5000, "the flickable scrolled")
    }
}
