import QtQuick
import QtQuick.Templates as T
import Tolvi.Design

// The multi-line text editor: Outfit 15 in the input box, at least
// `minHeight` points high (not scaled: callers that want it to follow the
// interface scale pass a scaled value), growing with its text. The
// placeholder shows while the text is empty (a text of spaces hides it).
T.TextArea {
    id: control

    property real minHeight: 100

    implicitWidth: Math.max(Theme.scale.len(200), contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(minHeight, contentHeight + topPadding + bottomPadding)
    leftPadding: 12
    rightPadding: 12
    topPadding: 10
    bottomPadding: 10
    wrapMode: TextEdit.Wrap
    color: Theme.ink
    selectionColor: Theme.selected
    selectedTextColor: Theme.ink
    placeholderTextColor: Theme.inkMuted
    font.family: Theme.fontFamily
    font.pointSize: Theme.scale.pointSize(Theme.scale.font(15))
    Accessible.name: placeholderText
    TextKeys.tabMovesFocus: true

    TLText {
        objectName: "placeholder"
        x: control.leftPadding
        y: control.topPadding
        width: control.width - control.leftPadding - control.rightPadding
        text: control.placeholderText
        color: control.placeholderTextColor
        wrapMode: Text.Wrap
        visible: control.length === 0 && control.preeditText === ""
    }

    background: Rectangle {
        radius: 6
        color: Theme.page
        border.width: 1
        border.color: control.activeFocus ? Theme.focus : Theme.lineStrong
    }
}
