import QtQuick
import Tolvi.Design

// The line shown after an operation failed: a warning sign, the message in
// the student's words (wrapping, never cut), and "Try again" at the trailing
// end while the operation can be repeated from here (`retryable`).
Rectangle {
    id: line
    property string text
    property bool retryable: true
    signal retry()

    implicitWidth: 400
    implicitHeight: Math.max(message.implicitHeight, again.visible ? again.implicitHeight : 0) + 24
    radius: 6
    color: Theme.raised
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    TLIcon {
        id: sign
        x: 12
        // Centred on the message's first line.
        y: message.y + Math.max(0, (firstLine.height - height) / 2)
        glyph: "alert"
        size: 15
        weight: 1.8
        color: Theme.danger
    }
    FontMetrics {
        id: firstLine
        font: message.font
    }
    TLText {
        id: message
        objectName: "errorText"
        anchors.left: sign.right
        anchors.leftMargin: 8
        anchors.right: again.visible ? again.left : parent.right
        anchors.rightMargin: 12
        y: 12
        text: line.text
        wrapMode: Text.Wrap
        size: 14
        color: Theme.inkSecondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    TLButton {
        id: again
        objectName: "errorRetry"
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 12
        visible: line.retryable
        kind: TLButton.Secondary
        compact: true
        text: qsTrId("Try again")
        onClicked: line.retry()
    }
}
