import QtQuick
import Tolvi.Design

// Every block of a session without a time limit is finished: another round
// ("Keep going", Return) or the report ("End session").
TLCard {
    id: card
    signal keepGoing()
    signal endSession()

    topInset: 26
    leadingInset: 28
    bottomInset: 26
    trailingInset: 28
    spacing: 16

    TLText {
        width: parent.width
        text: qsTrId("Round done")
        size: 28
        weight: Font.DemiBold
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    TLText {
        width: parent.width
        text: qsTrId("Keep going with the next most urgent concepts, or stop here and see your report.")
        size: 15
        color: Theme.inkSecondary
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Row {
        spacing: 10
        TLButton {
            id: keepGoingButton
            objectName: "keepGoing"
            kind: TLButton.Study
            glyph: "play"
            text: qsTrId("Keep going")
            onClicked: card.keepGoing()
        }
        TLButton {
            objectName: "endAfterRound"
            kind: TLButton.Secondary
            text: qsTrId("End session")
            onClicked: card.endSession()
        }
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: card.visible
        onActivated: card.keepGoing()
    }
}
