import QtQuick
import QtTest
import Tolvi.Design

// The Markdown and maths views: native drawing without web markers, the web
// renderer with them; and the gallery pictures in both appearances.
TestCase {
    id: testCase
    name: "MarkdownViews"
    when: windowShown
    visible: true
    width: 720
    height: 1400

    readonly property string documentText: "# Cell respiration\n"
        + "Glucose is broken down in **three stages**; the *Krebs cycle* runs in the `matrix`.\n"
        + "## Stages\n"
        + "1. Glycolysis: 1 glucose → 2 pyruvate\n"
        + "2. Krebs cycle\n"
        + "  - two turns per glucose\n"
        + "- [x] read chapter 4\n"
        + "- [ ] practise the yield table\n"
        + "> ATP yield ≈ 30–32 per glucose, 6×5 ≠ 32.\n"
        + "| Stage | Place | ATP |\n|---|---|---|\n| Glycolysis | cytosol | 2 |\n| Krebs | matrix | 2 |\n"
        + "```\nyield = 2 + 2 + 28\n```\n"
        + "See [the course notes](https://example.org/notes)."

    readonly property string richText: "The area is $A = \\pi r^2$ and water is \\ce{H2O}.\n\n"
        + "$$\\int_0^1 x^2\\,dx = \\tfrac13$$\n\n"
        + "```plot\n{\"functions\":[{\"f\":\"x^2/4\",\"label\":\"x²/4\"},{\"f\":\"sin(x)\",\"label\":\"sin x\"}],"
        + "\"x\":[-4,4],\"caption\":\"Two functions\"}\n```\n\n"
        + "```mermaid\ngraph LR\n  A[Recall] --> B[Explain] --> C[Quiz]\n```\n"

    Component {
        id: markdownComponent
        MarkdownView {
            width: 600
        }
    }

    Component {
        id: mathComponent
        MathText {
            width: 600
        }
    }

    function richTextIn(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.hasOwnProperty("interactive") && child.hasOwnProperty("ready") && child.hasOwnProperty("size"))
                return child
            const inner = richTextIn(child)
            if (inner)
                return inner
        }
        return null
    }

    function test_nativeOrWeb_data() {
        return [
            { tag: "markdown, plain", component: markdownComponent, text: documentText, web: false },
            { tag: "markdown, a price", component: markdownComponent, text: "It costs $5.", web: true },
            { tag: "markdown, a diagram", component: markdownComponent, text: "```mermaid\ngraph LR\nA-->B\n```", web: true },
            { tag: "maths, operators", component: mathComponent, text: "3×4 ≤ 12", web: false },
            { tag: "maths, chemistry", component: mathComponent, text: "\\ce{CO2}", web: true }
        ]
    }

    function test_nativeOrWeb(data) {
        const view = createTemporaryObject(data.component, testCase, { text: data.text })
        compare(view.web, data.web)
        const rich = richTextIn(view)
        compare(rich !== null, data.web)
        if (data.web)
            tryVerify(() => rich.ready, 30000)
        tryVerify(() => view.implicitHeight > 10, 10000, "the view has a height")
    }

    function test_nativeDocumentBlocks() {
        const view = createTemporaryObject(markdownComponent, testCase, { text: documentText })
        // heading, paragraph, heading, 3 list rows, 2 tasks, quote, table, code, paragraph
        compare(Markdown.blocks(documentText, 14, Theme.uiScale, Theme.accentInk).length, 12)
        verify(view.implicitHeight > 300, "height " + view.implicitHeight)
    }

    // The gallery reaches the test case by its id (Qt 6.4 has no bound component behaviour).
    // qmllint disable unqualified
    Component {
        id: galleryComponent
        Rectangle {
            property alias rich: richView
            width: 680
            height: column.implicitHeight + 40
            color: Theme.page
            Column {
                id: column
                x: 20
                y: 20
                width: 640
                spacing: 16
                MarkdownView {
                    width: parent.width
                    text: testCase.documentText
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.line
                }
                MathText {
                    width: parent.width
                    size: 15
                    weight: Font.Medium
                    text: "Which is larger: 3×4 or 2·7? Note 12 ≤ 14 and x≠y."
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.line
                }
                RichText {
                    id: richView
                    width: parent.width
                    text: testCase.richText
                }
            }
        }
    }

    // qmllint enable unqualified

    function grabGallery(appearance) {
        Theme.appearance = appearance
        const gallery = createTemporaryObject(galleryComponent, testCase)
        tryVerify(() => gallery.rich.ready, 30000)
        tryVerify(() => gallery.rich.implicitHeight > 500, 30000, "maths, plot and diagram are drawn: "
                  + gallery.rich.implicitHeight)
        wait(1500)
        // qmllint disable unqualified
        const path = screenshotDir + "/rich-text-" + appearance + ".png"
        // qmllint enable unqualified
        grabImage(gallery).save(path)
        gallery.destroy()
    }

    function test_galleryPictures() {
        grabGallery("light")
        grabGallery("dark")
        Theme.appearance = "system"
    }
}
