import QtQuick
import Tolvi.Design
import Tolvi.Screens.Subject
import Tolvi.Shell

// The materials card: the subject's files grouped by folder in course order,
// the drop zone (drop files or folders, or click for the file dialog), the
// reading line while files are read (with a cancel that keeps what was read),
// the transcription editor and the paste sheet.
TLCard {
    id: card
    required property ScreenContext context
    required property double subjectID
    readonly property MaterialsCardModel model: vm
    // The sheets and the row menu are made when first needed: a subject page opens without them.
    property MaterialEditorSheet editor: null
    property PasteSheet pasteSheet: null
    property MaterialMenu rowMenu: null
    // The rows made so far; every row is made once the card is complete.
    property int madeRows: 0
    readonly property bool complete: rowsLoader.status === Loader.Ready && vm.rows !== null
                                     && card.madeRows === vm.rows.count

    objectName: "materialsCard"
    topInset: 18; leadingInset: 20; bottomInset: 18; trailingInset: 20
    spacing: 0

    MaterialsCardModel {
        id: vm
        context: card.context
        subjectID: card.subjectID
    }

    // Header.
    Item {
        width: parent.width
        height: headerRow.height + 12
        Row {
            id: headerRow
            width: parent.width
            spacing: 10
            TLText {
                id: cardTitle
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("Materials")
                size: 18
                weight: Font.DemiBold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            TLText {
                objectName: "materialsCount"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, headerRow.width - cardTitle.width - pasteButton.width - 2 * headerRow.spacing - 8)
                elide: Text.ElideRight
                text: vm.countText
                size: 14
                color: Theme.inkMuted
            }
            TLButton {
                id: pasteButton
                objectName: "pasteButton"
                anchors.verticalCenter: parent.verticalCenter
                kind: TLButton.Secondary
                compact: true
                text: qsTrId("Paste text or link")
                onClicked: card.ensurePasteSheet().open()
            }
        }
    }

    Item {
        width: parent.width
        height: dropZone.height + 12
        DropZone {
            id: dropZone
            objectName: "dropZone"
            width: parent.width
            height: implicitHeight
            onClicked: chooser.ask()
            onDropped: urls => vm.addFiles(urls)
            ChooseFilesMenu {
                id: chooser
                onChosen: kind => vm.pickFiles(kind)
            }
        }
    }

    // The reading line.
    Item {
        objectName: "readingLine"
        visible: vm.importing
        width: parent.width
        height: visible ? readingRow.height + 8 : 0
        Row {
            id: readingRow
            width: parent.width
            spacing: 8
            TLSpinner { anchors.verticalCenter: parent.verticalCenter; size: 14 }
            TLText {
                objectName: "readingText"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 14 - cancelButton.width - 16
                elide: Text.ElideMiddle
                maximumLineCount: 1
                text: vm.activity
                size: 14
                color: Theme.inkMuted
            }
            TLButton {
                id: cancelButton
                objectName: "cancelImport"
                anchors.verticalCenter: parent.verticalCenter
                kind: TLButton.Ghost
                compact: true
                text: qsTrId("Stop")
                onClicked: vm.cancelImport()
            }
        }
    }

    // The files, made a few at a time so that a long list never holds up the window.
    // Qt 6.4 has no bound component behaviour for a loaded component's
    // delegates: they reach the card by its ids.
    // qmllint disable unqualified
    TLAsyncLoader {
        id: rowsLoader
        width: parent.width
        sourceComponent: Column {
            width: rowsLoader.width
            Repeater {
                model: vm.rows
                onItemAdded: card.madeRows++
                onItemRemoved: card.madeRows--
                MaterialRow {
                    id: materialRow
                    card: vm
                    onMenuRequested: menus.showFor(materialRow)
                }
            }
        }
    }
    // qmllint enable unqualified

    function ensureEditor(): MaterialEditorSheet {
        if (!card.editor)
            card.editor = editorComponent.createObject(card, { model: vm }) as MaterialEditorSheet;
        return card.editor;
    }
    // Shows the row menu under a row (the rows' own `card` is the model).
    QtObject {
        id: menus
        function showFor(row: MaterialRow) {
            if (!card.rowMenu)
                card.rowMenu = menuComponent.createObject(card) as MaterialMenu;
            card.rowMenu.showFor(row);
        }
    }
    function ensurePasteSheet(): PasteSheet {
        if (!card.pasteSheet)
            card.pasteSheet = pasteComponent.createObject(card, { context: card.context, subjectID: card.subjectID }) as PasteSheet;
        return card.pasteSheet;
    }
    // The editor opens itself for the row being edited once it is made.
    Connections {
        target: vm
        function onEditingChanged() {
            if (vm.editingID !== 0) card.ensureEditor();
        }
    }
    Component {
        id: editorComponent
        MaterialEditorSheet {}
    }
    Component {
        id: menuComponent
        MaterialMenu {}
    }
    Component {
        id: pasteComponent
        PasteSheet {}
    }
}
