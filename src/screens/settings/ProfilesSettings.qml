pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design
import Tolvi.Screens.Settings
import Tolvi.Shell

// The Study profiles section: pick a profile to look at, make it the one in
// use, and edit it. The picker starts on "Regular" whichever profile is in use.
Column {
    id: section
    required property ScreenContext context
    readonly property ProfilesSettingsModel model: vm

    objectName: "profilesSettings"
    spacing: 24

    ProfilesSettingsModel {
        id: vm
        context: section.context
    }

    Column {
        width: parent.width
        spacing: 10

        Item {
            width: parent.width
            height: Math.max(picker.height, useButton.height)

            TLSegmented {
                id: picker
                objectName: "profilePicker"
                anchors.verticalCenter: parent.verticalCenter
                options: vm.options
                selection: vm.selected
                onActivated: value => vm.selected = value
            }
            TLButton {
                id: useButton
                objectName: "useProfile"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: vm.hasSettings && !vm.inUse
                compact: true
                text: qsTrId("Use this one")
                onClicked: vm.useProfile()
            }
            TLStatus {
                objectName: "profileInUse"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: vm.hasSettings && vm.inUse
                label: qsTrId("In use")
                tone: TLStatus.Success
            }
        }
        TLText {
            objectName: "profileBlurb"
            width: parent.width
            visible: vm.blurb !== ""
            text: vm.blurb
            size: 14
            color: Theme.inkSecondary
            wrapMode: Text.Wrap
        }
    }

    // A fresh editor for each profile picked, with "More" closed again.
    Repeater {
        model: vm.editor ? [vm.editor] : []
        ProfileEditor {
            required property ProfileEditorModel modelData
            width: section.width
            editor: modelData
        }
    }
}
