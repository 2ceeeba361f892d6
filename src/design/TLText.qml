import QtQuick
import Tolvi.Design

// Text in Outfit at a design size that follows the interface scale: drawn at
// size × scale ÷ 1.15 (the common form), or at size × scale with `scaledForm`.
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
}
