import QtQuick
import Tolvi.Design

// A view that fills the window and whose screen comes later (onboarding, a
// running study session): its title, and the way out when there is one.
Rectangle {
    id: placeholder
    property string title: ""
    property string actionText: ""
    signal action()
    color: Theme.page

    Column {
        anchors.centerIn: parent
        spacing: 20
        TolviLockup { anchors.horizontalCenter: parent.horizontalCenter; product: "study"; size: 17 }
        TLText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: placeholder.title
            weight: Font.DemiBold
            size: 32
            color: Theme.ink
        }
        TLButton {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: placeholder.actionText.length > 0
            kind: TLButton.Secondary
            text: placeholder.actionText
            onClicked: placeholder.action()
        }
    }
}
