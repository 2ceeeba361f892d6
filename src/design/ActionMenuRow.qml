import QtQuick
import Tolvi.Design

// One row of an action menu: the item's glyph and title, in the danger colour
// for a destructive item, on a hover fill while the pointer is over it.
TLPlainButton {
    id: row

    property string title
    property string glyph
    property bool destructive: false

    implicitWidth: 10 + rowIcon.width + 10 + rowTitle.implicitWidth + 10
    implicitHeight: Theme.scale.len(32)
    text: title

    background: Rectangle {
        radius: 6
        color: row.hovered ? Theme.hover : "transparent"
    }

    TLIcon {
        id: rowIcon
        x: 10
        anchors.verticalCenter: row.verticalCenter
        glyph: row.glyph
        size: 16
        weight: 1.6
        color: row.destructive ? Theme.danger : Theme.inkSecondary
    }
    TLText {
        id: rowTitle
        x: rowIcon.x + rowIcon.width + 10
        width: row.width - x - 10
        anchors.verticalCenter: row.verticalCenter
        text: row.title
        size: 14
        color: row.destructive ? Theme.danger : Theme.ink
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
