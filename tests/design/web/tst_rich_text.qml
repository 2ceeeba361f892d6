import QtQuick
import QtTest
import Tolvi.Design

// The rich-text view with the real page: maths, diagrams and plots render,
// the same text renders once, and nothing in the text runs, loads or
// navigates; only a clicked web link reaches the desktop. Views borrow
// loaded pages from the pool, all in one renderer process, reserve their
// height before the page measures it, and show the text as written when the
// page fails. Pictures of a maths document and a diagram in both appearances.
// openedLinks (what the desktop was asked to open), richTextPool and
// windowPictures come from the runner.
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

    function drawn(view) {
        tryVerify(() => bridgeOf(view).drawn, 30000, "the page draws the text")
    }

    function cleanup() {
        Theme.appearance = "system"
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
        tryVerify(() => view.ready, 30000)
        drawn(view)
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
        ignoreWarning(/A diagram or plot could not be drawn: plot: /)
        const view = ready("```plot\n{\"functions\":[{\"f\":\"x +* 2\"}]}\n```\n\n$x$")
        waitForRender(view, ".visual-error")
        compare(evaluate(view, "document.querySelector('.visual-error').textContent"), "This plot could not be drawn.")
    }

    // A view made while the pool has a loaded page renders through it at
    // once, and a page given back serves the next view without a trace of
    // the text before: nothing shows until the new text is drawn.
    function test_viewsRenderThroughWarmPages() {
        tryVerify(() => richTextPool.readySpares === richTextPool.spares, 30000, "the pool loads its spare pages")
        const made = richTextPool.pagesMade
        const first = createTemporaryObject(richComponent, testCase, { text: "First: $\\sqrt{2}$" })
        verify(first.ready, "a loaded page at once")
        compare(richTextPool.pagesMade, made)
        drawn(first)
        waitForRender(first, ".katex .sqrt")
        const page = bridgeOf(first).page
        first.destroy()
        wait(10)

        const second = createTemporaryObject(richComponent, testCase, { text: "Second: $y^3$" })
        verify(second.ready)
        compare(bridgeOf(second).page, page, "the page of the view before")
        compare(richTextPool.pagesMade, made)
        verify(!bridgeOf(second).drawn)
        compare(findChild(second, "web").parent.opacity, 0, "nothing shows before the text is drawn")
        drawn(second)
        compare(findChild(second, "web").parent.opacity, 1)
        const shown = evaluate(second, "document.getElementById('content').textContent")
        verify(shown.indexOf("Second") >= 0 && shown.indexOf("First") < 0, shown)
    }

    // Pages never start a renderer process of their own, and the pool keeps
    // no more than its spares once the views go.
    function test_pagesShareOneProcess() {
        const views = []
        for (let i = 0; i < richTextPool.spares + 2; ++i)
            views.push(createTemporaryObject(richComponent, testCase, { text: "Option " + i + ": $x_" + i + "$" }))
        for (const view of views)
            drawn(view)
        const pid = findChild(views[0], "web").renderProcessPid
        verify(pid > 0)
        for (const view of views)
            compare(findChild(view, "web").renderProcessPid, pid)
        for (const view of views)
            view.destroy()
        wait(10)
        compare(richTextPool.spareCount, richTextPool.spares)
    }

    // The space a text takes is reserved before the page measures it: the
    // view is made at about its drawn height, within a line or a tenth.
    function test_heightReservedFromTheStart_data() {
        const paragraph = "The derivative measures how a quantity changes when its input moves a little, "
            + "and the integral adds up many small pieces into a whole. "
        return [
            { tag: "answer option", text: "Reserved: $x^2 + \\frac{1}{x} = 3$" },
            { tag: "paragraphs with maths", text: paragraph + "So $f'(x) = 2x$ here.\n\n" + paragraph.repeat(2)
                + "And $\\int_0^1 x\\,dx = \\tfrac12$.\n\n" + paragraph },
            { tag: "heading, list and display maths", text: "# Reserved space\n\n## Steps\n\n"
                + "1. Solve $\\det(A - \\lambda I) = 0$.\n2. Find each vector.\n3. " + paragraph + "\n\n"
                + "$$\\begin{pmatrix}2 & 1\\\\ 1 & 2\\end{pmatrix}\\begin{pmatrix}1\\\\ 1\\end{pmatrix}$$\n\n"
                + "> A symmetric matrix has real eigenvalues, $\\lambda \\in \\mathbb{R}$.\n" },
            { tag: "code and table", text: "Costs $5 each.\n\n```\nx = 1\ny = 2\nz = x + y\n```\n\n"
                + "| Step | Cost |\n|---|---|\n| one | 2 |\n| two | 3 |\n" },
            { tag: "plot", text: "A curve with $y = x^2$:\n\n```plot\n{\"functions\":[{\"f\":\"x^2\",\"label\":\"f\"}],"
                + "\"caption\":\"The square\"}\n```\n" }
        ]
    }

    function test_heightReservedFromTheStart(data) {
        const view = createTemporaryObject(richComponent, testCase, { text: data.text })
        const reserved = view.implicitHeight
        verify(!bridgeOf(view).drawn)
        drawn(view)
        tryVerify(() => evaluate(view, "document.fonts.status") === "loaded", 10000)
        wait(100)
        const measured = view.implicitHeight
        verify(Math.abs(reserved - measured) <= Math.max(24, measured * 0.1),
               "reserved " + reserved + ", drawn " + measured)
    }

    // A text the page cannot draw is shown as written, with a notice, and
    // the page's error reaches the log; the page is not lent again.
    function test_pageErrorsReachTheLogAndTheView() {
        const view = ready("Before: $a$")
        drawn(view)
        evaluate(view, "DOMPurify.sanitize = () => { throw new Error('the parser broke') }; true")
        ignoreWarning(/could not be drawn by the rich-text page: the parser broke/)
        ignoreWarning(/shown as written: the parser broke/)
        const page = bridgeOf(view).page
        view.text = "After: $b$"
        tryVerify(() => view.failed, 10000)
        const written = findChild(view, "asWritten")
        verify(written.visible)
        compare(written.text, "After: $b$")
        verify(view.implicitHeight >= written.height)
        view.destroy()
        wait(10)
        const next = createTemporaryObject(richComponent, testCase, { text: "Next: $c$" })
        verify(bridgeOf(next).page !== page)
        drawn(next)
    }

    Component {
        id: sheetComponent
        Rectangle {
            property alias view: sheetView
            width: 640
            height: Math.max(200, sheetView.height + 40)
            color: Theme.page
            RichText {
                id: sheetView
                x: 20
                y: 20
                width: 600
            }
        }
    }

    readonly property string mathsDocument: "# Eigenvalues\n\n"
        + "A vector $\\mathbf{v} \\neq 0$ with $A\\mathbf{v} = \\lambda \\mathbf{v}$ is an **eigenvector**; "
        + "$\\lambda$ is its *eigenvalue*.\n\n"
        + "1. Solve $\\det(A - \\lambda I) = 0$.\n2. Then $(A - \\lambda I)\\mathbf{v} = 0$ for each one.\n\n"
        + "$$\\begin{pmatrix}2 & 1\\\\ 1 & 2\\end{pmatrix}\\begin{pmatrix}1\\\\ 1\\end{pmatrix} = "
        + "3\\begin{pmatrix}1\\\\ 1\\end{pmatrix}$$\n\n"
        + "Water: \\ce{2H2 + O2 -> 2H2O}. Growth: $\\int_0^1 e^{x}\\,dx = e - 1$.\n\n"
        + "> The trace is $\\sum_i \\lambda_i$, the determinant $\\prod_i \\lambda_i$.\n"
    readonly property string diagramDocument: "# A study session\n\nEach block builds on the one before.\n\n"
        + "```mermaid\nflowchart LR\n  A[Recall] --> B[Learn]\n  B --> C[Worked problem]\n  C --> D[Quiz]\n"
        + "  D --> E{Passed?}\n  E -->|yes| F[Report]\n  E -->|no| B\n```\n\nMissed blocks move on.\n"

    // Pictures to look at, saved in the test's picture folder; each shows ink on the page.
    function test_pictures_data() {
        return [
            { tag: "maths, light", text: mathsDocument, appearance: "light", name: "rich-text-maths-light" },
            { tag: "maths, dark", text: mathsDocument, appearance: "dark", name: "rich-text-maths-dark" },
            { tag: "diagram, light", text: diagramDocument, appearance: "light", name: "rich-text-diagram-light" },
            { tag: "diagram, dark", text: diagramDocument, appearance: "dark", name: "rich-text-diagram-dark" }
        ]
    }

    function test_pictures(data) {
        Theme.appearance = data.appearance
        const sheet = createTemporaryObject(sheetComponent, testCase)
        sheet.view.text = data.text
        drawn(sheet.view)
        if (data.text.indexOf("mermaid") >= 0)
            waitForRender(sheet.view, "figure.diagram svg g")
        tryVerify(() => evaluate(sheet.view, "document.fonts.status") === "loaded", 10000)
        wait(500)
        verify(windowPictures.save(sheet, data.name))
        const image = grabImage(sheet)
        let ink = 0
        for (let y = 20; y < sheet.height - 20; y += 3) {
            for (let x = 20; x < 620; x += 3) {
                const c = image.pixel(x, y)
                if (Math.abs(c.hslLightness - Theme.page.hslLightness) > 0.4)
                    ++ink
            }
        }
        verify(ink > 300, "ink on the page: " + ink)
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
                           + "<script>window.tolviInjected = 'script'</script>\n\n"
                           + "<img src=\"data:image/png;base64,AAAA\" onerror=\"window.tolviInjected = 'onerror'\">\n\n"
                           + "<a href=\"#\" onclick=\"window.tolviInjected = 'onclick'\">handler</a>\n\n"
                           + "[script link](javascript:window.tolviInjected='link') [file link](file:///etc/hostname) "
                           + "[web link](https://example.org/study)\n")
        waitForRender(view, "a[href^='https']")
        wait(300)
        compare(evaluate(view, "window.tolviInjected === undefined"), true)
        compare(evaluate(view, "document.querySelectorAll('#content script, #content [onerror], #content [onclick]').length"), 0)

        clickLink(view, "script link")
        clickLink(view, "file link")
        clickLink(view, "handler")
        wait(500)
        compare(openedLinks.urls, [])
        compare(evaluate(view, "window.tolviInjected === undefined"), true)
        verify(evaluate(view, "location.href").endsWith("render.html"))

        clickLink(view, "web link")
        tryCompare(openedLinks, "urls", ["https://example.org/study"], 10000)
        verify(evaluate(view, "location.href").endsWith("render.html"), "the view stays on its page")
        verify(view.ready, "and can still render")
        view.text = "After the click: $z$"
        tryVerify(() => evaluate(view, "document.body.textContent.indexOf('After the click') >= 0"), 10000)
    }

    Component {
        id: beneathComponent
        MouseArea {
            id: beneathArea
            property alias view: passive
            property string text
            width: 600
            height: 500
            RichText {
                id: passive
                width: 600
                interactive: false
                text: beneathArea.text
            }
        }
    }

    // Clicks on a view that takes none reach what lies beneath, whether it
    // shows a picture of its text or (with a plot) a page; no link opens.
    function test_clicksPassThroughWhenNotInteractive_data() {
        const text = "[web link](https://example.org/beneath) with $x$"
        return [
            { tag: "a picture", text: text, pictured: true },
            { tag: "a page", text: text + "\n\n```plot\n{\"functions\":[{\"f\":\"x\"}]}\n```\n", pictured: false }
        ]
    }

    function test_clicksPassThroughWhenNotInteractive(data) {
        openedLinks.clear()
        const beneath = createTemporaryObject(beneathComponent, testCase, { text: data.text })
        const clicks = createTemporaryObject(spyComponent, testCase, { target: beneath, signalName: "clicked" })
        drawn(beneath.view)
        compare(bridgeOf(beneath.view).pictured, data.pictured)
        const at = data.pictured ? { x: 20, y: 10 } : linkRect(beneath.view, "web link")
        verify(at, "the link")
        mouseClick(beneath.view, at.x, at.y)
        tryCompare(clicks, "count", 1)
        wait(300)
        compare(openedLinks.urls, [])
    }

    Component {
        id: optionsComponent
        Rectangle {
            property alias column: options
            width: 640
            height: 900
            color: Theme.page
            Column {
                id: options
                x: 20
                y: 10
                width: 600
                spacing: 2
            }
        }
    }

    Component {
        id: optionComponent
        RichText {
            width: 600
            interactive: false
        }
    }

    // Pixels of `item` far from the page's colour, in a picture of `sheet`.
    function inkOf(sheet, item) {
        const image = grabImage(sheet)
        const at = item.mapToItem(sheet, 0, 0)
        let ink = 0
        for (let y = Math.ceil(at.y); y < at.y + item.height; y += 2) {
            for (let x = Math.ceil(at.x); x < at.x + item.width; x += 2) {
                if (Math.abs(image.pixel(x, y).hslLightness - Theme.page.hslLightness) > 0.4)
                    ++ink
            }
        }
        return ink
    }

    // Views that take no clicks show pictures that one page draws: twenty
    // answer options make no page of their own, and each picture is as high
    // as the page draws the same text.
    function test_viewsThatTakeNoClicksShowPictures() {
        const sheet = createTemporaryObject(optionsComponent, testCase)
        const first = createTemporaryObject(optionComponent, sheet.column, { text: "Option 0: $x^{0}$" })
        drawn(first)
        const made = richTextPool.pagesMade
        const views = []
        for (let i = 1; i <= 20; ++i)
            views.push(createTemporaryObject(optionComponent, sheet.column,
                                             { text: "Option " + i + ": $\\frac{" + i + "}{x} + \\sqrt{" + i + "}$" }))
        for (const view of views) {
            drawn(view)
            verify(bridgeOf(view).pictured)
            compare(findChild(view, "web"), null)
        }
        compare(richTextPool.pagesMade, made, "no page of their own")
        verify(inkOf(sheet, views[4]) > 30, "the picture shows the text")
        verify(windowPictures.save(sheet, "rich-text-options"))
        const live = createTemporaryObject(richComponent, testCase, { text: views[4].text })
        drawn(live)
        fuzzyCompare(views[4].implicitHeight, live.implicitHeight, 1)
    }

    // A picture is drawn again in the colours of the new appearance.
    function test_picturesFollowTheAppearance() {
        Theme.appearance = "light"
        const sheet = createTemporaryObject(optionsComponent, testCase)
        const view = createTemporaryObject(optionComponent, sheet.column, { text: "Appearance: $\\int_0^1 x\\,dx$" })
        drawn(view)
        verify(inkOf(sheet, view) > 30, "dark ink on the light page")
        Theme.appearance = "dark"
        tryVerify(() => inkOf(sheet, view) > 30, 10000, "light ink on the dark page")
    }

    Component {
        id: optionWindowComponent
        Window {
            property alias view: windowOption
            width: 640
            height: 200
            visible: true
            color: Theme.page
            RichText {
                id: windowOption
                x: 20
                y: 20
                width: 600
                interactive: false
            }
        }
    }

    // The page that draws pictures serves every window: when the window it
    // drew in closes or goes, even while it draws, the next window gets its
    // pictures (and a picture, not a page of its own).
    function test_picturesOutliveTheirWindow_data() {
        return [
            { tag: "closed when drawn", delay: -1, hide: false },
            { tag: "closed at once", delay: 0, hide: false },
            { tag: "closed while drawing", delay: 20, hide: false },
            { tag: "closed a moment later", delay: 100, hide: false },
            { tag: "hidden while drawing", delay: 20, hide: true }
        ]
    }

    function test_picturesOutliveTheirWindow(data) {
        const first = createTemporaryObject(optionWindowComponent, testCase)
        first.view.text = "First, " + data.tag + ": $\\frac{1}{x}$"
        if (data.delay < 0)
            drawn(first.view)
        else if (data.delay > 0)
            wait(data.delay)
        if (data.hide)
            first.visible = false
        else
            first.destroy()
        wait(50)
        const made = richTextPool.pagesMade
        const next = createTemporaryObject(optionWindowComponent, testCase)
        next.view.text = "Next, " + data.tag + ": $\\sqrt{2} + y^{3}$"
        drawn(next.view)
        verify(bridgeOf(next.view).pictured, "a picture")
        compare(richTextPool.pagesMade, made, "no page of its own")
        verify(inkOf(next.contentItem, next.view) > 10, "the picture shows the text")
    }

    // A diagram one page drew is handed to the next page that shows it,
    // which then draws it without the diagram library.
    function test_aDiagramIsDrawnOnceForEveryPage() {
        const text = "```mermaid\ngraph TD\n  K[Kept] --> D[Drawn once]\n```\n"
        const first = ready(text)
        waitForRender(first, "figure.diagram svg g")
        const second = ready("")
        verify(bridgeOf(second).page !== bridgeOf(first).page)
        evaluate(second, "window.tolviDiagramRenders = 0; if (window.mermaid) { const r = mermaid.render;"
                 + " mermaid.render = function () { ++window.tolviDiagramRenders; return r.apply(this, arguments) } }; true")
        second.text = text
        waitForRender(second, "figure.diagram svg g")
        compare(evaluate(second, "window.tolviDiagramRenders"), 0)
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
