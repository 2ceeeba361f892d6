import QtQuick
import Tolvi.Design

// An overlay whose screen comes later: a dimmed backdrop and a card with its
// title; a click outside the card or its close button closes it. It takes
// the keyboard focus when made; Escape goes on to the window, which closes it.
Item {
    id: overlay
    property string title: ""
    signal closeRequested()

    focus: true
    Component.onCompleted: forceActiveFocus()

    Rectangle {
        anchors.fill: parent
        color: Theme.overlayWash
        MouseArea { anchors.fill: parent; onClicked: overlay.closeRequested() }
    }
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(720, parent.width - 64)
        height: Math.min(480, parent.height - 96)
        radius: 12
        color: Theme.overlayCard
        border.width: 1
        border.color: Theme.line
        MouseArea { anchors.fill: parent }
        TLText {
            x: 32
            y: 28
            text: overlay.title
            weight: Font.DemiBold
            size: 24
            color: Theme.ink
        }
        TLIconButton {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 20
            glyph: "xmark"
            side: 30
            iconSize: 16
            label: qsTrId("Close")
            onClicked: overlay.closeRequested()
        }
    }
}
