import QtQuick
import Tolvi.Design

// A selectable list row: the content it is given, 10 points in from the
// sides, on the selected fill when `selected`, else on the hover fill under
// the pointer. It is at least 40 × the interface scale points high (46 at the
// default scale). Content texts use `foreground`: ink when selected, else
// secondary ink. Clicking it emits clicked(). Assistive tools are told
// whether it is the selected row.
TLPlainButton {
    id: row

    property bool selected: false
    readonly property color foreground: selected ? Theme.ink : Theme.inkSecondary
    default property alias content: body.data

    Accessible.selectable: true
    Accessible.selected: selected
    implicitWidth: body.implicitWidth + 20
    implicitHeight: Math.max(Theme.scale.row(40), body.implicitHeight)

    background: Rectangle {
        radius: 6
        color: row.selected ? Theme.selected : row.hovered ? Theme.hover : "transparent"
    }

    Item {
        id: body

        readonly property Item first: children.length > 0 ? children[0] : null

        x: 10
        width: row.width - 20
        height: row.height
        implicitWidth: first ? first.implicitWidth : 0
        implicitHeight: first ? first.implicitHeight : 0
    }
}
