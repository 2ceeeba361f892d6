import QtQuick
import Tolvi.Design

// A small outlined tag: an optional status dot and one line of text (looked
// up) in secondary ink, on the raised surface with a hairline border.
Rectangle {
    id: tag

    property string text
    // A TLStatus tone for the dot; -1 shows none.
    property int dot: -1

    implicitWidth: 8 + (dot >= 0 ? 6 + 6 : 0) + label.implicitWidth + 8
    implicitHeight: Theme.scale.len(22)
    radius: 4
    color: Theme.raised
    border.width: 1
    border.color: Theme.line

    TLDot {
        id: mark
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: tag.dot >= 0
        tone: tag.dot
    }
    TLText {
        id: label
        x: mark.visible ? mark.x + mark.width + 6 : 8
        width: Math.min(implicitWidth, tag.width - x - 8)
        anchors.verticalCenter: parent.verticalCenter
        text: tag.text
        size: 12
        weight: Font.Medium
        color: Theme.inkSecondary
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
