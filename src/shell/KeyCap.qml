import QtQuick
import Tolvi.Design

// A key-shaped hint of a keyboard shortcut ("Ctrl+K"); `colored` for a cap
// that sits on a coloured button.
Rectangle {
    id: cap
    property string keys: ""
    property bool colored: false
    // A cap of lower-case letters only sits its text a little higher.
    readonly property bool lowerCase: Array.from(keys).every(c => c !== c.toUpperCase())

    implicitWidth: Math.max(Theme.scale.len(22), label.implicitWidth + 10)
    implicitHeight: Math.max(Theme.scale.len(22), label.implicitHeight + (lowerCase ? 2 : 0))
    radius: 4
    color: colored ? Qt.rgba(0, 0, 0, 0.10) : Theme.raised
    border.width: 1
    border.color: colored ? Qt.rgba(0, 0, 0, 0.18) : Theme.lineStrong
    Accessible.ignored: true

    TLText {
        id: label
        anchors.centerIn: parent
        anchors.verticalCenterOffset: cap.lowerCase ? -1 : 0
        text: cap.keys
        weight: Font.Medium
        size: 13
        color: cap.colored ? "black" : Theme.inkSecondary
    }
}
