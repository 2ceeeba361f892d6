import QtQuick
import Tolvi.Screens.Onboarding

// Step 2: how the student learns best.
Column {
    id: step
    required property OnboardingModel model
    width: parent ? parent.width : 0
    spacing: 26

    StepTitle {
        title: qsTrId("How do you learn best?")
        note: qsTrId("There's no wrong answer. This shapes every session; change it any time in Settings.")
    }
    QuestionBlock {
        title: qsTrId("When you start something new, what helps most?")
        ChoiceList {
            objectName: "learningOrderChoice"
            options: step.model.learningOrderOptions
            selection: step.model.order
            onActivated: value => step.model.order = value
        }
    }
    QuestionBlock {
        title: qsTrId("What do you like doing? Pick a few.")
        MultiChips {
            objectName: "favouriteChips"
            options: step.model.favouriteOptions
            selection: step.model.favourites
            onToggled: value => step.model.toggleFavourite(value)
        }
    }
    QuestionBlock {
        title: qsTrId("What makes it stick?")
        MultiChips {
            objectName: "extrasChips"
            options: step.model.extrasOptions
            selection: step.model.extras
            onToggled: value => step.model.toggleExtra(value)
        }
    }
}
