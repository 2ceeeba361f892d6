import QtQuick
import Tolvi.Design

// The minutes of the last 84 days: twelve columns of seven days, oldest top
// left, today at the bottom of the last column; any study shows at least a
// quarter of the yellow, 90 minutes or more all of it. Each cell tells its
// day and minutes.
Grid {
    id: grid
    // [{ opacity, tip }], oldest first.
    property var cells: []

    rows: 7
    flow: Grid.TopToBottom
    rowSpacing: 3
    columnSpacing: 3

    Repeater {
        model: grid.cells
        Rectangle {
            id: cell
            required property var modelData
            objectName: "heatCell"
            width: 12
            height: 12
            radius: 2
            color: modelData.opacity > 0 ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, modelData.opacity)
                                         : Theme.hover
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.tip
            HoverHandler { id: hover }
            TLToolTip {
                text: cell.modelData.tip
                visible: hover.hovered
            }
        }
    }
}
