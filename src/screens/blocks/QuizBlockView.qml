pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Tolvi.Design
import Tolvi.Screens.Blocks
import Tolvi.Shell

// A quiz (one question at a time, open answers graded in the background,
// a summary at the end) or a practice exam (every question at once, drafts,
// a countdown, everything graded at hand-in), with the side panel in a wide
// window. The session's block host makes it with the block; `done` ends the
// block. The rules live in QuizBlockModel.
Item {
    id: view
    required property ScreenContext context
    property double blockID: 0
    property bool exam: false
    // The question the quiz opens on.
    property int startIndex: 0
    readonly property QuizBlockModel model: vm
    readonly property bool wide: width > 1100 && vm.questionCount > 0
    // The shown question's answer is written or chosen but not handed in.
    readonly property bool unsentWork: quizCards.count > 0 && ((quizCards.itemAt(0) as QuestionCard)?.model.unsentWork ?? false)
    signal done()

    QuizBlockModel {
        id: vm
        context: view.context
        blockID: view.blockID
        exam: view.exam
        startIndex: view.startIndex
        onDone: view.done()
    }

    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: vm.exam ? vm.examSubmitted : vm.showSummary
        onActivated: vm.finish()
    }

    Flickable {
        id: scroller
        objectName: "quizScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.height + 56
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: AppScrollBar {}

        Item {
            id: content
            x: 32
            y: 28
            width: scroller.width - 64
            height: Math.max(main.height, side.visible ? side.height : 0)

            Column {
                id: main
                width: Math.min(Theme.scale.len(780), content.width - (side.visible ? side.width + 28 : 0))
                spacing: 16

                // No questions yet: they are being written, or writing failed.
                TLCard {
                    objectName: "loadingCard"
                    width: main.width
                    visible: vm.questionCount === 0
                    topInset: 26
                    leadingInset: 28
                    bottomInset: 20
                    trailingInset: 28
                    spacing: 12
                    AIWorking {
                        visible: vm.loading
                        label: vm.loadingLabel
                        activity: view.context.router ? view.context.router.lastDecision : ""
                    }
                    ErrorLine {
                        width: parent.width
                        visible: vm.error !== ""
                        text: vm.error
                        onRetry: vm.loadQuestions()
                    }
                }

                // The practice exam: every question, then the hand-in footer.
                Column {
                    width: main.width
                    spacing: 16
                    visible: vm.exam && vm.questionCount > 0
                    Repeater {
                        model: vm.exam ? vm.questionIDs : []
                        delegate: QuestionCard {
                            required property double modelData
                            required property int index
                            objectName: "examCard" + index
                            width: main.width
                            context: view.context
                            questionID: modelData
                            subjectID: vm.subjectID
                            number: index + 1
                            total: vm.questionCount
                            deferGrading: !vm.examSubmitted
                            holdUngraded: vm.examSubmitted
                            offersNext: false
                            keysEnabled: false
                        }
                    }
                    Item {
                        width: main.width
                        height: Math.max(Theme.scale.row(36), handIn.height)
                        AIWorking {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: vm.grading
                            label: qsTrId("Grading per marking point…")
                            activity: view.context.router ? view.context.router.lastDecision : ""
                        }
                        TLButton {
                            id: handIn
                            objectName: "handIn"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !vm.examSubmitted
                            enabled: !vm.grading
                            kind: TLButton.Primary
                            designHeight: 36
                            text: qsTrId("Hand in and grade")
                            onClicked: vm.handInAndGrade()
                        }
                        TLButton {
                            id: examContinue
                            objectName: "examContinue"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            visible: vm.examSubmitted
                            kind: TLButton.Primary
                            designHeight: 36
                            text: qsTrId("Continue")
                            onClicked: vm.finish()
                            contentItem: ButtonKeyLabel {
                                text: examContinue.text
                                keys: "Ctrl+Return"
                                color: examContinue.foreground
                            }
                        }
                    }
                    ErrorLine {
                        objectName: "examError"
                        width: main.width
                        visible: vm.gradeError !== "" || (vm.ungradedLeft && !vm.grading)
                        text: vm.gradeError !== "" ? vm.gradeError : qsTrId("Some answers couldn't be graded.")
                        onRetry: vm.examSubmitted ? vm.gradePending(true) : vm.handInAndGrade()
                    }
                }

                // The quiz: the question at `index`, a new card for each question.
                Repeater {
                    id: quizCards
                    model: !vm.exam && !vm.showSummary && vm.currentQuestionID > 0 ? [vm.currentQuestionID] : []
                    delegate: QuestionCard {
                        required property double modelData
                        objectName: "quizCard"
                        width: main.width
                        context: view.context
                        questionID: modelData
                        subjectID: vm.subjectID
                        number: vm.index + 1
                        total: vm.questionCount
                        queueOpen: true
                        onQueued: answerID => vm.enqueueForGrading(answerID)
                        onNextRequested: vm.nextQuestion()
                    }
                }

                QuizSummary {
                    width: main.width
                    visible: !vm.exam && vm.showSummary
                    quiz: vm
                    context: view.context
                }
            }

            QuizSidePanel {
                id: side
                objectName: "sidePanel"
                x: main.width + 28
                width: Theme.scale.len(300)
                visible: view.wide
                quiz: vm
            }
        }
    }
}
