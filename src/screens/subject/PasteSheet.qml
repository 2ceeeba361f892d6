import QtQuick
import Tolvi.Design
import Tolvi.Screens.Subject
import Tolvi.Shell

// "Add text or a web page": one material from pasted text, or from the text
// of the page a link points to. A page that cannot be read says why here and
// adds nothing; every field stays as typed.
AppSheet {
    id: sheet
    required property ScreenContext context
    required property double subjectID
    readonly property PasteSheetModel model: vm

    objectName: "pasteSheet"
    title: qsTrId("Add text or a web page")
    sheetWidth: 620

    PasteSheetModel {
        id: vm
        context: sheet.context
        subjectID: sheet.subjectID
        onAdded: sheet.close()
    }
    onOpened: titleField.forceActiveFocus()
    onDismissed: vm.reset()

    TLTextField {
        id: titleField
        objectName: "pasteTitle"
        width: parent.width
        maximumLength: Theme.nameLength
        placeholderText: qsTrId("Title")
        Accessible.name: qsTrId("Title")
        text: vm.title
        onTextEdited: vm.title = text
    }
    Row {
        width: parent.width
        spacing: 8
        TLTextField {
            objectName: "pasteLink"
            width: parent.width - kindPicker.width - 8
            placeholderText: qsTrId("https://… (optional)")
            Accessible.name: qsTrId("Link")
            text: vm.link
            onTextEdited: vm.link = text
        }
        TLPicker {
            id: kindPicker
            objectName: "pasteKind"
            width: 160
            text: qsTrId("Type")
            options: vm.kindChoices
            selection: vm.kind
            onActivated: value => vm.kind = value
        }
    }
    TLTextEditor {
        objectName: "pasteText"
        width: parent.width
        minHeight: Math.max(120, Math.min(260, (sheet.parent ? sheet.parent.height : 620) - 330))
        height: minHeight
        placeholderText: qsTrId("Or paste text here")
        text: vm.text
        onTextChanged: if (text !== vm.text) vm.text = text
    }
    TLText {
        objectName: "pasteError"
        visible: text !== ""
        width: parent.width
        wrapMode: Text.Wrap
        text: vm.error
        size: 12.5
        scaledForm: true
        color: Theme.danger
    }
    Item {
        width: parent.width
        height: addButton.height
        Row {
            visible: vm.reading
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            TLSpinner { anchors.verticalCenter: parent.verticalCenter; size: 14 }
            TLText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("Reading the page…")
                size: 13
                color: Theme.inkMuted
            }
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            TLButton {
                objectName: "pasteCancel"
                kind: TLButton.Secondary
                text: qsTrId("Cancel")
                onClicked: sheet.close()
            }
            TLButton {
                id: addButton
                objectName: "pasteAdd"
                kind: TLButton.Primary
                text: qsTrId("Add")
                enabled: vm.canAdd
                onClicked: vm.add()
            }
        }
    }
}
