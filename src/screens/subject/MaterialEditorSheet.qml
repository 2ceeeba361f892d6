import QtQuick
import Tolvi.Design
import Tolvi.Screens.Subject
import Tolvi.Shell

// "Fix transcription": the text read from one file, corrected by the
// student. The correction is kept beside the read text ("Restore original"
// brings that back); saving puts a mapped or failed file back to "Not mapped
// yet" so that the next map build reads the corrected text.
// The sheet opens at once; the text, read from the file meanwhile, goes into
// the editor a turn after it arrives (laying out a long text would hold up
// the sheet's first frame). Until then nothing can be edited or saved. The
// model fills the editor's document itself: a long paragraph shows in
// pieces, which saving joins again.
AppSheet {
    id: sheet
    required property MaterialsCardModel model
    readonly property bool ready: !sheet.model.editorLoading && !textFill.running

    objectName: "materialEditor"
    title: qsTrId("Fix transcription")
    sheetWidth: 760

    function save() {
        if (sheet.ready && sheet.model.saveEditorDocument(textEditor.textDocument)) sheet.close();
    }

    // The text read (or, restoring, the original) into the editor, its cursor at the start.
    function fill(original) {
        sheet.model.fillEditor(textEditor.textDocument, original);
        textEditor.cursorPosition = 0;
    }

    function follow() {
        if (sheet.model.editingID !== 0) {
            textEditor.text = "";
            textFill.restart();
            sheet.open();
        } else {
            sheet.close();
        }
    }
    Connections {
        target: sheet.model
        function onEditingChanged() { sheet.follow(); }
        function onEditorTextChanged() { textFill.restart(); }
    }
    Timer {
        id: textFill
        interval: 0
        onTriggered: if (!sheet.model.editorLoading) sheet.fill(false)
    }
    // Made for the first edit: that edit's change came before this sheet.
    Component.onCompleted: if (sheet.model.editingID !== 0) sheet.follow()
    onOpened: textEditor.forceActiveFocus()
    onDismissed: sheet.model.closeEditor()

    TLText {
        objectName: "editorNote"
        width: parent.width
        wrapMode: Text.Wrap
        text: sheet.model.editorNote
        size: 13
        scaledForm: true
        color: Theme.inkMuted
    }
    Flickable {
        id: scroller
        width: parent.width
        height: Math.max(160, Math.min(420, (sheet.parent ? sheet.parent.height : 620) - 260))
        contentHeight: textEditor.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        TLTextEditor {
            id: textEditor
            objectName: "transcription"
            width: scroller.width
            minHeight: scroller.height
            readOnly: !sheet.ready
            font.pointSize: Theme.scale.pointSize(Theme.scale.fontScaled(13.5))
            Accessible.name: qsTrId("Fix transcription")
            Keys.onPressed: event => {
                if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && (event.modifiers & Qt.ControlModifier)) {
                    event.accepted = true;
                    sheet.save();
                }
            }
        }
        TLSpinner {
            objectName: "editorLoading"
            anchors.centerIn: parent
            size: 20
            visible: !sheet.ready
        }
    }
    Item {
        width: parent.width
        height: saveButton.height
        TLButton {
            objectName: "restoreOriginal"
            kind: TLButton.Ghost
            text: qsTrId("Restore original")
            enabled: sheet.ready
            onClicked: sheet.fill(true)
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            TLButton {
                objectName: "cancelEditor"
                kind: TLButton.Secondary
                text: qsTrId("Cancel")
                onClicked: sheet.close()
            }
            TLButton {
                id: saveButton
                objectName: "saveEditor"
                kind: TLButton.Primary
                text: qsTrId("Save")
                enabled: sheet.ready
                onClicked: sheet.save()
            }
        }
    }
}
