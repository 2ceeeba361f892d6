import QtQuick
import QtTest
import Tolvi.Design

// Documents of any size open: a 2 MB study document drawn natively and
// through the web page, and a 1 MiB line without a space, each in a scrolling
// view as the document viewer shows them. Only the blocks around what shows
// are made (natively), the web view stays a few screens high and follows
// the scrolling, the text below and above the screen keeps its place, and the
// process with its web engine grows by less than 150 MB for each (measured
// once the web engine runs: its start is not the document's).
// processMemory and richTextPool come from the runner.
// qmllint disable unqualified
TestCase {
    id: testCase
    name: "LongDocuments"
    when: windowShown
    visible: true
    width: 800
    height: 700

    Component {
        id: scrollerComponent
        Flickable {
            property alias view: markdown
            width: 760
            height: 640
            clip: true
            contentHeight: markdown.implicitHeight
            MarkdownView {
                id: markdown
                width: 740
                size: 15
            }
        }
    }

    Component {
        id: mathComponent
        MathText {
            width: 740
        }
    }

    // About `megabytes` of a study document: sections with headings, prose,
    // lists, a table and code; with `maths`, a formula in every paragraph.
    function studyDocument(megabytes, maths) {
        const parts = []
        let size = 0
        for (let i = 0; size < megabytes * 1024 * 1024; ++i) {
            const formula = maths ? " Its rate is $\\frac{d}{dt} x_{" + i + "} = k x^2$." : " Its rate grows with the square."
            const section = "## Section " + i + "\n\n"
                + "The quantity in part " + i + " changes when its input moves a little, and the sum adds up many "
                + "small pieces into a whole." + formula + " We check it with an example and a counterexample.\n\n"
                + "- first point of part " + i + "\n- second point, with **bold** and *emphasis*\n\n"
                + "| Step | Value |\n|---|---|\n| one | " + i + " |\n| two | " + (2 * i) + " |\n\n"
                + "```\nvalue = " + i + " * 2\n```\n\n"
            parts.push(section)
            size += section.length
        }
        return parts.join("")
    }

    // The memory before a document opens, with a loaded page waiting.
    function memoryBefore() {
        tryVerify(() => richTextPool.readySpares > 0, 30000, "a page is loaded")
        wait(200)
        return processMemory.residentMegabytes()
    }

    function documentOf(view) {
        return findChild(view, "document")
    }

    function madeBlocks(documentItem) {
        let count = 0
        for (let i = 0; i < documentItem.children.length; ++i)
            if (documentItem.children[i].hasOwnProperty("baseSize"))
                ++count
        return count
    }

    // The result of a script in the page of a view.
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

    function test_nativeDocument() {
        const before = memoryBefore()
        const scroller = createTemporaryObject(scrollerComponent, testCase)
        scroller.view.text = studyDocument(2, false)
        compare(scroller.view.web, false)
        const doc = documentOf(scroller.view)
        tryVerify(() => doc.ready && doc.blockCount > 10000, 30000, "the document is split into its blocks")
        tryVerify(() => madeBlocks(doc) > 0, 10000, "the first blocks are made")
        verify(madeBlocks(doc) < 150, "blocks made: " + madeBlocks(doc))
        verify(scroller.contentHeight > 100 * scroller.height, "the whole document is reserved: " + scroller.contentHeight)

        // Halfway down and at the end: the blocks there are made and shown, no more than before.
        for (const at of [0.5, 1]) {
            scroller.contentY = (scroller.contentHeight - scroller.height) * at
            tryVerify(() => {
                const shown = doc.shown
                for (let row = 0; row < shown.rowCount(); ++row) {
                    const y = shown.data(shown.index(row, 0), Qt.UserRole + 3)
                    if (y <= scroller.contentY + 10 && y > scroller.contentY - 2000)
                        return true
                }
                return false
            }, 10000, "a block is made where the view shows, at " + at)
            wait(100)
            verify(madeBlocks(doc) < 150, "blocks made at " + at + ": " + madeBlocks(doc))
        }
        const grown = processMemory.residentMegabytes() - before
        verify(grown < 150, "memory grew by " + grown + " MB")
    }

    function test_webDocument() {
        const before = memoryBefore()
        const scroller = createTemporaryObject(scrollerComponent, testCase)
        scroller.view.text = studyDocument(2, true)
        compare(scroller.view.web, true)
        const bridge = findChild(scroller.view, "bridge")
        const holder = findChild(scroller.view, "holder")
        tryVerify(() => bridge.drawn, 60000, "the page draws the document")
        verify(scroller.contentHeight > 100 * scroller.height, "the whole document is reserved: " + scroller.contentHeight)
        const tallest = Math.max(2000, 2 * testCase.Window.height)
        verify(holder.height <= tallest, "web view height " + holder.height)
        tryVerify(() => evaluate(scroller.view, "document.querySelectorAll('.part .katex').length") > 0, 30000,
                  "the formulas at the top are drawn")

        // Halfway down: the web view moves to what shows, and the page shows the text there.
        scroller.contentY = scroller.contentHeight / 2
        tryVerify(() => holder.y <= scroller.contentY && holder.y + holder.height >= scroller.contentY + scroller.height,
                  20000, "the web view covers what shows: " + holder.y + " for " + scroller.contentY)
        tryVerify(() => Math.abs(evaluate(scroller.view, "window.scrollY") - holder.y) < 2, 10000,
                  "the page is scrolled to the view's slice")
        tryVerify(() => evaluate(scroller.view, "(() => { const e = document.elementFromPoint(200, "
                                 + (scroller.contentY - holder.y + 100) + "); return e !== null && e.closest('.part') !== null "
                                 + "&& e.closest('.part').childElementCount > 0; })()"), 20000, "the text where the view shows is drawn")
        verify(holder.height <= tallest, "web view height " + holder.height)
        const drawnParts = evaluate(scroller.view, "Array.from(document.querySelectorAll('.part')).filter(p => p.childElementCount > 0).length")
        const allParts = evaluate(scroller.view, "document.querySelectorAll('.part').length")
        verify(drawnParts < 10 && allParts > 50, drawnParts + " of " + allParts + " parts drawn")
        const grown = processMemory.residentMegabytes() - before
        verify(grown < 150, "memory grew by " + grown + " MB")
    }

    function test_lineWithoutSpaces_data() {
        const line = "x".repeat(1024 * 1024)
        return [
            { tag: "native", text: line, web: false },
            { tag: "web", text: "$x$ " + line, web: true }
        ]
    }

    function test_lineWithoutSpaces(data) {
        const before = memoryBefore()
        const scroller = createTemporaryObject(scrollerComponent, testCase)
        scroller.view.text = data.text
        if (data.web) {
            const bridge = findChild(scroller.view, "bridge")
            tryVerify(() => bridge.drawn, 60000, "the page draws the line")
            verify(findChild(scroller.view, "holder").height <= Math.max(2000, 2 * testCase.Window.height))
        } else {
            const doc = documentOf(scroller.view)
            tryVerify(() => doc.ready && doc.blockCount >= 1024 * 1024 / 4000, 30000, "the line is split into pieces")
            tryVerify(() => madeBlocks(doc) > 0, 10000)
            verify(madeBlocks(doc) < 40, "blocks made: " + madeBlocks(doc))
        }
        verify(scroller.contentHeight > 20 * scroller.height, "the whole line is reserved: " + scroller.contentHeight)
        const grown = processMemory.residentMegabytes() - before
        verify(grown < 150, "memory grew by " + grown + " MB")
    }

    // One paragraph of inline text (a question or an answer option) shows the start of a text of any length.
    function test_inlineTextShowsItsStart() {
        const view = createTemporaryObject(mathComponent, testCase, { text: "y".repeat(1024 * 1024) })
        tryVerify(() => view.implicitHeight > 100, 10000)
        verify(view.implicitHeight < 20000, "height " + view.implicitHeight)
    }
}
