import QtQuick
import Tolvi.Design

// A subject colour as square and tile.
Column {
    id: entry

    required property string modelData
    required property int index

    readonly property var glyphs: ["quiz", "learn", "cards", "recall", "worked", "tutor", "exam", "coffee"]

    spacing: 6

    TLTile {
        glyph: entry.glyphs[entry.index % entry.glyphs.length]
        size: 36
        tint: SubjectTint { hex: entry.modelData }
    }
    Row {
        spacing: 4
        SubjectSquare { anchors.verticalCenter: parent.verticalCenter; hex: entry.modelData; size: 10 }
        TLText { text: entry.modelData.substring(1); size: 11; color: Theme.inkMuted }
    }
}
