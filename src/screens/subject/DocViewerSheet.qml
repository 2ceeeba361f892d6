import QtQuick
import QtQuick.Templates as T
import Tolvi.Design
import Tolvi.Screens.Subject
import Tolvi.Shell

// The sheet of one generated document: its text rendered, copy, save as a
// Markdown file, and delete. The text scrolls with its bar, the wheel and the
// arrow, page, Home and End keys.
AppSheet {
    id: viewer
    required property LibraryPageModel documents

    objectName: "docViewer"
    title: documents.openTitle
    sheetWidth: 760
    onDismissed: documents.close()

    Connections {
        target: viewer.documents
        function onOpenChanged() {
            if (viewer.documents.viewerOpen) viewer.open();
            else viewer.close();
        }
    }

    Row {
        spacing: 10
        TLTag { text: viewer.documents.openKind }
        TLText {
            anchors.verticalCenter: parent.verticalCenter
            text: viewer.documents.openSubject
            size: 13
            color: Theme.inkMuted
        }
    }

    Rectangle {
        width: parent.width
        height: Math.min(markdown.implicitHeight + 32, Math.max(160, viewer.parent ? viewer.parent.height - 300 : 400))
        radius: 8
        color: Theme.card
        border.width: 1
        border.color: Theme.line
        clip: true
        Flickable {
            id: scroller
            objectName: "docScroller"
            anchors.fill: parent
            anchors.margins: 16
            contentHeight: markdown.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            focus: true
            Keys.onPressed: event => event.accepted = scrollBar.scrollByKey(scroller, event.key)
            T.ScrollBar.vertical: AppScrollBar {
                id: scrollBar
                objectName: "docScrollBar"
                parent: scroller.parent
                anchors.top: scroller.top
                anchors.bottom: scroller.bottom
                anchors.left: scroller.right
                anchors.leftMargin: 3
            }
            MarkdownView {
                id: markdown
                width: scroller.width
                text: viewer.documents.openMarkdown
                size: 15
            }
        }
    }

    Item {
        width: parent.width
        height: buttons.height
        TLButton {
            anchors.left: parent.left
            kind: TLButton.Danger
            text: qsTrId("Delete")
            onClicked: viewer.documents.deleteOpen()
        }
        Row {
            id: buttons
            anchors.right: parent.right
            spacing: 8
            TLButton {
                kind: TLButton.Secondary
                text: qsTrId("Copy")
                onClicked: viewer.documents.copyOpen()
            }
            TLButton {
                kind: TLButton.Secondary
                text: qsTrId("Save as…")
                onClicked: viewer.documents.saveOpenWithDialog()
            }
            TLButton {
                kind: TLButton.Primary
                text: qsTrId("Done")
                onClicked: viewer.close()
            }
        }
    }
}
