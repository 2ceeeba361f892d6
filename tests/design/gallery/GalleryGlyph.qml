import QtQuick
import Tolvi.Design

// One glyph of the icon set with its name.
Column {
    id: entry

    required property string modelData

    width: 88
    spacing: 6

    TLIcon {
        anchors.horizontalCenter: entry.horizontalCenter
        glyph: entry.modelData
        size: 20
        weight: 1.6
        color: Theme.ink
    }
    TLText {
        width: entry.width
        horizontalAlignment: Text.AlignHCenter
        text: entry.modelData
        size: 11
        color: Theme.inkMuted
        elide: Text.ElideRight
    }
}
