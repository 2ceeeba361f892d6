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
    // Clicks `item` once it is where it was a moment before.
    function clickSettled(item) {
        let at = null;
        tryVerify(() => {
            const now = item.mapToItem(null, 0, 0);
            const still = at !== null && now.x === at.x && now.y === at.y;
            at = now;
            return still;
        }, 3000, "the item stays put");
        mouseClick(item);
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
        // The popover takes its size from the month as it is made and turned:
        // the day is clicked once it stays put.
        clickSettled(cell);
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
        const map = waitNamed("conceptMapCard", page);
        tryVerify(() => map.complete, 5000, "every topic has its row");
        compare(map.model.topics.count, 2);
        shot("1-subject-page");
        compare(query("SELECT onboarded FROM AppSettings"), 1);
    }

    // ---- the first session ----

    function reportTiles(runner) {
        const report = waitNamed("sessionReport", runner, 10000);
        tryVerify(() => report.model && report.model.tiles.length === 4);
        const tiles = {};
        for (const tile of report.model.tiles) tiles[tile.title] = tile;
        return tiles;
    }

    // Today's plan starts with the three new cards; they are rated by keys,
    // the rest of the round is skipped; the report counts what the file holds.
    function test_step2_firstSession() {
        Journey.key(Qt.Key_1, Qt.ControlModifier);
        const today = waitNamed("todayPage");
        tryVerify(() => today.model.ready);
        const plan = today.model.planItems;
        verify(plan.length > 0, "a session is planned");
        compare(plan[0].blockType, "flashcards");
        compare(plan[0].detail, "3 due");
        shot("2-today");

        Journey.moveMinutes(5);
        click("startPlanButton", today);
        const runner = waitNamed("sessionRunner", content, 10000);
        for (let card = 0; card < 3; ++card) {
            waitNamed("showAnswer", runner);
            Journey.key(Qt.Key_Space);
            waitNamed("rate3", runner);
            if (card === 0) shot("2-flashcard");
            Journey.key(Qt.Key_3);
        }
        click("cardsContinue", runner);
        Journey.moveMinutes(12);
        click("endSession", runner);
        let tiles = reportTiles(runner);
        shot("2-report-cards");
        compare(tiles["Flashcards"].value, "3");
        compare(query("SELECT count(*) FROM Flashcard WHERE reps = 1"), 3, "three cards reviewed");
        compare(tiles["Time"].value, "12 min");
        compare(query("SELECT count(*) FROM StudySession WHERE endedAt IS NOT NULL"), 1);
        click("backToToday", runner);
        tryVerify(() => !named("sessionRunner"));

        // A quiz on the subject: a multiple-choice question, then an open
        // one the AI grades.
        click("subjectRow");
        const page = waitNamed("subjectPage");
        click("studyThis", page);
        const setup = waitNamed("chip_quiz");
        for (const chip of ["chip_flashcards", "chip_recall", "chip_learn"])
            if (named(chip) && named(chip).marked) mouseClick(named(chip));
        if (!setup.marked) mouseClick(setup);
        shot("2-session-setup");
        click("startSession");
        const quiz = waitNamed("sessionRunner", content, 10000);
        let card = waitNamed("quizCard", quiz, 15000);
        tryVerify(() => card.model.exists && card.model.inputKind !== "", 15000, "the questions are written");
        waitForRendering(content);
        mouseClick(find(card, item => item.objectName.startsWith("optionRow") && item.label === "more solute", true));
        compare(card.model.selected, ["more solute"]);
        shot("2-choice");
        click("submitButton", card);
        tryVerify(() => card.model.graded);
        click("nextButton", card);
        tryVerify(() => (card = named("quizCard", quiz)) && card.model && card.model.inputKind !== "choice", 10000,
                  "the open question");
        mouseClick(waitNamed("answerEditor", card));
        Journey.type("Water moves across a membrane.");
        click("submitButton", card);
        // Open answers are graded a few at a time: ending the session sends it.
        shot("2-open-answer");
        Journey.moveMinutes(8);
        click("endSession", quiz);
        tiles = reportTiles(quiz);
        compare(tiles["Time"].value, "8 min");
        tryVerify(() => query("SELECT count(*) FROM Answer WHERE gradedBy != ''") === 2, 15000, "both answers graded");
        // 1 of 1 for the choice, 1.5 of 2 from the AI for the open answer.
        compare(query("SELECT sum(score) || '/' || sum(maxScore) FROM Answer"), "2.5/3.0");
        shot("2-report-quiz");
        click("backToToday", quiz);
    }

    // ---- the days after ----

    function figures() {
        Journey.key(Qt.Key_1, Qt.ControlModifier);
        const today = waitNamed("todayPage");
        tryVerify(() => today.model.ready && today.model.tiles.length === 3);
        const tiles = {};
        for (const tile of today.model.tiles) tiles[tile.title] = tile;
        return tiles;
    }
    // The heat grid's tip for the first day of the journey.
    function firstDayTip() {
        Journey.key(Qt.Key_3, Qt.ControlModifier);
        const progress = waitNamed("progressPage");
        tryVerify(() => progress.model.ready && progress.model.cells.length > 0, 10000, "the heat grid's days are read");
        const cells = progress.model.cells;
        return cells.filter(cell => cell.opacity > 0).map(cell => cell.tip);
    }

    // The program is opened again the next day, then a week later.
    function test_step3_daysAfter() {
        const before = firstDayTip();
        compare(before.length, 1, "one day studied");
        verify(before[0].endsWith(": 20 min"), before[0]);

        Journey.quit();
        Journey.moveDays(1);
        verify(Journey.launch([]));
        let tiles = figures();
        compare(tiles["Streak"].value, "1 day");
        compare(tiles["This week"].value, "20 min");
        shot("3-next-day");
        Journey.key(Qt.Key_2, Qt.ControlModifier);
        const plan = waitNamed("planPage");
        tryVerify(() => plan.model.days.length > 0);
        shot("3-plan");

        Journey.quit();
        Journey.moveDays(7);
        verify(Journey.launch([]));
        tiles = figures();
        compare(tiles["Streak"].value, "0 days", "the streak broke");
        compare(tiles["Streak"].detail, "Longest: 1 day");
        compare(tiles["This week"].value, "0 min");
        const tomorrow = new Date(Journey.now);
        tomorrow.setHours(24, 0, 0, 0);
        const due = query("SELECT count(*) FROM Flashcard WHERE due < " + tomorrow.getTime());
        verify(due > 0, "the cards rated a week ago are due");
        compare(tiles["Cards due"].value, String(due));
        shot("3-week-later");
        compare(firstDayTip(), before, "the heat grid keeps the first day");
        shot("3-progress");
    }

    // ---- search and quick capture ----

    // Ctrl+K finds the concept and opens it on its subject's page; Ctrl+Shift+N
    // notes a thought, which Today lists until "Done".
    function test_step4_searchAndCapture() {
        Journey.key(Qt.Key_K, Qt.ControlModifier);
        const field = waitNamed("searchField");
        tryVerify(() => field.activeFocus, 5000, "the search field takes the keys");
        Journey.type("osmo");
        const palette = find(content, item => item.objectName === "searchField" ? false
                                              : item.model && item.model.hits !== undefined, true);
        tryVerify(() => palette.model.hits.length > 0, 5000, "a hit for the concept");
        compare(palette.model.hits[0].title, "Osmosis");
        shot("4-search");
        Journey.key(Qt.Key_Return);
        const concept = waitNamed("conceptName");
        tryCompare(concept, "text", "Osmosis");
        shot("4-concept");
        Journey.key(Qt.Key_Escape);
        tryVerify(() => !named("conceptName"), 5000, "Escape closes the concept");

        Journey.key(Qt.Key_N, Qt.ControlModifier | Qt.ShiftModifier);
        const note = waitNamed("captureNote");
        tryVerify(() => note.activeFocus, 5000, "the note takes the keys");
        Journey.type("Ask about aquaporins");
        shot("4-capture");
        Journey.key(Qt.Key_Return, Qt.ControlModifier);
        tryVerify(() => !named("captureNote"), 5000, "the sheet closes on the save");
        compare(query("SELECT count(*) FROM Capture WHERE text = 'Ask about aquaporins'"), 1);

        Journey.key(Qt.Key_1, Qt.ControlModifier);
        const today = waitNamed("todayPage");
        tryCompare(today.model, "openCaptures", 1);
        shot("4-today-capture");
        click("captureDone", today);
        tryCompare(today.model, "openCaptures", 0);
        compare(query("SELECT count(*) FROM Capture WHERE processed = 1"), 1);
    }

    // ---- sharing with a classmate ----

    // The subject file for classmates carries the subject, its map and tests;
    // imported in another home, none of the progress comes along.
    function test_step5_shareWithAClassmate() {
        click("subjectRow");
        const page = waitNamed("subjectPage");
        tryVerify(() => page.model.exists);
        verify(named("exportShare", page), "the page offers the export");
        // What the save dialog's answer leads to.
        const file = Journey.homePath("Cell Biology.json");
        verify(page.model.exportTo("file://" + file, false));
        compare(query("SELECT count(*) FROM Answer"), 2);
        Journey.quit();

        Journey.useHome(2);
        verify(Journey.launch([]));
        const slot = waitNamed("slot:" + ScreenSlots.onboarding);
        tryVerify(() => slot.item !== null);
        const flow = slot.item.model;
        while (flow.step < 5) {
            const step = flow.step;
            click("primaryButton");
            tryVerify(() => flow.step > step, 15000, "on from step " + step);
        }
        // The classmate skips the first subject and imports the shared one.
        click("skipButton");
        const today = waitNamed("todayPage", content, 10000);
        Journey.key(Qt.Key_N, Qt.ControlModifier);
        const sheet = waitNamed("slot:" + ScreenSlots.newSubject);
        tryVerify(() => sheet.item !== null);
        waitNamed("importShared");
        shot("5-import");
        verify(sheet.item.model.startImport("file://" + file));
        const imported = waitNamed("subjectPage", content, 10000);
        tryCompare(imported.model, "name", "Cell Biology");
        waitNamed("conceptMapCard", imported);
        shot("5-imported");
        compare(query("SELECT count(*) FROM Subject"), 1);
        compare(query("SELECT count(*) FROM Topic"), 2);
        compare(query("SELECT count(*) FROM Concept"), 3);
        compare(query("SELECT count(*) FROM Exam"), 1);
        compare(query("SELECT count(*) FROM Flashcard"), 3);
        compare(query("SELECT count(*) FROM Flashcard WHERE reps > 0"), 0, "no reviews came along");
        compare(query("SELECT count(*) FROM Answer"), 0, "no answers came along");
        compare(query("SELECT count(*) FROM StudySession"), 0, "no sessions came along");
    }

    // ---- settings ----

    function segmentOf(pickerName, label) {
        const picker = waitNamed(pickerName);
        return find(picker, item => item.objectName.startsWith("segment") && item.text === label, true);
    }

    // Appearance and text size apply at once, in the window and the store;
    // the interface language after the program is started again.
    function test_step6_settings() {
        const shell = window.shell;
        Journey.key(Qt.Key_Comma, Qt.ControlModifier);
        waitNamed("settingsOverlay");
        mouseClick(segmentOf("theme", "Dark"));
        tryCompare(shell, "appearance", "dark");
        compare(query("SELECT appearance FROM AppSettings"), "dark");
        mouseClick(segmentOf("textSize", "Larger"));
        tryCompare(shell, "uiScale", 1.3);
        compare(query("SELECT uiScale FROM AppSettings"), 1.3);
        waitNamed("settingsOverlay");
        shot("6-settings-dark-larger");

        click("interfaceLanguagePicker");
        const german = find(content, item => item.objectName.startsWith("pickerOption") && item.text === "Deutsch", true);
        verify(german, "German is offered");
        mouseClick(german);
        waitNamed("restartToApply");
        shot("6-language-chosen");
        compare(named("pageRow_sun").title, "Today", "the language changes with the next start");

        Journey.quit();
        verify(Journey.launch([]));
        tryCompare(waitNamed("pageRow_sun"), "title", "Heute");
        const today = waitNamed("todayPage");
        tryVerify(() => today.model.ready && named("todayCards", today));
        compare(window.shell.appearance, "dark");
        compare(window.shell.uiScale, 1.3);
        shot("6-relaunched-german");
    }

    // ---- the keyboard alone ----

    // Presses Tab until the focus is on the item named `name` or inside it,
    // once that item shows: parts of a page are made over the frames after
    // the one that asks for them, and a busy machine takes its time.
    function tabTo(name) {
        waitNamed(name, content, 30000);
        for (let i = 0; i < 80; ++i) {
            for (let item = window.activeFocusItem; item; item = item.parent)
                if (item.objectName === name && item.visible) return item;
            Journey.key(Qt.Key_Tab);
        }
        fail("Tab never reaches " + name);
    }

    // A first launch in a home of its own, by the keyboard: onboarding with
    // Ctrl+Return, the first cards with Space and the rating keys, search,
    // quick capture and the settings by their shortcuts.
    function test_step7_keyboardAlone() {
        Journey.quit();
        Journey.useHome(3);
        const files = Journey.writeCourseFolder("Cell Biology");
        verify(Journey.launch([]));
        const slot = waitNamed("slot:" + ScreenSlots.onboarding);
        tryVerify(() => slot.item !== null);
        const flow = slot.item.model;
        while (flow.step < 5) {
            const step = flow.step;
            tryVerify(() => flow.primaryEnabled, 15000, "step " + step + " lets the student on");
            Journey.key(Qt.Key_Return, Qt.ControlModifier);
            tryVerify(() => flow.step > step, 15000, "Ctrl+Return moves on from step " + step);
        }
        tabTo("subjectName");
        Journey.type("Cell Biology");
        compare(flow.subjectName, "Cell Biology");
        tabTo("knowsDate");
        Journey.key(Qt.Key_Space);
        verify(flow.knowsDate);
        // What the file chooser (opened with Return on the drop zone) answers.
        tabTo("dropZone");
        flow.addDroppedUrls(["file://" + Journey.homePath("Cell Biology")]);
        tryCompare(flow, "fileCount", files);
        Journey.key(Qt.Key_Return, Qt.ControlModifier);
        tryCompare(flow, "phase", 5, 120000);
        Journey.key(Qt.Key_Return, Qt.ControlModifier);
        waitNamed("subjectPage", content, 10000);

        // "Study now" by its shortcut, started with Return: the first block asks
        // what the student remembers, written and checked by the keys.
        Journey.key(Qt.Key_1, Qt.ControlModifier);
        const today = waitNamed("todayPage");
        tryVerify(() => today.model.ready && today.model.planItems.length > 0);
        Journey.key(Qt.Key_Return, Qt.ControlModifier);
        waitNamed("startSession");
        Journey.key(Qt.Key_Return);
        const runner = waitNamed("sessionRunner", content, 10000);
        tabTo("recallEditor");
        Journey.type("Water moves across a membrane.");
        Journey.key(Qt.Key_Return, Qt.ControlModifier);
        waitNamed("recallPercent", runner, 15000);
        shot("7-keyboard-recall");
        tabTo("endSession");
        Journey.key(Qt.Key_Return);
        waitNamed("backToToday", runner, 10000);
        shot("7-keyboard-report");
        Journey.key(Qt.Key_Return, Qt.ControlModifier);
        tryVerify(() => !named("sessionRunner"), 5000, "Ctrl+Return goes back to Today");
        compare(query("SELECT count(*) FROM StudyBlock WHERE userText = 'Water moves across a membrane.'"), 1);

        // Search and quick capture.
        Journey.key(Qt.Key_K, Qt.ControlModifier);
        tryVerify(() => named("searchField") && named("searchField").activeFocus);
        Journey.type("osmo");
        tryVerify(() => named("hit0") !== null);
        Journey.key(Qt.Key_Return);
        tryCompare(waitNamed("conceptName"), "text", "Osmosis");
        Journey.key(Qt.Key_Escape);
        tryVerify(() => !named("conceptName"));
        Journey.key(Qt.Key_N, Qt.ControlModifier | Qt.ShiftModifier);
        tryVerify(() => named("captureNote") && named("captureNote").activeFocus);
        Journey.type("Ask about aquaporins");
        Journey.key(Qt.Key_Return, Qt.ControlModifier);
        tryVerify(() => !named("captureNote"));
        compare(query("SELECT count(*) FROM Capture"), 1);

        // The settings: the theme by Tab and the arrow keys, closed with Escape.
        Journey.key(Qt.Key_Comma, Qt.ControlModifier);
        waitNamed("settingsOverlay");
        tabTo("theme");
        shot("7-keyboard-settings");
        Journey.key(Qt.Key_Escape);
        tryVerify(() => !named("settingsOverlay"), 5000, "Escape closes the settings");
    }
}
