import QtQuick
import Tolvi.Design
import Tolvi.Screens.Blocks
import Tolvi.Shell

// A break: the countdown of the block's minutes, the share that passed, a
// line of advice, and "Back to it" (Return), which ends the break at any
// moment. The rules live in PauseBlockModel.
Item {
    id: view
    required property ScreenContext context
    property double blockID: 0
    readonly property PauseBlockModel model: vm
    signal done()

    PauseBlockModel {
        id: vm
        context: view.context
        blockID: view.blockID
        onDone: view.done()
    }

    Column {
        x: 32
        y: 28
        width: Math.min(Theme.scale.len(780), view.width - 64)
        spacing: 18

        Column {
            width: parent.width
            spacing: 10
            TLText {
                objectName: "pauseCountdown"
                text: vm.countdownText
                size: 56
                scaledForm: true
                weight: Font.DemiBold
                font.letterSpacing: -1
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            TLMeter {
                width: parent.width
                barHeight: 5
                value: vm.passed
                tint: Theme.accent
            }
            TLText {
                objectName: "pauseAdvice"
                width: parent.width
                wrapMode: Text.Wrap
                text: vm.advice
                size: 15
                scaledForm: true
                color: Theme.inkSecondary
            }
        }
        Item {
            width: parent.width
            height: back.height
            TLButton {
                id: back
                objectName: "backToIt"
                anchors.right: parent.right
                kind: TLButton.Primary
                text: qsTrId("Back to it")
                onClicked: vm.finish()
            }
        }
    }

    Shortcut {
        sequences: ["Return", "Enter"]
        onActivated: vm.finish()
    }
}
