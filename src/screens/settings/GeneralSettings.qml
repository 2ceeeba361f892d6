import QtQuick
import Tolvi.Design
import Tolvi.Screens.Settings
import Tolvi.Shell

// The General section: languages, theme and text size, the daily reminder
// and the calendar. Every control writes the settings row at once; without
// a settings row the section is empty.
Column {
    id: general
    required property ScreenContext context
    readonly property GeneralSettingsModel model: vm

    objectName: "generalSettings"
    spacing: 24

    GeneralSettingsModel {
        id: vm
        context: general.context
    }

    SettingsCard {
        visible: vm.exists
        title: qsTrId("Language")
        SettingsRow {
            label: qsTrId("App language")
            InterfaceLanguagePicker {}
        }
        SettingsRow {
            label: qsTrId("Study language")
            note: qsTrId("Used when a subject has no language of its own")
            LanguagePicker {
                objectName: "studyLanguage"
                text: qsTrId("Study language")
                code: vm.studyLanguage
                onChosen: code => vm.studyLanguage = code
            }
        }
        SettingsRow {
            label: qsTrId("Study screens in the course's language")
            last: true
            SettingsSwitch {
                objectName: "followSubject"
                text: qsTrId("Study screens in the course's language")
                value: vm.studyScreensFollowSubject
                onEdited: on => vm.studyScreensFollowSubject = on
            }
        }
    }

    SettingsCard {
        visible: vm.exists
        title: qsTrId("Appearance")
        SettingsRow {
            label: qsTrId("Theme")
            TLSegmented {
                objectName: "theme"
                options: [
                    { value: "system", label: qsTrId("System") },
                    { value: "light", label: qsTrId("Light") },
                    { value: "dark", label: qsTrId("Dark") }
                ]
                selection: vm.appearance
                onActivated: value => vm.appearance = value
            }
        }
        SettingsRow {
            label: qsTrId("Text size")
            last: true
            TLSegmented {
                objectName: "textSize"
                options: [
                    { value: 1.0, label: qsTrId("Smaller") },
                    { value: 1.15, label: qsTrId("Default") },
                    { value: 1.3, label: qsTrId("Larger") }
                ]
                selection: vm.uiScale
                onActivated: value => vm.uiScale = value
            }
        }
    }

    SettingsCard {
        visible: vm.exists
        title: qsTrId("Reminders")
        SettingsRow {
            label: qsTrId("Daily reminder")
            Row {
                spacing: 10
                TLStepper {
                    objectName: "reminderHour"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: vm.remindersEnabled
                    accessibleName: qsTrId("Reminder hour")
                    text: vm.hourText
                    value: vm.reminderHour
                    from: vm.firstHour
                    to: vm.lastHour
                    onMoved: value => vm.reminderHour = value
                }
                SettingsSwitch {
                    objectName: "reminders"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("Daily reminder")
                    value: vm.remindersEnabled
                    onEdited: on => vm.remindersEnabled = on
                }
            }
        }
        SettingsRow {
            label: qsTrId("Add study blocks to Calendar")
            last: true
            SettingsSwitch {
                objectName: "calendarSync"
                text: qsTrId("Add study blocks to Calendar")
                value: vm.calendarSync
                onEdited: on => vm.calendarSync = on
            }
        }
    }
}
