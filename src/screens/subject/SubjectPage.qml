import QtQuick
import QtQuick.Templates as T
import Tolvi.Design
import Tolvi.Screens.Subject
import Tolvi.Shell

// The page of one course: its name and summary line, its tests (ungraded
// first), the concept map card and the materials card side by side on a page
// wider than 900 points, else one above the other; the page bar holds the
// breadcrumb, "Export for classmates…" and the "More actions" menu.
Rectangle {
    id: page
    required property ScreenContext context
    readonly property SubjectPageModel model: vm

    objectName: "subjectPage"
    color: Theme.page

    SubjectPageModel {
        id: vm
        context: page.context
        subjectID: page.context.state.route.subjectID
    }

    Flickable {
        id: scroller
        objectName: "pageScroller"
        anchors.fill: parent
        anchors.topMargin: bar.height
        contentWidth: width
        contentHeight: column.implicitHeight + 8 + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: AppScrollBar {}

        Column {
            id: column
            objectName: "subjectColumn"
            x: 40
            y: 8
            width: scroller.width - 80
            spacing: 22

            // Header row: the title with the subject's square, the summary line, "Study this".
            Item {
                width: parent.width
                height: Math.max(title.implicitHeight, studyButton.height)
                PageTitle {
                    id: title
                    width: parent.width - studyButton.width - 24
                    anchors.bottom: parent.bottom
                    title: vm.name
                    subtitle: vm.summaryLine
                    Rectangle {
                        width: Theme.scale.len(14)
                        height: width
                        radius: 4
                        color: tint.solid
                        SubjectTint { id: tint; hex: vm.colorHex }
                    }
                }
                TLButton {
                    id: studyButton
                    objectName: "studyThis"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    kind: TLButton.Primary
                    glyph: "play"
                    text: qsTrId("Study this")
                    onClicked: vm.studyThis()
                }
            }

            // The tests and the two cards are made over the frames after the
            // page's first, so that the page opens at once with its header.
            // Qt 6.4 has no bound component behaviour for a loaded component:
            // its items reach the page by its ids.
            // qmllint disable unqualified
            TLAsyncLoader {
                id: testsLoader
                width: parent.width
                sourceComponent: SubjectTests {
                    width: testsLoader.width
                    exams: vm.exams
                    onAddTest: page.editTest(vm.addTest())
                    onEditTest: examID => page.editTest(examID)
                }
            }

            // The two cards.
            Item {
                id: cards
                readonly property bool sideBySide: vm.cardsSideBySide(scroller.width)
                readonly property real mapWidth: sideBySide ? Math.round(vm.mapCardWidth(scroller.width)) : width
                width: parent.width
                height: sideBySide ? Math.max(mapLoader.height, materialsLoader.height)
                                   : mapLoader.height + 22 + materialsLoader.height
                TLAsyncLoader {
                    id: mapLoader
                    width: cards.mapWidth
                    sourceComponent: ConceptMapCard {
                        context: page.context
                        subjectID: vm.subjectID
                    }
                }
                TLAsyncLoader {
                    id: materialsLoader
                    x: cards.sideBySide ? cards.mapWidth + 14 : 0
                    y: cards.sideBySide ? 0 : mapLoader.height + 22
                    width: cards.sideBySide ? cards.width - cards.mapWidth - 14 : cards.width
                    sourceComponent: MaterialsCard {
                        context: page.context
                        subjectID: vm.subjectID
                    }
                }
            }
            // qmllint enable unqualified
        }
    }

    PageBar {
        id: bar
        objectName: "pageBar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        appState: page.context.state
        leadingPadding: 40
        leading: [
            TLText {
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                text: qsTrId("Subjects")
                size: 14
                color: Theme.inkMuted
            },
            TLIcon {
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                glyph: "chevronRight"
                size: 14
                weight: 1.6
                color: Theme.inkMuted
            },
            TLText {
                objectName: "breadcrumbName"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                text: vm.name
                size: 14
                elide: Text.ElideRight
                width: Math.min(implicitWidth, 280)
            }
        ]
        trailing: [
            TLButton {
                objectName: "exportShare"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                // On a narrow page it gives its room to the title; the menu still has it.
                visible: page.width >= 900
                kind: TLButton.Ghost
                compact: true
                glyph: "upload"
                text: qsTrId("Export for classmates…")
                onClicked: vm.exportWithDialog(false)
            },
            TLIconButton {
                objectName: "openDocuments"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                glyph: "file"
                side: 30
                iconSize: 17
                label: qsTrId("Generated documents")
                onClicked: page.openDocuments()
            },
            TLIconButton {
                objectName: "openSettings"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                glyph: "gear"
                side: 30
                iconSize: 17
                label: qsTrId("Subject settings")
                onClicked: page.openSettings()
            },
            TLIconButton {
                id: moreButton
                objectName: "moreActions"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                glyph: "dots"
                side: 30
                iconSize: 18
                weight: 2.4
                label: qsTrId("More actions")
                onClicked: page.showMoreMenu()
            }
        ]
    }

    // The sheets and the "More actions" menu are made when first needed and
    // kept: the page opens without them.
    property ExamEditorSheet examEditor: null
    property SubjectSettingsSheet settingsSheet: null
    property DocumentsSheet documentsSheet: null
    property AppSheet confirmDelete: null
    property TLMenuPopup moreMenu: null
    function editTest(examID: double) {
        if (!page.examEditor)
            page.examEditor = examEditorComponent.createObject(page, { context: page.context }) as ExamEditorSheet;
        page.examEditor.edit(examID);
    }
    function openSettings() {
        if (!page.settingsSheet)
            page.settingsSheet = settingsComponent.createObject(page, { context: page.context, page: vm }) as SubjectSettingsSheet;
        page.settingsSheet.open();
    }
    function openDocuments() {
        if (!page.documentsSheet)
            page.documentsSheet = documentsComponent.createObject(page, { context: page.context, subjectID: vm.subjectID }) as DocumentsSheet;
        page.documentsSheet.open();
    }
    function askToDelete() {
        if (!page.confirmDelete)
            page.confirmDelete = confirmDeleteComponent.createObject(page) as AppSheet;
        page.confirmDelete.open();
    }
    function showMoreMenu() {
        if (!page.moreMenu)
            page.moreMenu = moreMenuComponent.createObject(moreButton) as TLMenuPopup;
        page.moreMenu.open();
    }

    // The made parts reach the page by its ids (see the loaders above).
    // qmllint disable unqualified
    Component {
        id: moreMenuComponent
        TLMenuPopup {
            id: moreMenuMade
            y: moreButton.height + 4
            x: moreButton.width - width
            ActionMenu {
                items: [
                    { title: qsTrId("Add test"), glyph: "plus", action: () => page.editTest(vm.addTest()) },
                    { title: qsTrId("Generated documents"), glyph: "file", action: () => page.openDocuments() },
                    { title: qsTrId("Subject settings"), glyph: "gear", action: () => page.openSettings() },
                    { title: qsTrId("Export for classmates…"), glyph: "upload", action: () => vm.exportWithDialog(false) },
                    { title: qsTrId("Full backup…"), glyph: "upload", action: () => vm.exportWithDialog(true) },
                    { title: vm.archived ? qsTrId("Unarchive") : qsTrId("Archive"), glyph: "folder", divider: true,
                      action: () => vm.archive() },
                    { title: qsTrId("Delete subject…"), glyph: "xmark", destructive: true,
                      action: () => page.askToDelete() }
                ]
                onClose: moreMenuMade.close()
            }
        }
    }
    Component {
        id: confirmDeleteComponent
        AppSheet {
            id: confirmDeleteMade
            objectName: "confirmDelete"
            title: vm.deleteTitle
            sheetWidth: 460
            TLText {
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTrId("Its tests, map, cards and material go with it. This can't be undone.")
                size: 14
                color: Theme.inkSecondary
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                TLButton { kind: TLButton.Secondary; text: qsTrId("Cancel"); onClicked: confirmDeleteMade.close() }
                TLButton {
                    objectName: "confirmDeleteButton"
                    kind: TLButton.Danger
                    text: qsTrId("Delete subject")
                    onClicked: { confirmDeleteMade.close(); vm.deleteSubject(); }
                }
            }
        }
    }
    // qmllint enable unqualified
    Component {
        id: examEditorComponent
        ExamEditorSheet {}
    }
    Component {
        id: settingsComponent
        SubjectSettingsSheet {}
    }
    Component {
        id: documentsComponent
        DocumentsSheet {}
    }
}
