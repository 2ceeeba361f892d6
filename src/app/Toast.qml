import QtQuick
import Tolvi.Design

// The short message over the bottom of the window; hidden while the text is empty.
Rectangle {
    id: toast
    property string text: ""
    visible: text.length > 0
    width: label.implicitWidth + 28
    height: Theme.scale.row(36)
    radius: 6
    color: Theme.raised
    border.width: 1
    border.color: Theme.lineStrong
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    TLText {
        id: label
        anchors.centerIn: parent
        text: toast.text
        size: 13.5
        scaledForm: true
        color: Theme.ink
    }
}
