import QtQuick
import Tolvi.Design

// The title line of a card: the title (looked up) in semibold 18, an optional
// note (as given) in muted 14 beside it, and trailing content at the right.
Item {
    id: header

    property string title
    property string note: ""
    default property alias trailing: trailingHolder.data

    implicitWidth: titleText.implicitWidth + (noteText.visible ? 10 + noteText.implicitWidth : 0) + 8
                   + trailingHolder.implicitWidth
    implicitHeight: Math.max(titleText.implicitHeight, trailingHolder.height)

    TLText {
        id: titleText
        anchors.verticalCenter: parent.verticalCenter
        objectName: "title"
        text: header.title
        Accessible.role: Accessible.Heading
        Accessible.name: text
        size: 18
        weight: Font.DemiBold
    }
    TLText {
        id: noteText
        x: titleText.width + 10
        width: Math.max(0, Math.min(implicitWidth, trailingHolder.x - 8 - x))
        anchors.verticalCenter: parent.verticalCenter
        visible: header.note !== ""
        text: header.note
        size: 14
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
