import QtQuick
import Tolvi.Design

// A spinner with what is being done, and the AI router's line of what it is
// doing now (when there is one); with `cancellable`, a "Cancel" button that
// stops waiting (Escape does the same in the views that offer it).
Row {
    id: working
    property string label
    property string activity: ""
    property bool cancellable: false
    signal cancel()

    spacing: 10
    Accessible.role: Accessible.StaticText
    Accessible.name: label

    TLSpinner {
        anchors.verticalCenter: parent.verticalCenter
        size: 16
    }
    TLText {
        anchors.verticalCenter: parent.verticalCenter
        text: working.label
        size: 14
        color: Theme.inkSecondary
    }
    TLText {
        anchors.verticalCenter: parent.verticalCenter
        visible: working.activity !== ""
        text: working.activity
        size: 13
        color: Theme.inkMuted
    }
    TLButton {
        objectName: "cancelWork"
        anchors.verticalCenter: parent.verticalCenter
        visible: working.cancellable
        kind: TLButton.Ghost
        compact: true
        text: qsTrId("Cancel")
        onClicked: working.cancel()
    }
}
