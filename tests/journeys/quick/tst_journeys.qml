import QtQuick
import QtTest
import Tolvi.Journeys
import Tolvi.Shell
import Tolvi.Testing

// A student's first weeks in the program's own window, each step read back
// from the store file and pictured: the first launch through onboarding with
// a folder of real course files, the first session, the days after, search
// and quick capture, sharing the subject, and the settings.
TestCase {
    id: testCase
    name: "Journeys"
    when: windowShown

    property var window: Journey.window
    property var content: window ? window.contentItem : null

    // ---- helpers ----

    function shot(name) {
        waitForRendering(content);
        verify(Fixtures.savePng(content, "journey-" + name) !== "", "a picture of " + name);
    }
    function query(sql) {
        return Fixtures.queryStoreFile(Journey.storePath, sql);
    }
    // The first item under `root` (depth first, visible ones only when asked)
    // for which `test` holds.
    function find(root, test, visibleOnly) {
        if (!root) return null;
        const kids = root.children || [];
        for (let i = 0; i < kids.length; ++i) {
            const kid = kids[i];
            if (visibleOnly && !kid.visible) continue;
            if (test(kid)) return kid;
            const deeper = find(kid, test, visibleOnly);
            if (deeper) return deeper;
        }
        return null;
    }
    function named(name, root) {
        return find(root || content, item => item.objectName === name, true);
    }
    function waitNamed(name, root, timeout) {
        let item = null;
        tryVerify(() => (item = named(name, root)) !== null, timeout || 5000, "shows " + name);
        return item;
    }
    function click(name, root) {
        const item = waitNamed(name, root);
        tryVerify(() => item.enabled, 5000, name + " is enabled");
        mouseClick(item);
        return item;
    }
    function sameDay(a, b) {
        return a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth() && a.getDate() === b.getDate();
    }
    function dayFromNow(days) {
        const d = new Date(Journey.now);
        d.setDate(d.getDate() + days);
        return d;
    }

    // ---- the first launch ----

    // Welcome to review with the pointer; the course folder goes in as a drop.
    function test_step1_firstLaunch() {
        const files = Journey.writeCourseFolder("Cell Biology");
        verify(Journey.launch([]), "the window opens");
        const slot = waitNamed("slot:" + ScreenSlots.onboarding);
        tryVerify(() => slot.item !== null);
        const flow = slot.item.model;
        compare(flow.step, 0);
        shot("1-welcome");
        for (let step = 1; step <= 4; ++step) {
            click("primaryButton");
            tryCompare(flow, "step", step);
        }
        // The connect step finds the course server ready.
        tryVerify(() => flow.aiReady, 15000, "the AI connection is ready");
        shot("1-connect");
        click("primaryButton");
        tryCompare(flow, "step", 5);

        // The subject's name, its test three weeks ahead, its files.
        mouseClick(waitNamed("subjectName"));
        Journey.type("Cell Biology");
        compare(flow.subjectName, "Cell Biology");
        mouseClick(waitNamed("knowsDate"));
        verify(flow.knowsDate);
        mouseClick(waitNamed("examDate"));
        const testDay = dayFromNow(21);
        // The month opens on the date proposed; Page Up and Down turn it.
        let month = null;
        tryVerify(() => (month = find(content, item => item.month instanceof Date && item.shift !== undefined, true)) !== null);
        const months = (testDay.getFullYear() - month.month.getFullYear()) * 12 + testDay.getMonth() - month.month.getMonth();
        for (let i = 0; i < Math.abs(months); ++i) Journey.key(months < 0 ? Qt.Key_PageUp : Qt.Key_PageDown);
        let cell = null;
        tryVerify(() => (cell = find(content, item => item.inMonth === true && item.modelData instanceof Date
                                                 && sameDay(item.modelData, testDay), true)) !== null);
        mouseClick(cell);
        verify(sameDay(flow.examDate, testDay), "the test date is three weeks ahead");
        flow.addDroppedUrls(["file://" + Journey.homePath("Cell Biology")]);
        tryCompare(flow, "fileCount", files);
        shot("1-subject");

        // The setup reads the files and asks the AI for the course and its map.
        click("primaryButton");
        tryCompare(flow, "step", 6);
        tryCompare(flow, "phase", 5, 120000);
        compare(flow.error, "");
        shot("1-review");
        compare(query("SELECT count(*) FROM Material WHERE status = 'mapped'"), files,
                "every file was read and mapped");
        compare(query("SELECT count(*) FROM Concept"), 3);
        compare(query("SELECT count(*) FROM Exam"), 1);

        // "Start studying": the subject page with the map and the test.
        click("primaryButton");
        const page = waitNamed("subjectPage", content, 10000);
        tryVerify(() => page.model.exists);
        waitNamed("conceptMapCard", page);
        shot("1-subject-page");
        compare(query("SELECT onboarded FROM AppSettings"), 1);
    }
}
