import QtQuick
import Tolvi.Design
import Tolvi.Screens.Session
import Tolvi.Shell

// The end of the session: how long it ran and how many blocks were done,
// with "Keep going, 15 min" (another round, no time limit) and "Back to
// Today" (Ctrl+Return), which closes the session.
Item {
    id: report
    required property SessionRunnerModel runner

    Item {
        id: topBar
        width: parent.width
        height: Theme.scale.len(56)
        TLText {
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("Session report")
            size: 14
            color: Theme.inkMuted
        }
    }

    Column {
        x: Math.max(48, (report.width - width) / 2)
        y: topBar.height + 36
        width: Math.min(Theme.scale.len(980), report.width - 96)
        spacing: 26

        Column {
            width: parent.width
            spacing: 10
            Row {
                spacing: 8
                TLIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: "check"
                    size: 18
                    weight: 2
                    color: Theme.success
                }
                TLText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("Session done")
                    size: 15
                    weight: Font.Medium
                    color: Theme.success
                }
            }
            TLText {
                objectName: "reportHeadline"
                width: parent.width
                text: report.runner.reportHeadline
                size: 40
                weight: Font.DemiBold
                font.letterSpacing: -1
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }

        Item {
            width: parent.width
            height: back.height
            Row {
                anchors.right: parent.right
                spacing: 12
                TLButton {
                    objectName: "reportKeepGoing"
                    kind: TLButton.Secondary
                    designHeight: 38
                    text: qsTrId("Keep going, 15 min")
                    onClicked: report.runner.keepGoing()
                }
                TLButton {
                    id: back
                    objectName: "backToToday"
                    kind: TLButton.Primary
                    designHeight: 38
                    text: qsTrId("Back to Today")
                    onClicked: report.runner.closeReport()
                    contentItem: ButtonKeyLabel {
                        text: back.text
                        keys: "Ctrl+Return"
                        color: back.foreground
                    }
                }
            }
        }
    }

    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        onActivated: report.runner.closeReport()
    }
}
