pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Tolvi.Design
import Tolvi.Shell

// The content of the concept sheet's "Compare with…" popover: the other
// concepts of the subject, which may be a thousand, in a scrolling list of a
// bounded height that makes only the rows in view. `choices` is a list of
// { id, name }. Down and Up move the focus from row to row (the first Down
// lands on the first row), Page Down and Page Up by a view, Home and End to
// the ends; the focused row takes Return. Choosing a row emits close() at
// once and chosen(id) on the next turn of the event loop, after the popover
// has begun to close.
Item {
    id: menu

    property var choices: []
    readonly property real rowHeight: Theme.scale.len(32)
    readonly property real maximumHeight: rowHeight * 10 + 2 * 9
    readonly property alias list: rows

    // The row the keyboard is on, -1 before the first key.
    property int keyRow: -1
    // The chosen concept's id, waiting for the next turn of the event loop.
    property var pending: null

    signal close()
    signal chosen(var id)

    function run(id) {
        menu.close();
        menu.pending = id;
        deferred.restart();
    }

    // Moves the keyboard to row `row`, bounded by the list, and scrolls it into view.
    function focusRow(row: int) {
        if (rows.count === 0) return;
        menu.keyRow = Math.max(0, Math.min(rows.count - 1, row));
        rows.positionViewAtIndex(menu.keyRow, ListView.Contain);
        const item = rows.itemAtIndex(menu.keyRow);
        if (item) item.forceActiveFocus(Qt.TabFocusReason);
    }
    function step(by: int) {
        focusRow(menu.keyRow < 0 ? (by > 0 ? 0 : rows.count - 1) : menu.keyRow + by);
    }

    focus: true
    implicitWidth: Theme.scale.len(280)
    implicitHeight: Math.min(rows.contentHeight, maximumHeight) + 12
    onChoicesChanged: menu.keyRow = -1

    Keys.onDownPressed: menu.step(1)
    Keys.onUpPressed: menu.step(-1)
    Keys.onPressed: event => {
        const page = Math.max(1, Math.floor(rows.height / (menu.rowHeight + rows.spacing)) - 1);
        switch (event.key) {
        case Qt.Key_PageDown: menu.step(page); break;
        case Qt.Key_PageUp: menu.step(-page); break;
        case Qt.Key_Home: menu.focusRow(0); break;
        case Qt.Key_End: menu.focusRow(rows.count - 1); break;
        default: return;
        }
        event.accepted = true;
    }

    Timer {
        id: deferred
        interval: 0
        onTriggered: {
            const id = menu.pending;
            menu.pending = null;
            if (id !== null) menu.chosen(id);
        }
    }

    ListView {
        id: rows
        objectName: "compareList"
        x: 6
        y: 6
        width: menu.width - 12
        height: menu.height - 12
        spacing: 2
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: false
        model: menu.choices
        T.ScrollBar.vertical: AppScrollBar {}

        delegate: ActionMenuRow {
            required property var modelData
            required property int index
            objectName: "actionRow" + index
            width: rows.width - 8
            title: modelData.name
            glyph: ""
            onClicked: menu.run(modelData.id)
        }
    }
}
