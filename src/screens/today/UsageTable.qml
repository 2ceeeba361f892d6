import QtQuick
import Tolvi.Design

// The AI calls summed up by task: calls, average tokens and time of the
// calls a model really answered, the API cost and the model used most; the
// header row always, and "No AI calls yet" under it when there was none.
Column {
    id: table
    // [{ task, calls, avgTokens, avgTime, cost, mostlyOn }], most called first.
    property var rows: []

    spacing: 0

    Grid {
        id: grid
        columns: 6
        columnSpacing: 20
        rowSpacing: 6

        Repeater {
            model: ["Task", "Calls", "Avg tokens", "Avg time", "Cost", "Mostly on"]
            TLText {
                required property string modelData
                text: modelData
                size: 12
                color: Theme.inkSecondary
            }
        }
        // qmllint disable unqualified
        Repeater {
            // Six cells a row, the task name first.
            model: table.rows.length * 6
            TLText {
                required property int index
                readonly property var row: table.rows[Math.floor(index / 6)]
                readonly property int column: index % 6
                objectName: "usageCell"
                text: [row.task, row.calls, row.avgTokens, row.avgTime, row.cost, row.mostlyOn][column]
                size: 13
                color: column === 5 ? Theme.inkSecondary : Theme.ink
            }
        }
        // qmllint enable unqualified
    }
    TLEmpty {
        visible: table.rows.length === 0
        width: table.width
        title: qsTrId("No AI calls yet")
    }
}
