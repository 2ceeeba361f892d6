import QtQuick
import Tolvi.Design

// The place of the materials card: the course's files and how many there are.
TLCard {
    id: card

    objectName: "materialsCard"
    topInset: 18; leadingInset: 20; bottomInset: 18; trailingInset: 20
    spacing: 10

    TLText {
        text: qsTrId("Materials")
        size: 18
        weight: Font.DemiBold
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    TLText {
        width: parent.width
        wrapMode: Text.Wrap
        text: qsTrId("Course files, pasted text and web pages are read into the map from here.")
        size: 14
        color: Theme.inkMuted
    }
}
