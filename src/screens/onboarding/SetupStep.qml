import QtQuick
import Tolvi.Design
import Tolvi.Shell
import Tolvi.Screens.Blocks
import Tolvi.Screens.Onboarding

// Step 6: the setup run's four rows, with the error line and a way on
// without AI when a step of the AI fails; once done, the review.
Item {
    // Qt 6.4 has no bound component behaviour: delegates reach the view by its id.
    // qmllint disable unqualified
    id: step
    required property OnboardingModel model
    required property ScreenContext context
    width: parent ? parent.width : 0
    implicitHeight: step.model.phase > 4 ? review.implicitHeight : running.implicitHeight

    Column {
        id: running
        visible: step.model.phase <= 4
        width: step.width
        spacing: 8

        StepTitle {
            title: step.model.setupTitle
            note: qsTrId("This takes a minute or two. Files are read on this computer; the AI reads each one only once.")
        }
        Column {
            width: step.width
            spacing: 4
            Repeater {
                model: [
                    { title: qsTrId("Reading your files on this computer"), local: true },
                    { title: qsTrId("Finding the course and your test"), local: false },
                    { title: qsTrId("Building the map: topics, concepts, flashcards"), local: false },
                    { title: qsTrId("Planning your days"), local: true }
                ]
                delegate: PhaseRow {
                    required property var modelData
                    required property int index
                    objectName: "phaseRow" + (index + 1)
                    width: step.width
                    title: modelData.title
                    local: modelData.local
                    number: index + 1
                    phase: step.model.phase
                    failed: step.model.error.length > 0
                    detail: step.model.detail
                    routerLine: step.model.routerLine
                    showsRouter: index === 1 || index === 2
                }
            }
        }
        ErrorLine {
            objectName: "setupError"
            visible: step.model.error.length > 0
            width: step.width
            text: step.model.error
            onRetry: step.model.retrySetup()
        }
        TLButton {
            objectName: "skipSetup"
            visible: step.model.error.length > 0
            kind: TLButton.Ghost
            text: qsTrId("Skip and finish without AI")
            onClicked: step.model.skipSetup()
        }
    }

    ReviewSetup {
        id: review
        visible: step.model.phase > 4 && step.model.subjectID > 0
        width: step.width
        context: step.context
        subjectID: step.model.subjectID
        folder: step.model.phase > 4 ? step.model.reviewFolderName : ""
    }
    // qmllint enable unqualified
}
