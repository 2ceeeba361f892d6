pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design
import Tolvi.Screens.Settings

// One provider's card: the header (always shown; a click opens or closes
// the card) and, while open, its details: what the kind is, the switch, the
// tool path or the key and base URL, the models, and removal.
Column {
    id: row
    required property ProviderCard card
    readonly property real tileSide: Theme.scale.len(36)

    objectName: "providerRow_" + card.providerID

    Rectangle {
        visible: !row.card.first
        width: row.width
        height: 1
        color: Theme.line
    }

    ProviderHeaderRow {
        width: row.width
        card: row.card
    }

    Column {
        id: details
        objectName: "providerDetails"
        visible: row.card.open
        x: 16 + row.tileSide + 14
        width: row.width - x - 16
        bottomPadding: 14
        spacing: 8

        TLText {
            width: parent.width
            text: row.card.blurb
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
                value: row.card.enabled
                onEdited: on => row.card.setEnabled(on)
            }
            TLText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("Use this provider")
                size: 14
            }
        }

        // The tool row of a command-line provider.
        Row {
            visible: row.card.commandLine
            spacing: 8
            TLTextField {
                objectName: "toolPath"
                width: Math.min(Theme.scale.len(300), details.width - toolButton.width - 8)
                placeholderText: qsTrId("CLI path (optional)")
                text: row.card.binaryPath
                onTextEdited: row.card.setBinaryPath(text)
            }
            TLButton {
                id: toolButton
                objectName: "toolButton"
                anchors.verticalCenter: parent.verticalCenter
                compact: true
                text: row.card.toolButtonText
                onClicked: row.card.runTool()
            }
        }

        // The key row of every other provider.
        Flow {
            visible: !row.card.commandLine
            width: parent.width
            spacing: 8
            TLTextField {
                objectName: "baseURL"
                visible: row.card.showsBaseURL
                width: Theme.scale.len(230)
                placeholderText: qsTrId("Base URL")
                text: row.card.baseURL
                inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                onTextEdited: row.card.setBaseURL(text)
            }
            TLTextField {
                id: keyField
                objectName: "apiKey"
                width: Theme.scale.len(230)
                placeholderText: qsTrId("API key (stored in keyring)")
                echoMode: TextInput.Password
                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                onAccepted: row.card.saveKey(text)
            }
            TLButton {
                objectName: "saveKey"
                compact: true
                enabled: !row.card.savingKey
                text: qsTrId("Save key")
                onClicked: row.card.saveKey(keyField.text)
            }
            Connections {
                target: row.card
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
            card: row.card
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
                onClicked: row.card.addModel()
            }
            TLButton {
                id: removeButton
                objectName: "removeProvider"
                anchors.right: parent.right
                kind: TLButton.Danger
                compact: true
                text: qsTrId("Remove provider")
                onClicked: row.card.remove()
            }
        }
    }
}
