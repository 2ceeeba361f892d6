import QtQuick
import Tolvi.Design

// A card of settings rows: the optional title in muted text above a rounded
// card that stacks its rows with no space between them, 16 points in from
// the sides (rows bring their own vertical padding).
Column {
    id: card

    property string title: ""
    default property alias rows: body.data

    width: parent ? parent.width : implicitWidth
    spacing: 8

    TLText {
        visible: card.title !== ""
        leftPadding: 4
        text: card.title
        size: 13
        color: Theme.inkMuted
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Rectangle {
        width: card.width
        height: body.implicitHeight
        radius: 10
        color: Theme.card
        border.width: 1
        border.color: Theme.line

        Column {
            id: body
            x: 16
            width: parent.width - 32
        }
    }
}
