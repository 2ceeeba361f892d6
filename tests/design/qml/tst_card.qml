import QtQuick
import QtTest
import Tolvi.Design

// A card's fill and its 1-pt border drawn inside the edge, in both appearances.
TestCase {
    id: testCase
    name: "Card"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component {
        id: cardComponent
        TLCard {
            width: 200
            Rectangle { width: 40; height: 20; color: "transparent" }
        }
    }

    function cleanup() {
        Theme.appearance = "system"
    }

    function test_fillAndBorder_data() {
        return [
            { tag: "light", appearance: "light", fill: "#f6f6f8", border: "#e6e6ea" },
            { tag: "dark", appearance: "dark", fill: "#121214", border: "#2a2a2f" }
        ]
    }

    function test_fillAndBorder(data) {
        Theme.appearance = data.appearance
        const card = createTemporaryObject(cardComponent, testCase)
        verify(card)
        compare(card.width, 200)
        compare(card.height, 18 + 20 + 18)
        const image = grabImage(card)
        // The border is the outermost pixel row and column, inside the frame.
        verify(Qt.colorEqual(image.pixel(100, 0), data.border), "top border " + image.pixel(100, 0))
        verify(Qt.colorEqual(image.pixel(0, 28), data.border), "left border " + image.pixel(0, 28))
        verify(Qt.colorEqual(image.pixel(199, 28), data.border), "right border " + image.pixel(199, 28))
        verify(Qt.colorEqual(image.pixel(100, 55), data.border), "bottom border " + image.pixel(100, 55))
        verify(Qt.colorEqual(image.pixel(100, 1), data.fill), "fill under the border " + image.pixel(100, 1))
        verify(Qt.colorEqual(image.pixel(100, 28), data.fill), "fill " + image.pixel(100, 28))
    }
}
