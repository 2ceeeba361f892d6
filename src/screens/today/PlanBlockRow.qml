import QtQuick
import Tolvi.Design

// One planned block of the wide plan card: the kind's tile in the subject's
// colours, the title and subtitle, the minutes. The whole row is one button
// that starts a session of this block.
TLPlainButton {
    id: row
    required property var item

    objectName: "planBlockRow"
    implicitHeight: Math.max(tile.height, texts.implicitHeight) + 24
    text: row.item.title
    Accessible.description: qsTrId("Start")

    Rectangle {
        width: row.width
        height: 1
        color: Theme.line
    }
    TLTile {
        id: tile
        anchors.verticalCenter: parent.verticalCenter
        size: 36
        glyph: Theme.blockGlyph(row.item.blockType)
        tint: SubjectTint { hex: row.item.color }
    }
    Column {
        id: texts
        anchors.left: tile.right
        anchors.leftMargin: 14
        anchors.right: minutes.left
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        TLText {
            width: parent.width
            text: row.item.title
            size: 14
            weight: Font.DemiBold
            elide: Text.ElideRight
        }
        TLText {
            width: parent.width
            text: row.item.subtitle
            size: 12
            color: Theme.inkMuted
            elide: Text.ElideRight
        }
    }
    TLText {
        id: minutes
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: row.item.minutesText
        size: 13
        color: Theme.inkSecondary
    }
    HoverHandler { id: hover }
    TLToolTip {
        text: qsTrId("Start")
        visible: hover.hovered
    }
}
