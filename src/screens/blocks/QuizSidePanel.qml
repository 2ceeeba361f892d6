pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design
import Tolvi.Screens.Blocks

// Beside a quiz or practice exam: every question with its state (a row of a
// quiz jumps to its question), the note on grading, and the exam's countdown.
Column {
    id: panel
    required property QuizBlockModel quiz
    spacing: 16

    TLCard {
        id: panelCard
        width: panel.width
        topInset: 16
        leadingInset: 12
        bottomInset: 12
        trailingInset: 12
        spacing: 0
        TLText {
            leftPadding: 10
            rightPadding: 10
            bottomPadding: 8
            text: panel.quiz.panelTitle
            size: 16
            weight: Font.DemiBold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Repeater {
            model: panel.quiz.panelRows
            delegate: TLPlainButton {
                id: row
                required property var modelData
                required property int index
                objectName: "panelRow" + index
                width: panelCard.width - 24
                height: Math.round(Theme.scale.len(40))
                enabled: !panel.quiz.exam
                // An exam's rows only tell; they are not dimmed like disabled buttons.
                opacity: 1
                text: row.modelData.number + ". " + Theme.isolatedName(row.modelData.label)
                      + (row.modelData.status !== "" ? ", " + row.modelData.status : "")
                Accessible.selected: row.modelData.current
                onClicked: panel.quiz.jumpToQuestion(row.index)

                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    visible: row.modelData.current
                    color: Theme.raised
                    border.color: Theme.line
                    border.width: 1
                }
                TLText {
                    id: number
                    x: 10
                    width: Math.round(Theme.scale.len(26))
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.number
                    size: 14.5
                    color: Theme.inkMuted
                }
                TLText {
                    anchors.left: number.right
                    anchors.right: status.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.label
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    size: 14.5
                    weight: row.modelData.current ? Font.DemiBold : Font.Normal
                    color: row.modelData.answered || row.modelData.current ? Theme.ink : Theme.inkMuted
                }
                TLText {
                    id: status
                    objectName: "panelStatus"
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.status
                    size: row.modelData.graded ? 14.5 : 13
                    weight: row.modelData.graded ? Font.Medium : Font.Normal
                    color: row.modelData.tone === "success" ? Theme.success
                         : row.modelData.tone === "warning" ? Theme.warning
                         : row.modelData.tone === "danger" ? Theme.danger : Theme.inkMuted
                }
            }
        }
    }

    Column {
        width: panel.width
        spacing: 6
        leftPadding: 6
        rightPadding: 6
        TLText {
            width: parent.width - 12
            wrapMode: Text.Wrap
            text: panel.quiz.panelNote
            size: 14
            color: Theme.inkMuted
        }
        TLText {
            objectName: "examTimer"
            visible: panel.quiz.exam
            text: panel.quiz.timerText
            size: 14
            color: panel.quiz.timerWarning ? Theme.warning : Theme.inkMuted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
