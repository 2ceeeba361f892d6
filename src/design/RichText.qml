import QtQuick
import Tolvi.Design

// Markdown with TeX maths, chemistry, mermaid diagrams and plots, drawn by the
// program's own page in a web view with a transparent background. The view
// borrows a loaded page from the pool and gives it back when it goes; a view
// that takes no clicks and holds no diagram or plot shows a picture of its
// text that a shared page draws. It reserves the height the text will take
// from the start and shows the text once it is drawn. It is as high as the
// rendered content, never scrolls by itself (the wheel scrolls what holds
// it) and hands clicked web and mail links to the desktop. The web view
// itself is at most a few screens high: a longer text shows the slice of it
// around what the window shows. When the page cannot draw the text, the text
// is shown as written, with a notice.
Item {
    id: root

    property string text
    // Base font size in design points, before the interface scale.
    property real size: 14
    // Whether the content takes clicks (links, selection). Read once, when
    // the view gets its page; when false, clicks reach what lies beneath.
    property bool interactive: true
    readonly property bool ready: bridge.ready
    readonly property bool failed: bridge.failed

    implicitWidth: 320
    implicitHeight: bridge.failed ? fallback.implicitHeight : bridge.contentHeight

    RichTextBridge {
        id: bridge
        objectName: "bridge"
        text: root.text
        size: root.size
        width: root.width
        interactive: root.interactive
        holder: holder
    }

    // The borrowed web view (RichTextWeb.qml) is placed here, over the slice
    // of the text it shows; it stays transparent until it shows this view's
    // text, so the space reserved for the text never shows the text before it.
    Item {
        id: holder
        objectName: "holder"
        y: bridge.viewTop
        width: parent.width
        height: bridge.failed ? 0 : bridge.viewHeight
        opacity: bridge.drawn && !bridge.failed ? 1 : 0
    }

    RichTextPicture {
        width: parent.width
        height: parent.height
        source: bridge
        visible: bridge.pictured && bridge.drawn && !bridge.failed
        Accessible.role: Accessible.StaticText
        Accessible.name: root.text
    }

    // The text as written, with a notice, when it cannot be drawn.
    // Qt 6.4 has no bound component behaviour: the component reaches the view by its id.
    // qmllint disable unqualified
    Loader {
        id: fallback
        active: bridge.failed
        width: parent.width
        sourceComponent: Column {
            spacing: 4

            TLText {
                width: parent.width
                size: 12
                color: Theme.inkMuted
                wrapMode: Text.Wrap
                text: qsTrId("The formulas in this text could not be drawn; it is shown as written.")
            }

            TextEdit {
                objectName: "asWritten"
                width: parent.width
                text: Markdown.excerpt(root.text)
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: root.interactive
                wrapMode: TextEdit.Wrap
                color: Theme.ink
                selectionColor: Theme.selected
                selectedTextColor: Theme.ink
                font.family: Theme.fontFamily
                font.pointSize: Theme.scale.pointSize(Theme.scale.fontScaled(root.size))
            }
        }
    }
    // qmllint enable unqualified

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
