import QtQuick
import QtQuick.Templates as T
import Tolvi.Design

// The standard single-line text field: Outfit 15 in a page-coloured box with a
// border that turns to ink while the field has focus, at least 38 points
// (scaled) high. The placeholder shows, in muted ink, while the field is empty.
// It takes at most Theme.lineLength characters; name and title fields take
// Theme.nameLength.
T.TextField {
    id: control

    maximumLength: Theme.lineLength
    implicitWidth: Math.max(Theme.scale.len(160), contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.scale.len(38), contentHeight + topPadding + bottomPadding)
    leftPadding: 12
    rightPadding: 12
    topPadding: 0
    bottomPadding: 0
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.ink
    selectionColor: Theme.selected
    selectedTextColor: Theme.ink
    placeholderTextColor: Theme.inkMuted
    font.family: Theme.fontFamily
    font.pointSize: Theme.scale.pointSize(Theme.scale.font(15))
    Accessible.name: placeholderText

    TLText {
        objectName: "placeholder"
        x: control.leftPadding
        width: control.width - control.leftPadding - control.rightPadding
        anchors.verticalCenter: control.verticalCenter
        text: control.placeholderText
        color: control.placeholderTextColor
        elide: Text.ElideRight
        visible: control.length === 0 && control.preeditText === ""
    }

    background: Rectangle {
        radius: 6
        color: Theme.page
        border.width: 1
        border.color: control.activeFocus ? Theme.focus : Theme.lineStrong
    }
}
