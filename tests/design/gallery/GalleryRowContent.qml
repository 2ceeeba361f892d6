import QtQuick
import Tolvi.Design

// The content of a gallery row: subject square, title and a tag at the right.
Item {
    id: content

    property string hex
    property string title
    property string tag

    height: parent ? parent.height : 40

    SubjectSquare {
        id: square
        anchors.verticalCenter: content.verticalCenter
        hex: content.hex
        size: 12
    }
    TLText {
        x: square.width + 10
        anchors.verticalCenter: content.verticalCenter
        text: content.title
        color: Theme.ink
    }
    TLTag {
        anchors.right: content.right
        anchors.verticalCenter: content.verticalCenter
        text: content.tag
    }
}
