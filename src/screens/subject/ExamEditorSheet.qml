pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Tolvi.Design
import Tolvi.Screens.Subject
import Tolvi.Shell

// The test editor over the subject page: every field of one test, and after
// the test its real grade. "Done" (or Return) takes the grade, confirms the
// date, saves and closes; "Delete test" removes the test at once.
AppSheet {
    id: editor
    required property ScreenContext context
    readonly property ExamEditorModel model: vm

    // Opens the editor on a test.
    function edit(examID: double) {
        vm.load(examID);
        editor.open();
    }
    function finish() {
        if (vm.done()) editor.close();
    }

    objectName: "examEditor"
    title: qsTrId("Test")
    sheetWidth: 620

    ExamEditorModel {
        id: vm
        context: editor.context
    }
    onOpened: nameField.forceActiveFocus()

    Flickable {
        id: scroller
        objectName: "examFields"
        readonly property real room: Math.min(640, editor.parent ? editor.parent.height - 48 : 640) - 48 - 28 - 16 - 12
                                     - buttons.height - 16
        width: parent.width
        height: Math.max(120, Math.min(fields.implicitHeight, room))
        contentHeight: fields.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: AppScrollBar { policy: T.ScrollBar.AlwaysOn; visible: scroller.contentHeight > scroller.height }

        Column {
            id: fields
            width: scroller.width - 14

            TLField {
                width: parent.width
                label: qsTrId("Name")
                TLTextField {
                    id: nameField
                    objectName: "examName"
                    width: parent.width
                    maximumLength: Theme.nameLength
                    text: vm.title
                    Accessible.name: qsTrId("Name")
                    onTextEdited: vm.title = text
                    onAccepted: editor.finish()
                }
            }
            TLField {
                width: parent.width
                label: qsTrId("Date")
                Column {
                    width: parent.width
                    spacing: 4
                    Row {
                        spacing: 8
                        TLTextField {
                            objectName: "examDate"
                            width: Theme.scale.len(130)
                            text: vm.dateText
                            Accessible.name: qsTrId("Date")
                            onEditingFinished: if (text !== vm.dateText) vm.setDateText(text)
                        }
                        TLTextField {
                            objectName: "examTime"
                            width: Theme.scale.len(80)
                            text: vm.timeText
                            Accessible.name: qsTrId("Time")
                            onEditingFinished: if (text !== vm.timeText) vm.setTimeText(text)
                        }
                    }
                    TLText {
                        width: parent.width
                        elide: Text.ElideRight
                        text: Theme.longDate(vm.date)
                        size: 13
                        color: Theme.inkMuted
                    }
                    TLText {
                        objectName: "dateError"
                        visible: text !== ""
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: vm.dateError
                        size: 13
                        color: Theme.danger
                    }
                }
            }
            TLField {
                width: parent.width
                label: qsTrId("Type")
                TLPicker {
                    objectName: "examType"
                    width: 220
                    text: qsTrId("Type")
                    options: vm.typeOptions
                    selection: vm.typeRaw
                    onActivated: value => vm.typeRaw = value
                }
            }
            TLField {
                width: parent.width
                label: qsTrId("Duration")
                hint: qsTrId("Minutes")
                TLStepper {
                    objectName: "examDuration"
                    value: vm.durationMinutes
                    from: 10
                    to: 480
                    stepSize: 10
                    text: vm.durationText
                    accessibleName: qsTrId("Duration")
                    onMoved: value => vm.durationMinutes = value
                }
            }
            TLField {
                width: parent.width
                label: qsTrId("Weight")
                hint: qsTrId("Share of the final grade")
                Row {
                    spacing: 10
                    TLSlider {
                        id: weightSlider
                        objectName: "examWeight"
                        anchors.verticalCenter: parent.verticalCenter
                        from: 0
                        to: 1
                        stepSize: 0.05
                        snapMode: T.Slider.SnapAlways
                        value: vm.weight
                        text: qsTrId("Weight")
                        onMoved: vm.weight = value
                    }
                    TLText {
                        objectName: "weightText"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40
                        text: vm.weightText
                        size: 13
                    }
                }
            }
            TLField {
                width: parent.width
                label: qsTrId("Pass rule")
                hint: qsTrId("e.g. ≥ 5.5, or each part ≥ 5")
                TLTextField {
                    width: parent.width
                    text: vm.passRule
                    Accessible.name: qsTrId("Pass rule")
                    onTextEdited: vm.passRule = text
                    onAccepted: editor.finish()
                }
            }
            TLField {
                width: parent.width
                label: qsTrId("Allowed aids")
                hint: qsTrId("Calculator, formula sheet, open book …")
                TLTextField {
                    width: parent.width
                    text: vm.allowedAids
                    Accessible.name: qsTrId("Allowed aids")
                    onTextEdited: vm.allowedAids = text
                    onAccepted: editor.finish()
                }
            }
            TLField {
                width: parent.width
                label: qsTrId("Retake")
                TLSwitch {
                    objectName: "examRetake"
                    text: qsTrId("Retake")
                    checked: vm.isRetake
                    onToggled: vm.isRetake = checked
                }
            }
            TLField {
                width: parent.width
                visible: vm.topics.length > 0
                height: visible ? implicitHeight : 0
                label: qsTrId("Topics")
                hint: qsTrId("None selected = the whole subject")
                Column {
                    width: parent.width
                    spacing: 4
                    Repeater {
                        model: vm.topics
                        TLCheckBox {
                            required property var modelData
                            objectName: "topicCheck"
                            width: parent.width
                            text: modelData.name
                            textSize: 13.5
                            checked: modelData.covered
                            onToggled: vm.setTopicCovered(modelData.id, checked)
                        }
                    }
                }
            }
            TLField {
                width: parent.width
                label: qsTrId("Your real grade")
                hint: qsTrId("After the exam: compare it with the forecast")
                Column {
                    width: parent.width
                    spacing: 4
                    TLTextField {
                        objectName: "gradeField"
                        width: 120
                        placeholderText: qsTrId("e.g. 7.5")
                        text: vm.gradeText
                        Accessible.name: qsTrId("Your real grade")
                        onTextEdited: vm.gradeText = text
                        onAccepted: vm.applyGradeText()
                    }
                    TLText {
                        objectName: "gradeError"
                        visible: text !== ""
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: vm.gradeError
                        size: 13
                        color: Theme.danger
                    }
                }
            }
        }
    }

    Item {
        id: buttons
        width: parent.width
        height: doneButton.height
        TLButton {
            objectName: "deleteTest"
            kind: TLButton.Danger
            text: qsTrId("Delete test")
            onClicked: { vm.deleteTest(); editor.close(); }
        }
        TLButton {
            id: doneButton
            objectName: "examDone"
            anchors.right: parent.right
            kind: TLButton.Primary
            text: qsTrId("Done")
            onClicked: editor.finish()
        }
    }
}
