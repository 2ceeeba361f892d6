pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design
import Tolvi.Screens.Today

// The figures row: cards due, this week's minutes, the streak and the mastery
// of the subject in focus, four equal cells in one card.
Item {
    id: figures
    required property TodayPageModel model
    readonly property real cellWidth: width / 4

    implicitHeight: Math.max(cells.implicitHeight, mastery.implicitHeight + 36)

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Theme.card
        border.color: Theme.line
        border.width: 1
    }
    Row {
        id: cells
        Repeater {
            model: figures.model.tiles
            delegate: Item {
                id: cell
                required property var modelData
                required property int index
                objectName: "statTile"
                width: figures.cellWidth
                height: figures.height
                implicitHeight: tile.implicitHeight + 36
                Accessible.role: Accessible.StaticText
                Accessible.name: cell.modelData.title + ": " + cell.modelData.value + ", " + cell.modelData.detail
                Column {
                    id: tile
                    x: 22
                    y: 18
                    width: cell.width - 44
                    spacing: 4
                    TLText {
                        text: cell.modelData.title
                        size: 12
                        color: Theme.inkMuted
                    }
                    TLText {
                        width: parent.width
                        text: cell.modelData.value
                        size: 26
                        weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                    TLText {
                        width: parent.width
                        text: cell.modelData.detail
                        size: 12
                        color: Theme.inkMuted
                        elide: Text.ElideRight
                    }
                }
                Rectangle {
                    x: cell.width
                    width: 1
                    height: cell.height
                    color: Theme.line
                }
            }
        }
    }
    Column {
        id: mastery
        objectName: "masteryTile"
        x: 3 * figures.cellWidth + 22
        y: 18
        width: figures.cellWidth - 44
        spacing: 8
        Accessible.role: Accessible.StaticText
        Accessible.name: figures.model.masteryTitle + ": " + figures.model.masteryText
        TLText {
            width: parent.width
            text: figures.model.masteryTitle
            size: 12
            color: Theme.inkMuted
            elide: Text.ElideRight
        }
        TLText {
            text: figures.model.masteryText
            size: 26
            weight: Font.DemiBold
        }
        TLMeter {
            width: parent.width
            barHeight: 4
            value: figures.model.masteryValue
            tint: Theme.accent
        }
    }
}
