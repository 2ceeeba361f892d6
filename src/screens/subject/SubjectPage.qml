pragma ComponentBehavior: Bound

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

            SubjectTests {
                width: parent.width
                exams: vm.exams
                onAddTest: examEditor.edit(vm.addTest())
                onEditTest: examID => examEditor.edit(examID)
            }

            // The two cards.
            Item {
                id: cards
                readonly property bool sideBySide: vm.cardsSideBySide(scroller.width)
                width: parent.width
                height: sideBySide ? Math.max(mapCard.height, materials.height)
                                   : mapCard.height + 22 + materials.height
                ConceptMapCard {
                    id: mapCard
                    context: page.context
                    subjectID: vm.subjectID
                    width: cards.sideBySide ? Math.round(vm.mapCardWidth(scroller.width)) : cards.width
                }
                MaterialsCard {
                    id: materials
                    context: page.context
                    subjectID: vm.subjectID
                    x: cards.sideBySide ? mapCard.width + 14 : 0
                    y: cards.sideBySide ? 0 : mapCard.height + 22
                    width: cards.sideBySide ? cards.width - mapCard.width - 14 : cards.width
                }
            }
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
                onClicked: documentsSheet.open()
            },
            TLIconButton {
                objectName: "openSettings"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                glyph: "gear"
                side: 30
                iconSize: 17
                label: qsTrId("Subject settings")
                onClicked: settingsSheet.open()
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
                onClicked: moreMenu.open()
                TLMenuPopup {
                    id: moreMenu
                    y: moreButton.height + 4
                    x: moreButton.width - width
                    ActionMenu {
                        items: [
                            { title: qsTrId("Add test"), glyph: "plus", action: () => examEditor.edit(vm.addTest()) },
                            { title: qsTrId("Generated documents"), glyph: "file", action: () => documentsSheet.open() },
                            { title: qsTrId("Subject settings"), glyph: "gear", action: () => settingsSheet.open() },
                            { title: qsTrId("Export for classmates…"), glyph: "upload", action: () => vm.exportWithDialog(false) },
                            { title: qsTrId("Full backup…"), glyph: "upload", action: () => vm.exportWithDialog(true) },
                            { title: vm.archived ? qsTrId("Unarchive") : qsTrId("Archive"), glyph: "folder", divider: true,
                              action: () => vm.archive() },
                            { title: qsTrId("Delete subject…"), glyph: "xmark", destructive: true,
                              action: () => confirmDelete.open() }
                        ]
                        onClose: moreMenu.close()
                    }
                }
            }
        ]
    }

    AppSheet {
        id: confirmDelete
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
            TLButton { kind: TLButton.Secondary; text: qsTrId("Cancel"); onClicked: confirmDelete.close() }
            TLButton {
                objectName: "confirmDeleteButton"
                kind: TLButton.Danger
                text: qsTrId("Delete subject")
                onClicked: { confirmDelete.close(); vm.deleteSubject(); }
            }
        }
    }

    ExamEditorSheet {
        id: examEditor
        context: page.context
    }
    SubjectSettingsSheet {
        id: settingsSheet
        context: page.context
        page: vm
    }
    DocumentsSheet {
        id: documentsSheet
        context: page.context
        subjectID: vm.subjectID
    }
}
