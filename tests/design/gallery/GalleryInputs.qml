import QtQuick
import Tolvi.Design

// Text fields, the editor, labelled rows and the segmented controls.
TLCard {
    id: card

    topInset: 20
    leadingInset: 22
    bottomInset: 20
    trailingInset: 22
    spacing: 14

    TLCardHeader {
        width: parent.width
        title: "Inputs"
    }

    TLField {
        width: parent.width
        label: "Course name"
        hint: "As it stands in the course guide."
        TLTextField { width: parent.width; text: "Molecular Biology" }
    }

    TLField {
        width: parent.width
        label: "Course code"
        TLTextField {
            objectName: "focusedField"
            width: parent.width
            placeholderText: "e.g. BIO-204"
        }
    }

    TLTextEditor {
        width: parent.width
        minHeight: 90
        placeholderText: "Type your note…"
    }

    TLInputChrome {
        width: parent.width
        TLText { text: "Any input in the chrome"; color: Theme.inkMuted }
    }

    Row {
        spacing: 12
        TLSegmented {
            anchors.verticalCenter: parent.verticalCenter
            selection: "weekly"
            options: [
                { value: "weekly", label: "Weekly" },
                { value: "cram", label: "Cram" },
                { value: "custom", label: "Custom" }
            ]
        }
        TLSegmented {
            anchors.verticalCenter: parent.verticalCenter
            selection: 1.15
            options: [
                { value: 1.0, label: "Small" },
                { value: 1.15, label: "Default" },
                { value: 1.3, label: "Large" }
            ]
        }
    }

    Item {
        width: parent.width
        height: progress.height
        TLSegments {
            id: progress
            width: parent.width - caption.width - 12
            anchors.verticalCenter: parent.verticalCenter
            count: 7
            current: 2
        }
        TLText {
            id: caption
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: "3 of 7 · 5 left"
            size: 13
            color: Theme.inkMuted
        }
    }
}
