import QtQuick
import Tolvi.Design

// The box of every text input, around any content: page-coloured with
// rounded corners and a 1-pt border that turns to ink while the content has
// keyboard focus. The content sits 12 points in from the sides, vertically
// centred (or at the top with `alignTop`); the box is at least the scaled
// `minHeight` high.
FocusScope {
    id: chrome

    property real minHeight: 38
    property bool alignTop: false
    readonly property bool focused: activeFocus
    default property alias content: holder.data

    implicitWidth: holder.implicitWidth + 24
    implicitHeight: Math.max(Theme.scale.len(minHeight), holder.implicitHeight)

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: Theme.page
        border.width: 1
        border.color: chrome.focused ? Theme.focus : Theme.lineStrong
    }

    Item {
        id: holder

        readonly property Item first: children.length > 0 ? children[0] : null

        x: 12
        width: chrome.width - 24
        height: first ? first.height : 0
        y: chrome.alignTop ? 0 : (chrome.height - height) / 2
        implicitWidth: first ? first.implicitWidth : 0
        implicitHeight: first ? first.implicitHeight : 0
    }
}
