import QtQuick
import QtQuick.Window
import QtTest
import Tolvi.Design

// A long action menu keeps to its height, makes only the rows in view, and
// the keyboard still reaches and picks any row; a short window cuts it.
TestCase {
    id: testCase
    name: "ActionMenu"
    when: windowShown

    Component {
        id: menuWindow
        Window {
            id: fixtureWindow
            property alias popup: popup
            property alias menu: menu
            property int length: 1000
            property var picked: null
            width: 600
            height: 500
            visible: true
            TLMenuPopup {
                id: popup
                ActionMenu {
                    id: menu
                    items: popup.visible
                           ? Array.from({ length: fixtureWindow.length }, (_, i) => ({
                                 title: "Concept " + i, glyph: "", action: () => fixtureWindow.picked = 5000 + i }))
                           : []
                    onClose: popup.close()
                }
            }
        }
    }

    function rowsMade(list) {
        let n = 0;
        for (let i = 0; i < list.contentItem.children.length; ++i) {
            const entry = list.contentItem.children[i];
            for (let j = 0; j < entry.children.length; ++j)
                if (entry.children[j].objectName.startsWith("actionRow")) ++n;
        }
        return n;
    }

    function test_aThousandRows() {
        const holder = createTemporaryObject(menuWindow, testCase);
        const list = holder.menu.list;
        holder.requestActivate();
        tryVerify(() => holder.active);
        holder.contentItem.forceActiveFocus();
        holder.popup.open();
        tryCompare(holder.popup, "opened", true);
        tryVerify(() => holder.menu.activeFocus);
        keyClick(Qt.Key_Escape);
        verify(!holder.popup.visible);
        holder.popup.open();
        tryCompare(list, "count", 1000);
        verify(holder.popup.height <= holder.menu.maximumHeight + 12 + 2, holder.popup.height);
        verify(rowsMade(list) <= 12, "rows made: " + rowsMade(list));
        compare(findChild(list, "actionRow0").title, "Concept 0");

        keyClick(Qt.Key_Down);
        verify(findChild(list, "actionRow0").activeFocus);
        keyClick(Qt.Key_PageDown);
        const page = Math.floor(list.height / (holder.menu.rowHeight + list.spacing)) - 1;
        verify(page > 1, "page of " + page);
        const paged = findChild(list, "actionRow" + page);
        verify(paged && paged.activeFocus, "Page Down moves by a view less a row");
        keyClick(Qt.Key_PageUp);
        verify(findChild(list, "actionRow0").activeFocus);
        keyClick(Qt.Key_End);
        verify(findChild(list, "actionRow999").activeFocus);
        keyClick(Qt.Key_Up);
        const row = findChild(list, "actionRow998");
        verify(row.activeFocus);
        compare(row.title, "Concept 998");
        tryVerify(() => rowsMade(list) <= 12, 2000, "rows made: " + rowsMade(list));
        keyClick(Qt.Key_Home);
        verify(findChild(list, "actionRow0").activeFocus);
        keyClick(Qt.Key_End);
        keyClick(Qt.Key_Return);
        verify(!holder.popup.visible);
        tryCompare(holder, "picked", 5999);
    }

    // The popover stays inside a window too short for ten rows, and its rows scroll.
    function test_aShortWindowCutsTheMenu() {
        const holder = createTemporaryObject(menuWindow, testCase, { height: 200, length: 12 });
        holder.requestActivate();
        tryVerify(() => holder.active);
        holder.contentItem.forceActiveFocus();
        holder.popup.y = 60;
        holder.popup.open();
        tryCompare(holder.popup, "opened", true);
        verify(holder.popup.y >= 0 && holder.popup.y + holder.popup.height <= 200,
               "popover from " + holder.popup.y + ", " + holder.popup.height + " high");
        const list = holder.menu.list;
        verify(list.contentHeight > list.height, "the rows scroll");
        tryVerify(() => holder.menu.activeFocus);
        keyClick(Qt.Key_End);
        const last = findChild(list, "actionRow11");
        verify(last.activeFocus);
        verify(last.mapToItem(list, 0, last.height).y <= list.height + 1, "the last row is in view");
    }
}
