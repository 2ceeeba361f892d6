import QtQuick
import Tolvi.Design

// Text in Outfit at a design size that follows the interface scale: drawn at
// size × scale ÷ 1.15 (the common form), or at size × scale with `scaledForm`.
// A text cut short (elided, or past its last line) shows whole in a tooltip
// while the pointer rests on it.
Text {
    id: label

    property real size: 15
    property int weight: Font.Normal
    property bool scaledForm: false

    color: Theme.ink
    font.family: Theme.fontFamily
    font.weight: label.weight
    font.pointSize: Theme.scale.pointSize(label.scaledForm ? Theme.scale.fontScaled(label.size)
                                                           : Theme.scale.font(label.size))

    Loader {
        id: fullText
        objectName: "fullText"
        anchors.fill: parent
        active: label.truncated
        sourceComponent: Item {
            property alias text: tip.text
            readonly property alias tip: tip
            HoverHandler {
                id: hover
            }
            TLToolTip {
                id: tip
                visible: hover.hovered
            }
        }
    }
    Binding {
        target: fullText.item
        property: "text"
        value: label.text
        when: fullText.item !== null
    }
}
