import QtQuick
import Tolvi.Design
import Tolvi.Screens.Subject
import Tolvi.Shell

// The new-subject sheet: a name, optionally the day of the first test, and
// the study language; "Create" (or Return) makes the subject and opens its
// page. "Import shared subject…" reads a classmate's subject file instead.
SlotSheet {
    id: holder
    readonly property NewSubjectModel model: vm

    sheetName: ScreenSlots.newSubject
    title: qsTrId("New subject")
    sheetWidth: 480

    NewSubjectModel {
        id: vm
        context: holder.context
    }
    Component.onCompleted: nameField.forceActiveFocus()

    TLTextField {
        id: nameField
        objectName: "subjectName"
        width: parent.width
        maximumLength: Theme.nameLength
        placeholderText: qsTrId("Name, e.g. Statistics 2")
        text: vm.name
        onTextEdited: vm.name = text
        onAccepted: vm.create()
    }

    Row {
        spacing: 12
        TLCheckBox {
            objectName: "firstTest"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("First test on")
            textSize: 13.5
            checked: vm.hasExam
            onToggled: vm.hasExam = checked
        }
        TLTextField {
            objectName: "firstTestDate"
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.scale.len(130)
            enabled: vm.hasExam
            opacity: enabled ? 1 : 0.45
            text: vm.examDateText
            Accessible.name: qsTrId("First test on")
            onEditingFinished: if (text !== vm.examDateText) vm.setExamDateText(text)
            onAccepted: vm.create()
        }
        TLText {
            anchors.verticalCenter: parent.verticalCenter
            visible: vm.hasExam
            text: Theme.longDate(vm.examDate)
            size: 13
            color: Theme.inkMuted
        }
    }

    Row {
        spacing: 12
        TLText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("Language")
            size: 13.5
        }
        LanguagePicker {
            objectName: "subjectLanguage"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("Language")
            allowDefault: true
            code: vm.language
            onChosen: code => vm.language = code
        }
    }

    TLText {
        objectName: "newSubjectError"
        visible: text !== ""
        width: parent.width
        wrapMode: Text.Wrap
        text: vm.error
        size: 13
        color: Theme.danger
    }

    Item {
        width: parent.width
        height: createButton.height
        TLButton {
            objectName: "importShared"
            visible: !vm.importing
            kind: TLButton.Ghost
            text: qsTrId("Import shared subject…")
            onClicked: vm.importWithDialog()
        }
        Row {
            objectName: "importBusy"
            visible: vm.importing
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            TLSpinner { anchors.verticalCenter: parent.verticalCenter; size: 14 }
            TLText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("Importing…")
                size: 13
                color: Theme.inkMuted
            }
            TLMeter {
                objectName: "importProgress"
                anchors.verticalCenter: parent.verticalCenter
                width: 96
                value: vm.importProgress
                barHeight: 4
            }
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            TLButton {
                objectName: "cancelNewSubject"
                kind: TLButton.Secondary
                text: qsTrId("Cancel")
                onClicked: holder.sheet.close()
            }
            TLButton {
                id: createButton
                objectName: "createSubject"
                kind: TLButton.Primary
                text: qsTrId("Create")
                enabled: vm.canCreate && !vm.importing
                onClicked: vm.create()
            }
        }
    }
}
