import QtQuick
import QtQuick.Shapes
import Tolvi.Design
import Tolvi.Screens.Onboarding
import Tolvi.Shell

// Step 5: the first subject's name and test date, its files and folders
// (dropped or chosen), a summary of what they hold, and pasted text.
Column {
    // Qt 6.4 has no bound component behaviour: delegates reach the view by its id.
    // qmllint disable unqualified
    id: step
    required property OnboardingModel model
    property bool dropHover: false
    width: parent ? parent.width : 0
    spacing: 18

    StepTitle {
        title: qsTrId("Your first subject")
        note: qsTrId("Drop in everything you have: slides, exercises, old exams and their answers, the course guide, notes. Whole folders are fine. I'll find the course, your test and what's on it.")
    }

    Row {
        width: step.width
        spacing: 12
        TLTextField {
            objectName: "subjectName"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(Theme.scale.len(320), step.width - knows.width - dateButton.width - 24)
            placeholderText: qsTrId("Subject name (optional, I can find it)")
            maximumLength: Theme.nameLength
            text: step.model.subjectName
            onTextEdited: step.model.subjectName = text
        }
        TLCheckBox {
            id: knows
            objectName: "knowsDate"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("I know the test date")
            textSize: 13.5
            checked: step.model.knowsDate
            onToggled: step.model.knowsDate = checked
        }
        DateButton {
            id: dateButton
            objectName: "examDate"
            anchors.verticalCenter: parent.verticalCenter
            visible: step.model.knowsDate
            width: visible ? implicitWidth : 0
            date: step.model.examDate
            label: step.model.examDateLabel
            onPicked: value => step.model.examDate = value
        }
    }

    TLPlainButton {
        id: dropZone
        objectName: "dropZone"
        width: step.width
        implicitHeight: zoneText.implicitHeight + 60
        Accessible.name: qsTrId("Drop files or folders here, or click to choose")
        onClicked: chooser.ask()

        Shape {
            anchors.fill: parent
            ShapePath {
                fillColor: step.dropHover ? Theme.hover : Theme.card
                strokeColor: step.dropHover ? Theme.ink : Theme.lineStrong
                strokeWidth: 1
                strokeStyle: ShapePath.DashLine
                dashPattern: [4, 4]
                PathSvg {
                    readonly property real w: dropZone.width - 1
                    readonly property real h: dropZone.height - 1
                    path: "M 10.5 0.5 H " + (w - 10) + " A 10 10 0 0 1 " + w + " 10.5 V " + (h - 10)
                        + " A 10 10 0 0 1 " + (w - 10) + " " + h + " H 10.5 A 10 10 0 0 1 0.5 " + (h - 10)
                        + " V 10.5 A 10 10 0 0 1 10.5 0.5 Z"
                }
            }
        }
        Column {
            id: zoneText
            anchors.centerIn: parent
            width: parent.width - 40
            spacing: 6
            TLIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                glyph: "upload"
                size: 22
                weight: 1.2
                color: Theme.inkSecondary
            }
            TLText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("Drop files or folders here, or click to choose")
                size: 14.5
                weight: Font.Medium
                wrapMode: Text.Wrap
            }
            TLText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("PDF, PowerPoint, Word, text, photos of notes, recordings")
                size: 12.5
                color: Theme.inkSecondary
                wrapMode: Text.Wrap
            }
        }
        ChooseFilesMenu {
            id: chooser
            onChosen: kind => step.model.chooseFiles(kind)
        }
        DropArea {
            anchors.fill: parent
            onEntered: drag => step.dropHover = drag.hasUrls
            onExited: step.dropHover = false
            onDropped: drop => {
                step.dropHover = false;
                if (drop.hasUrls) {
                    step.model.addDroppedUrls(drop.urls);
                    drop.accept();
                }
            }
        }
    }

    Column {
        objectName: "fileSummary"
        visible: step.model.itemNames.length > 0
        width: step.width
        spacing: 6
        Item {
            width: parent.width
            height: clear.height
            TLText {
                objectName: "fileCount"
                anchors.verticalCenter: parent.verticalCenter
                text: step.model.fileCountText
                size: 14
                weight: Font.Medium
            }
            TLButton {
                id: clear
                anchors.right: parent.right
                kind: TLButton.Ghost
                compact: true
                text: qsTrId("Clear")
                onClicked: step.model.clearFiles()
            }
        }
        FlowTags {
            objectName: "kindTags"
            width: parent.width
            tags: step.model.kindTags
        }
        Repeater {
            model: step.model.itemNames
            delegate: TLText {
                required property string modelData
                width: step.width
                text: modelData
                size: 12.5
                color: Theme.inkSecondary
                elide: Text.ElideMiddle
            }
        }
    }

    Column {
        width: step.width
        spacing: 6
        TLText {
            text: qsTrId("Or paste text")
            size: 13
            color: Theme.inkSecondary
        }
        TLTextEditor {
            objectName: "pasteBox"
            width: parent.width
            minHeight: 110
            placeholderText: qsTrId("Course info, exam rules, the text of your slides, notes…")
            text: step.model.pasted
            onTextChanged: if (text !== step.model.pasted) step.model.pasted = text
        }
    }

    // qmllint enable unqualified
}
