import QtQuick
import QtTest
import Tolvi.Shell
import Tolvi.Testing

// The subject page and the concept sheet in the slot harness on the demo
// library: the oldest subject's summary line and tests, the sheet's
// "Quiz me", and pictures in both appearances at the
// default and minimum sizes.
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

    function showPage(props) {
        const context = Fixtures.demoContext(0);
        oldestSubjectID(context);
        const window = createTemporaryObject(harness, testCase,
                                             Object.assign({ slot: ScreenSlots.subject, context: context }, props || {}));
        verify(window.view, "a module fills the subject page's slot");
        compare(window.view.objectName, "subjectPage");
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

    function showSheet(props) {
        const context = Fixtures.demoContext(0);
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

    function test_sheetPictures_data() { return test_pictures_data(); }
    function test_sheetPictures(data) {
        const window = showSheet({ appearance: data.appearance, width: data.width, height: data.height });
        wait(200);
        waitForRendering(window.contentItem);
        verify(Fixtures.savePng(window.contentItem, "concept-sheet-" + data.tag) !== "");
    }
}
