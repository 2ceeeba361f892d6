import QtQuick
import QtTest
import Tolvi.Design
import "Colors.js" as Colors

// Natively drawn Markdown blocks, by pixel.
TestCase {
    id: testCase
    name: "MarkdownBlocks"
    when: windowShown
    visible: true
    width: 500
    height: 200

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Component {
        id: blockComponent
        MarkdownBlockView { x: 20; y: 20; width: 400 }
    }

    function cleanup() {
        Theme.appearance = "system"
    }

    function test_tableRuleUnderHeader_data() {
        return [{ tag: "light", appearance: "light" }, { tag: "dark", appearance: "dark" }]
    }

    // The rule lies in the gap between the header row and the first data row.
    function test_tableRuleUnderHeader(data) {
        Theme.appearance = data.appearance
        const text = "| Stage | ATP |\n|---|---|\n| Glycolysis | 2 |\n| Krebs cycle | 2 |"
        const view = createTemporaryObject(blockComponent, testCase,
                                           { block: Markdown.blocks(text, 14, Theme.uiScale, Theme.accentInk)[0] })
        const header = findChild(view, "cell1")
        const data1 = findChild(view, "cell3")
        verify(header && data1, "the cells are made")
        waitForRendering(view)
        const image = grabImage(view)
        // Halfway across the gap before the second column only the card and the rule are drawn.
        const x = Math.round(header.mapToItem(view, 0, 0).x - 8)
        const ruled = []
        for (let y = 0; y < view.height; ++y) {
            if (Colors.near(image.pixel(x, y), Theme.lineStrong, 2))
                ruled.push(y)
        }
        compare(ruled.length, 1, "one rule, at " + ruled)
        const headerBottom = header.mapToItem(view, 0, header.height).y
        const dataTop = data1.mapToItem(view, 0, 0).y
        verify(ruled[0] >= headerBottom && ruled[0] < dataTop,
               "rule at " + ruled[0] + ", header row ends at " + headerBottom + ", data row begins at " + dataTop)
    }
}
