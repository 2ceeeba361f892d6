import QtQuick
import QtTest
import Tolvi.Design

// Text is set in the bundled Outfit at the scaled design size.
TestCase {
    id: testCase
    name: "Text"
    when: windowShown
    visible: true
    width: 400
    height: 200

    Component {
        id: textComponent
        TLText { text: "Study" }
    }

    Component {
        id: labelledButton
        TLPlainButton {
            property alias label: mathLabel
            property int clicks: 0
            width: 300
            height: 40
            onClicked: clicks++
            MathText { id: mathLabel; width: parent.width }
        }
    }

    function cleanup() {
        Theme.uiScale = 1.15
    }

    function test_outfit_data() {
        return [
            { tag: "regular", weight: Font.Normal },
            { tag: "medium", weight: Font.Medium },
            { tag: "semibold", weight: Font.DemiBold },
            { tag: "bold", weight: Font.Bold }
        ]
    }

    function test_outfit(data) {
        const label = createTemporaryObject(textComponent, testCase, { weight: data.weight })
        compare(label.fontInfo.family, "Outfit")
        compare(label.fontInfo.weight, data.weight)
    }

    function test_sizeFollowsScale_data() {
        return [
            { tag: "1.0", scale: 1.0, common: 11.3043, scaled: 13 },
            { tag: "1.15", scale: 1.15, common: 13, scaled: 14.95 },
            { tag: "1.3", scale: 1.3, common: 14.6957, scaled: 16.9 }
        ]
    }

    function test_sizeFollowsScale(data) {
        const common = createTemporaryObject(textComponent, testCase, { size: 13 })
        const larger = createTemporaryObject(textComponent, testCase, { size: 13, scaledForm: true })
        Theme.uiScale = data.scale
        fuzzyCompare(common.fontInfo.pixelSize, Math.round(data.common), 0)
        fuzzyCompare(Theme.scale.font(13), data.common, 0.0001)
        fuzzyCompare(Theme.scale.fontScaled(13), data.scaled, 0.0001)
        fuzzyCompare(larger.fontInfo.pixelSize, Math.round(data.scaled), 0)
    }

    // A text cut short shows whole in a tooltip under the pointer; a text
    // that fits has none.
    function test_cutTextShowsWholeOnHover_data() {
        return [
            { tag: "fits", width: 400, tip: false },
            { tag: "elided", width: 60, tip: true }
        ]
    }
    function test_cutTextShowsWholeOnHover(data) {
        const label = createTemporaryObject(textComponent, testCase, {
            text: "Gewichtung der Abschlussnote", width: data.width, elide: Text.ElideRight })
        compare(label.truncated, data.tip)
        mouseMove(label, 10, 5)
        const loader = findChild(label, "fullText")
        compare(loader.active, data.tip)
        if (!data.tip)
            return
        const tip = loader.item.tip
        compare(tip.text, "Gewichtung der Abschlussnote")
        tryVerify(() => tip.visible, 2000)
    }

    // A click on the words of a label goes to the control it labels, unless
    // the text is selectable.
    function test_mathTextLeavesTheClickToItsControl_data() {
        return [
            { tag: "label", interactive: false, clicks: 1 },
            { tag: "selectable", interactive: true, clicks: 0 }
        ]
    }
    function test_mathTextLeavesTheClickToItsControl(data) {
        const button = createTemporaryObject(labelledButton, testCase)
        button.label.text = "more solute"
        button.label.interactive = data.interactive
        waitForRendering(button)
        mouseClick(button, 20, 10)
        compare(button.clicks, data.clicks)
    }
}
