import QtQuick
import Tolvi.Design

// A section title (looked up) in muted ink with optional trailing content at
// the right, over a hairline rule across the full width, 8 points below.
Item {
    id: header

    property string title
    default property alias trailing: trailingHolder.data

    implicitWidth: titleText.implicitWidth + 8 + trailingHolder.implicitWidth
    implicitHeight: titleLine.height + 8 + 1

    Item {
        id: titleLine
        width: header.width
        height: Math.max(titleText.implicitHeight, trailingHolder.height)

        TLText {
            id: titleText
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width - trailingHolder.width - 8)
            objectName: "title"
            text: header.title
            Accessible.role: Accessible.Heading
            Accessible.name: text
            size: 13
            color: Theme.inkMuted
            elide: Text.ElideRight
        }
        Row {
            id: trailingHolder
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
        }
    }

    Rectangle {
        y: titleLine.height + 8
        width: header.width
        height: 1
        color: Theme.line
    }
}
