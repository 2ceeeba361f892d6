pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Tolvi.Design
import Tolvi.Screens.Subject
import Tolvi.Shell

// The subject settings over the subject page: name, course code, term, study
// language, grade scale and pass grade, target grade, colour and notes, each
// written into the subject as it changes; the subject file for classmates or
// as a full backup; archive and delete.
AppSheet {
    id: settings
    required property ScreenContext context
    required property SubjectPageModel page
    readonly property SubjectSettingsModel model: vm

    objectName: "subjectSettings"
    title: qsTrId("Subject settings")
    sheetWidth: 680

    SubjectSettingsModel {
        id: vm
        context: settings.context
        subjectID: settings.page.subjectID
    }
    onOpened: nameField.forceActiveFocus()

    Flickable {
        id: scroller
        objectName: "settingsFields"
        readonly property real room: (settings.parent ? settings.parent.height - 48 : 700) - 48 - 28 - 16 - 12
        width: parent.width
        height: Math.max(120, Math.min(fields.implicitHeight, room))
        contentHeight: fields.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: AppScrollBar { visible: scroller.contentHeight > scroller.height }

        Column {
            id: fields
            width: scroller.width - 14

            TLField {
                width: parent.width
                label: qsTrId("Name")
                TLTextField {
                    id: nameField
                    objectName: "settingsName"
                    width: parent.width
                    maximumLength: Theme.nameLength
                    text: vm.name
                    Accessible.name: qsTrId("Name")
                    onTextEdited: vm.name = text
                }
            }
            TLField {
                width: parent.width
                label: qsTrId("Course code")
                TLTextField {
                    width: parent.width
                    maximumLength: Theme.nameLength
                    text: vm.courseCode
                    Accessible.name: qsTrId("Course code")
                    onTextEdited: vm.courseCode = text
                }
            }
            TLField {
                width: parent.width
                label: qsTrId("Term")
                hint: qsTrId("e.g. Year 2, block 3")
                TLTextField {
                    width: parent.width
                    maximumLength: Theme.nameLength
                    text: vm.term
                    Accessible.name: qsTrId("Term")
                    onTextEdited: vm.term = text
                }
            }
            TLField {
                width: parent.width
                label: qsTrId("Language")
                hint: qsTrId("Language of the material and the AI's answers. Empty = app default.")
                LanguagePicker {
                    objectName: "settingsLanguage"
                    text: qsTrId("Language")
                    allowDefault: true
                    code: vm.language
                    onChosen: code => vm.language = code
                }
            }
            TLField {
                width: parent.width
                label: qsTrId("Grade scale")
                Column {
                    width: parent.width
                    spacing: 4
                    Row {
                        spacing: 10
                        TLPicker {
                            objectName: "gradeScale"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 140
                            text: qsTrId("Grade scale")
                            options: vm.scaleOptions
                            selection: vm.gradeScaleMax
                            onActivated: value => vm.gradeScaleMax = value
                        }
                        TLText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("pass")
                            size: 13
                            color: Theme.inkMuted
                        }
                        TLTextField {
                            objectName: "passGrade"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 70
                            text: vm.passGradeText
                            Accessible.name: qsTrId("Pass grade")
                            onEditingFinished: if (text !== vm.passGradeText) vm.setPassGradeText(text)
                        }
                    }
                    TLText {
                        objectName: "numberError"
                        visible: text !== ""
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: vm.numberError
                        size: 13
                        color: Theme.danger
                    }
                }
            }
            TLField {
                width: parent.width
                label: qsTrId("Target grade")
                TLTextField {
                    objectName: "targetGrade"
                    width: 90
                    text: vm.targetGradeText
                    Accessible.name: qsTrId("Target grade")
                    onEditingFinished: if (text !== vm.targetGradeText) vm.setTargetGradeText(text)
                }
            }
            TLField {
                width: parent.width
                label: qsTrId("Colour")
                Row {
                    spacing: 8
                    Repeater {
                        model: vm.colorChoices
                        TLPlainButton {
                            id: swatch
                            required property string modelData
                            objectName: "colorSwatch"
                            width: 24
                            height: 24
                            Accessible.name: modelData
                            Accessible.checkable: true
                            Accessible.checked: vm.colorHex === modelData
                            onClicked: vm.colorHex = modelData
                            SubjectTint { id: tint; hex: swatch.modelData }
                            Rectangle {
                                anchors.fill: parent
                                radius: width / 2
                                color: "transparent"
                                border.width: vm.colorHex === swatch.modelData ? 2 : swatch.visualFocus ? 1 : 0
                                border.color: swatch.visualFocus && vm.colorHex !== swatch.modelData ? Theme.focus : Theme.ink
                            }
                            Rectangle {
                                anchors.centerIn: parent
                                width: 18
                                height: 18
                                radius: 5
                                color: tint.solid
                            }
                        }
                    }
                }
            }
            TLField {
                width: parent.width
                label: qsTrId("Notes")
                TLTextEditor {
                    objectName: "settingsNotes"
                    width: parent.width
                    minHeight: 80
                    text: vm.notes
                    Accessible.name: qsTrId("Notes")
                    onTextChanged: if (activeFocus) vm.notes = text
                }
            }
            TLField {
                width: parent.width
                label: qsTrId("Share with classmates")
                hint: qsTrId("Map, flashcards, tests and generated material. Your answers, notes and grades stay here.")
                Flow {
                    width: parent.width
                    spacing: 8
                    TLButton {
                        objectName: "exportForClassmates"
                        kind: TLButton.Secondary
                        text: qsTrId("Export for classmates…")
                        onClicked: settings.page.exportWithDialog(false)
                    }
                    TLButton {
                        objectName: "fullBackup"
                        kind: TLButton.Ghost
                        text: qsTrId("Full backup…")
                        onClicked: settings.page.exportWithDialog(true)
                    }
                }
            }
            Item { width: 1; height: 20 }
            Row {
                spacing: 8
                TLButton {
                    objectName: "archiveSubject"
                    kind: TLButton.Secondary
                    text: settings.page.archived ? qsTrId("Unarchive") : qsTrId("Archive")
                    onClicked: { settings.close(); settings.page.archive(); }
                }
                TLButton {
                    objectName: "deleteSubject"
                    kind: TLButton.Danger
                    text: qsTrId("Delete subject")
                    onClicked: { settings.close(); settings.page.deleteSubject(); }
                }
            }
            Item { width: 1; height: 8 }
        }
    }
}
