import QtQuick
import Tolvi.Design
import Tolvi.Shell
import Tolvi.Screens.Onboarding

// Step 1: the interface language (saved at once) and the study language.
Column {
    id: step
    required property OnboardingModel model
    width: parent ? parent.width : 0
    spacing: 18

    StepTitle {
        title: qsTrId("Languages")
        note: qsTrId("You can change both later, and give each subject its own language.")
    }
    TLField {
        width: step.width
        label: qsTrId("App language")
        hint: qsTrId("Buttons and menus")
        InterfaceLanguagePicker {}
    }
    TLField {
        width: step.width
        label: qsTrId("Study language")
        hint: qsTrId("What the AI explains and asks in, unless a subject says otherwise")
        LanguagePicker {
            objectName: "studyLanguagePicker"
            text: qsTrId("Study language")
            code: step.model.studyLanguage
            allowDefault: false
            onChosen: code => step.model.studyLanguage = code
        }
    }
}
