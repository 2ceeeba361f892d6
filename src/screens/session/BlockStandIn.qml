import QtQuick
import Tolvi.Design

// A block whose view is not part of this version: its name, what it asks,
// and the way on.
Item {
    id: standIn
    property string title
    property string blurb
    property bool framed: false
    signal skipRequested()

    TLCard {
        x: 32
        y: standIn.framed ? 12 : 28
        width: Math.min(Theme.scale.len(640), standIn.width - 64)
        topInset: 22
        leadingInset: 24
        bottomInset: 22
        trailingInset: 24
        spacing: 10

        TLText {
            visible: !standIn.framed
            width: parent.width
            text: standIn.title
            size: 22
            weight: Font.DemiBold
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        TLText {
            visible: !standIn.framed
            width: parent.width
            text: standIn.blurb
            size: 15
            color: Theme.inkSecondary
            wrapMode: Text.Wrap
        }
        TLText {
            objectName: "standInNote"
            width: parent.width
            text: qsTrId("This kind of block can't be shown in this version yet. Skip it to go on with the session.")
            size: 14
            color: Theme.inkMuted
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        TLButton {
            objectName: "skipStandIn"
            kind: TLButton.Secondary
            text: qsTrId("Skip this block")
            Accessible.description: "Ctrl+Right"
            onClicked: standIn.skipRequested()
        }
    }
}
