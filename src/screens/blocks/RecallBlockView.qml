pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Tolvi.Design
import Tolvi.Screens.Blocks
import Tolvi.Shell

// Free recall or explain-back: the student writes or dictates what they
// remember, "Check" (Ctrl+Return) compares it with the key points, and the
// gap result shows what was missed; "Continue" (Return) ends the block. The
// rules live in RecallBlockModel.
Item {
    id: view
    required property ScreenContext context
    property double blockID: 0
    readonly property RecallBlockModel model: vm
    // Text the student wrote that no check has seen (the session asks before skipping it).
    readonly property bool unsentWork: vm.unsentWork
    signal done()

    RecallBlockModel {
        id: vm
        context: view.context
        blockID: view.blockID
        onDone: view.done()
        // The result takes the keys: Return continues.
        onResultChanged: continueButton.forceActiveFocus()
    }

    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: !vm.hasResult && vm.canCheck
        onActivated: vm.check()
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: vm.hasResult
        onActivated: vm.finish()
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

            // The input: what the student remembers.
            TLText {
                objectName: "recallIntro"
                width: column.width
                visible: !vm.hasResult
                wrapMode: Text.Wrap
                text: vm.intro
                size: 15
                scaledForm: true
                color: Theme.inkSecondary
            }
            TLTextEditor {
                id: editor
                objectName: "recallEditor"
                width: column.width
                visible: !vm.hasResult
                minHeight: Theme.scale.row(240)
                placeholderText: qsTrId("Start typing…")
                text: vm.text
                onTextChanged: vm.text = text
                Component.onCompleted: forceActiveFocus()
            }
            Item {
                width: column.width
                height: Math.max(speak.height, dictationError.implicitHeight)
                visible: !vm.hasResult
                TLButton {
                    id: speak
                    objectName: "speakButton"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    kind: TLButton.Secondary
                    text: vm.recording ? qsTrId("Stop") : qsTrId("Speak")
                    onClicked: vm.toggleDictation()
                }
                TLText {
                    id: dictationError
                    objectName: "dictationError"
                    anchors.left: speak.right
                    anchors.leftMargin: 10
                    anchors.right: actions.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    visible: vm.dictationError !== ""
                    wrapMode: Text.Wrap
                    text: vm.dictationError
                    size: 12.5
                    scaledForm: true
                    color: Theme.danger
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Row {
                    id: actions
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    TLButton {
                        objectName: "giveUpButton"
                        kind: TLButton.Ghost
                        enabled: vm.canGiveUp
                        text: qsTrId("I don't remember anything")
                        onClicked: vm.submitNothing()
                    }
                    TLButton {
                        id: checkButton
                        objectName: "checkButton"
                        kind: TLButton.Primary
                        enabled: vm.canCheck
                        text: qsTrId("Check")
                        onClicked: vm.check()
                        contentItem: ButtonKeyLabel {
                            text: checkButton.text
                            keys: "Ctrl+Return"
                            color: checkButton.foreground
                        }
                    }
                }
            }
            AIWorking {
                objectName: "recallWorking"
                visible: vm.working
                label: qsTrId("Comparing with your material…")
                activity: view.context.router ? view.context.router.lastDecision : ""
                cancellable: true
                onCancel: vm.cancelCheck()
            }
            ErrorLine {
                objectName: "recallError"
                width: column.width
                visible: vm.error !== "" && !vm.working && !vm.hasResult
                text: vm.error
                onRetry: vm.check()
            }

            // The result.
            GapResultView {
                objectName: "gapResult"
                width: column.width
                visible: vm.hasResult
                score: vm.score
                percentText: vm.percentText
                tone: vm.tone
                covered: vm.covered
                missed: vm.missed
                wrong: vm.wrong
            }
            Item {
                width: column.width
                height: continueButton.height
                visible: vm.hasResult
                TLButton {
                    id: continueButton
                    objectName: "recallContinue"
                    anchors.right: parent.right
                    kind: TLButton.Primary
                    text: qsTrId("Continue")
                    onClicked: vm.finish()
                }
            }
        }
    }
}
