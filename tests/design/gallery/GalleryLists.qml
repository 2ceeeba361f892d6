import QtQuick
import Tolvi.Design

// Rows, subject squares and tiles in subject tints, and the arches.
TLCard {
    id: card

    topInset: 20
    leadingInset: 22
    bottomInset: 20
    trailingInset: 22
    spacing: 14

    TLCardHeader {
        width: parent.width
        title: "Rows and subjects"
    }

    Column {
        width: parent.width
        spacing: 2
        TLRow {
            width: parent.width
            selected: true
            GalleryRowContent { width: parent.width; hex: "#FFD23F"; title: "Molecular Biology"; tag: "Exam in 9 days" }
        }
        TLRow {
            width: parent.width
            GalleryRowContent { width: parent.width; hex: "#4CC9F0"; title: "Statistics II"; tag: "3 materials" }
        }
        TLRow {
            width: parent.width
            GalleryRowContent { width: parent.width; hex: "#FF6B2C"; title: "History of Art"; tag: "Archived" }
        }
    }

    Flow {
        width: parent.width
        spacing: 10
        Repeater {
            model: ["#FFD23F", "#4CC9F0", "#3DD68C", "#FF6B2C", "#B57CFF", "#FF6369", "#2F5BD8", "#808080"]
            delegate: GalleryTile {}
        }
    }

    Item {
        width: parent.width
        height: 150
        clip: true

        Rectangle {
            anchors.fill: parent
            radius: 8
            color: Theme.page
            border.width: 1
            border.color: Theme.line
        }
        TLArches {
            anchors.fill: parent
        }
        Column {
            x: 18
            y: 18
            spacing: 6
            TolviLockup { product: "study"; size: 22 }
            TLText { text: "How do you like to learn?"; size: 15; color: Theme.inkSecondary }
        }
    }
}
