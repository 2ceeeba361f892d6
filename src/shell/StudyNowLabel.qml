import QtQuick
import Tolvi.Design

// The label of "Study now": the play glyph, the text and, in the sidebar, the
// key cap, centred in the button.
Item {
    id: label
    property string text
    property color color: Theme.onAccent
    property real glyphSize: 15
    property bool showKeyCap: false

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        TLIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: "play"
            size: label.glyphSize
            weight: 1.6
            color: label.color
        }
        TLText {
            anchors.verticalCenter: parent.verticalCenter
            text: label.text
            size: 15
            weight: Font.Medium
            color: label.color
        }
        Item { visible: label.showKeyCap; width: 4; height: 1 }
        KeyCap {
            anchors.verticalCenter: parent.verticalCenter
            visible: label.showKeyCap
            keys: "Ctrl+Return"
            colored: true
        }
    }
}
