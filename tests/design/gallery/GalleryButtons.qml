import QtQuick
import Tolvi.Design

// Buttons of every kind and size, icon buttons and an action menu.
TLCard {
    id: card

    topInset: 20
    leadingInset: 22
    bottomInset: 20
    trailingInset: 22
    spacing: 14

    TLCardHeader {
        width: parent.width
        title: "Buttons"
        note: "five kinds, two sizes"
        TLIconButton { glyph: "dots"; label: "More actions"; side: 28; iconSize: 16 }
    }

    Flow {
        width: parent.width
        spacing: 8
        TLButton { kind: TLButton.Primary; text: "Start session" }
        TLButton { kind: TLButton.Secondary; text: "Add files" }
        TLButton { kind: TLButton.Ghost; text: "Clear" }
        TLButton { kind: TLButton.Study; text: "Keep going" }
        TLButton { kind: TLButton.Danger; text: "Delete test" }
    }

    Flow {
        width: parent.width
        spacing: 8
        TLButton { kind: TLButton.Primary; compact: true; text: "Save"; glyph: "check" }
        TLButton { kind: TLButton.Secondary; compact: true; text: "Upload"; glyph: "upload" }
        TLButton { kind: TLButton.Ghost; compact: true; text: "Refresh"; glyph: "refresh" }
        TLButton { kind: TLButton.Secondary; text: "Disabled"; enabled: false }
        TLButton { kind: TLButton.Primary; text: "Tall"; designHeight: 40 }
    }

    Row {
        spacing: 4
        TLIconButton { glyph: "sidebar"; label: "Hide sidebar" }
        TLIconButton { glyph: "search"; label: "Search" }
        TLIconButton { glyph: "plus"; label: "New subject" }
        TLIconButton { glyph: "gear"; label: "Settings" }
        TLIconButton { glyph: "xmark"; label: "Close" }
    }

    Rectangle {
        width: menu.width + 2
        height: menu.height + 2
        radius: 8
        color: Theme.raised
        border.width: 1
        border.color: Theme.line

        ActionMenu {
            id: menu
            x: 1
            y: 1
            items: [
                { title: "Generated documents…", glyph: "library" },
                { title: "Subject settings…", glyph: "gear" },
                { title: "Full backup…", glyph: "upload" },
                { title: "Archive", glyph: "folder", divider: true },
                { title: "Delete subject…", glyph: "xmark", destructive: true }
            ]
        }
    }
}
