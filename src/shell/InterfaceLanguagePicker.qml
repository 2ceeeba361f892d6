import QtQuick
import Tolvi.Design
import Tolvi.Shell

// The interface-language picker: "Same as the system" and the supported
// languages under their own names. A choice is saved at once; the language
// applies after a restart, which the picker then offers.
Row {
    id: picker

    readonly property InterfaceLanguageChoice choice: languageChoice

    spacing: 10

    InterfaceLanguageChoice { id: languageChoice }

    TLPicker {
        objectName: "interfaceLanguagePicker"
        anchors.verticalCenter: parent.verticalCenter
        width: 220
        text: qsTrId("App language")
        options: Languages.interfaceOptions
        selection: languageChoice.code
        onActivated: value => languageChoice.choose(value)
    }
    TLButton {
        objectName: "restartToApply"
        anchors.verticalCenter: parent.verticalCenter
        visible: languageChoice.changed
        kind: TLButton.Primary
        compact: true
        text: qsTrId("Restart to apply")
        onClicked: languageChoice.restart()
    }
    TLText {
        anchors.verticalCenter: parent.verticalCenter
        visible: languageChoice.error !== ""
        text: languageChoice.error
        size: 13
        color: Theme.danger
    }
}
