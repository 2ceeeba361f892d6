import QtQuick
import QtQuick.Window
import QtTest
import Tolvi.Shell
import Tolvi.Testing

// The subject page and the concept sheet in the slot harness on the demo
// library: the oldest subject's summary line and tests, the sheet's
// "Quiz me", the compare menu and a failing
// AI, a map rebuild over a loopback provider, and pictures in both
// appearances at the default and minimum sizes.
TestCase {
    id: testCase
    name: "SubjectPage"
    when: windowShown

    Component {
        id: harness
        SlotHarness {}
    }

    function oldestSubjectID(context) {
        // The launch switch "--open=" picks the oldest subject; the page reads the route.
        context.state.openSubject(Fixtures.oldestSubjectID(context));
        return context.state.route.subjectID;
    }

    function showPage(props, aiContext) {
        const context = aiContext || Fixtures.demoContext(0);
        oldestSubjectID(context);
        const window = createTemporaryObject(harness, testCase,
                                             Object.assign({ slot: ScreenSlots.subject, context: context }, props || {}));
        verify(window.view, "a module fills the subject page's slot");
        compare(window.view.objectName, "subjectPage");
        tryVerify(() => findChild(window.view, "conceptMapCard")?.complete ?? false);
        waitForRendering(window.contentItem);
        return window;
    }

    function test_oldestSubjectWithSummaryAndTests() {
        const window = showPage();
        const page = window.view;
        verify(page.model.exists);
        verify(page.model.summaryLine.indexOf("target grade") >= 0, page.model.summaryLine);
        verify(page.model.summaryLine.indexOf("concepts from") >= 0);
        const exams = page.model.exams;
        // Ungraded tests first, by date.
        let lastDate = 0;
        let seenGraded = false;
        for (let row = 0; row < exams.count; ++row) {
            const graded = exams.data(exams.index(row, 0), Qt.UserRole + 256 + 3);
            if (graded) seenGraded = true;
            else verify(!seenGraded, "an ungraded test after a graded one");
        }
        tryVerify(() => findChild(page, "conceptMapCard") !== null);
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
        const window = showPage({ appearance: data.appearance, width: data.width, height: data.height });
        const card = findChild(window.view, "conceptMapCard");
        // Open the first topic so the chips show.
        const row = findChild(card, "topicRow");
        verify(row);
        mouseClick(row);
        waitForRendering(window.contentItem);
        verify(Fixtures.savePng(window.contentItem, "subject-" + data.tag) !== "");
    }

    function showSheet(props, aiContext) {
        const context = aiContext || Fixtures.demoContext(0);
        const subjectID = oldestSubjectID(context);
        const conceptID = Fixtures.firstConceptID(context, subjectID);
        context.state.openSheet(ScreenSlots.conceptSheet, { conceptID: conceptID });
        const window = createTemporaryObject(harness, testCase,
                                             Object.assign({ slot: ScreenSlots.conceptSheet, context: context },
                                                           props || {}));
        verify(window.view, "a module fills the concept sheet's slot");
        waitForRendering(window.contentItem);
        return window;
    }

    function test_quizMeOpensSetupWithTheConcept() {
        const window = showSheet();
        const sheet = window.view;
        const context = window.context;
        const quiz = findChild(sheet.sheet.contentItem, "quizMe");
        mouseClick(quiz);
        verify(!context.state.isOpen(ScreenSlots.conceptSheet));
        const args = context.state.sheetArgs(ScreenSlots.setup);
        compare(args.conceptIDs.length, 1);
        verify(args.subjectID > 0);
    }

    // The compare menu lists the other concepts of the subject by name, and
    // a row compares with its concept.
    function test_compareMenuListsTheOtherConcepts() {
        const context = AIFixtures.loopbackContext();
        const window = showSheet({}, context);
        const sheet = window.view;
        const others = sheet.model.compareCandidates;
        verify(others.length > 1);
        mouseClick(findChild(sheet.sheet.contentItem, "compare"));
        const list = findChild(window.contentItem, "actionMenuList");
        tryCompare(list, "count", others.length);
        compare(findChild(list, "actionRow0").title, others[0].name);
        list.positionViewAtEnd();
        const last = findChild(list, "actionRow" + (others.length - 1));
        compare(last.title, others[others.length - 1].name);
        waitForRendering(window.contentItem);
        mouseClick(last);
        tryVerify(() => AIFixtures.loopbackRequests(context) === 1, 5000);
        verify(AIFixtures.loopbackPrompt(context, 0).indexOf(others[others.length - 1].name) >= 0,
               AIFixtures.loopbackPrompt(context, 0));
    }

    function test_failingProviderShowsItsMessage() {
        const window = showSheet({}, AIFixtures.failingContext("The tutor tool stopped."));
        const sheet = window.view;
        const panel = findChild(sheet.sheet.contentItem, "outputPanel");
        const before = sheet.model.shownText;
        mouseClick(findChild(sheet.sheet.contentItem, "explain"));
        tryVerify(() => !sheet.model.working);
        const line = findChild(sheet.sheet.contentItem, "errorLine");
        compare(line.text, "⚠︎ The tutor tool stopped.");
        verify(line.visible);
        // What was on screen stays.
        compare(sheet.model.shownText, before);
        compare(panel.visible, before !== "");
    }

    function test_mapRebuildOverLoopbackShowsProgressAndCancels() {
        const context = AIFixtures.loopbackContext();
        const window = showPage({}, context);
        const card = findChild(window.view, "conceptMapCard");
        const rebuild = findChild(card, "rebuildMap");
        verify(rebuild.enabled);
        mouseClick(rebuild);
        const progress = findChild(card, "mapProgressText");
        verify(findChild(card, "mapProgress").visible);
        compare(progress.text, "Building the map…");
        verify(!rebuild.enabled);
        // The first part goes out over HTTP and waits for its answer.
        tryVerify(() => /^Building the map: part 1 of [1-9][0-9]*$/.test(progress.text), 5000, progress.text);
        tryVerify(() => AIFixtures.loopbackRequests(context) === 1, 5000);
        mouseClick(findChild(card, "cancelMap"));
        tryVerify(() => !card.model.mapping, 5000);
        verify(!findChild(card, "mapProgress").visible);
        verify(rebuild.enabled);
        compare(context.state.toast, "", "a cancelled build says nothing");
    }

    function test_sheetPictures_data() { return test_pictures_data(); }
    function test_sheetPictures(data) {
        const window = showSheet({ appearance: data.appearance, width: data.width, height: data.height });
        wait(200);
        waitForRendering(window.contentItem);
        verify(Fixtures.savePng(window.contentItem, "concept-sheet-" + data.tag) !== "");
    }
}
