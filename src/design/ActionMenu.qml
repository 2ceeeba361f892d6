pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Tolvi.Design

// A menu of actions, the content of a popover (see TLMenuPopup).
// `items` is a list of { title, glyph, divider, destructive, action }: a
// divider draws a line above its row, a destructive row is drawn in the danger
// colour. Choosing a row emits close() at once and runs the row's action on
// the next turn of the event loop, after whatever shows the menu has begun to
// close.
//
// The menu grows to ten rows (less in a window too short for them); a longer
// list scrolls, and only the rows in view are made, so a menu of a thousand
// items opens as fast as one of ten. Down and Up move the focus from row to
// row (the first Down lands on the first row), Page Down and Page Up by a
// view, Home and End to the ends; the focused row takes Return. The menu is
// at least 220 points (scaled) wide, and as wide as the widest row made.
Item {
    id: menu

    property var items: []

    readonly property real rowHeight: Theme.scale.len(32)
    readonly property real rowSpacing: 2
    readonly property real dividerHeight: 9
    // The tallest the list of rows grows before it scrolls (the menu's 6-point
    // edges come on top).
    readonly property real maximumHeight: {
        const tenRows = rowHeight * 10 + rowSpacing * 9 + dividerHeight * 2;
        const room = menu.Window.height - 2 * 8 - 12;
        return menu.Window.height > 0 ? Math.max(rowHeight, Math.min(tenRows, room)) : tenRows;
    }
    // The height of every row, worked out from the items: the rows are not all made.
    readonly property real fullHeight: {
        let height = Math.max(0, items.length - 1) * rowSpacing;
        for (let i = 0; i < items.length; ++i)
            height += rowHeight + (items[i].divider === true ? dividerHeight : 0);
        return height;
    }
    readonly property alias list: rows
    property real widest: 0

    // The row the keyboard last moved to, -1 before the first key.
    property int keyRow: -1
    // The chosen row's action, waiting for the next turn of the event loop.
    property var pending: null

    signal close()

    function run(action) {
        menu.close();
        if (typeof action !== "function") return;
        menu.pending = action;
        deferred.restart();
    }

    // The row made for item `index`, null while it is out of view.
    function rowAt(index) {
        const entry = rows.itemAtIndex(index);
        const children = entry ? entry.children : [];
        for (let i = 0; i < children.length; ++i) {
            if (children[i].objectName === "actionRow" + index) return children[i];
        }
        return null;
    }

    // The row that has the focus, -1 for none.
    function focusedRow() {
        const row = menu.rowAt(menu.keyRow);
        return row && row.activeFocus ? menu.keyRow : -1;
    }

    // Moves the focus to row `index`, bounded by the list, scrolling it into view.
    function focusRow(index: int) {
        if (rows.count === 0) return;
        menu.keyRow = Math.max(0, Math.min(rows.count - 1, index));
        rows.positionViewAtIndex(menu.keyRow, ListView.Contain);
        const row = menu.rowAt(menu.keyRow);
        if (row) row.forceActiveFocus(Qt.TabFocusReason);
    }

    // Moves the focus `by` rows, staying inside the menu.
    function step(by: int) {
        const at = menu.focusedRow();
        menu.focusRow(at < 0 ? (by > 0 ? 0 : rows.count - 1) : at + by);
    }

    focus: true
    implicitWidth: Math.max(Theme.scale.len(220), widest + 12)
    implicitHeight: Math.min(fullHeight, maximumHeight) + 12
    onItemsChanged: menu.keyRow = -1

    Keys.onPressed: event => {
        const page = Math.max(1, Math.floor(rows.height / (menu.rowHeight + menu.rowSpacing)) - 1);
        switch (event.key) {
        case Qt.Key_Down: menu.step(1); break;
        case Qt.Key_Up: menu.step(-1); break;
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
            const action = menu.pending;
            menu.pending = null;
            if (action) action();
        }
    }

    ListView {
        id: rows
        objectName: "actionMenuList"

        readonly property bool scrolls: contentHeight > height + 1

        x: 6
        y: 6
        width: menu.width - 12
        height: menu.height - 12
        spacing: menu.rowSpacing
        clip: scrolls
        cacheBuffer: 0
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: false
        model: menu.items
        T.ScrollBar.vertical: T.ScrollBar {
            policy: rows.scrolls ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
            visible: rows.scrolls
            implicitWidth: 8
            contentItem: Rectangle { implicitWidth: 4; radius: 2; color: Theme.inkFaint }
        }

        delegate: Item {
            id: entry

            required property var modelData
            required property int index

            readonly property bool divided: modelData.divider === true

            width: rows.width - (rows.scrolls ? 10 : 0)
            height: (divided ? menu.dividerHeight : 0) + actionRow.height
            Component.onCompleted: menu.widest = Math.max(menu.widest, actionRow.implicitWidth)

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
                y: entry.divided ? menu.dividerHeight : 0
                width: entry.width
                title: entry.modelData.title
                glyph: entry.modelData.glyph ?? ""
                destructive: entry.modelData.destructive === true
                onActiveFocusChanged: if (activeFocus) menu.keyRow = entry.index
                onClicked: menu.run(entry.modelData.action)
            }
        }
    }
}
