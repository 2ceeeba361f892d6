import QtQuick
import Tolvi.Design

// A button's label: an optional glyph and one line of Outfit medium text,
// centred; the text is cut with an ellipsis when the button is too narrow
// (and then shows whole in a tooltip while the pointer rests on it).
Item {
    id: label

    property string text
    property string glyph: ""
    property real size: 15
    property color color: Theme.ink

    readonly property real iconPart: icon.visible ? icon.width + 6 : 0

    implicitWidth: iconPart + title.implicitWidth
    implicitHeight: Math.max(icon.visible ? icon.height : 0, title.implicitHeight)

    TLIcon {
        id: icon
        visible: label.glyph !== ""
        glyph: label.glyph
        size: label.size
        weight: 1.8
        color: label.color
        x: Math.max(0, (label.width - label.implicitWidth) / 2)
        anchors.verticalCenter: label.verticalCenter
    }

    TLText {
        id: title
        text: label.text
        size: label.size
        weight: Font.Medium
        color: label.color
        maximumLineCount: 1
        elide: Text.ElideRight
        width: Math.min(implicitWidth, label.width - label.iconPart)
        x: (icon.visible ? icon.x : Math.max(0, (label.width - label.implicitWidth) / 2)) + label.iconPart
        anchors.verticalCenter: label.verticalCenter
    }
}
