pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Tolvi.Design
import Tolvi.Screens.Settings
import Tolvi.Shell

// "Add a provider": the twelve presets, each with how it is reached
// (subscription, local, API key) and "Added" while a provider has its id.
// Choosing one adds it, enabled, saves the list, asks for its status and
// closes the sheet; "Cancel" changes nothing.
AppSheet {
    id: sheet
    required property ProviderSettingsModel model

    objectName: "addProviderSheet"
    title: qsTrId("Add a provider")
    sheetWidth: 520

    // The list scrolls where the window is too low for all twelve.
    Flickable {
        width: parent.width
        height: Math.min(presetList.implicitHeight,
                         Math.max(Theme.scale.len(120), (sheet.parent ? sheet.parent.height : 800) - Theme.scale.len(230)))
        contentWidth: width
        contentHeight: presetList.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: AppScrollBar {}

        Column {
            id: presetList
            width: parent.width
            spacing: 2

            Repeater {
                model: sheet.model.presets
                TLRow {
                    id: presetRow
                    required property var modelData
                    required property int index
                    objectName: "preset" + index
                    width: parent.width
                    text: modelData.name
                    onClicked: {
                        sheet.model.addPreset(presetRow.index);
                        sheet.close();
                    }

                    Item {
                        width: presetRow.width - 20
                        height: presetRow.height
                        TLText {
                            anchors.left: parent.left
                            anchors.right: trailing.left
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            text: presetRow.modelData.name
                            size: 14
                            color: Theme.ink
                            elide: Text.ElideRight
                        }
                        Row {
                            id: trailing
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 10
                            TLText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: presetRow.modelData.tag
                                size: 12.5
                                color: Theme.inkSecondary
                            }
                            TLTag {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: presetRow.modelData.added
                                text: qsTrId("Added")
                            }
                        }
                    }
                }
            }
        }
    }

    Item {
        width: parent.width
        height: cancel.height
        TLButton {
            id: cancel
            objectName: "cancelAddProvider"
            anchors.right: parent.right
            text: qsTrId("Cancel")
            onClicked: sheet.close()
        }
    }
}
