pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design
import Tolvi.Screens.Settings

// The details of an open provider card: what the kind is, the switch, the
// tool path or the key and base URL, the models, and removal.
Column {
    id: details
    required property ProviderCard card

    objectName: "providerDetails"
    bottomPadding: 14
    spacing: 8

    TLText {
        width: parent.width
        text: details.card.blurb
        size: 13
        color: Theme.inkMuted
        wrapMode: Text.Wrap
    }
    Row {
        spacing: 10
        SettingsSwitch {
            objectName: "useProvider"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("Use this provider")
            value: details.card.enabled
            onEdited: on => details.card.setEnabled(on)
        }
        TLText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("Use this provider")
            size: 14
        }
    }

    // The tool row of a command-line provider.
    Row {
        visible: details.card.commandLine
        spacing: 8
        TLTextField {
            objectName: "toolPath"
            width: Math.min(Theme.scale.len(300), details.width - toolButton.width - 8)
            placeholderText: qsTrId("CLI path (optional)")
            text: details.card.binaryPath
            onTextEdited: details.card.setBinaryPath(text)
        }
        TLButton {
            id: toolButton
            objectName: "toolButton"
            anchors.verticalCenter: parent.verticalCenter
            compact: true
            text: details.card.toolButtonText
            onClicked: details.card.runTool()
        }
    }

    // The key row of every other provider.
    Flow {
        visible: !details.card.commandLine
        width: parent.width
        spacing: 8
        TLTextField {
            objectName: "baseURL"
            visible: details.card.showsBaseURL
            width: Theme.scale.len(230)
            placeholderText: qsTrId("Base URL")
            text: details.card.baseURL
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
            onTextEdited: details.card.setBaseURL(text)
        }
        TLTextField {
            id: keyField
            objectName: "apiKey"
            width: Theme.scale.len(230)
            placeholderText: qsTrId("API key (stored in keyring)")
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            onAccepted: details.card.saveKey(text)
        }
        TLButton {
            objectName: "saveKey"
            compact: true
            enabled: !details.card.savingKey
            text: qsTrId("Save key")
            onClicked: details.card.saveKey(keyField.text)
        }
        Connections {
            target: details.card
            function onKeySaved() { keyField.clear(); }
        }
    }

    TLText {
        width: parent.width
        topPadding: 4
        text: qsTrId("Models: quality is a starting guess (1–10); the router adjusts it from your results. Prices are USD per million tokens.")
        size: 13
        color: Theme.inkMuted
        wrapMode: Text.Wrap
    }
    ProviderModelTable {
        width: parent.width
        card: details.card
    }
    Item {
        width: parent.width
        height: removeButton.height
        TLButton {
            objectName: "addModel"
            kind: TLButton.Ghost
            compact: true
            glyph: "plus"
            text: qsTrId("Add model")
            onClicked: details.card.addModel()
        }
        TLButton {
            id: removeButton
            objectName: "removeProvider"
            anchors.right: parent.right
            kind: TLButton.Danger
            compact: true
            text: qsTrId("Remove provider")
            onClicked: details.card.remove()
        }
    }
}
