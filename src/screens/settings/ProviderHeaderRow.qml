pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design
import Tolvi.Screens.Settings

// The header of a provider card, shown open or closed: the kind's icon, the
// name with its status badge, the subtitle, and the usage column (the
// quick-check switch, "Install", the plan's usage windows, this month's
// spend, or a note). A click anywhere but on its own controls opens or
// closes the card.
TLPlainButton {
    id: header
    required property ProviderCard card

    // In a narrow card the usage column goes under the title block.
    readonly property real usageWidth: Theme.scale.len(200)
    readonly property bool stacked: width - (16 + tile.width + 14) - 14 - usageWidth - 16 < Theme.scale.len(180)

    objectName: "providerHeader"
    implicitHeight: (stacked ? titleBlock.implicitHeight + 8 + usageColumn.implicitHeight
                             : Math.max(tile.height, titleBlock.implicitHeight, usageColumn.implicitHeight)) + 28
    text: card.name
    Accessible.description: card.subtitle
    onClicked: card.toggleOpen()

    background: Rectangle {
        color: header.hovered ? Theme.hover : "transparent"
        opacity: 0.6
    }

    Rectangle {
        id: tile
        x: 16
        y: header.stacked ? 14 : (header.height - height) / 2
        width: Theme.scale.len(36)
        height: width
        radius: 8
        color: Theme.hover
        TLIcon {
            anchors.centerIn: parent
            glyph: header.card.glyph
            size: 18
            weight: 1.6
            color: Theme.inkSecondary
        }
    }

    Column {
        id: titleBlock
        x: tile.x + tile.width + 14
        y: header.stacked ? 14 : (header.height - height) / 2
        width: header.stacked ? header.width - x - 16 : usageColumn.x - x - 14

        Row {
            width: parent.width
            spacing: 8
            TLText {
                id: nameText
                objectName: "providerName"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, Math.min(implicitWidth, titleBlock.width - (badge.visible ? badge.width + 8 : 0)))
                text: header.card.name
                size: 15
                weight: Font.DemiBold
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            TLBadge {
                id: badge
                objectName: "statusBadge"
                anchors.verticalCenter: parent.verticalCenter
                visible: header.card.hasBadge
                text: header.card.badgeText
                tone: header.card.badgeTone
                designHeight: 22
                HoverHandler { id: badgeHover }
                TLToolTip {
                    text: header.card.badgeHelp
                    visible: badgeHover.hovered && text !== ""
                }
            }
        }
        TLText {
            objectName: "providerSubtitle"
            width: parent.width
            text: header.card.subtitle
            size: 13.5
            color: Theme.inkMuted
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    Item {
        id: usageColumn
        objectName: "usageColumn"
        x: header.stacked ? titleBlock.x : header.width - 16 - width
        y: header.stacked ? titleBlock.y + titleBlock.height + 8 : (header.height - height) / 2
        width: header.stacked ? Math.min(header.usageWidth, header.width - x - 16) : header.usageWidth
        height: implicitHeight
        implicitHeight: header.card.usage === "toggle" ? quickSwitch.implicitHeight
                      : header.card.usage === "install" ? installButton.implicitHeight
                      : header.card.usage === "windows" ? windowColumn.implicitHeight
                      : header.card.usage === "spend" ? spendColumn.implicitHeight
                      : usageNote.implicitHeight

        SettingsSwitch {
            id: quickSwitch
            objectName: "quickCheckSwitch"
            x: header.stacked ? 0 : parent.width - width
            visible: header.card.usage === "toggle"
            text: header.card.name
            value: header.card.enabled
            onEdited: on => header.card.setEnabled(on)
        }
        TLButton {
            id: installButton
            objectName: "installTool"
            x: header.stacked ? 0 : parent.width - width
            visible: header.card.usage === "install"
            designHeight: 32
            text: qsTrId("Install")
            onClicked: header.card.install()
        }
        Column {
            id: windowColumn
            width: parent.width
            visible: header.card.usage === "windows"
            spacing: 5
            Repeater {
                model: header.card.windows
                Column {
                    id: windowRow
                    required property var modelData
                    width: windowColumn.width
                    spacing: 5
                    Item {
                        width: parent.width
                        height: windowName.implicitHeight
                        TLText {
                            id: windowName
                            text: windowRow.modelData.name
                            size: 13
                            color: Theme.inkMuted
                        }
                        TLText {
                            anchors.right: parent.right
                            text: windowRow.modelData.value
                            size: 13
                            color: Theme.inkMuted
                        }
                    }
                    TLMeter {
                        width: parent.width
                        value: windowRow.modelData.utilization
                        tint: Theme.ink
                        barHeight: 5
                    }
                }
            }
        }
        Column {
            id: spendColumn
            x: header.stacked ? 0 : parent.width - width
            visible: header.card.usage === "spend"
            spacing: 5
            TLText {
                objectName: "spendLine"
                x: header.stacked ? 0 : spendColumn.width - width
                text: header.card.spendText
                size: 14
            }
            TLText {
                objectName: "capLine"
                x: header.stacked ? 0 : spendColumn.width - width
                text: header.card.capText
                size: 13
                color: Theme.inkMuted
            }
        }
        TLText {
            id: usageNote
            objectName: "usageNote"
            width: parent.width
            visible: header.card.usage === "noCost" || header.card.usage === "note"
            horizontalAlignment: header.stacked ? Text.AlignLeft : Text.AlignRight
            wrapMode: Text.Wrap
            text: header.card.usage === "noCost" ? qsTrId("No cost") : header.card.noteText
            size: 13
            color: Theme.inkMuted
        }
    }
}
