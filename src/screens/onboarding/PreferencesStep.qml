import QtQuick
import Tolvi.Design
import Tolvi.Screens.Onboarding

// Step 3: depth of explanations, tone, focus rhythm and grading.
Column {
    id: step
    required property OnboardingModel model
    width: parent ? parent.width : 0
    spacing: 26

    StepTitle { title: qsTrId("How do you like it?") }
    QuestionBlock {
        title: qsTrId("How deep should explanations go?")
        TLSegmented {
            objectName: "depthPicker"
            options: step.model.depthOptions
            selection: step.model.depth
            onActivated: value => step.model.depth = value
        }
    }
    QuestionBlock {
        title: qsTrId("How should I talk to you?")
        ChoiceList {
            objectName: "toneChoice"
            options: step.model.toneOptions
            selection: step.model.tone
            onActivated: value => step.model.tone = value
        }
    }
    QuestionBlock {
        title: qsTrId("How long can you focus in one go?")
        TLSegmented {
            objectName: "rhythmPicker"
            options: step.model.rhythmOptions
            selection: step.model.rhythm
            onActivated: value => step.model.rhythm = value
        }
    }
    QuestionBlock {
        title: qsTrId("How strict should grading be?")
        TLSegmented {
            objectName: "strictnessPicker"
            options: step.model.strictnessOptions
            selection: step.model.strictness
            onActivated: value => step.model.strictness = value
        }
    }
}
