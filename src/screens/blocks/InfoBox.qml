import QtQuick
import Tolvi.Design

// A titled box of Markdown text ("Your answer", "Hint", "Model answer").
Rectangle {
    id: box
    property string title
    property string text

    implicitHeight: column.implicitHeight + 28
    radius: 8
    color: Theme.raised
    border.color: Theme.line
    border.width: 1

    Column {
        id: column
        x: 16
        y: 14
        width: box.width - 32
        spacing: 6
        TLText {
            text: box.title
            size: 13
            weight: Font.Medium
            color: Theme.inkMuted
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        MarkdownView {
            width: parent.width
            text: box.text
            size: 16 / 1.15
        }
    }
}
