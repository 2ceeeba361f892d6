import QtQuick
import Tolvi.Design
import Tolvi.Screens.Settings
import Tolvi.Shell

// The Data section: where the data lives and who reads it, the local-only
// switch for material, a backup of every subject, clearing the saved AI
// answers, and the data folder.
Column {
    id: section
    required property ScreenContext context
    readonly property DataSettingsModel model: vm

    objectName: "dataSettings"
    spacing: 24

    DataSettingsModel {
        id: vm
        context: section.context
    }

    SettingsCard {
        title: qsTrId("Privacy")
        Item {
            width: parent.width
            implicitHeight: privacyText.implicitHeight + 24
            TLText {
                id: privacyText
                y: 12
                width: parent.width
                text: qsTrId("Everything stays on this computer. There's no Tolvi server: only the text needed for a task goes to the AI you chose, when you start it.")
                size: 13.5
                scaledForm: true
                color: Theme.inkSecondary
                wrapMode: Text.Wrap
            }
            Rectangle {
                visible: vm.exists
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.line
            }
        }
        SettingsRow {
            visible: vm.exists
            label: qsTrId("Read material with local models only")
            note: qsTrId("Ollama or LM Studio. Slower, fully private.")
            last: true
            SettingsSwitch {
                objectName: "localOnly"
                text: qsTrId("Read material with local models only")
                value: vm.keepMaterialLocalOnly
                onEdited: on => vm.keepMaterialLocalOnly = on
            }
        }
    }

    SettingsCard {
        title: qsTrId("Your data")
        SettingsRow {
            label: qsTrId("Back up everything")
            note: vm.backingUp ? vm.backupProgress : qsTrId("One file per subject, with notes and grades")
            Row {
                spacing: 8
                TLButton {
                    objectName: "backUp"
                    compact: true
                    visible: !vm.backingUp
                    text: qsTrId("Export…")
                    onClicked: vm.backUpWithDialog()
                }
                TLButton {
                    objectName: "stopBackup"
                    compact: true
                    visible: vm.backingUp
                    text: qsTrId("Stop")
                    onClicked: vm.stopBackup()
                }
            }
        }
        SettingsRow {
            label: qsTrId("Saved answers")
            note: qsTrId("Explanations are reused instead of asked again")
            TLButton {
                objectName: "clearCache"
                compact: true
                text: qsTrId("Clear")
                onClicked: vm.clearCache()
            }
        }
        SettingsRow {
            label: qsTrId("Data folder")
            note: vm.dataFolder
            last: true
            TLButton {
                objectName: "showDataFolder"
                compact: true
                text: qsTrId("Show in file manager")
                onClicked: vm.showDataFolder()
            }
        }
    }
}
