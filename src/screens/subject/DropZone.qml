import QtQuick
import QtQuick.Shapes
import Tolvi.Design

// The drop zone of the materials card: files and folders dropped on it are
// added; a click (or Space, Return) opens the file dialog. A dashed rounded
// frame that darkens while a drag with files is over it.
TLPlainButton {
    id: zone

    readonly property bool dropHover: drop.containsDrag
    signal dropped(var urls)

    focusRadius: 8
    implicitHeight: Theme.scale.len(52)
    text: qsTrId("Drop files or a folder to add them")

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: zone.dropHover || zone.hovered ? Theme.hover : "transparent"
    }
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: 1
            strokeColor: zone.dropHover ? Theme.lineStrong : Theme.line
            fillColor: "transparent"
            strokeStyle: ShapePath.DashLine
            dashPattern: [3, 3]
            capStyle: ShapePath.FlatCap
            joinStyle: ShapePath.MiterJoin
            startX: 0.5 + 8; startY: 0.5
            PathLine { x: zone.width - 0.5 - 8; y: 0.5 }
            PathArc { x: zone.width - 0.5; y: 0.5 + 8; radiusX: 8; radiusY: 8 }
            PathLine { x: zone.width - 0.5; y: zone.height - 0.5 - 8 }
            PathArc { x: zone.width - 0.5 - 8; y: zone.height - 0.5; radiusX: 8; radiusY: 8 }
            PathLine { x: 0.5 + 8; y: zone.height - 0.5 }
            PathArc { x: 0.5; y: zone.height - 0.5 - 8; radiusX: 8; radiusY: 8 }
            PathLine { x: 0.5; y: 0.5 + 8 }
            PathArc { x: 0.5 + 8; y: 0.5; radiusX: 8; radiusY: 8 }
        }
    }
    Row {
        anchors.centerIn: parent
        spacing: 10
        TLIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: "upload"
            size: 17
            weight: 1.6
            color: zone.dropHover ? Theme.ink : Theme.inkMuted
        }
        TLText {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, zone.width - 60)
            elide: Text.ElideRight
            text: zone.text
            size: 14.5
            color: zone.dropHover ? Theme.ink : Theme.inkMuted
        }
    }
    DropArea {
        id: drop
        anchors.fill: parent
        keys: ["text/uri-list"]
        onDropped: dropEvent => {
            dropEvent.acceptProposedAction();
            zone.dropped(dropEvent.urls);
        }
    }
    // Made while the pointer is over the zone; it reaches the zone by its id
    // (Qt 6.4 has no bound component behaviour for a loaded component).
    // qmllint disable unqualified
    Loader {
        active: zone.hovered
        sourceComponent: Item {
            TLToolTip {
                visible: zone.hovered && !zone.dropHover
                text: qsTrId("Folders inside folders are fine: everything is sorted by type and in course order. Read on this computer; nothing is sent until the map is built.")
            }
        }
    }
    // qmllint enable unqualified
}
