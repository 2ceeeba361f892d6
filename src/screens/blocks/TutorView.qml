pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Tolvi.Design
import Tolvi.Screens.Blocks
import Tolvi.Shell

// Tutor chat: the conversation (the student's turns on the right, the
// tutor's on the left, a reply shown as it is read), the message field
// (Return sends, Shift+Return breaks the line) with "Send", and "Done with
// chat". The rules live in TutorModel.
Item {
    id: view
    required property ScreenContext context
    property double blockID: 0
    readonly property TutorModel model: vm
    readonly property real columnWidth: Math.min(Theme.scale.len(780), view.width - 64)
    signal done()

    TutorModel {
        id: vm
        context: view.context
        blockID: view.blockID
        onDone: view.done()
    }

    Flickable {
        id: scroller
        objectName: "chatScroller"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: bottomBar.top
        contentWidth: width
        contentHeight: conversation.height + 28 + 14
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: AppScrollBar {}

        // The newest turn, and the reply as it grows, stay in sight.
        onContentHeightChanged: contentY = Math.max(0, contentHeight - height)

        Column {
            id: conversation
            x: 32
            y: 28
            width: view.columnWidth
            spacing: 14

            Repeater {
                model: vm.turns
                delegate: ChatBubble {
                    required property var modelData
                    required property int index
                    objectName: "turn" + index
                    width: conversation.width
                    student: modelData.student
                    text: modelData.text
                }
            }
            // The reply as it is read.
            ChatBubble {
                objectName: "partialReply"
                width: conversation.width
                visible: vm.working && vm.partialReply !== ""
                student: false
                streaming: true
                text: vm.partialReply
            }
            AIWorking {
                objectName: "tutorWorking"
                visible: vm.working
                label: qsTrId("Thinking…")
                activity: view.context.router ? view.context.router.lastDecision : ""
                cancellable: true
                onCancel: vm.cancel()
            }
            ErrorLine {
                objectName: "tutorError"
                width: conversation.width
                visible: vm.error !== "" && !vm.working
                text: vm.error
                onRetry: vm.retry()
            }
        }
    }

    // The message field and the end of the chat.
    Column {
        id: bottomBar
        x: 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: view.columnWidth
        spacing: 14

        Item {
            width: parent.width
            height: Math.max(input.height, send.height)
            ChatInput {
                id: input
                objectName: "chatInput"
                anchors.left: parent.left
                anchors.right: send.left
                anchors.rightMargin: 10
                anchors.bottom: parent.bottom
                focus: true
                placeholderText: vm.placeholder
                text: vm.input
                onTextChanged: vm.input = text
                onSubmitted: vm.send()
                Component.onCompleted: input.editor.forceActiveFocus()
            }
            TLButton {
                id: send
                objectName: "sendButton"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                kind: TLButton.Primary
                enabled: vm.canSend
                text: qsTrId("Send")
                onClicked: vm.send()
            }
        }
        Item {
            width: parent.width
            height: doneButton.height
            TLButton {
                id: doneButton
                objectName: "doneWithChat"
                anchors.right: parent.right
                kind: TLButton.Ghost
                text: qsTrId("Done with chat")
                onClicked: vm.finish()
            }
        }
    }
}
