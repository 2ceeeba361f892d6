pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design
import Tolvi.Screens.Settings
import Tolvi.Shell

// The Routing tab: how models are picked (quality against cost,
// subscriptions first, material kept local, the monthly limit and this
// month's spending), which model each task would go to now, and the twelve
// newest AI calls. Without a settings row only the calls show.
Column {
    id: tab
    required property ScreenContext context
    readonly property RoutingSettingsModel model: vm

    objectName: "routingSettings"
    spacing: 24

    RoutingSettingsModel {
        id: vm
        context: tab.context
    }

    SettingsCard {
        visible: vm.exists
        title: qsTrId("How models are picked")
        SettingsRow {
            label: qsTrId("Fewer tokens or better answers")
            Row {
                spacing: 8
                TLText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("Fewer tokens")
                    size: 13
                    color: Theme.inkMuted
                }
                TLSlider {
                    objectName: "qualityBias"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 150
                    text: qsTrId("Fewer tokens or better answers")
                    value: vm.qualityBias
                    onMoved: vm.qualityBias = value
                }
                TLText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("Better answers")
                    size: 13
                    color: Theme.inkMuted
                }
            }
        }
        SettingsRow {
            label: qsTrId("Use my subscriptions first")
            SettingsSwitch {
                objectName: "preferSubscriptions"
                text: qsTrId("Use my subscriptions first")
                value: vm.preferSubscriptions
                onEdited: on => vm.preferSubscriptions = on
            }
        }
        SettingsRow {
            label: qsTrId("Read material with local models only")
            note: qsTrId("Ollama or LM Studio. Slower, fully private.")
            SettingsSwitch {
                objectName: "localOnly"
                text: qsTrId("Read material with local models only")
                value: vm.keepMaterialLocalOnly
                onEdited: on => vm.keepMaterialLocalOnly = on
            }
        }
        SettingsRow {
            label: qsTrId("Monthly limit for API keys")
            note: vm.spendNote
            last: true
            Row {
                spacing: 4
                TLText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "$"
                    size: 14
                    color: Theme.inkMuted
                }
                NumberField {
                    objectName: "monthlyLimit"
                    width: Theme.scale.len(70)
                    height: Theme.scale.len(30)
                    shown: vm.monthlyLimitText
                    Accessible.name: qsTrId("Monthly limit for API keys")
                    onCommitted: value => vm.setMonthlyLimitText(value)
                }
            }
        }
    }

    SettingsCard {
        visible: vm.exists
        title: qsTrId("Which model does what")
        Column {
            width: parent.width
            topPadding: 8
            bottomPadding: 10
            spacing: 4

            TLText {
                topPadding: 6
                text: qsTrId("Right now each task would go to:")
                size: 13.5
                color: Theme.inkMuted
            }
            // Three columns where they fit; else each task over its pick.
            Row {
                id: previewColumns
                objectName: "routingPreview"
                visible: implicitWidth <= parent.width
                spacing: 18
                Column {
                    spacing: 3
                    Repeater {
                        model: vm.preview
                        TLText {
                            required property var modelData
                            text: modelData.label
                            size: 13.5
                        }
                    }
                }
                Column {
                    spacing: 3
                    Repeater {
                        model: vm.preview
                        TLText {
                            required property var modelData
                            objectName: "pick_" + modelData.task
                            text: modelData.pick
                            size: 13.5
                            color: modelData.found ? Theme.inkSecondary : Theme.danger
                        }
                    }
                }
                Column {
                    spacing: 3
                    Repeater {
                        model: vm.preview
                        TLText {
                            required property var modelData
                            text: modelData.cost
                            size: 13.5
                            color: Theme.inkMuted
                        }
                    }
                }
            }
            Column {
                visible: !previewColumns.visible
                width: parent.width
                spacing: 6
                Repeater {
                    model: vm.preview
                    Column {
                        id: previewEntry
                        required property var modelData
                        width: parent.width
                        TLText {
                            width: parent.width
                            text: previewEntry.modelData.label
                            size: 13.5
                            elide: Text.ElideRight
                        }
                        TLText {
                            width: parent.width
                            text: previewEntry.modelData.pick
                                  + (previewEntry.modelData.cost !== "" ? "   " + previewEntry.modelData.cost : "")
                            size: 13
                            color: previewEntry.modelData.found ? Theme.inkSecondary : Theme.danger
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }

    SettingsCard {
        title: qsTrId("Recent AI calls")
        Column {
            objectName: "recentCalls"
            width: parent.width

            TLText {
                objectName: "noCalls"
                visible: vm.recentCalls.length === 0
                topPadding: 12
                bottomPadding: 12
                text: qsTrId("No calls yet")
                size: 13.5
                color: Theme.inkMuted
            }
            Repeater {
                model: vm.recentCalls
                Row {
                    id: call
                    required property var modelData
                    // The task and model columns give way in a narrow card.
                    readonly property real room: parent.width - 6 - 90 - 50 - 4 * 12
                    readonly property real taskWidth: Math.min(160, Math.max(80, room * 0.55))
                    readonly property real modelWidth: Math.min(130, Math.max(60, room - taskWidth))
                    height: 32
                    spacing: 12
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 6
                        height: 6
                        radius: 3
                        color: call.modelData.success ? Theme.success : Theme.danger
                    }
                    TLText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: call.taskWidth
                        text: call.modelData.task
                        size: 13.5
                        elide: Text.ElideRight
                    }
                    TLText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: call.modelWidth
                        text: call.modelData.model
                        size: 13.5
                        color: Theme.inkMuted
                        elide: Text.ElideRight
                    }
                    TLText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 90
                        horizontalAlignment: Text.AlignRight
                        text: call.modelData.tokens
                        size: 13.5
                    }
                    TLText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 50
                        horizontalAlignment: Text.AlignRight
                        text: call.modelData.time
                        size: 13.5
                        color: Theme.inkMuted
                    }
                }
            }
        }
    }
}
