import QtQuick
import Tolvi.Design

// Markdown with TeX maths, chemistry, mermaid diagrams and plots, drawn by the
// program's own page in a web view with a transparent background. The view is
// as high as the rendered content, never scrolls by itself (the wheel scrolls
// what holds it) and hands clicked web and mail links to the desktop.
Item {
    id: root

    property string text
    // Base font size in design points, before the interface scale.
    property real size: 14
    // Whether the content takes clicks (links, selection). Read once, when
    // the view is made; when false, clicks reach what lies beneath.
    property bool interactive: true
    readonly property bool ready: bridge.ready

    implicitWidth: 320
    implicitHeight: bridge.contentHeight

    RichTextBridge {
        id: bridge
        objectName: "bridge"
        text: root.text
        size: root.size
    }

    // The web view (RichTextWeb.qml), made once with the bridge and whether it takes clicks.
    Loader {
        anchors.fill: parent
        Component.onCompleted: setSource(Qt.resolvedUrl("RichTextWeb.qml"),
                                         { bridge: bridge, enabled: root.interactive })
    }

    // The wheel scrolls the nearest flickable that holds the view; clicks pass
    // this layer untouched.
    Item {
        anchors.fill: parent
        WheelHandler {
            target: null
            onWheel: event => {
                let flick = root.parent
                while (flick && !(flick instanceof Flickable))
                    flick = flick.parent
                if (!flick) {
                    event.accepted = false
                    return
                }
                const dy = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 120 * 60
                const top = flick.originY
                const bottom = Math.max(top, top + flick.contentHeight - flick.height)
                flick.contentY = Math.max(top, Math.min(bottom, flick.contentY - dy))
            }
        }
    }
}
