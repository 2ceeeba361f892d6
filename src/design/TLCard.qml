import QtQuick
import Tolvi.Design

// A card: the content padded by four insets, on a pale fill with rounded
// corners and a 1-pt border drawn inside the edge. The card takes the width it
// is given; its height is the content's. Children stack in a column (`spacing`
// apart) as wide as the card less the side insets, at its leading edge.
Item {
    id: card

    property real topInset: 18
    property real leadingInset: 20
    property real bottomInset: 18
    property real trailingInset: 20
    property alias spacing: body.spacing
    default property alias content: body.data

    implicitWidth: body.implicitWidth + leadingInset + trailingInset
    implicitHeight: body.implicitHeight + topInset + bottomInset

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Theme.card
        border.color: Theme.line
        border.width: 1
    }

    Column {
        id: body
        x: card.leadingInset
        y: card.topInset
        width: card.width - card.leadingInset - card.trailingInset
    }
}
