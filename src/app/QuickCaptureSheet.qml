pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tolvi.App
import Tolvi.Shell
import Tolvi.Design

// Quick capture: a note stored at once, about the picked subject or the one it
// mentions. Rules live in QuickCaptureModel; a failed save keeps the sheet
// open with the note and says why.
T.Popup {
    id: sheet
    required property AppShell shell
    property bool shown: false

    parent: T.Overlay.overlay
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape
    anchors.centerIn: parent
    width: Math.min(Theme.scale.len(600), parent ? parent.width - 48 : Theme.scale.len(600))
    padding: 24
    onShownChanged: shown ? open() : close()
    Component.onCompleted: if (shown) open()
    onOpened: {
        vm.text = ""
        vm.subjectID = 0
        vm.preselectFromRoute()
        note.forceActiveFocus()
    }
    onClosed: {
        // Closing without a save keeps nothing, not even a note whose save failed.
        vm.discardPending()
        sheet.shell.state.closeSheet(ScreenSlots.capture)
    }

    function isSaveKey(event: KeyEvent): bool {
        return (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && (event.modifiers & Qt.ControlModifier)
    }

    QuickCaptureModel {
        id: vm
        context: sheet.shell.context
    }

    T.Overlay.modal: Rectangle { color: Theme.scrim }
    background: Rectangle {
        radius: 12
        color: Theme.panel
        border.width: 1
        border.color: Theme.line
    }

    implicitHeight: frame.implicitHeight + topPadding + bottomPadding
    height: Math.min(implicitHeight, parent ? parent.height - 48 : implicitHeight)

    // The popup's own child (it lands in the content item), so that its parts
    // can be named.
    Column {
        id: frame
        width: parent.width
        spacing: 0

        Item {
            width: parent.width
            height: header.height + 18
            Row {
                id: header
                spacing: 12
                TLTile {
                    glyph: "pencil"
                    size: 36
                    tint: SubjectTint { hex: "#FFD23F" }
                }
                Column {
                    spacing: 2
                    TLText { text: qsTrId("Quick capture"); size: 18; weight: Font.DemiBold }
                    TLText {
                        text: qsTrId("A question for later, a test date, something to look up.")
                        size: 14
                        color: Theme.inkMuted
                    }
                }
            }
            TLIconButton {
                objectName: "captureClose"
                anchors.right: parent.right
                glyph: "xmark"
                side: 30
                iconSize: 16
                weight: 1.8
                label: qsTrId("Close")
                onClicked: sheet.close()
            }
        }

        TLTextEditor {
            id: note
            objectName: "captureNote"
            width: parent.width
            minHeight: Theme.scale.len(150)
            placeholderText: qsTrId("Type your note…")
            text: vm.text
            onTextChanged: vm.text = text
            // Ctrl+Return saves the note; the window's own Ctrl+Return
            // ("Study now") waits while the sheet is up.
            Keys.onShortcutOverride: event => event.accepted = sheet.isSaveKey(event)
            Keys.onPressed: event => {
                if (sheet.isSaveKey(event)) {
                    vm.save()
                    event.accepted = true
                }
            }
        }

        Item { width: 1; height: 18 }
        TLText { text: qsTrId("Subject"); size: 13; weight: Font.Medium; color: Theme.inkMuted }
        Item { width: 1; height: 8 }
        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: vm.chips
                TLPlainButton {
                    id: chip
                    required property var modelData
                    readonly property bool picked: vm.subjectID === modelData.id
                    objectName: "chip_" + modelData.name
                    text: modelData.name
                    implicitHeight: 32
                    implicitWidth: chipRow.width + 24
                    onClicked: vm.subjectID = modelData.id
                    Rectangle {
                        anchors.fill: parent
                        radius: 6
                        color: chip.picked ? Theme.selected : "transparent"
                        border.width: 1
                        border.color: chip.picked ? Theme.ink : Theme.lineStrong
                    }
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 8
                        SubjectSquare {
                            visible: chip.modelData.colorHex !== ""
                            anchors.verticalCenter: parent.verticalCenter
                            hex: chip.modelData.colorHex
                            size: 10
                        }
                        TLText {
                            text: chip.modelData.name
                            size: 14
                            color: chip.picked ? Theme.ink : Theme.inkSecondary
                        }
                    }
                }
            }
        }

        TLText {
            objectName: "captureError"
            visible: vm.error !== ""
            topPadding: 12
            width: parent.width
            wrapMode: Text.Wrap
            text: vm.error
            size: 13.5
            color: Theme.danger
        }

        Item { width: 1; height: 22 }
        Item {
            width: parent.width
            height: saveButton.height
            TLText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("Saved on this computer right away. No AI.")
                size: 13.5
                color: Theme.inkMuted
            }
            Row {
                anchors.right: parent.right
                spacing: 10
                TLButton {
                    kind: TLButton.Secondary
                    designHeight: 36
                    text: qsTrId("Cancel")
                    onClicked: sheet.close()
                }
                TLButton {
                    id: saveButton
                    objectName: "captureSave"
                    kind: TLButton.Primary
                    designHeight: 36
                    text: qsTrId("Save")
                    enabled: vm.canSave
                    onClicked: vm.save()
                    contentItem: ButtonKeyLabel {
                        text: saveButton.text
                        keys: "Ctrl+Return"
                        color: saveButton.foreground
                    }
                }
            }
        }
    }
}
