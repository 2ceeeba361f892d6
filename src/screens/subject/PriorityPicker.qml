import QtQuick
import Tolvi.Design
import Tolvi.Screens.Subject

// A compact menu bound to a stored priority: its label is the priority's
// label ("Auto" for a text that is no priority); choosing an item emits
// picked() with the raw value, which the owner stores.
TLPlainButton {
    id: picker
    property string value: "auto"
    signal picked(string value)

    objectName: "priorityPicker"
    Accessible.name: qsTrId("Priority: %1").arg(label.text)
    implicitWidth: label.implicitWidth + 14
    implicitHeight: Math.max(label.implicitHeight, Theme.scale.len(26))
    onClicked: menu.open()

    TLText {
        id: label
        anchors.centerIn: parent
        text: Priorities.label(picker.value) + " ▾"
        size: 12.5
        scaledForm: true
        color: Theme.ink
    }
    TLToolTip {
        visible: picker.hovered
        text: qsTrId("Priority")
    }
    PriorityMenu {
        id: menu
        y: picker.height + 4
        onPicked: value => picker.picked(value)
    }
}
