import QtQuick
import QtTest
import Tolvi.Shell
import Tolvi.Testing

// The subject's sheets on the demo library: the test cards' figures, the
// test editor, the settings, the documents and their viewer, and the
// new-subject sheet, with pictures of each in both appearances, wide and
// narrow.
TestCase {
    id: testCase
    name: "SubjectForms"
    when: windowShown

    Component {
        id: harness
        SlotHarness {}
    }

    function showPage(props, context) {
        const ctx = context || Fixtures.demoContext(3);
        ctx.state.openSubject(Fixtures.oldestSubjectID(ctx));
        const window = createTemporaryObject(harness, testCase,
                                             Object.assign({ slot: ScreenSlots.subject, context: ctx }, props || {}));
        tryVerify(() => findChild(window.view, "conceptMapCard")?.complete ?? false);
        tryVerify(() => window.view.width > 0);
        waitForRendering(window.contentItem);
        return window;
    }

    function test_cardsShowTheirFigures() {
        const window = showPage();
        tryVerify(() => findChild(window.view, "subjectTests") !== null);
        const tests = findChild(window.view, "subjectTests");
        const exams = window.view.model.exams;
        verify(exams.count > 0);
        const card = findChild(tests, "examCard");
        verify(card.figures.length === 4 || card.figures.length === 3);
        compare(card.figures[0].label, "Weight");
        verify(/^\d+%$/.test(card.figures[0].value), card.figures[0].value);
        verify(card.dateLabel.indexOf(" · ") > 0, card.dateLabel);
        // A click opens the test in the editor (made when first needed).
        verify(!findChild(window.view, "examEditor"));
        mouseClick(card);
        const editor = findChild(window.view, "examEditor");
        tryCompare(editor, "opened", true);
        compare(editor.model.examID, card.persistentID);
        keyClick(Qt.Key_Escape);
        tryCompare(editor, "opened", false);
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
        const page = window.view;
        const snap = name => {
            wait(150);
            waitForRendering(window.contentItem);
            verify(Fixtures.savePng(window.contentItem, name + "-" + data.tag) !== "");
        };
        snap("subject-tests");

        const card = findChild(findChild(page, "subjectTests"), "examCard");
        page.editTest(card.persistentID);
        const editor = page.examEditor;
        tryCompare(editor, "opened", true);
        snap("exam-editor");
        editor.close();
        tryCompare(editor, "opened", false);

        page.openSettings();
        const settings = page.settingsSheet;
        tryCompare(settings, "opened", true);
        snap("subject-settings");
        settings.close();
        tryCompare(settings, "opened", false);

        page.openDocuments();
        const documents = page.documentsSheet;
        tryCompare(documents, "opened", true);
        snap("documents");
        const row = findChild(documents.contentItem, "documentRow");
        verify(row, "the demo subject has documents");
        mouseClick(row);
        const viewer = documents.viewer;
        tryCompare(viewer, "opened", true);
        snap("document-viewer");
        viewer.close();
        documents.close();
    }

    function test_newSubjectPictures_data() { return test_pictures_data(); }
    function test_newSubjectPictures(data) {
        const context = Fixtures.demoContext(0);
        context.state.openSheet(ScreenSlots.newSubject);
        const window = createTemporaryObject(harness, testCase,
                                             { slot: ScreenSlots.newSubject, context: context,
                                               appearance: data.appearance, width: data.width, height: data.height });
        verify(window.view, "a module fills the new-subject sheet");
        tryCompare(window.view.sheet, "opened", true);
        wait(150);
        waitForRendering(window.contentItem);
        verify(Fixtures.savePng(window.contentItem, "new-subject-" + data.tag) !== "");
    }
}
