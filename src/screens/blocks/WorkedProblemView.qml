pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Tolvi.Design
import Tolvi.Screens.Blocks
import Tolvi.Shell

// A worked problem and one for the student: the solved problem, the
// student's attempt at "Your turn", "Check my answer" with the tutor's
// feedback, and "Continue". The rules live in WorkedProblemModel.
Item {
    id: view
    required property ScreenContext context
    property double blockID: 0
    readonly property WorkedProblemModel model: vm
    signal done()

    WorkedProblemModel {
        id: vm
        context: view.context
        blockID: view.blockID
        onDone: view.done()
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 56
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: AppScrollBar {}

        Column {
            id: column
            x: 32
            y: 28
            width: Math.min(Theme.scale.len(780), scroller.width - 64)
            spacing: 18

            // Before the problem is there.
            AIWorking {
                objectName: "problemWorking"
                visible: vm.problem === "" && vm.preparing
                label: qsTrId("Writing a worked problem…")
                activity: view.context.router ? view.context.router.lastDecision : ""
                cancellable: true
                onCancel: vm.cancel()
            }
            ErrorLine {
                objectName: "problemError"
                width: column.width
                visible: vm.problem === "" && vm.error !== "" && !vm.preparing
                text: vm.error
                onRetry: vm.prepareProblem()
            }

            // The problem and the student's turn.
            MarkdownView {
                objectName: "problem"
                width: column.width
                visible: vm.problem !== ""
                text: vm.problem
                size: 14.5
            }
            TLSectionHeader {
                width: column.width
                visible: vm.problem !== ""
                title: qsTrId("Your attempt")
            }
            TLTextEditor {
                objectName: "attemptEditor"
                width: column.width
                visible: vm.problem !== ""
                minHeight: Theme.scale.row(140)
                placeholderText: qsTrId("Solve the 'Your turn' problem here…")
                text: vm.attempt
                onTextChanged: vm.attempt = text
            }
            Rectangle {
                objectName: "feedback"
                width: column.width
                visible: vm.problem !== "" && vm.feedback !== ""
                height: feedbackText.height + 24
                radius: 6
                color: Theme.card
                MarkdownView {
                    id: feedbackText
                    x: 12
                    y: 12
                    width: parent.width - 24
                    text: vm.feedback
                    size: 14.5
                }
            }
            AIWorking {
                objectName: "checkWorking"
                visible: vm.checking
                label: qsTrId("Checking your answer…")
                activity: view.context.router ? view.context.router.lastDecision : ""
                cancellable: true
                onCancel: vm.cancel()
            }
            Item {
                width: column.width
                height: checkButton.height
                visible: vm.problem !== ""
                Row {
                    anchors.right: parent.right
                    spacing: 8
                    TLButton {
                        id: checkButton
                        objectName: "checkAttempt"
                        kind: TLButton.Secondary
                        enabled: vm.canCheck
                        text: qsTrId("Check my answer")
                        onClicked: vm.checkAttempt()
                    }
                    TLButton {
                        objectName: "problemContinue"
                        kind: TLButton.Primary
                        text: qsTrId("Continue")
                        onClicked: vm.finish()
                    }
                }
            }
        }
    }
}
