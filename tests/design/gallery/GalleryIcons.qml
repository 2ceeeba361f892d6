import QtQuick
import Tolvi.Design

// The icon set: every glyph with its name.
TLCard {
    id: card

    topInset: 20
    leadingInset: 22
    bottomInset: 20
    trailingInset: 22
    spacing: 14

    TLCardHeader {
        width: parent.width
        title: "Icons"
        note: Theme.glyphNames.length + " glyphs, drawn from their path texts"
    }

    Grid {
        columns: 11
        columnSpacing: 8
        rowSpacing: 12
        Repeater {
            model: Theme.glyphNames
            delegate: GalleryGlyph {}
        }
    }
}
