import QtQuick
import Tolvi.Design

// The empty state of a list or section: a title and an optional message, both
// looked up, with 14 points above and below.
Item {
    id: empty

    property string title
    property string message: ""

    implicitWidth: Math.max(titleText.implicitWidth, messageText.visible ? messageText.implicitWidth : 0)
    implicitHeight: 14 + titleText.height + (messageText.visible ? 4 + messageText.height : 0) + 14

    TLText {
        id: titleText
        y: 14
        width: empty.width
        objectName: "title"
        text: empty.title
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        size: 15
        weight: Font.Medium
        color: Theme.inkSecondary
        wrapMode: Text.Wrap
    }
    TLText {
        id: messageText
        y: titleText.y + titleText.height + 4
        width: empty.width
        visible: empty.message !== ""
        objectName: "message"
        text: empty.message
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        size: 14
        color: Theme.inkMuted
        wrapMode: Text.Wrap
    }
}
