import QtQuick
import Tolvi.Design
import Tolvi.Screens.Session
import Tolvi.Shell

// The running study session, over the whole window: the header, then the
// current block through its host (a new host for every block), the pause
// overlay over it, the "Round done" card of a session without a time limit,
// or the report. Ctrl+P pauses and resumes, Ctrl+Right skips the block (in a
// text field only once the caret is at the end of the text; over work not
// handed in yet only when pressed again). The rules live in SessionRunnerModel.
Item {
    id: runner
    required property ScreenContext context
    readonly property SessionRunnerModel model: vm

    objectName: "sessionRunner"

    SessionRunnerModel {
        id: vm
        context: runner.context
    }
    Component.onDestruction: vm.leave()

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    RunnerHeader {
        id: header
        width: parent.width
        visible: vm.mode !== "report"
        runner: vm
        router: runner.context.router
    }

    Item {
        id: main
        objectName: "sessionMain"
        anchors.top: header.visible ? header.bottom : parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        // Qt 6.4 has no bound component behaviour for loaders: the delegates
        // reach the model by its id.
        // qmllint disable unqualified
        // A new host, and with it new block views, for every block.
        Repeater {
            id: hosts
            model: vm.mode === "block" && vm.currentBlockID > 0 ? [vm.currentBlockID] : []
            delegate: BlockHost {
                required property double modelData
                objectName: "blockHost"
                width: main.width
                height: main.height
                context: runner.context
                blockID: modelData
                onDone: vm.finishBlock(modelData, true)
                onSkipRequested: vm.finishBlock(modelData, false)
            }
        }

        PauseOverlay {
            objectName: "pauseOverlay"
            anchors.fill: parent
            visible: vm.paused && vm.mode === "block"
            onResume: vm.togglePause()
        }

        RoundDoneCard {
            objectName: "roundDone"
            x: 40
            y: 40
            width: Math.min(Theme.scale.len(560), main.width - 80)
            visible: vm.mode === "roundDone"
            onKeepGoing: vm.composeNextRound()
            onEndSession: vm.endAfterRound()
        }

        // Made over the frames after the one that opens it, so an empty
        // session's first frame stays light.
        TLAsyncLoader {
            anchors.fill: parent
            active: vm.mode === "report"
            sourceComponent: SessionReport {
                objectName: "sessionReport"
                context: runner.context
                runner: vm
            }
        }
        // qmllint enable unqualified
    }

    Shortcut {
        sequence: "Ctrl+P"
        // A sheet or the settings over the session keep its keys.
        enabled: vm.mode !== "report" && !runner.context.state.modalOpen
        onActivated: vm.togglePause()
    }
    Shortcut {
        sequence: "Ctrl+Right"
        enabled: vm.mode === "block" && !runner.context.state.modalOpen
        onActivated: vm.skip((hosts.itemAt(0) as BlockHost)?.unsentWork ?? false)
    }
    // In a block's text field the key moves the caret by a word, until the
    // caret reaches the end of the text: there it skips the block too.
    TextEndKey {
        window: runner.Window.window
        sequence: "Ctrl+Right"
        enabled: vm.mode === "block"
    }
}
