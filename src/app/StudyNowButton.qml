import QtQuick
import Tolvi.Design

// "Study now": the primary button that opens the session setup, with the play
// glyph and, in the sidebar, its key cap.
TLButton {
    id: button
    property real glyphSize: 15
    property bool showKeyCap: false

    kind: TLButton.Primary
    text: Theme.text("Study now")

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            TLIcon {
                anchors.verticalCenter: parent.verticalCenter
                glyph: "play"
                size: button.glyphSize
                weight: 1.6
                color: button.foreground
            }
            TLText {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                size: 15
                weight: Font.Medium
                color: button.foreground
            }
            Item { visible: button.showKeyCap; width: 4; height: 1 }
            KeyCap {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.showKeyCap
                keys: "Ctrl+Return"
                colored: true
            }
        }
    }
}
