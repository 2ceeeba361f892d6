import QtQuick
import Tolvi.Design
import Tolvi.Screens.Onboarding

// Step 4: the command-line tools of the student's subscriptions and every
// other enabled provider, each with its live status and, for a tool that is
// not ready, the terminal command that logs in or installs it.
Column {
    // Qt 6.4 has no bound component behaviour: delegates reach the view by its id.
    // qmllint disable unqualified
    id: step
    required property OnboardingModel model
    width: parent ? parent.width : 0
    spacing: 8

    StepTitle {
        title: qsTrId("Connect an AI")
        note: qsTrId("Tolvi Study uses a plan you already pay for, and picks the cheapest model that's good enough for each job.")
    }
    Repeater {
        model: step.model.providerRows
        delegate: Item {
            id: row
            required property var modelData
            objectName: "providerRow"
            width: step.width
            height: Math.max(48, texts.implicitHeight + 16)

            Rectangle {
                id: dot
                anchors.verticalCenter: parent.verticalCenter
                width: 8
                height: 8
                radius: 4
                color: row.modelData.ready ? Theme.success : Theme.inkFaint
            }
            Column {
                id: texts
                anchors.left: dot.right
                anchors.leftMargin: 12
                anchors.right: action.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                TLText {
                    width: parent.width
                    text: row.modelData.name
                    size: 14.5
                    scaledForm: true
                    weight: Font.Medium
                    elide: Text.ElideRight
                }
                TLText {
                    objectName: "providerDetail"
                    width: parent.width
                    text: row.modelData.detail
                    size: 12.5
                    scaledForm: true
                    color: Theme.inkMuted
                    elide: Text.ElideRight
                }
            }
            TLButton {
                id: action
                objectName: "providerAction"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: row.modelData.action.length > 0
                width: visible ? implicitWidth : 0
                compact: true
                text: row.modelData.action
                onClicked: step.model.runInTerminal(row.modelData.command, row.modelData.id)
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.line
            }
        }
    }
    Item {
        width: step.width
        height: again.height
        TLButton {
            id: again
            objectName: "checkAgain"
            kind: TLButton.Ghost
            glyph: "refresh"
            text: qsTrId("Check again")
            onClicked: step.model.checkAgain()
        }
        TLText {
            anchors.right: parent.right
            anchors.left: again.right
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: qsTrId("API keys and local models: Settings → AI providers")
            size: 12.5
            color: Theme.inkMuted
            elide: Text.ElideRight
        }
    }
    // qmllint enable unqualified
}
