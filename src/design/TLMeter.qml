import QtQuick
import Tolvi.Design

// A horizontal meter: a rounded track across the width it is given and a bar
// in `tint` as wide as `value` (0 to 1; below 0 empty, above 1 full, not a
// number full). `barHeight` is in points and not scaled.
Item {
    id: meter

    property real value: 0
    property color tint: Theme.accent
    property real barHeight: 6

    readonly property real fraction: isNaN(value) ? 1 : Math.max(0, Math.min(1, value))

    implicitWidth: 120
    implicitHeight: barHeight
    height: barHeight

    Rectangle {
        width: meter.width
        height: meter.barHeight
        radius: meter.barHeight / 2
        color: Theme.hover
    }
    Rectangle {
        width: meter.width * meter.fraction
        height: meter.barHeight
        radius: meter.barHeight / 2
        color: meter.tint
        visible: meter.fraction > 0
    }
}
