import QtQuick
import Tolvi.Design

// A square tile showing a glyph in a subject's colours: the icon in the
// tint's foreground on its background wash.
Rectangle {
    id: tile

    property string glyph
    property SubjectTint tint: SubjectTint {}
    // The side before scaling.
    property real size: 36

    readonly property real iconSize: size >= 36 ? 18 : size >= 32 ? 17 : 16

    implicitWidth: Theme.scale.len(size)
    implicitHeight: Theme.scale.len(size)
    radius: Theme.scale.len(size >= 36 ? 8 : 7)
    color: tint.bg

    TLIcon {
        anchors.centerIn: parent
        glyph: tile.glyph
        size: tile.iconSize
        weight: 1.6
        color: tile.tint.fg
    }
}
