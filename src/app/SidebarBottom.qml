import QtQuick
import Tolvi.App
import Tolvi.Shell
import Tolvi.Design

// The foot of the sidebar: "Study now" (or the AI's current work), quick
// capture and the settings.
Item {
    id: bottom
    required property AppShell shell
    readonly property AppState appState: shell.state
    implicitHeight: column.implicitHeight + 24

    Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: 1
        color: Theme.line
    }

    Column {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        StudyNowButton {
            objectName: "studyNowButton"
            visible: !bottom.shell.aiBusy
            width: parent.width
            designHeight: 40
            showKeyCap: true
            onClicked: bottom.appState.openSheet(ScreenSlots.setup, {})
        }

        Rectangle {
            objectName: "aiLine"
            visible: bottom.shell.aiBusy
            width: parent.width
            height: Theme.scale.len(40)
            radius: 6
            color: Theme.card
            border.width: 1
            border.color: Theme.line
            TLSpinner {
                id: spinner
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.scale.len(16)
            }
            TLText {
                anchors.left: spinner.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: bottom.shell.aiLine
                elide: Text.ElideRight
                maximumLineCount: 1
                size: 14
                color: Theme.inkSecondary
            }
        }

        Row {
            width: parent.width
            spacing: 4
            SidebarItem {
                objectName: "quickCaptureRow"
                width: parent.width - gear.width - parent.spacing
                glyph: "pencil"
                title: qsTrId("Quick capture")
                tooltip: qsTrId("Quick capture (Ctrl+Shift+N)")
                Accessible.selectable: false
                onClicked: bottom.appState.openSheet(ScreenSlots.capture, {})
            }
            TLIconButton {
                id: gear
                objectName: "settingsButton"
                glyph: "gear"
                side: 34
                iconSize: 18
                label: qsTrId("Settings (Ctrl+,)")
                onClicked: bottom.appState.openSheet(ScreenSlots.settings, {})
            }
        }
    }
}
