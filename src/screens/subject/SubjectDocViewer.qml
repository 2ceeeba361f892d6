import QtQuick
import QtQuick.Templates as T
import Tolvi.Design
import Tolvi.Screens.Subject
import Tolvi.Shell

// One study document of a subject: the title edited in place, the text
// rendered or, after "Edit", its Markdown edited; copy, export as a Markdown
// file, delete. Escape or "Close" closes it.
AppSheet {
    id: viewer
    required property SubjectDocumentsModel documents

    objectName: "subjectDocViewer"
    title: documents.openTitle
    titled: false
    sheetWidth: 820
    onDismissed: documents.close()

    Connections {
        target: viewer.documents
        function onOpenChanged() {
            if (viewer.documents.openID !== 0) { if (!viewer.opened) viewer.open(); }
            else viewer.close();
        }
    }

    Item {
        width: parent.width
        height: Math.max(titleField.height, buttons.height)
        TLTextField {
            id: titleField
            objectName: "docTitle"
            anchors.left: parent.left
            anchors.right: buttons.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            maximumLength: Theme.nameLength
            font.pointSize: Theme.scale.pointSize(Theme.scale.fontScaled(20))
            font.weight: Font.DemiBold
            text: viewer.documents.openTitle
            Accessible.name: qsTrId("Title")
            onTextEdited: viewer.documents.openTitle = text
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            TLButton {
                objectName: "docEdit"
                kind: TLButton.Ghost
                text: viewer.documents.editing ? qsTrId("Preview") : qsTrId("Edit")
                onClicked: viewer.documents.editing = !viewer.documents.editing
            }
            TLButton {
                objectName: "docCopy"
                kind: TLButton.Secondary
                text: qsTrId("Copy")
                onClicked: viewer.documents.copyOpen()
            }
            TLButton {
                objectName: "docExport"
                kind: TLButton.Secondary
                text: qsTrId("Export…")
                onClicked: viewer.documents.exportOpenWithDialog()
            }
            TLButton {
                objectName: "docDelete"
                kind: TLButton.Danger
                text: qsTrId("Delete")
                onClicked: viewer.documents.deleteOpen()
            }
            TLButton {
                objectName: "docClose"
                kind: TLButton.Primary
                text: qsTrId("Close")
                onClicked: viewer.close()
            }
        }
    }

    Flickable {
        id: scroller
        objectName: "docBody"
        width: parent.width
        height: Math.max(200, Math.min(700, viewer.parent ? viewer.parent.height - 48 : 700) - 48 - titleField.height - 12)
        contentHeight: viewer.documents.editing ? editor.implicitHeight : markdown.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Keys.onPressed: event => event.accepted = !viewer.documents.editing && scrollBar.scrollByKey(scroller, event.key)
        T.ScrollBar.vertical: AppScrollBar { id: scrollBar }

        MarkdownView {
            id: markdown
            objectName: "docPreview"
            visible: !viewer.documents.editing
            width: scroller.width - 8
            text: visible ? viewer.documents.openMarkdown : ""
            size: 14.5
        }
        TLTextEditor {
            id: editor
            objectName: "docEditor"
            visible: viewer.documents.editing
            width: scroller.width - 8
            minHeight: 500
            text: visible ? viewer.documents.openMarkdown : ""
            font.pointSize: Theme.scale.pointSize(Theme.scale.fontScaled(13.5))
            Accessible.name: qsTrId("Markdown")
            onTextChanged: if (activeFocus) viewer.documents.openMarkdown = text
        }
    }
}
