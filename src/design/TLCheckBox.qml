import QtQuick
import QtQuick.Templates as T
import Tolvi.Design

// A check box, with its `text` beside it or, when `labelShown` is false,
// only as its accessible name. A click, Space, Return or Enter ticks or
// unticks it and emits toggled(); bind `checked` and write it back there.
T.CheckBox {
    id: control

    property bool labelShown: true
    property real textSize: 14

    implicitWidth: labelShown ? contentItem.implicitWidth : indicator.width
    implicitHeight: Math.max(indicator.height, labelShown ? contentItem.implicitHeight : 0)
    padding: 0
    spacing: 8
    hoverEnabled: true
    opacity: enabled ? 1 : 0.45
    Accessible.name: text
    // Return and the keypad Enter tick it as Space does.
    ButtonKeys.enter: true

    indicator: Rectangle {
        y: (control.height - height) / 2
        width: Theme.scale.len(16)
        height: width
        radius: 4
        color: control.checked ? Theme.ink : Theme.page
        border.width: 1
        border.color: control.checked ? Theme.ink : Theme.lineStrong

        // Keyboard focus: a ring apart from the box, seen on a ticked box too.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: 6
            color: "transparent"
            border.width: 2
            border.color: Theme.focus
            visible: control.visualFocus
        }

        TLIcon {
            anchors.centerIn: parent
            visible: control.checked
            glyph: "check"
            size: 12
            weight: 2.2
            color: Theme.page
        }
    }
    contentItem: TLText {
        leftPadding: control.indicator.width + control.spacing
        visible: control.labelShown
        text: control.text
        size: control.textSize
        color: Theme.ink
        verticalAlignment: Text.AlignVCenter
    }

    HoverHandler {
        // qmllint disable type
        cursorShape: control.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        // qmllint enable type
    }
}
