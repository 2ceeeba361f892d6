import QtQuick
import Tolvi.Design

// A small menu of actions, the content of a popover (see TLMenuPopup).
// `items` is a list of { title, glyph, divider, destructive, action }: a
// divider draws a line above its row, a destructive row is drawn in the danger
// colour. Choosing a row emits close() at once and runs the row's action on
// the next turn of the event loop, after whatever shows the menu has begun to
// close. Down and Up move the focus from row to row (the first Down lands on
// the first row), and the focused row takes Return. The menu is at least 220
// points (scaled) wide.
Item {
    id: menu

    property var items: []

    // The chosen row's action, waiting for the next turn of the event loop.
    property var pending: null

    signal close()

    function run(action) {
        menu.close()
        if (typeof action !== "function") return
        menu.pending = action
        deferred.restart()
    }

    // Moves the focus `by` rows, staying inside the menu.
    function step(by: int) {
        let at = -1
        for (let i = 0; i < entries.count; ++i) {
            if (entries.itemAt(i).row.activeFocus) at = i
        }
        const next = at < 0 ? (by > 0 ? 0 : entries.count - 1) : Math.max(0, Math.min(entries.count - 1, at + by))
        const entry = entries.itemAt(next)
        if (entry) entry.row.forceActiveFocus(Qt.TabFocusReason)
    }

    focus: true
    Keys.onDownPressed: menu.step(1)
    Keys.onUpPressed: menu.step(-1)

    Timer {
        id: deferred
        interval: 0
        onTriggered: {
            const action = menu.pending
            menu.pending = null
            if (action) action()
        }
    }

    implicitWidth: Math.max(Theme.scale.len(220), rows.widest + 12)
    implicitHeight: rows.height + 12

    Column {
        id: rows

        property real widest: 0

        x: 6
        y: 6
        width: menu.width - 12
        spacing: 2

        // Qt 6.4 has no bound component behaviour: the rows reach the menu by its id.
        // qmllint disable unqualified
        Repeater {
            id: entries
            model: menu.items

            Item {
                id: entry

                required property var modelData
                required property int index

                readonly property bool divided: modelData.divider === true
                readonly property Item row: actionRow

                width: rows.width
                height: (divided ? 9 : 0) + actionRow.height
                Component.onCompleted: rows.widest = Math.max(rows.widest, actionRow.implicitWidth)

                Rectangle {
                    visible: entry.divided
                    y: 4
                    width: entry.width
                    height: 1
                    color: Theme.line
                }
                ActionMenuRow {
                    id: actionRow
                    objectName: "actionRow" + entry.index
                    y: entry.divided ? 9 : 0
                    width: entry.width
                    title: entry.modelData.title
                    glyph: entry.modelData.glyph
                    destructive: entry.modelData.destructive === true
                    onClicked: menu.run(entry.modelData.action)
                }
            }
        }
        // qmllint enable unqualified
    }
}
