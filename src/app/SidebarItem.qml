import QtQuick
import QtQuick.Templates as T
import Tolvi.Design

// One clickable row of the sidebar: a glyph or other leading content, a
// title, and optional trailing content; selected rows have a background.
T.AbstractButton {
    id: item
    property bool selected: false
    property string glyph: ""
    property string title: ""
    property string tooltip: ""
    default property alias leading: leadingRow.data
    property alias trailing: trailingRow.data
    readonly property color foreground: selected || hovered ? Theme.ink : Theme.inkSecondary

    implicitHeight: Theme.scale.len(34)
    implicitWidth: content.implicitWidth + 20
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: !enabled ? 0.45 : pressed ? 0.8 : 1
    Accessible.name: title
    Accessible.role: Accessible.Button
    // The row of the page shown is told as selected.
    Accessible.selectable: true
    Accessible.selected: selected

    background: Rectangle {
        radius: 6
        color: item.selected ? Theme.selected : "transparent"
        border.width: item.visualFocus ? 1 : 0
        border.color: Theme.focus
    }
    // The row is the button's own child, not its content item, so that the
    // slots it offers can be named.
    Row {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        Row {
            id: leadingRow
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            TLIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: item.glyph.length > 0
                glyph: item.glyph
                size: 18
                color: item.foreground
            }
        }
        TLText {
            anchors.verticalCenter: parent.verticalCenter
            width: content.width - leadingRow.width - trailingRow.width - 2 * content.spacing
            text: item.title
            elide: Text.ElideRight
            maximumLineCount: 1
            size: 15
            color: item.foreground
        }
        Row {
            id: trailingRow
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    TLToolTip { text: item.tooltip; visible: item.hovered && text !== "" }
}
