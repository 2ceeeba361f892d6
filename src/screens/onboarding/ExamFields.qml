import QtQuick
import Tolvi.Design
import Tolvi.Shell
import Tolvi.Screens.Onboarding

// One test of the review in a row of six fields: name, date, type, weight,
// and the subject's pass mark and grade scale (shared by every row).
WeightedHStack {
    id: row
    required property ScreenContext context
    property double examID: 0
    readonly property ExamFieldsModel model: vm

    weights: [1.1, 1.2, 1.5, 0.7, 0.7, 0.8]
    spacing: 12

    ExamFieldsModel { id: vm; context: row.context; examID: row.examID }

    component Labelled: Column {
        id: field
        property string label
        default property alias control: chrome.data
        spacing: 6
        TLText {
            width: parent.width
            text: field.label
            size: 13
            weight: Font.Medium
            color: Theme.inkMuted
            elide: Text.ElideRight
        }
        TLInputChrome {
            id: chrome
            width: parent.width
            minHeight: 38
        }
    }

    Labelled {
        label: qsTrId("Name")
        TLTextField {
            objectName: "examTitle"
            anchors.fill: parent
            background: null
            maximumLength: Theme.nameLength
            text: vm.title
            Accessible.name: qsTrId("Name")
            onTextEdited: vm.setTitle(text)
        }
    }
    Labelled {
        label: qsTrId("Date")
        DateButton {
            objectName: "examDate"
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            date: vm.date
            label: vm.dateLabel
            onPicked: value => vm.pickDate(value)
        }
    }
    Labelled {
        label: qsTrId("Type")
        TLPicker {
            objectName: "examType"
            anchors.fill: parent
            text: qsTrId("Type")
            options: vm.typeOptions
            selection: vm.type
            placeholder: vm.typeLabel
            onActivated: value => vm.setType(value)
        }
    }
    Labelled {
        label: qsTrId("Weight")
        Row {
            anchors.fill: parent
            anchors.leftMargin: 10
            TLTextField {
                objectName: "examWeight"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - percent.width - 10
                background: null
                leftPadding: 0
                rightPadding: 0
                inputMethodHints: Qt.ImhDigitsOnly
                text: vm.weightText
                Accessible.name: qsTrId("Weight")
                onEditingFinished: vm.enterWeight(text)
            }
            TLText { id: percent; anchors.verticalCenter: parent.verticalCenter; text: "%"; size: 14 }
        }
    }
    Labelled {
        label: qsTrId("Pass mark")
        TLTextField {
            objectName: "examPassMark"
            anchors.fill: parent
            background: null
            text: vm.passMarkText
            Accessible.name: qsTrId("Pass mark")
            onEditingFinished: vm.enterPassMark(text)
        }
    }
    Labelled {
        label: qsTrId("Scale")
        TLPicker {
            objectName: "examScale"
            anchors.fill: parent
            text: qsTrId("Scale")
            options: vm.scaleOptions
            selection: vm.scale
            placeholder: vm.scaleLabel
            onActivated: value => vm.setScale(value)
        }
    }
}
