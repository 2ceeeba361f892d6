import QtQuick
import QtQuick.Templates as T
import Tolvi.Design

// An on/off switch without a visible label: `text` names it for assistive
// tools and as its tooltip. A click, Space, Return or Enter flips it and
// emits toggled(); bind `checked` to your state and write it back there.
T.Switch {
    id: control

    implicitWidth: Theme.scale.len(36)
    implicitHeight: Theme.scale.len(20)
    padding: 0
    hoverEnabled: true
    opacity: enabled ? 1 : 0.45
    Accessible.name: text
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked
    // Return and the keypad Enter flip it as Space does.
    ButtonKeys.enter: true

    contentItem: Item {}
    indicator: Rectangle {
        width: control.width
        height: control.height
        radius: height / 2
        color: control.checked ? Theme.ink : Theme.hover
        border.width: 1
        border.color: control.checked ? Theme.ink : Theme.lineStrong

        // Keyboard focus: a ring around the track, apart from it, so that it
        // shows on the ink of a switch that is on as well.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: height / 2
            color: "transparent"
            border.width: 2
            border.color: Theme.focus
            visible: control.visualFocus
        }

        Rectangle {
            readonly property real inset: 3
            width: parent.height - inset * 2
            height: width
            radius: width / 2
            y: inset
            x: control.checked ? parent.width - width - inset : inset
            color: control.checked ? Theme.page : Theme.raised
            border.width: control.checked ? 0 : 1
            border.color: Theme.lineStrong
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }

    HoverHandler {
        // qmllint disable type
        cursorShape: control.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        // qmllint enable type
    }
}
