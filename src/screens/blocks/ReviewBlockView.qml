pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Tolvi.Design
import Tolvi.Screens.Blocks
import Tolvi.Shell

// Earlier mistakes asked again, one at a time, each in an ordinary question
// card graded at once; or, with nothing to review, the empty state and
// "Continue". The rules live in ReviewBlockModel.
Item {
    id: view
    required property ScreenContext context
    property double blockID: 0
    readonly property ReviewBlockModel model: vm
    signal done()

    ReviewBlockModel {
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

            TLText {
                objectName: "wrongLine"
                visible: vm.currentQuestionID > 0
                text: vm.wrongLine
                size: 13.5
                scaledForm: true
                color: Theme.inkMuted
            }
            // A new card for each question.
            Repeater {
                model: vm.currentQuestionID > 0 ? [vm.currentQuestionID] : []
                delegate: QuestionCard {
                    required property double modelData
                    objectName: "reviewCard"
                    width: column.width
                    context: view.context
                    questionID: modelData
                    subjectID: vm.subjectID
                    number: vm.index + 1
                    total: vm.count
                    freshAttempt: true
                    onNextRequested: vm.next()
                }
            }
            TLEmpty {
                objectName: "reviewEmpty"
                width: column.width
                visible: vm.currentQuestionID <= 0
                title: qsTrId("No mistakes to review.")
                message: qsTrId("Nice. Questions you get wrong show up here later.")
            }
            TLButton {
                objectName: "reviewContinue"
                visible: vm.currentQuestionID <= 0
                kind: TLButton.Primary
                text: qsTrId("Continue")
                onClicked: vm.finish()
            }
        }
    }
}
