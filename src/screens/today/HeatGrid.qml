import QtQuick
import Tolvi.Design

// The minutes of the last 84 days: twelve columns of seven days, oldest top
// left, today at the bottom of the last column; any study shows at least a
// quarter of the yellow, 90 minutes or more all of it. Each cell tells its
// day and minutes (one tooltip for the grid, over the cell under the pointer).
Grid {
    id: grid
    // [{ opacity, tip }], oldest first.
    property var cells: []
    // The cell under the pointer, and its tip.
    property Item hovered: null
    property string hoveredTip: ""

    rows: 7
    flow: Grid.TopToBottom
    rowSpacing: 3
    columnSpacing: 3

    // Qt 6.4 has no bound component behaviour: the cells reach the grid by its id.
    // qmllint disable unqualified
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
            HoverHandler {
                id: hover
                onHoveredChanged: {
                    if (hover.hovered) {
                        grid.hovered = cell;
                        grid.hoveredTip = cell.modelData.tip;
                    } else if (grid.hovered === cell)
                        grid.hovered = null;
                }
            }
        }
    }
    // qmllint enable unqualified

    TLToolTip {
        objectName: "heatTip"
        parent: grid.hovered ?? grid
        text: grid.hoveredTip
        visible: grid.hovered !== null
    }
}
