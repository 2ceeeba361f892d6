import QtQuick
import Tolvi.Design

// Section headers, statuses, the spinner, tags, badges and meters.
TLCard {
    id: card

    topInset: 20
    leadingInset: 22
    bottomInset: 20
    trailingInset: 22
    spacing: 14

    TLCardHeader {
        width: parent.width
        title: "Labels"
        note: "statuses, tags, badges, meters"
    }

    TLSectionHeader {
        width: parent.width
        title: "Key points"
        TLButton { kind: TLButton.Ghost; compact: true; text: "Edit" }
    }

    Flow {
        width: parent.width
        spacing: 16
        TLStatus { label: "Neutral"; tone: TLStatus.Neutral }
        TLStatus { label: "Ready"; tone: TLStatus.Success }
        TLStatus { label: "Partly right"; tone: TLStatus.Warning }
        TLStatus { label: "Failed"; tone: TLStatus.Danger }
        TLStatus { label: "Studying"; tone: TLStatus.Study }
        TLSpinner {}
    }

    Flow {
        width: parent.width
        spacing: 6
        TLTag { text: "Lecture slides" }
        TLTag { text: "Connected"; dot: TLStatus.Success }
        TLTag { text: "Needs a key"; dot: TLStatus.Warning }
        TLTag { text: "Offline"; dot: TLStatus.Danger }
    }

    Flow {
        width: parent.width
        spacing: 6
        TLBadge { text: "Correct"; tone: TLBadge.Success; icon: "check" }
        TLBadge { text: "Partly right"; tone: TLBadge.Warning }
        TLBadge { text: "Wrong"; tone: TLBadge.Danger; icon: "xmark" }
        TLBadge { text: "12 cards"; tone: TLBadge.Neutral }
        TLBadge { text: "Due today"; tone: TLBadge.NeutralStrong; icon: "clock" }
        TLBadge { text: "Exam in 9 days"; tone: TLBadge.Accent }
        TLBadge { text: "Weight 40 %"; tone: TLBadge.Outline }
        TLBadge { text: "Open book"; tone: TLBadge.Surface }
        TLBadge { text: "Overdue"; tone: TLBadge.Plain; icon: "alert" }
    }

    Column {
        width: parent.width
        spacing: 10
        Repeater {
            model: [
                { label: "Mastery", value: 0.72, tint: "accent" },
                { label: "Cell biology", value: 0.45, tint: "#4CC9F0" },
                { label: "Genetics", value: 0.2, tint: "#B57CFF" },
                { label: "Over the limit", value: 1.4, tint: "danger" }
            ]
            delegate: GalleryMeter {}
        }
    }

    TLEmpty {
        width: parent.width
        title: "No documents yet"
        message: "Generate a summary or a cheat sheet from the subject page."
    }
}
