import QtQuick
import Tolvi.Design

// The heading of a step: its title and, when there is one, its note.
Column {
    id: heading
    property string title
    property string note: ""
    width: parent ? parent.width : 0
    spacing: 8

    TLText {
        objectName: "stepTitle"
        width: heading.width
        text: heading.title
        size: 36
        weight: Font.DemiBold
        font.letterSpacing: -0.025 * Math.round(Theme.scale.font(36))
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    TLText {
        width: heading.width
        visible: heading.note.length > 0
        text: heading.note
        size: 16.5
        lineHeight: Theme.scale.len(25)
        lineHeightMode: Text.FixedHeight
        color: Theme.inkSecondary
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
