pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Tolvi.Design
import Tolvi.Screens.Subject
import Tolvi.Shell

// The subject's study documents over its page: the eight kinds to make, each
// written from the concept map as a job with progress and cancel, and the
// documents made so far, newest first. A document opens in the viewer.
AppSheet {
    id: documents
    required property ScreenContext context
    required property double subjectID
    readonly property SubjectDocumentsModel model: vm
    readonly property AppSheet viewer: docViewer

    objectName: "documentsSheet"
    title: qsTrId("Generated documents")
    sheetWidth: 760

    SubjectDocumentsModel {
        id: vm
        context: documents.context
        subjectID: documents.subjectID
    }

    Flickable {
        id: scroller
        objectName: "documentsScroller"
        readonly property real room: (documents.parent ? documents.parent.height - 48 : 700) - 48 - 28 - 16 - 12
        width: parent.width
        height: Math.max(160, Math.min(sections.implicitHeight, room))
        contentHeight: sections.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: AppScrollBar { visible: scroller.contentHeight > scroller.height }

        Column {
            id: sections
            width: scroller.width - 14
            spacing: 24

            Column {
                width: parent.width
                spacing: 10
                TLSectionHeader { width: parent.width; title: qsTrId("Make") }
                Grid {
                    id: kindGrid
                    objectName: "kindGrid"
                    readonly property int cells: Math.max(1, Math.floor((width + 8) / (170 + 8)))
                    width: parent.width
                    columns: cells
                    columnSpacing: 8
                    rowSpacing: 8
                    Repeater {
                        model: vm.kinds
                        TLButton {
                            id: kindButton
                            required property var modelData
                            objectName: "kind_" + modelData.value
                            width: (kindGrid.width - (kindGrid.cells - 1) * 8) / kindGrid.cells
                            kind: TLButton.Secondary
                            text: modelData.label
                            enabled: vm.canMake
                            onClicked: vm.generate(modelData.value)
                            TLSpinner {
                                objectName: "kindSpinner"
                                anchors.right: parent.right
                                anchors.rightMargin: 10
                                anchors.verticalCenter: parent.verticalCenter
                                size: 12
                                visible: vm.working === kindButton.modelData.value
                            }
                        }
                    }
                }
                // While a document is being written: what, and a way to stop.
                Row {
                    objectName: "documentProgress"
                    visible: vm.working !== ""
                    spacing: 10
                    TLSpinner { anchors.verticalCenter: parent.verticalCenter; size: 14 }
                    TLText {
                        objectName: "documentProgressText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: vm.progressText
                        size: 13.5
                        color: Theme.inkSecondary
                    }
                    TLButton {
                        objectName: "cancelDocument"
                        anchors.verticalCenter: parent.verticalCenter
                        kind: TLButton.Ghost
                        compact: true
                        text: qsTrId("Cancel")
                        onClicked: vm.cancelGeneration()
                    }
                }
                TLText {
                    visible: !vm.hasTopics
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: qsTrId("Build the concept map first: documents are made from it.")
                    size: 13
                    color: Theme.inkMuted
                }
            }

            Column {
                width: parent.width
                spacing: 4
                TLSectionHeader { width: parent.width; title: qsTrId("Made so far") }
                TLEmpty {
                    objectName: "documentsEmpty"
                    width: parent.width
                    visible: vm.documents && vm.documents.count === 0
                    title: qsTrId("Nothing yet")
                    message: qsTrId("Made from your concept map, not the full files, so it's cheap.")
                }
                Repeater {
                    model: vm.documents
                    TLRow {
                        id: row
                        required property double persistentID
                        required property string title
                        required property string kindLabel
                        required property string dateText
                        objectName: "documentRow"
                        // The hover fill reaches past the section's edges; the texts line up with it.
                        x: -10
                        width: sections.width + 20
                        text: title
                        onClicked: vm.open(persistentID)
                        Item {
                            width: row.width - 20
                            height: Theme.scale.row(40)
                            TLText {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - tag.width - date.width - 24
                                text: row.title
                                size: 14
                                color: row.foreground
                                elide: Text.ElideRight
                            }
                            TLTag {
                                id: tag
                                anchors.right: date.left
                                anchors.rightMargin: 12
                                anchors.verticalCenter: parent.verticalCenter
                                text: row.kindLabel
                            }
                            TLText {
                                id: date
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: row.dateText
                                size: 12.5
                                color: Theme.inkMuted
                            }
                        }
                    }
                }
            }
        }
    }

    SubjectDocViewer {
        id: docViewer
        documents: vm
    }
}
