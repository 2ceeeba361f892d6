import QtQuick
import Tolvi.Design

// A stepper: its label (the caller's text, usually the value in words) and
// two small buttons that move `value` by `stepSize` within `from` … `to`.
// The buttons, and the Up, Down, Right and Left keys while the stepper has
// the focus, emit moved(newValue); bind `value` and write it back there. A
// button is dimmed at its bound.
FocusScope {
    id: stepper

    property int value: 0
    property int from: 0
    property int to: 100
    property int stepSize: 1
    property string text: ""
    // A name for assistive tools when the label alone does not say what moves.
    property string accessibleName: text

    signal moved(int value)

    function step(by: int) {
        const next = Math.max(stepper.from, Math.min(stepper.to, stepper.value + by * stepper.stepSize));
        if (next !== stepper.value) stepper.moved(next);
    }

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(label.implicitHeight, buttons.implicitHeight)
    activeFocusOnTab: true
    Accessible.role: Accessible.SpinBox
    Accessible.name: accessibleName
    Accessible.description: text
    Keys.onUpPressed: stepper.step(1)
    Keys.onRightPressed: stepper.step(1)
    Keys.onDownPressed: stepper.step(-1)
    Keys.onLeftPressed: stepper.step(-1)

    Row {
        id: row
        spacing: 8
        anchors.verticalCenter: parent.verticalCenter

        TLText {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: stepper.text
            size: 14
        }
        Rectangle {
            id: buttons
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: Theme.scale.len(52)
            implicitHeight: Theme.scale.len(24)
            width: implicitWidth
            height: implicitHeight
            radius: 6
            color: Theme.raised
            border.width: stepper.activeFocus ? 2 : 1
            border.color: stepper.activeFocus ? Theme.focus : Theme.lineStrong

            Rectangle {
                x: parent.width / 2
                y: 4
                width: 1
                height: parent.height - 8
                color: Theme.line
            }
            TLPlainButton {
                objectName: "stepDown"
                width: parent.width / 2
                height: parent.height
                focusPolicy: Qt.NoFocus
                enabled: stepper.enabled && stepper.value > stepper.from
                text: qsTrId("Decrease")
                onClicked: stepper.step(-1)
                contentItem: Item {
                    TLIcon { anchors.centerIn: parent; glyph: "minus"; size: 12; weight: 1.8; color: Theme.ink }
                }
            }
            TLPlainButton {
                objectName: "stepUp"
                x: parent.width / 2
                width: parent.width / 2
                height: parent.height
                focusPolicy: Qt.NoFocus
                enabled: stepper.enabled && stepper.value < stepper.to
                text: qsTrId("Increase")
                onClicked: stepper.step(1)
                contentItem: Item {
                    TLIcon { anchors.centerIn: parent; glyph: "plus"; size: 12; weight: 1.8; color: Theme.ink }
                }
            }
        }
    }
}
