import QtQuick
import Tolvi.Design
import Tolvi.Shell

// The label of a flashcard rating button: the rating and its key, the key
// cap drawn for a coloured button only on the coloured one.
Item {
    id: label
    property string text
    property string keys
    property bool colored: false
    property color color: Theme.ink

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
            colored: label.colored
        }
    }
}
