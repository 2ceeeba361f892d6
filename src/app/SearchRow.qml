import QtQuick
import QtQuick.Templates as T
import Tolvi.Design
import Tolvi.Shell

// The sidebar's search field look-alike: opens the search palette.
T.AbstractButton {
    id: row
    implicitHeight: Theme.scale.len(34)
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: pressed ? 0.8 : 1
    text: qsTrId("Search")
    Accessible.name: text
    Accessible.role: Accessible.Button

    background: Rectangle {
        radius: 6
        color: Theme.card
        border.width: 1
        border.color: row.visualFocus ? Theme.focus : Theme.line
    }
    contentItem: Item {
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            TLIcon {
                anchors.verticalCenter: parent.verticalCenter
                glyph: "search"
                size: 17
                color: Theme.inkMuted
            }
            TLText {
                anchors.verticalCenter: parent.verticalCenter
                text: row.text
                size: 15
                color: Theme.inkMuted
            }
        }
        KeyCap {
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            keys: "Ctrl+K"
        }
    }
}
