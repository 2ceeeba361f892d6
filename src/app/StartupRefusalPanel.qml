import QtQuick
import Tolvi.Design

// What a refused start-up says: the heading, the reason in full, and a button
// that closes (Return and Escape too).
FocusScope {
    id: panel
    required property string heading
    required property string reason
    signal closeRequested()

    implicitHeight: content.implicitHeight + 2 * content.y
    focus: true

    Column {
        id: content
        x: Theme.scale.len(24)
        y: Theme.scale.len(24)
        width: panel.width - 2 * x
        spacing: Theme.scale.len(12)

        TLText {
            objectName: "refusalHeading"
            width: parent.width
            text: panel.heading
            size: 18
            weight: Font.DemiBold
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        TLText {
            objectName: "refusalReason"
            width: parent.width
            text: panel.reason
            size: 14
            color: Theme.inkSecondary
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        TLButton {
            objectName: "refusalClose"
            anchors.right: parent.right
            focus: true
            text: qsTrId("Close")
            onClicked: panel.closeRequested()
            Keys.onReturnPressed: panel.closeRequested()
            Keys.onEnterPressed: panel.closeRequested()
        }
    }
    Keys.onEscapePressed: panel.closeRequested()
}
