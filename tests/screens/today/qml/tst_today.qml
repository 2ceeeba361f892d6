import QtQuick
import QtTest
import Tolvi.Shell
import Tolvi.Testing
import Tolvi.Testing.Today

// The Today page in the slot harness on the demo library in a store file at a
// fixed time: the plan card across the 820-point line, a session started from
// a compact row, "Done" on a capture read back from the file, and pictures of
// the first run and of both layouts, with and without minutes today.
TestCase {
    id: testCase
    name: "TodayPage"
    when: windowShown

    Component {
        id: harness
        SlotHarness {}
    }

    function cleanupTestCase() {
        TodayProbe.releaseClock();
    }

    function open(subjects, minutes, appearance, width, height) {
        const window = createTemporaryObject(harness, testCase, {
            slot: ScreenSlots.today, context: TodayProbe.fileContext(subjects, minutes), appearance: appearance });
        window.width = width;
        window.height = height;
        tryVerify(() => window.view !== null);
        tryVerify(() => window.view.model.ready, 5000, "the figures are read");
        const cards = findChild(window.view, "todayCards");
        tryVerify(() => cards.status === Loader.Ready, 5000, "the cards are made");
        window.requestActivate();
        tryVerify(() => window.active, 2000, "the window takes the keys");
        waitForRendering(window.contentItem);
        return window;
    }

    function test_layoutAcrossTheLine() {
        const window = open(true, 90, "light", 1280, 820);
        const page = window.view;
        verify(page.model.planItems.length > 0, "something planned");
        const wide = findChild(page, "widePlanCard");
        const compact = findChild(page, "compactPlanCard");
        window.width = 820;
        tryVerify(() => wide.visible && !compact.visible, 5000, "820 points: wide");
        window.width = 819;
        tryVerify(() => compact.visible && !wide.visible, 5000, "819 points: compact");
    }

    function test_compactRowStartsItsSession() {
        const window = open(true, 90, "light", 680, 540);
        const page = window.view;
        const row = findChild(page, "compactPlanRow");
        verify(row && row.visible);
        const context = page.context;
        mouseClick(row, row.width - 80, row.height / 2);
        tryVerify(() => context.state.sessionActive, 5000, "the runner takes over");
    }

    function test_doneOnACapture() {
        const window = open(true, 90, "light", 1280, 820);
        const page = window.view;
        compare(page.model.openCaptures, 3);
        const id = page.model.captures[0].captureID;
        const done = findChild(page, "captureDone");
        verify(done && done.visible);
        mouseClick(done);
        tryCompare(page.model, "openCaptures", 2);
        verify(TodayProbe.storedProcessed(page.context, id), "processed in the store file");
    }

    function test_pictures_data() {
        const rows = [];
        for (const appearance of ["light", "dark"]) {
            rows.push({ tag: "first-run-wide-" + appearance, subjects: false, minutes: 60, appearance: appearance, width: 1280, height: 820 });
            rows.push({ tag: "first-run-compact-" + appearance, subjects: false, minutes: 60, appearance: appearance, width: 680, height: 540 });
            for (const minutes of [90, 0]) {
                const plan = minutes > 0 ? "planned" : "free";
                rows.push({ tag: "wide-" + plan + "-" + appearance, subjects: true, minutes: minutes, appearance: appearance, width: 1280, height: 820 });
                rows.push({ tag: "compact-" + plan + "-" + appearance, subjects: true, minutes: minutes, appearance: appearance, width: 680, height: 540 });
            }
        }
        return rows;
    }

    function test_pictures(data) {
        const window = open(data.subjects, data.minutes, data.appearance, data.width, data.height);
        const page = window.view;
        compare(page.model.firstRun, !data.subjects);
        // A day without minutes still holds the review of the cards due.
        const due = data.subjects && page.model.tiles[0].value !== "0";
        compare(page.model.planItems.length > 0, data.subjects && (data.minutes > 0 || due));
        waitForRendering(window.contentItem);
        verify(Fixtures.savePng(window.contentItem, "today-" + data.tag) !== "");
    }
}
