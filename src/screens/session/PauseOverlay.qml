import QtQuick
import Tolvi.Design

// Over the block while the session is paused: "Paused" and "Resume". It
// takes the pointer, not the keyboard: the block's own keys keep working.
Rectangle {
    id: overlay
    signal resume()

    color: Qt.rgba(Theme.page.r, Theme.page.g, Theme.page.b, 0.92)

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }
    Column {
        anchors.centerIn: parent
        spacing: 12
        TLText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("Paused")
            size: 28
            weight: Font.DemiBold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        TLButton {
            objectName: "resumeButton"
            anchors.horizontalCenter: parent.horizontalCenter
            kind: TLButton.Primary
            glyph: "play"
            text: qsTrId("Resume")
            Accessible.description: "Ctrl+P"
            onClicked: overlay.resume()
        }
    }
}
