pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design
import Tolvi.Screens.Blocks
import Tolvi.Shell

// The end of a quiz: the score, how many answers are graded, each answered
// question with its grade, and "Continue".
Column {
    id: summary
    required property QuizBlockModel quiz
    required property ScreenContext context
    spacing: 16

    TLCard {
        id: summaryCard
        width: summary.width
        topInset: 26
        leadingInset: 28
        bottomInset: 20
        trailingInset: 28
        spacing: 18

        Row {
            spacing: 10
            TLText {
                id: score
                objectName: "summaryScore"
                text: summary.quiz.scoreText
                size: 30
                weight: Font.DemiBold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            TLText {
                objectName: "summaryCount"
                anchors.baseline: score.baseline
                text: summary.quiz.countText
                size: 14
                color: Theme.inkMuted
            }
        }
        AIWorking {
            visible: summary.quiz.grading || summary.quiz.pendingCount > 0
            label: qsTrId("Grading your open answers together…")
            activity: summary.context.router ? summary.context.router.lastDecision : ""
        }
        ErrorLine {
            objectName: "summaryError"
            width: parent.width
            visible: summary.quiz.gradeError !== ""
            text: summary.quiz.gradeError
            onRetry: summary.quiz.gradePending(true)
        }
        Repeater {
            model: summary.visible ? summary.quiz.summaryRows : []
            delegate: Column {
                id: answered
                required property var modelData
                width: summaryCard.width - 56
                spacing: 12
                Rectangle { width: parent.width; height: 1; color: Theme.line }
                MarkdownView {
                    width: parent.width
                    text: answered.modelData.prompt
                    size: 15 / 1.15
                }
                GradeView {
                    width: parent.width
                    visible: answered.modelData.graded
                    context: summary.context
                    answerID: answered.modelData.graded ? answered.modelData.answerID : 0
                    subjectID: summary.quiz.subjectID
                }
            }
        }
    }

    Item {
        width: summary.width
        height: Math.max(Theme.scale.row(36), continueButton.height)
        TLButton {
            id: continueButton
            objectName: "summaryContinue"
            anchors.right: parent.right
            kind: TLButton.Primary
            designHeight: 36
            text: qsTrId("Continue")
            onClicked: summary.quiz.finish()
            contentItem: ButtonKeyLabel {
                text: continueButton.text
                keys: "Ctrl+Return"
                color: continueButton.foreground
            }
        }
    }
}
