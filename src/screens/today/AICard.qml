pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design
import Tolvi.Screens.Today

// The AI card: whether an AI is connected, the last subscription's usage
// windows, this month's API spend against the limit and the cached tokens.
Column {
    id: card
    required property TodayPageModel model

    spacing: 12

    TLCardHeader {
        width: card.width
        title: qsTrId("AI")
        TLBadge {
            objectName: "aiConnected"
            visible: card.model.connected
            text: card.model.connectionText
            tone: TLBadge.Success
        }
        TLPlainButton {
            objectName: "aiNotConnected"
            visible: !card.model.connected
            text: card.model.connectionText
            implicitWidth: notConnected.implicitWidth
            implicitHeight: notConnected.implicitHeight
            onClicked: card.model.openSettings()
            TLBadge {
                id: notConnected
                text: card.model.connectionText
                tone: TLBadge.NeutralStrong
            }
        }
    }

    Repeater {
        model: card.model.usageWindows
        delegate: Column {
            id: usageRow
            required property var modelData
            objectName: "usageWindow"
            width: card.width
            spacing: 6
            Item {
                width: parent.width
                height: name.implicitHeight
                TLText {
                    id: name
                    text: usageRow.modelData.name
                    size: 13
                }
                TLText {
                    anchors.right: parent.right
                    text: usageRow.modelData.figures
                    size: 12
                    color: Theme.inkMuted
                }
            }
            TLMeter {
                width: parent.width
                barHeight: 4
                value: usageRow.modelData.value
                tint: usageRow.modelData.danger ? Theme.danger : Theme.ink
            }
        }
    }

    Rectangle {
        width: card.width
        height: 1
        color: Theme.line
    }
    Column {
        width: card.width
        spacing: 8
        Item {
            width: parent.width
            height: spendLabel.implicitHeight
            TLText {
                id: spendLabel
                text: qsTrId("API spend this month")
                size: 13
                color: Theme.inkSecondary
            }
            TLText {
                objectName: "aiSpend"
                anchors.right: parent.right
                text: card.model.spendText
                size: 13
            }
        }
        Item {
            width: parent.width
            height: cachedLabel.implicitHeight
            TLText {
                id: cachedLabel
                text: qsTrId("Cached tokens")
                size: 13
                color: Theme.inkSecondary
            }
            TLText {
                objectName: "aiCached"
                anchors.right: parent.right
                text: card.model.cachedText
                size: 13
            }
        }
    }
}
