import QtQuick
import Tolvi.Design

// An error in the student's words with a warning sign and "Try again".
Item {
    id: line
    property string text
    signal retry()

    implicitHeight: Math.max(message.implicitHeight, again.implicitHeight)
    implicitWidth: 400

    TLIcon {
        id: sign
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        glyph: "alert"
        size: 15
        weight: 1.8
        color: Theme.danger
    }
    TLText {
        id: message
        objectName: "errorText"
        anchors.left: sign.right
        anchors.leftMargin: 8
        anchors.right: again.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: line.text
        wrapMode: Text.Wrap
        size: 14
        color: Theme.danger
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    TLButton {
        id: again
        objectName: "errorRetry"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        kind: TLButton.Secondary
        compact: true
        text: qsTrId("Try again")
        onClicked: line.retry()
    }
}
