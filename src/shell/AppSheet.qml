import QtQuick
import QtQuick.Templates as T
import Tolvi.Design

// A modal sheet over the window: a card with a title, the sheet's content and
// a close button. Closing it (button, Escape, click outside) calls `dismissed`.
T.Popup {
    id: sheet
    property string title: ""
    // False: the content draws its own header (the title still names the sheet).
    property bool titled: true
    property real sheetWidth: 560
    default property alias content: body.data
    signal dismissed()

    parent: T.Overlay.overlay
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    anchors.centerIn: parent
    width: Math.min(sheetWidth, parent ? parent.width - 48 : sheetWidth)
    implicitHeight: frame.implicitHeight + topPadding + bottomPadding
    height: Math.min(implicitHeight, parent ? parent.height - 48 : implicitHeight)
    padding: 24
    onClosed: sheet.dismissed()

    T.Overlay.modal: Rectangle { color: Theme.scrim }
    background: Rectangle {
        radius: 12
        color: Theme.panel
        border.width: 1
        border.color: Theme.line
    }
    // The popup's own child (it lands in the content item), so that its parts
    // can be named.
    Column {
        id: frame
        width: parent.width
        spacing: 16
        Item {
            visible: sheet.titled
            width: parent.width
            height: Math.max(titleText.implicitHeight, closeButton.height)
            TLText {
                id: titleText
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.right: closeButton.left
                anchors.rightMargin: 12
                text: sheet.title
                elide: Text.ElideRight
                weight: Font.DemiBold
                size: 20
                color: Theme.ink
            }
            TLIconButton {
                id: closeButton
                objectName: "sheetClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                glyph: "xmark"
                side: 28
                iconSize: 16
                label: qsTrId("Close")
                onClicked: sheet.close()
            }
        }
        Column {
            id: body
            width: parent.width
            spacing: 12
        }
    }
}
