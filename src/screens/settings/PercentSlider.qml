import QtQuick
import Tolvi.Design

// A slider 160 points wide and the value it stands for as a percentage.
Row {
    id: control

    property real value: 0
    property real from: 0
    property real to: 1
    property string percent: ""
    property string text: ""

    signal edited(real value)

    spacing: 10

    TLSlider {
        id: slider
        anchors.verticalCenter: parent.verticalCenter
        width: 160
        text: control.text
        from: control.from
        to: control.to
        value: control.value
        onMoved: control.edited(slider.value)
    }
    TLText {
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        text: control.percent
        size: 14
        horizontalAlignment: Text.AlignRight
    }
}
