pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design
import Tolvi.Screens.Subject

// One topic of the concept map: its row (name, concept count, mastery,
// weight, priority) and, while it is open, its concepts as chips with
// "Study this topic" and "Add concept". A click or Return opens and closes
// it; the context menu (right click, the Menu key) renames, studies or
// deletes it.
Column {
    id: section
    required property ConceptMapModel map
    required property double persistentID
    required property string name
    required property string priority
    required property int conceptCount
    required property double mastery
    required property string weightText
    readonly property bool open: {
        const ids = map.expandedIDs;
        for (let i = 0; i < ids.length; ++i)
            if (ids[i] === persistentID) return true;
        return false;
    }

    objectName: "topicSection"

    // The two menus are made when first opened (a long map opens faster) and kept.
    property TLMenuPopup priorityPopup: null
    property TLMenuPopup rowPopup: null
    function popupOf(made: TLMenuPopup, menu: Component, under: Item): TLMenuPopup {
        return made ?? menu.createObject(under) as TLMenuPopup;
    }
    function showRowMenu(x: real, y: real) {
        rowPopup = popupOf(rowPopup, rowMenu, row);
        rowPopup.x = x;
        rowPopup.y = y;
        rowPopup.open();
    }

    Rectangle {
        visible: !section.open
        width: section.width
        height: 1
        color: Theme.line
    }

    TLPlainButton {
        id: row
        objectName: "topicRow"
        x: section.open ? -10 : 0
        width: section.width + (section.open ? 20 : 0)
        height: rowContent.height + 22
        focusRadius: 6
        Accessible.name: section.name
        onClicked: section.map.toggleExpanded(section.persistentID)
        Keys.onMenuPressed: section.showRowMenu(0, row.height)

        // Rounded at the top only: the open part continues it below.
        Rectangle {
            anchors.fill: parent
            visible: section.open
            color: Theme.card
            radius: 6
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.radius
                color: parent.color
            }
        }
        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: (point) => section.showRowMenu(point.position.x, point.position.y)
        }

        Row {
            id: rowContent
            x: section.open ? 10 : 0
            anchors.verticalCenter: parent.verticalCenter
            width: section.width
            spacing: 16
            Row {
                width: parent.width - Theme.scale.len(120) - Theme.scale.len(64) - Theme.scale.len(104) - 3 * 16
                spacing: 8
                TLIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: section.open ? "chevronDown" : "chevronRight"
                    size: 14
                    weight: 1.8
                    color: section.open ? Theme.inkSecondary : Theme.inkMuted
                }
                TLText {
                    id: topicName
                    objectName: "topicName"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.width - 22 - countText.implicitWidth - 16)
                    text: section.name
                    size: 15
                    weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                TLText {
                    id: countText
                    anchors.verticalCenter: parent.verticalCenter
                    text: section.conceptCount
                    size: 13
                    color: Theme.inkMuted
                }
            }
            Row {
                width: Theme.scale.len(120)
                spacing: 8
                TLMeter {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - Theme.scale.len(32) - 8
                    value: section.mastery
                    barHeight: 6
                }
                TLText {
                    objectName: "topicMastery"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.scale.len(32)
                    text: section.map.percentText(section.mastery)
                    size: 13
                }
            }
            TLText {
                objectName: "topicWeight"
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.scale.len(64)
                text: section.weightText
                size: 15
            }
            Item {
                width: Theme.scale.len(104)
                height: badgeButton.height
                anchors.verticalCenter: parent.verticalCenter
                TLPlainButton {
                    id: badgeButton
                    objectName: "topicPriority"
                    implicitWidth: badge.implicitWidth
                    implicitHeight: badge.implicitHeight
                    Accessible.name: qsTrId("Priority: %1").arg(badge.text)
                    onClicked: {
                        section.priorityPopup = section.popupOf(section.priorityPopup, priorityMenu, badgeButton);
                        section.priorityPopup.y = badgeButton.height + 4;
                        section.priorityPopup.open();
                    }
                    PriorityBadge {
                        id: badge
                        priority: section.priority
                    }
                    Component {
                        id: priorityMenu
                        PriorityMenu {
                            onPicked: value => section.map.setTopicPriority(section.persistentID, value)
                        }
                    }
                }
            }
        }

        Component {
            id: rowMenu
            TLMenuPopup {
                id: rowPopupMade
                ActionMenu {
                items: [
                    { title: qsTrId("Rename…"), glyph: "pencil",
                      action: () => section.map.startRename(section.persistentID) },
                    { title: qsTrId("Study this topic"), glyph: "play",
                      action: () => section.map.studyTopic(section.persistentID) },
                    { title: qsTrId("Delete topic"), glyph: "xmark", divider: true, destructive: true,
                      action: () => section.map.deleteTopic(section.persistentID) }
                ]
                onClose: rowPopupMade.close()
                }
            }
        }
    }

    // The open part: the chips, then the topic's two buttons.
    Rectangle {
        visible: section.open
        x: -10
        width: section.width + 20
        height: visible ? openPart.height + 4 + 14 : 0
        color: Theme.card
        radius: 6
        Rectangle {
            width: parent.width
            height: parent.radius
            color: parent.color
        }
        Column {
            id: openPart
            x: 32 + 10
            y: 4
            width: parent.width - 42 - 20
            spacing: 12
            Flow {
                width: parent.width
                spacing: 8
                visible: chipRepeater.count > 0
                Repeater {
                    id: chipRepeater
                    model: section.open ? section.map.chipsOf(section.persistentID) : null
                    delegate: TLPlainButton {
                        id: chip
                        required property double persistentID
                        required property string name
                        required property string countText
                        objectName: "conceptChip"
                        Accessible.name: chip.name
                        implicitWidth: chipRow.implicitWidth + 20
                        implicitHeight: Theme.scale.len(30)
                        onClicked: section.map.openConcept(chip.persistentID)
                        Rectangle {
                            anchors.fill: parent
                            radius: 6
                            color: Theme.card
                            border.width: 1
                            border.color: Theme.line
                        }
                        Row {
                            id: chipRow
                            anchors.centerIn: parent
                            spacing: 8
                            TLText { text: chip.name; size: 14; color: Theme.inkSecondary }
                            TLText { objectName: "chipCount"; text: chip.countText; size: 14; color: Theme.inkMuted }
                        }
                    }
                }
            }
            Row {
                spacing: 8
                TLButton {
                    objectName: "studyTopic"
                    kind: TLButton.Secondary
                    compact: true
                    text: qsTrId("Study this topic")
                    onClicked: section.map.studyTopic(section.persistentID)
                }
                TLButton {
                    kind: TLButton.Ghost
                    compact: true
                    text: qsTrId("Add concept")
                    onClicked: section.map.newConcept(section.persistentID)
                }
            }
        }
    }
}
