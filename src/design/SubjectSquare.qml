import QtQuick
import Tolvi.Design

// The small rounded square that stands for a subject, in its colour (the
// default yellow when `hex` is empty or unreadable).
Rectangle {
    id: square

    property string hex: ""
    // The side before scaling.
    property real size: 10

    implicitWidth: Theme.scale.len(size)
    implicitHeight: Theme.scale.len(size)
    radius: 0.3 * width
    color: tint.solid

    SubjectTint {
        id: tint
        hex: square.hex
    }
}
