import QtQuick
import QtTest
import Tolvi.Shell
import Tolvi.Testing
import Tolvi.Testing.Today

// The Plan and Progress pages in the slot harness on the demo library in a
// store file at a fixed time: the day count, a block of today starting its
// session, the weekday minutes reaching the file, and pictures of both pages
// wide and narrow, light and dark.
TestCase {
    id: testCase
    name: "PlanPages"
    when: windowShown

    Component {
        id: harness
        SlotHarness {}
    }

    function cleanupTestCase() {
        TodayProbe.releaseClock();
    }

    function open(slot, appearance, width, height, history) {
        const context = TodayProbe.fileContext(true, 90);
        if (history)
            TodayProbe.addHistory(context);
        const window = createTemporaryObject(harness, testCase, { slot: slot, context: context, appearance: appearance });
        window.width = width;
        window.height = height;
        tryVerify(() => window.view !== null);
        tryVerify(() => window.view.model.ready, 10000, "the figures come");
        window.requestActivate();
        tryVerify(() => window.active, 2000, "the window takes the keys");
        waitForRendering(window.contentItem);
        return window;
    }

    function test_dayCountSetsTheColumns() {
        const window = open(ScreenSlots.plan, "light", 1280, 820, false);
        const page = window.view;
        const days = findChild(page, "visibleDays");
        mouseClick(findChild(days, "segment0"));
        tryCompare(page.model, "visibleDays", 1);
        const area = findChild(page, "dayArea");
        tryVerify(() => Math.abs(page.columnWidth - area.width) < 1, 2000, "one day fills the width");
        mouseClick(findChild(days, "segment3"));
        tryCompare(page.model, "visibleDays", 7);
        tryVerify(() => Math.abs(page.columnWidth * 7 + 60 - area.width) < 1, 2000, "seven share it");
    }

    function test_todaysBlockStartsASession() {
        const window = open(ScreenSlots.plan, "light", 1280, 820, false);
        const page = window.view;
        tryVerify(() => findChild(page, "dayBlock") !== null, 5000, "today's column is made");
        const block = findChild(page, "dayBlock");
        tryVerify(() => block.visible, 5000, "today has a block");
        // A frame drawn since, so the column is laid out under the click.
        waitForRendering(window.contentItem);
        mouseClick(block);
        tryVerify(() => page.context.state.sessionActive, 5000, "the runner takes over");
    }

    function test_weekdayMinutesReachTheFile() {
        const window = open(ScreenSlots.plan, "light", 1280, 820, false);
        const page = window.view;
        mouseClick(findChild(page, "minutesLine"));
        const editor = findChild(page, "minutesEditor");
        tryVerify(() => editor.opened);
        const tuesday = findChild(editor.contentItem, "minutes1");
        tuesday.forceActiveFocus();
        tuesday.selectAll();
        keyClick(Qt.Key_7);
        keyClick(Qt.Key_0);
        keyClick(Qt.Key_0);
        keyClick(Qt.Key_Tab);
        tryVerify(() => page.model.weekdays[1].minutes === 600, 2000, "held to 600");
        compare(tuesday.text, "600");
        const wednesday = findChild(editor.contentItem, "minutes2");
        verify(wednesday.activeFocus, "Tab goes on to Wednesday");
        keyClick(Qt.Key_A);
        keyClick(Qt.Key_Return);
        compare(wednesday.text, "90", "letters give the stored value back");
        compare(TodayProbe.storedMinutes(page.context)[1], 600);
        waitForRendering(window.contentItem);
        Fixtures.savePng(window.contentItem, "plan-minutes-editor-light-1280");
        keyClick(Qt.Key_Escape);
        tryVerify(() => !editor.visible);
    }

    // Opened while the minutes line still sits at the page's top (before
    // the figures come), the editor is kept inside the window and settles:
    // its place must not follow the height the window cuts it to.
    function test_minutesEditorSettlesInsideTheWindow() {
        failOnWarning(/polish/);
        const context = TodayProbe.fileContext(true, 90);
        const window = createTemporaryObject(harness, testCase, { slot: ScreenSlots.plan, context: context, appearance: "light" });
        window.width = 1280;
        window.height = 820;
        tryVerify(() => window.view !== null);
        const editor = findChild(window.view, "minutesEditor");
        editor.open();
        tryVerify(() => editor.opened);
        tryVerify(() => window.view.model.ready, 10000, "the figures come");
        waitForRendering(window.contentItem);
        verify(editor.contentItem.mapToItem(null, 0, 0).y >= 0, "inside the window");
        compare(editor.height, editor.implicitHeight, "not cut");
        editor.close();
    }

    // One tooltip serves the grid: it tells the day under the pointer.
    function test_heatCellTip() {
        const window = open(ScreenSlots.progress, "light", 1280, 820, true);
        const tip = findChild(window.view, "heatTip");
        const grid = findChild(window.view, "heatGrid");
        const cells = [];
        for (let i = 0; i < grid.children.length; ++i)
            if (grid.children[i].objectName === "heatCell")
                cells.push(grid.children[i]);
        compare(cells.length, 84);
        for (const cell of [cells[83], cells[0]]) {
            mouseMove(cell, 6, 6);
            tryVerify(() => tip.opened, 3000, "the tip shows");
            compare(tip.text, cell.Accessible.name);
        }
        mouseMove(window.contentItem, window.width - 2, window.height - 2);
        tryVerify(() => !tip.visible);
    }

    function test_pictures_data() {
        const rows = [];
        for (const appearance of ["light", "dark"]) {
            for (const size of [[1280, 820], [680, 540]]) {
                rows.push({ tag: "plan-" + appearance + "-" + size[0], slot: ScreenSlots.plan, appearance: appearance, width: size[0], height: size[1] });
                rows.push({ tag: "progress-" + appearance + "-" + size[0], slot: ScreenSlots.progress, appearance: appearance, width: size[0], height: size[1] });
            }
        }
        return rows;
    }

    function test_pictures(data) {
        const window = open(data.slot, data.appearance, data.width, data.height, data.slot === ScreenSlots.progress);
        mouseMove(window.contentItem, window.width - 2, window.height - 2);
        waitForRendering(window.contentItem);
        wait(50);
        Fixtures.savePng(window.contentItem, data.tag);
        // The rest of the page: the far days, the foot of the Progress page.
        const scroller = findChild(window.view, data.slot === ScreenSlots.plan ? "dayArea" : "pageScroller");
        if (data.slot === ScreenSlots.plan)
            scroller.contentX = scroller.contentWidth - scroller.width;
        else
            scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height);
        waitForRendering(window.contentItem);
        wait(50);
        Fixtures.savePng(window.contentItem, data.tag + "-end");
    }
}
