import QtQuick
import QtQuick.Shapes
import Tolvi.Design

// One arch of TLArches: a leg up, a half circle over the top, a leg down.
ShapePath {
    id: arch

    property real cx
    property real cy
    property real radius
    property real bottom

    strokeColor: Theme.line
    strokeWidth: 1
    fillColor: "transparent"
    capStyle: ShapePath.FlatCap
    joinStyle: ShapePath.MiterJoin
    startX: cx - radius
    startY: bottom

    PathLine { x: arch.cx - arch.radius; y: arch.cy }
    PathArc { x: arch.cx + arch.radius; y: arch.cy; radiusX: arch.radius; radiusY: arch.radius }
    PathLine { x: arch.cx + arch.radius; y: arch.bottom }
}
