import QtQuick.Shapes
import Tolvi.Design

// Decoration: two nested arches in hairline strokes near the bottom-right
// corner of the space given; the legs run just past the bottom edge and the
// outer one past the right edge. Takes no clicks and is hidden from
// accessibility.
Shape {
    id: arches

    readonly property real r: 0.36 * Math.min(width, height)
    readonly property real cx: width - 0.55 * r
    readonly property real cy: height - 0.6 * r

    implicitWidth: 320
    implicitHeight: 240

    TLArch {
        cx: arches.cx
        cy: arches.cy
        radius: arches.r
        bottom: arches.height + 1
    }
    TLArch {
        cx: arches.cx
        cy: arches.cy
        radius: 0.64 * arches.r
        bottom: arches.height + 1
    }
}
