import QtQuick
import QtTest
import Tolvi.Shell
import Tolvi.Testing
import Tolvi.Testing.Session

// The session screens in the slot harness on the demo library: "Quiz me" on
// a concept opens the setup on that one concept; Start puts the runner on
// screen; Ctrl+Right skips a block (in a text field from the end of the
// text, over typed work at the second press), Ctrl+P pauses (overlay, timer still);
// "End session" leads to the report, which fixes the session's end, tokens
// and report text in the store file once, and "Back to Today" closes the
// session. Pictures of the setup sheet, the runner on a quiz, the pause
// overlay, the "Round done" card and the report, light and dark, wide and narrow.
TestCase {
    id: testCase
    name: "SessionScreens"
    when: windowShown

    Component {
        id: harness
        SlotHarness {}
    }

    function cleanup() { SessionProbe.releaseClock() }

    function show(slot, context, props) {
        const window = createTemporaryObject(harness, testCase,
                                             Object.assign({ slot: slot, context: context }, props || {}));
        verify(window.view, "a module fills the slot " + slot);
        window.requestActivate();
        tryVerify(() => window.active, 2000, "the window takes the keys");
        waitForRendering(window.contentItem);
        return window;
    }

    // The session's report once it is on screen: it is made over the frames
    // after the one that asks for it, and shows, fixes the session and takes
    // the keys only once made.
    function shownReport(runner) {
        let report = null;
        tryVerify(() => (report = findChild(runner, "sessionReport")) !== null && report.visible, 30000,
                  "the report is on screen");
        return report;
    }

    // "Quiz me" on the first concept of the oldest subject, in its sheet.
    function quizMe(context) {
        const subjectID = Fixtures.oldestSubjectID(context);
        context.state.openSheet(ScreenSlots.conceptSheet, { conceptID: Fixtures.firstConceptID(context, subjectID) });
        const window = show(ScreenSlots.conceptSheet, context);
        const button = findChild(window.view.sheet.contentItem, "quizMe");
        verify(button);
        mouseClick(button);
        verify(context.state.sheets[ScreenSlots.setup] !== undefined, "Quiz me opens the setup");
        window.destroy();
    }

    // Waits until every rich text of the window is drawn.
    function settle(window) {
        const pending = item => {
            if (item.hasOwnProperty("ready") && item.hasOwnProperty("failed") && item.visible) {
                let bridge = null;
                for (let i = 0; i < item.data.length; ++i)
                    if (item.data[i].objectName === "bridge") bridge = item.data[i];
                if (bridge && !bridge.drawn && !bridge.failed) return true;
            }
            for (let i = 0; i < item.children.length; ++i)
                if (pending(item.children[i])) return true;
            return false;
        };
        tryVerify(() => !pending(window.contentItem), 15000, "the rich texts are drawn");
        waitForRendering(window.contentItem);
        wait(200);
    }

    function test_quizMeToTheEndOfTheSession() {
        const context = Fixtures.demoContext(0);
        quizMe(context);

        const setup = show(ScreenSlots.setup, context);
        const sheet = setup.view;
        compare(sheet.model.scope, "chosen");
        compare(sheet.model.scopeOptions.length, 3);
        compare(sheet.model.scopeOptions[0].label, "1 chosen");
        verify(findChild(sheet.sheet.contentItem, "scopePicker"));
        mouseClick(findChild(sheet.sheet.contentItem, "startSession"));
        verify(context.state.sessionActive, "Start puts the session on screen");
        tryVerify(() => context.state.sheets[ScreenSlots.setup] === undefined);
        setup.destroy();

        SessionProbe.stopClock();
        const window = show(ScreenSlots.session, context);
        const runner = window.view;
        const count = runner.model.blockCount;
        verify(count > 1);
        compare(findChild(runner, "progressText").text, "1 of " + count + " · " + (count - 1) + " left");
        verify(findChild(runner, "blockHost"), "the first block shows");

        // In a text field Ctrl+Right moves the caret a word; once the caret
        // is at the end of the text, with nothing left to move over, it skips.
        const first = runner.model.currentBlockID;
        const editor = window.activeFocusItem;
        verify(editor && editor.hasOwnProperty("cursorPosition"), "the block's text field has the keys");
        for (const c of "two words")
            keyClick(c);
        compare(editor.text, "two words");
        editor.cursorPosition = 0;
        keyClick(Qt.Key_Right, Qt.ControlModifier);
        compare(editor.cursorPosition, 4);
        keyClick(Qt.Key_Right, Qt.ControlModifier);
        compare(editor.cursorPosition, 9, "the last word is moved over");
        compare(runner.model.currentBlockID, first, "moving by word skips nothing");
        // What was typed is not dropped without a word: the first press at
        // the end says it isn't checked yet, the next one skips.
        keyClick(Qt.Key_Right, Qt.ControlModifier);
        compare(runner.model.currentBlockID, first, "typed work is not skipped at the first press");
        verify(context.state.toast.indexOf("isn't checked yet") >= 0, "the student is told: " + context.state.toast);
        keyClick(Qt.Key_Right, Qt.ControlModifier);
        compare(runner.model.currentBlockID !== first, true);
        compare(SessionProbe.storedBlockState(context, first), "skipped");
        compare(findChild(runner, "progressText").text, "2 of " + count + " · " + (count - 2) + " left");

        SessionProbe.advanceClock(65);
        tryCompare(findChild(runner, "sessionTimer"), "text", "1:05", 3000);
        keyClick(Qt.Key_P, Qt.ControlModifier);
        verify(runner.model.paused);
        const overlay = findChild(runner, "pauseOverlay");
        verify(overlay.visible);
        compare(findChild(runner, "pauseButton").text, "Resume");
        SessionProbe.advanceClock(120);
        wait(1200);
        compare(findChild(runner, "sessionTimer").text, "1:05", "the timer stands still while paused");
        mouseClick(findChild(overlay, "resumeButton"));
        verify(!overlay.visible);
        SessionProbe.advanceClock(10);
        tryCompare(findChild(runner, "sessionTimer"), "text", "1:15", 3000);

        mouseClick(findChild(runner, "endSession"));
        compare(runner.model.mode, "report");
        verify(!findChild(runner, "sessionTimer").visible, "the report has no header");
        verify(findChild(shownReport(runner), "backToToday"));
        keyClick(Qt.Key_Return, Qt.ControlModifier);
        verify(!context.state.sessionActive, "Back to Today closes the session");
    }

    // The report's finalization, read back from the store file: the end and
    // the tokens of the session's usage rows; a second showing writes the same.
    function test_reportFixesTheSession() {
        SessionProbe.stopClock();
        const context = SessionProbe.demoFileContext();
        context.state.openSheet(ScreenSlots.setup, {});
        const setup = show(ScreenSlots.setup, context);
        setup.view.model.modes = ["recall"];
        verify(setup.view.model.startSession());
        tryVerify(() => context.state.sessionActive);
        setup.destroy();

        let window = show(ScreenSlots.session, context);
        const sessionID = window.view.model.sessionID;
        verify(SessionProbe.addUsage(context, 300, 42));
        SessionProbe.advanceClock(600);
        mouseClick(findChild(window.view, "endSession"));
        const report = shownReport(window.view);
        compare(findChild(report, "reportHeadline").text.indexOf("10 minutes, "), 0);
        verify(findChild(report, "reportUsage").text.indexOf("342 tokens, 0 cached") >= 0);
        const first = SessionProbe.storedSession(context, sessionID);
        verify(first.endedAt !== null && first.endedAt !== undefined, "the end is stored");
        compare(first.tokensUsed, 342);
        verify(first.reportText.length > 0, "the report text is stored");
        window.destroy();

        // Shown again later, with a new usage row after the end: nothing changes.
        SessionProbe.advanceClock(300);
        verify(SessionProbe.addUsage(context, 1000, 0));
        window = show(ScreenSlots.session, context);
        window.view.model.endSession();
        shownReport(window.view);
        const second = SessionProbe.storedSession(context, sessionID);
        compare(second.endedAt, first.endedAt);
        compare(second.tokensUsed, first.tokensUsed);
        compare(second.reportText, first.reportText);

        keyClick(Qt.Key_Return, Qt.ControlModifier);
        verify(!context.state.sessionActive, "Back to Today closes the session");
    }

    // Return starts the session, unless a button has the keys: Return on
    // "Cancel" cancels.
    function test_returnPressesTheFocusedButton() {
        const context = Fixtures.demoContext(0);
        context.state.openSheet(ScreenSlots.setup, {});
        const setup = show(ScreenSlots.setup, context);
        findChild(setup.view.sheet.contentItem, "cancelSetup").forceActiveFocus();
        keyClick(Qt.Key_Return);
        tryVerify(() => context.state.sheets[ScreenSlots.setup] === undefined);
        verify(!context.state.sessionActive, "Cancel started nothing");
        setup.destroy();

        context.state.openSheet(ScreenSlots.setup, {});
        const again = show(ScreenSlots.setup, context);
        keyClick(Qt.Key_Return);
        tryVerify(() => context.state.sessionActive, 2000, "Return starts");
    }

    // A block of a type the host frames shows its view under the host's
    // header; Ctrl+Right still skips it.
    function test_framedBlock_data() {
        return [
            { tag: "light-1280", appearance: "light", width: 1280, height: 820 },
            { tag: "dark-680", appearance: "dark", width: 680, height: 540 }
        ];
    }
    function test_framedBlock(data) {
        const props = { appearance: data.appearance, width: data.width, height: data.height };
        const context = Fixtures.demoContext(0);
        context.state.openSheet(ScreenSlots.setup, {});
        const setup = show(ScreenSlots.setup, context);
        setup.view.model.modes = ["recall"];
        verify(setup.view.model.startSession());
        tryVerify(() => context.state.sessionActive);
        setup.destroy();
        const window = show(ScreenSlots.session, context, props);
        const runner = window.view;
        const host = findChild(runner, "blockHost");
        tryVerify(() => host.view !== null, 3000, "the block's view is made");
        verify(host.model.framed);
        verify(findChild(host, "blockHeader").visible);
        verify(findChild(host, "skipStandIn") === null, "the real view, not a stand-in");
        compare(findChild(host, "blockHeaderTitle").text, host.model.headerTitle);
        waitForRendering(window.contentItem);
        verify(Fixtures.savePng(window.contentItem, "session-framed-" + data.tag) !== "");
        const first = runner.model.currentBlockID;
        keyClick(Qt.Key_Backtab, Qt.ShiftModifier);
        keyClick(Qt.Key_Right, Qt.ControlModifier);
        compare(SessionProbe.storedBlockState(context, first), "skipped");
    }

    function test_pictures_data() {
        return [
            { tag: "light-1280", appearance: "light", width: 1280, height: 820 },
            { tag: "dark-1280", appearance: "dark", width: 1280, height: 820 },
            { tag: "light-680", appearance: "light", width: 680, height: 540 },
            { tag: "dark-680", appearance: "dark", width: 680, height: 540 }
        ];
    }
    function test_pictures(data) {
        const props = { appearance: data.appearance, width: data.width, height: data.height };

        const setupContext = Fixtures.demoContext(0);
        setupContext.state.openSheet(ScreenSlots.setup, {});
        const setup = show(ScreenSlots.setup, setupContext, props);
        setup.view.model.modes = ["quiz", "flashcards"];
        waitForRendering(setup.contentItem);
        wait(200);
        verify(Fixtures.savePng(setup.contentItem, "session-setup-" + data.tag) !== "");
        setup.destroy();

        const context = Fixtures.demoContext(0);
        verify(SessionProbe.openPreview(context, "quiz"));
        const window = show(ScreenSlots.session, context, props);
        const runner = window.view;
        settle(window);
        verify(Fixtures.savePng(window.contentItem, "session-runner-" + data.tag) !== "");
        runner.model.togglePause();
        waitForRendering(window.contentItem);
        verify(Fixtures.savePng(window.contentItem, "session-paused-" + data.tag) !== "");
        runner.model.togglePause();
        verify(SessionProbe.finishEveryBlock(context));
        tryCompare(runner.model, "mode", "roundDone");
        waitForRendering(window.contentItem);
        wait(200);
        verify(Fixtures.savePng(window.contentItem, "session-round-done-" + data.tag) !== "");
        window.destroy();

        const reportContext = Fixtures.demoContext(0);
        verify(SessionProbe.openPreview(reportContext, "report"));
        const reportWindow = show(ScreenSlots.session, reportContext, props);
        shownReport(reportWindow.view);
        waitForRendering(reportWindow.contentItem);
        wait(200);
        verify(Fixtures.savePng(reportWindow.contentItem, "session-report-" + data.tag) !== "");
        const scroller = findChild(reportWindow.view, "reportScroller");
        scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height);
        waitForRendering(reportWindow.contentItem);
        verify(Fixtures.savePng(reportWindow.contentItem, "session-report-end-" + data.tag) !== "");
    }
}
