pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design
import Tolvi.Screens.Blocks
import Tolvi.Shell

// How one graded answer scored, point by point, with the one re-grade the
// student may ask for. The rules live in GradeViewModel.
Column {
    id: view
    required property ScreenContext context
    property double answerID: 0
    property double subjectID: 0
    readonly property GradeViewModel model: vm
    // The total as read out: "1 / 2".
    readonly property string scoreLine: vm.scoreText + " / " + vm.maxText

    spacing: 0

    GradeViewModel {
        id: vm
        context: view.context
        answerID: view.answerID
        subjectID: view.subjectID
    }

    // The total, the badges, and the re-grade at the trailing end.
    Item {
        width: view.width
        height: header.height + 22
        Row {
            id: header
            y: 4
            width: view.width - trailing.width - 14
            spacing: 14
            Row {
                id: score
                anchors.verticalCenter: parent.verticalCenter
                TLText {
                    objectName: "gradeScore"
                    text: vm.scoreText + " / "
                    size: 30
                    weight: Font.DemiBold
                    Accessible.role: Accessible.StaticText
                    Accessible.name: view.scoreLine
                }
                TLText {
                    text: vm.maxText
                    size: 30
                    weight: Font.Medium
                    color: Theme.inkMuted
                    Accessible.ignored: true
                }
            }
            TLBadge {
                anchors.verticalCenter: score.verticalCenter
                visible: vm.usedHint
                text: qsTrId("Hint used")
                tone: TLBadge.NeutralStrong
                designHeight: 24
            }
            Repeater {
                model: vm.mistakeLabels
                delegate: TLBadge {
                    required property string modelData
                    anchors.verticalCenter: score.verticalCenter
                    text: modelData
                    tone: TLBadge.Warning
                    designHeight: 24
                }
            }
        }
        Item {
            id: trailing
            anchors.right: parent.right
            y: 4
            width: vm.regraded ? Math.min(note.implicitWidth, view.width * 0.45)
                   : vm.regradeOffered ? askButton.implicitWidth : 0
            height: header.height
            TLText {
                id: note
                objectName: "regradeNote"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                visible: vm.regraded
                text: vm.regradeNote
                elide: Text.ElideRight
                size: 13
                color: Theme.inkMuted
            }
            TLButton {
                id: askButton
                objectName: "askRegrade"
                anchors.verticalCenter: parent.verticalCenter
                visible: vm.regradeOffered
                kind: TLButton.Ghost
                compact: true
                text: qsTrId("Ask for a re-grade")
                onClicked: {
                    vm.openRegrade()
                    reasonField.forceActiveFocus()
                }
            }
        }
    }

    // The re-grade panel.
    Column {
        width: view.width
        visible: vm.panelOpen
        spacing: 8
        bottomPadding: 12
        Item {
            width: parent.width
            height: reasonField.implicitHeight
            TLTextField {
                id: reasonField
                objectName: "regradeReason"
                anchors.left: parent.left
                anchors.right: ask.left
                anchors.rightMargin: 8
                placeholderText: qsTrId("Why should this get more points?")
                text: vm.reason
                onTextChanged: vm.reason = text
                onAccepted: vm.requestRegrade()
                Keys.onEscapePressed: event => { event.accepted = false }
            }
            TLButton {
                id: ask
                objectName: "regradeAsk"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                kind: TLButton.Secondary
                compact: true
                text: qsTrId("Ask")
                enabled: vm.canAsk
                onClicked: vm.requestRegrade()
            }
        }
        AIWorking {
            visible: vm.working
            label: qsTrId("Looking again with a stronger model…")
            activity: view.context.router ? view.context.router.lastDecision : ""
        }
        ErrorLine {
            objectName: "regradeError"
            width: parent.width
            visible: vm.error !== ""
            text: vm.error
            onRetry: vm.requestRegrade()
        }
    }

    // One row per marking point.
    Repeater {
        model: vm.awards
        delegate: Item {
            id: awardRow
            required property var modelData
            width: view.width
            height: Math.max(texts.height, points.height) + 28
            Rectangle { width: parent.width; height: 1; color: Theme.line }
            Rectangle {
                id: markCircle
                y: 14
                width: Math.round(Theme.scale.len(22))
                height: width
                radius: width / 2
                color: awardRow.modelData.mark === "check" ? Theme.successBg
                     : awardRow.modelData.mark === "xmark" ? Theme.dangerBg : Theme.warningBg
                TLIcon {
                    anchors.centerIn: parent
                    glyph: awardRow.modelData.mark
                    size: awardRow.modelData.mark === "check" ? 13 : 12
                    weight: 2.4
                    color: awardRow.modelData.mark === "check" ? Theme.success
                         : awardRow.modelData.mark === "xmark" ? Theme.danger : Theme.warning
                }
            }
            Column {
                id: texts
                y: 14
                anchors.left: markCircle.right
                anchors.leftMargin: 12
                anchors.right: points.left
                anchors.rightMargin: 12
                spacing: 2
                MathText {
                    width: parent.width
                    text: awardRow.modelData.criterion
                    size: 15 / 1.15
                }
                MathText {
                    width: parent.width
                    visible: awardRow.modelData.comment !== ""
                    text: awardRow.modelData.comment
                    size: 14 / 1.15
                }
            }
            TLText {
                id: points
                y: 14
                anchors.right: parent.right
                text: awardRow.modelData.points
                size: 15
                weight: Font.DemiBold
            }
        }
    }

    Item {
        width: view.width
        visible: vm.feedback !== ""
        height: visible ? feedback.implicitHeight + 28 : 0
        Rectangle { width: parent.width; height: 1; color: Theme.line }
        MarkdownView {
            id: feedback
            y: 14
            width: parent.width
            text: vm.feedback
            size: 14 / 1.15
        }
    }

    Item {
        width: view.width
        visible: vm.explanation !== ""
        height: visible ? explanation.implicitHeight + 28 : 0
        Rectangle { width: parent.width; height: 1; color: Theme.line }
        MathText {
            id: explanation
            y: 14
            width: parent.width
            text: vm.explanation
            size: 14 / 1.15
        }
    }
}
