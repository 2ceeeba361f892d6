import QtQuick
import Tolvi.Design

// The row shown while an AI operation runs: a spinner, what is being done
// (`label`, an interface text), and under it the AI router's line about the
// latest request it answered (`activity`: which model, or the cache), empty
// until it has answered one. With `cancellable`, a "Cancel" button that stops
// waiting; Escape does not, as nothing on screen says it would.
Item {
    id: working
    property string label
    property string activity: ""
    property bool cancellable: false
    signal cancel()

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 16
    Accessible.role: Accessible.StaticText
    Accessible.name: activity !== "" ? label + ". " + activity : label

    Row {
        id: row
        y: 8
        spacing: 10
        TLSpinner {
            anchors.verticalCenter: parent.verticalCenter
            size: 16
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            TLText {
                objectName: "workingLabel"
                text: working.label
                size: 14
                color: Theme.ink
            }
            TLText {
                objectName: "workingActivity"
                visible: working.activity !== ""
                text: working.activity
                size: 12
                color: Theme.inkSecondary
            }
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
}
