import QtQuick
import QtQuick.Templates as T
import Tolvi.Design

// A continuous horizontal slider over `from` … `to`: a rounded track filled
// in ink up to the handle. Dragging, clicking the track or the arrow keys
// (a twentieth of the range a press) emit moved(); bind `value` and write
// `value` back in onMoved. `text` names it for assistive tools.
T.Slider {
    id: control

    property string text: ""

    implicitWidth: Theme.scale.len(160)
    implicitHeight: Theme.scale.len(20)
    padding: 0
    hoverEnabled: true
    live: true
    focusPolicy: Qt.StrongFocus
    opacity: enabled ? 1 : 0.45
    Accessible.name: text
    Keys.onRightPressed: control.nudge(1)
    Keys.onUpPressed: control.nudge(1)
    Keys.onLeftPressed: control.nudge(-1)
    Keys.onDownPressed: control.nudge(-1)

    function nudge(direction: int) {
        const next = Math.max(from, Math.min(to, value + direction * (to - from) / 20));
        if (next === value) return;
        value = next;
        control.moved();
    }

    background: Item {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: control.availableWidth
        height: 4
        Rectangle {
            anchors.fill: parent
            radius: 2
            color: Theme.hover
            border.width: 1
            border.color: Theme.line
        }
        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: Theme.ink
        }
    }
    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2
        width: Theme.scale.len(16)
        height: width
        radius: width / 2
        color: Theme.raised
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? Theme.focus : Theme.lineStrong
    }

    HoverHandler {
        // qmllint disable type
        cursorShape: control.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        // qmllint enable type
    }
}
