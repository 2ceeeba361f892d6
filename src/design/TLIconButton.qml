import QtQuick
import Tolvi.Design

// A square icon-only button: the glyph in muted ink, in full ink on a hover
// fill while the pointer is over it. `label` is looked up as an interface text
// and shown as its tooltip and accessible name.
TLPlainButton {
    id: control

    property string glyph
    // The side of the square before scaling.
    property real side: 30
    property real iconSize: 18
    property real weight: 1.6
    property string label
    // False while what the button opens covers its tooltip's place.
    property bool showsTip: true

    implicitWidth: Theme.scale.len(side)
    implicitHeight: Theme.scale.len(side)
    text: label
    Accessible.name: text

    contentItem: Item {
        TLIcon {
            anchors.centerIn: parent
            glyph: control.glyph
            size: control.iconSize
            weight: control.weight
            color: control.hovered ? Theme.ink : Theme.inkMuted
        }
    }

    background: Rectangle {
        radius: 6
        color: control.hovered ? Theme.hover : "transparent"
    }

    TLToolTip {
        objectName: "toolTip"
        text: control.text
        visible: control.showsTip && control.hovered && control.text !== ""
    }
}
