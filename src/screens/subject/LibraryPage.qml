pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design
import Tolvi.Screens.Subject
import Tolvi.Shell

// Every study document the AI wrote, across all subjects, newest first; a
// row opens the document in the viewer sheet. The window gives the page its
// context (TLPage); the rules live in LibraryPageModel.
TLPage {
    id: library
    readonly property LibraryPageModel model: vm

    objectName: "libraryPage"
    title: qsTrId("Library")
    subtitle: qsTrId("Summaries, cheat sheets, study lists, mind maps and more, across all subjects.")

    LibraryPageModel {
        id: vm
        context: library.context
    }

    Column {
        width: parent.width
        spacing: 4

        TLEmpty {
            objectName: "libraryEmpty"
            visible: vm.documents.count === 0
            title: qsTrId("Nothing generated yet")
            message: qsTrId("Open a subject → Generated.")
        }

        Repeater {
            model: vm.documents
            delegate: TLRow {
                id: docRow
                required property double persistentID
                required property string title
                required property string kindLabel
                required property string subjectName
                objectName: "libraryRow"
                x: -12
                width: parent.width + 24
                Accessible.name: docRow.title
                onClicked: vm.open(docRow.persistentID)

                // The title takes most of the row: the kind tag and the
                // subject name share at most two fifths of it, the subject
                // name giving way first.
                Item {
                    id: rowBody
                    readonly property real trailingRoom: Math.round(width * 0.4)
                    width: docRow.width - 20
                    height: docRow.height
                    TLText {
                        objectName: "libraryRowTitle"
                        anchors.left: parent.left
                        anchors.right: trailing.left
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: docRow.title
                        elide: Text.ElideRight
                        size: 14
                        color: docRow.foreground
                    }
                    Row {
                        id: trailing
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        TLTag {
                            id: kindTag
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, rowBody.trailingRoom)
                            text: docRow.kindLabel
                        }
                        TLText {
                            readonly property real room: rowBody.trailingRoom - kindTag.width - trailing.spacing
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, room)
                            visible: text !== "" && room >= Theme.scale.len(24)
                            elide: Text.ElideRight
                            text: docRow.subjectName
                            size: 12.5
                            color: Theme.inkMuted
                        }
                    }
                }
            }
        }
    }

    DocViewerSheet {
        documents: vm
    }
}
