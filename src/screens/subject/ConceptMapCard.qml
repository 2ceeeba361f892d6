pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design
import Tolvi.Screens.Subject
import Tolvi.Shell

// The concept map card: the subject's topics with mastery, weight and
// priority; an open topic shows its concepts as chips. "Rebuild map" reads
// the files into the map as a job with its progress line and a cancel.
TLCard {
    id: card
    required property ScreenContext context
    required property double subjectID
    readonly property ConceptMapModel model: vm

    objectName: "conceptMapCard"
    topInset: 18; leadingInset: 20; bottomInset: 18; trailingInset: 20
    spacing: 0

    ConceptMapModel {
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
                text: qsTrId("Concept map")
                size: 18
                weight: Font.DemiBold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            TLText {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, headerRow.width - cardTitle.width - actions.width - 3 * headerRow.spacing)
                objectName: "mapCounts"
                text: vm.countsText
                size: 14
                color: Theme.inkMuted
                elide: Text.ElideRight
            }
            Row {
                id: actions
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                TLButton {
                    id: rebuildButton
                    objectName: "rebuildMap"
                    kind: TLButton.Ghost
                    compact: true
                    glyph: "refresh"
                    text: qsTrId("Rebuild map")
                    enabled: vm.canRebuild
                    onClicked: vm.rebuild()
                    TLToolTip {
                        visible: rebuildButton.hovered
                        text: qsTrId("Reads new and changed files into topics, concepts and flashcards")
                    }
                }
                TLButton {
                    id: addButton
                    objectName: "addConcept"
                    kind: TLButton.Secondary
                    compact: true
                    text: qsTrId("Add concept")
                    onClicked: addMenu.open()
                    TLMenuPopup {
                        id: addMenu
                        y: addButton.height + 4
                        x: addButton.width - width
                        ActionMenu {
                            items: {
                                const list = vm.topicChoices.map(topic => ({
                                    title: topic.name,
                                    glyph: "",
                                    action: () => vm.newConcept(topic.id)
                                }));
                                list.push({ title: qsTrId("New topic"), glyph: "plus", divider: list.length > 0,
                                            action: () => vm.newTopic() });
                                return list;
                            }
                            onClose: addMenu.close()
                        }
                    }
                }
            }
        }
    }

    // Progress of a running build.
    Item {
        objectName: "mapProgress"
        visible: vm.mapping
        width: parent.width
        height: visible ? progressRow.height + 10 : 0
        Row {
            id: progressRow
            spacing: 8
            TLSpinner { anchors.verticalCenter: parent.verticalCenter; size: 14 }
            TLText {
                objectName: "mapProgressText"
                anchors.verticalCenter: parent.verticalCenter
                text: vm.progressText
                size: 14
                color: Theme.inkMuted
            }
            TLButton {
                objectName: "cancelMap"
                anchors.verticalCenter: parent.verticalCenter
                kind: TLButton.Ghost
                compact: true
                text: qsTrId("Cancel")
                onClicked: vm.cancelRebuild()
            }
        }
    }

    // Column header.
    Item {
        width: parent.width
        height: columnHeader.height + 8
        Row {
            id: columnHeader
            width: parent.width
            spacing: 16
            TLText {
                width: parent.width - Theme.scale.len(120) - Theme.scale.len(64) - Theme.scale.len(104) - 3 * 16
                text: qsTrId("Topic"); size: 13; weight: Font.Medium; color: Theme.inkMuted
            }
            TLText { width: Theme.scale.len(120); text: qsTrId("Mastery"); size: 13; weight: Font.Medium; color: Theme.inkMuted }
            TLText { width: Theme.scale.len(64); text: qsTrId("Weight"); size: 13; weight: Font.Medium; color: Theme.inkMuted }
            TLText { width: Theme.scale.len(104); text: qsTrId("Priority"); size: 13; weight: Font.Medium; color: Theme.inkMuted }
        }
    }

    // Empty state.
    Item {
        visible: vm.topics !== null && vm.topics.count === 0
        width: parent.width
        height: visible ? emptyText.height + 24 : 0
        Rectangle { width: parent.width; height: 1; color: Theme.line }
        TLText {
            id: emptyText
            objectName: "mapEmpty"
            y: 12
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTrId("No map yet. Add material, then press Rebuild map.")
            size: 14
            color: Theme.inkMuted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    // The topic rows, made a few at a time; they show once every row is made
    // (what the page's benchmark waits for).
    readonly property bool complete: vm.topics !== null && (topicsLoader.item as TopicList)?.made === vm.topics.count
    TLAsyncLoader {
        id: topicsLoader
        width: card.width - card.leadingInset - card.trailingInset
        Component.onCompleted: setSource(Qt.resolvedUrl("TopicList.qml"), { map: vm })
    }

    // Renaming a topic.
    AppSheet {
        id: renameSheet
        objectName: "renameTopic"
        title: qsTrId("Rename topic")
        sheetWidth: 420
        onDismissed: vm.cancelRename()
        Connections {
            target: vm
            function onRenamingChanged() {
                if (vm.renamingID !== 0) {
                    renameField.text = vm.renameText;
                    renameSheet.open();
                    renameField.forceActiveFocus();
                    renameField.selectAll();
                } else if (renameSheet.opened) {
                    renameSheet.close();
                }
            }
        }
        TLTextField {
            id: renameField
            objectName: "renameField"
            width: parent.width
            maximumLength: Theme.nameLength
            placeholderText: qsTrId("Topic")
            onAccepted: vm.saveRename(text)
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            TLButton { kind: TLButton.Secondary; text: qsTrId("Cancel"); onClicked: renameSheet.close() }
            TLButton {
                objectName: "saveRename"
                kind: TLButton.Primary
                text: qsTrId("Save")
                onClicked: vm.saveRename(renameField.text)
            }
        }
    }
}
