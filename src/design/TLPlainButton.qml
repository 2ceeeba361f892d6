import QtQuick
import QtQuick.Templates as T
import Tolvi.Design

// A button that draws nothing of its own around the content it is given
// (rows, chips, segments, cards): dimmed to 0.8 while pressed and to 0.45 when
// disabled, with a pointing hand over it and an ink border while it has
// keyboard focus.
T.AbstractButton {
    id: control

    property real focusRadius: 6

    padding: 0
    hoverEnabled: true
    opacity: !enabled ? 0.45 : pressed ? 0.8 : 1
    Accessible.name: text
    // Return and the keypad Enter press it as Space does.
    ButtonKeys.enter: true

    Rectangle {
        z: 1
        width: control.width
        height: control.height
        radius: control.focusRadius
        color: "transparent"
        border.width: 1
        border.color: Theme.focus
        visible: control.visualFocus
    }

    HoverHandler {
        // qmllint disable type
        cursorShape: control.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        // qmllint enable type
    }
}
