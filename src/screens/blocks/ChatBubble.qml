import QtQuick
import Tolvi.Design

// One turn of a chat: the student's as plain text in a bubble on the right,
// the tutor's as Markdown in a bubble on the left (as plain text while it is
// still being read, so that it is not laid out again for every piece).
Item {
    id: bubble
    property bool student: false
    property bool streaming: false
    property string text

    // The room the bubble leaves on its other side.
    readonly property real gap: bubble.student ? 80 : 40
    readonly property real maxWidth: bubble.width - bubble.gap
    readonly property bool plain: bubble.student || bubble.streaming

    implicitHeight: body.height + 24
    Accessible.role: Accessible.StaticText
    Accessible.name: (bubble.student ? qsTrId("You") : qsTrId("Tutor")) + ": " + bubble.text

    Rectangle {
        id: fill
        x: bubble.student ? bubble.width - width : 0
        width: bubble.plain ? Math.min(bubble.maxWidth, plainText.implicitWidth + 24) : bubble.maxWidth
        height: parent.height
        radius: 10
        color: bubble.student ? Theme.raised : Theme.card
        border.width: bubble.student ? 1 : 0
        border.color: Theme.line
    }
    Item {
        id: body
        x: fill.x + 12
        y: 12
        width: fill.width - 24
        height: bubble.plain ? plainText.height : markdown.height
        TLText {
            id: plainText
            width: Math.min(implicitWidth, bubble.maxWidth - 24)
            visible: bubble.plain
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: bubble.text
            size: 14.5
            scaledForm: true
        }
        MarkdownView {
            id: markdown
            width: parent.width
            visible: !bubble.plain
            text: bubble.plain ? "" : bubble.text
            size: 14.5
        }
    }
}
