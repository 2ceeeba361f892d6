import QtQuick
import Tolvi.Design

// The label of a coloured button with its shortcut: the text and a key cap,
// centred in the button.
Item {
    id: label
    property string text
    property string keys
    property color color: Theme.onAccent

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        TLText {
            anchors.verticalCenter: parent.verticalCenter
            text: label.text
            size: 15
            weight: Font.Medium
            color: label.color
        }
        KeyCap {
            anchors.verticalCenter: parent.verticalCenter
            keys: label.keys
            colored: true
        }
    }
}
