pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Tolvi.Design
import Tolvi.Screens.Session
import Tolvi.Shell

// "Study session": the study profile, the duration, a goal, the subjects, the
// scope, the energy and the block types, the summary line, Cancel and Start
// (Return). The rows scroll between the title and the footer. The rules live
// in SessionSetupModel.
SlotSheet {
    id: holder
    readonly property SessionSetupModel model: vm

    sheetName: ScreenSlots.setup
    title: qsTrId("Study session")
    sheetWidth: 680

    SessionSetupModel {
        id: vm
        context: holder.context
    }

    Flickable {
        id: rowsView
        objectName: "setupRows"
        width: parent.width
        // Title, footer and the sheet's margins stay; the rows take the rest.
        height: Math.min(rows.implicitHeight,
                         Math.max(Theme.scale.len(140),
                                  Math.min(660, holder.sheet.parent ? holder.sheet.parent.height - 48 : 660)
                                  - 48 - Theme.scale.len(28) - footer.height - 32))
        contentWidth: width
        contentHeight: rows.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: AppScrollBar {}

        Column {
            id: rows
            // In a narrow window the labels stand above the controls.
            readonly property bool narrow: width < 600
            width: rowsView.width - 12
            TLField {
                width: parent.width
                stacked: rows.narrow
                label: qsTrId("Profile")
                hint: vm.profileHint
                TLSegmented {
                    objectName: "profilePicker"
                    options: vm.profileOptions
                    selection: vm.profileName
                    onActivated: value => vm.profileName = value
                }
            }
            TLField {
                width: parent.width
                stacked: rows.narrow
                label: qsTrId("Duration")
                hint: qsTrId("No limit: keep going in rounds and stop whenever you like")
                TLSegmented {
                    objectName: "durationPicker"
                    options: vm.durationOptions
                    selection: vm.minutes
                    onActivated: value => vm.minutes = value
                }
            }
            TLField {
                width: parent.width
                stacked: rows.narrow
                label: qsTrId("Goal")
                hint: qsTrId("Optional, shown during the session")
                TLTextField {
                    objectName: "goalField"
                    width: parent.width
                    text: vm.goal
                    placeholderText: qsTrId("e.g. Get chapter 4 down cold")
                    onTextEdited: vm.goal = text
                }
            }
            TLField {
                width: parent.width
                stacked: rows.narrow
                label: qsTrId("Subjects")
                Column {
                    width: parent.width
                    spacing: 8
                    TLText {
                        visible: vm.subjects.length === 0
                        text: qsTrId("Add a subject first.")
                        size: 14
                        color: Theme.inkMuted
                    }
                    Repeater {
                        model: vm.subjects
                        Row {
                            id: subjectRow
                            required property var modelData
                            required property int index
                            spacing: 8
                            TLCheckBox {
                                objectName: "subject" + subjectRow.index
                                anchors.verticalCenter: parent.verticalCenter
                                text: subjectRow.modelData.name
                                checked: subjectRow.modelData.picked
                                Accessible.description: subjectRow.modelData.countText
                                onToggled: vm.setPicked(subjectRow.modelData.id, checked)
                            }
                            TLText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: subjectRow.modelData.countText
                                size: 13
                                color: Theme.inkMuted
                            }
                        }
                    }
                }
            }
            TLField {
                width: parent.width
                stacked: rows.narrow
                label: qsTrId("Scope")
                TLSegmented {
                    objectName: "scopePicker"
                    options: vm.scopeOptions
                    selection: vm.scope
                    onActivated: value => vm.scope = value
                }
            }
            TLField {
                width: parent.width
                stacked: rows.narrow
                label: qsTrId("Energy")
                hint: qsTrId("Low = easier start, shorter focus blocks")
                TLSegmented {
                    objectName: "energyPicker"
                    options: vm.energyOptions
                    selection: vm.energy
                    onActivated: value => vm.energy = value
                }
            }
            TLField {
                width: parent.width
                stacked: rows.narrow
                label: qsTrId("Mode mix")
                hint: qsTrId("Leave empty to use your profile's favourites")
                BlockTypeChips {
                    objectName: "modeChips"
                    width: parent.width
                    selected: vm.modes
                    onEdited: selection => vm.modes = selection
                }
            }
        }
    }

    // The summary, Cancel and Start.
    Item {
        id: footer
        width: parent.width
        height: Math.max(buttons.height, summary.implicitHeight)
        TLText {
            id: summary
            objectName: "summaryLine"
            anchors.left: parent.left
            anchors.right: buttons.left
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: vm.summaryLine
            size: 13
            color: Theme.inkMuted
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            TLButton {
                objectName: "cancelSetup"
                kind: TLButton.Secondary
                text: qsTrId("Cancel")
                onClicked: vm.cancel()
            }
            TLButton {
                objectName: "startSession"
                kind: TLButton.Study
                glyph: "play"
                text: qsTrId("Start")
                enabled: vm.canStart
                onClicked: vm.startSession()
            }
        }
    }

    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: vm.canStart
        onActivated: vm.startSession()
    }
}
