pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design
import Tolvi.Screens.Settings
import Tolvi.Shell

// The Providers tab: one card per configured provider, then "Add provider",
// "Check again" and the routing summary. The statuses are asked for when the
// tab opens; edits still unsaved are saved when the tab closes.
Column {
    id: tab
    required property ScreenContext context
    readonly property ProviderSettingsModel model: vm

    objectName: "providerSettings"
    spacing: 14

    ProviderSettingsModel {
        id: vm
        context: tab.context
    }

    // "Add a provider" is made when first asked for.
    property AddProviderSheet addSheet: null
    function openAddSheet() {
        if (!tab.addSheet)
            tab.addSheet = addSheetComponent.createObject(tab, { model: vm }) as AddProviderSheet;
        tab.addSheet.open();
    }

    TLText {
        width: parent.width
        text: qsTrId("Tolvi picks the cheapest model that is good enough for each task. Subscriptions are used first, then API keys.")
        size: 14.5
        color: Theme.inkSecondary
        wrapMode: Text.Wrap
    }

    Rectangle {
        width: parent.width
        height: cardColumn.implicitHeight
        radius: 10
        color: Theme.card
        border.width: 1
        border.color: Theme.line
        visible: vm.cards.length > 0

        Column {
            id: cardColumn
            width: parent.width
            // The cards are made over the frames after the tab's first one.
            Repeater {
                model: vm.cards
                TLAsyncLoader {
                    required property ProviderCard modelData
                    width: cardColumn.width
                    Component.onCompleted: setSource(Qt.resolvedUrl("ProviderRow.qml"), { card: modelData })
                }
            }
        }
    }

    Item {
        width: parent.width
        height: Math.max(actions.implicitHeight, summary.implicitHeight)

        Row {
            id: actions
            spacing: 8
            anchors.verticalCenter: parent.verticalCenter
            TLButton {
                objectName: "addProvider"
                designHeight: 32
                glyph: "plus"
                text: qsTrId("Add provider")
                onClicked: tab.openAddSheet()
            }
            TLButton {
                objectName: "checkAgain"
                kind: TLButton.Ghost
                designHeight: 32
                text: vm.checking ? qsTrId("Checking…") : qsTrId("Check again")
                onClicked: vm.refresh()
            }
        }
        TLText {
            id: summary
            objectName: "routingSummary"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width - actions.width - 16)
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            text: vm.routingSummary
            size: 13.5
            color: Theme.inkMuted
        }
    }

    Component {
        id: addSheetComponent
        AddProviderSheet {}
    }
}
