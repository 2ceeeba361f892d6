pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Tolvi.App
import Tolvi.App.Fixtures
import Tolvi.Shell
import Tolvi.Testing

// A subject from start to end in the window over a store file, each step
// read back from the file: made with Ctrl+N and the new-subject sheet, a test
// added and graded, a study document written by the AI (a loopback server)
// and exported, and the subject deleted from its settings.
TestCase {
    id: testCase
    name: "SubjectFlow"
    when: windowShown
    visible: true
    width: 1280
    height: 820

    Component {
        id: rootComponent
        RootView { width: testCase.width; height: testCase.height }
    }

    function type(text) {
        for (const c of text) keyClick(c);
    }
    function count(path, table, where) {
        return Fixtures.queryStoreFile(path, "SELECT count(*) FROM \"" + table + "\"" + (where ? " WHERE " + where : ""));
    }

    function test_subjectFromCreationToDeletion() {
        const path = Fixtures.scratchPath("flow.store");
        const ai = AIFixtures.loopbackContext();   // the study tasks now go to its server
        const shell = AppFixtures.fileShell(path);
        const root = createTemporaryObject(rootComponent, testCase, { shell: shell });
        const state = shell.state;

        // Ctrl+N, a name, Return.
        keyClick(Qt.Key_N, Qt.ControlModifier);
        verify(state.isOpen(ScreenSlots.newSubject));
        // Made over the frames after Ctrl+N.
        let newSheet = null;
        tryVerify(() => (newSheet = findChild(root, ScreenSlots.newSubject)) !== null, 5000,
                  "a module fills the new-subject sheet");
        tryVerify(() => newSheet.sheet !== null && newSheet.sheet.opened, 5000, "the sheet is made and open");
        const nameField = findChild(newSheet.sheet.contentItem, "subjectName");
        tryVerify(() => nameField.activeFocus, 1000, "the name takes the keys");
        verify(!findChild(newSheet.sheet.contentItem, "createSubject").enabled);
        type("Statistics 2");
        keyClick(Qt.Key_Return);
        verify(!state.isOpen(ScreenSlots.newSubject));
        compare(state.route.page, RoutePage.Subject);
        compare(count(path, "Subject", "\"name\" = 'Statistics 2' AND \"colorHex\" = '#FFD23F'"), 1);
        compare(count(path, "Exam"), 1, "the first test");

        // A second test with a grade; "Done" confirms it and saves.
        let page = null;
        // The page is made over several frames (found here while it is still
        // being made), its tests and cards after the page itself: a click
        // before its column is laid out in the window's width may land on a
        // card still standing in the tests' place.
        tryVerify(() => (page = findChild(root, "subjectPage")) !== null && page.parent.item === page
                  && page.model.exists && findChild(page, "addTest") !== null
                  && findChild(page, "conceptMapCard") !== null && findChild(page, "materialsCard") !== null,
                  5000, "the subject page is made");
        const column = findChild(page, "subjectColumn");
        tryVerify(() => !isPolishScheduled(column), 5000, "the page is laid out");
        mouseClick(findChild(page, "addTest"));
        const editor = findChild(page, "examEditor");
        verify(editor, '"Add test" opens the test editor');
        tryCompare(editor, "opened", true);
        const examName = findChild(editor.contentItem, "examName");
        examName.forceActiveFocus();
        examName.selectAll();
        type("Midterm");
        const grade = findChild(editor.contentItem, "gradeField");
        grade.forceActiveFocus();
        type("7/10");
        mouseClick(findChild(editor.contentItem, "examDone"));
        verify(editor.opened, "a grade that is no number keeps the editor open");
        verify(findChild(editor.contentItem, "gradeError").visible);
        grade.forceActiveFocus();
        grade.selectAll();
        type("7,5");
        mouseClick(findChild(editor.contentItem, "examDone"));
        tryCompare(editor, "opened", false);
        compare(count(path, "Exam"), 2);
        compare(Fixtures.queryStoreFile(path, "SELECT \"realGrade\" FROM \"Exam\" WHERE \"title\" = 'Midterm'"), 7.5);

        // A topic, so that documents can be made from the map.
        const map = findChild(page, "conceptMapCard");
        map.model.newTopic();
        map.model.saveRename("Probability");

        // A cheat sheet written by the AI opens in the viewer.
        mouseClick(findChild(root, "openDocuments"));
        const documents = findChild(page, "documentsSheet");
        verify(documents, "the documents sheet is made");
        tryCompare(documents, "opened", true);
        AIFixtures.queueAnswer(ai, "# Cheat sheet\n\n- mean and median");
        const cheatSheet = findChild(documents.contentItem, "kind_cheatSheet");
        tryVerify(() => cheatSheet.enabled);
        mouseClick(cheatSheet);
        const viewer = documents.viewer;
        tryCompare(viewer, "opened", true, 5000);
        compare(documents.model.openTitle, "Cheat sheet: Statistics 2");
        compare(count(path, "GeneratedDoc", "\"title\" = 'Cheat sheet: Statistics 2'"), 1);

        // Exported as Markdown.
        const exported = Fixtures.scratchPath("Cheat sheet.md");
        verify(documents.model.exportOpenTo("file://" + exported));
        compare(state.toast, "Saved");
        compare(Fixtures.fileText(exported), "# Cheat sheet\n\n- mean and median");
        keyClick(Qt.Key_Escape);
        tryCompare(viewer, "opened", false);
        keyClick(Qt.Key_Escape);
        tryCompare(documents, "opened", false);

        // Deleted from the settings: everything of it leaves the file.
        mouseClick(findChild(root, "openSettings"));
        const settings = findChild(page, "subjectSettings");
        verify(settings, "the settings sheet is made");
        tryCompare(settings, "opened", true);
        mouseClick(findChild(settings.contentItem, "deleteSubject"));
        compare(state.route.page, RoutePage.Today);
        compare(count(path, "Subject"), 0);
        compare(count(path, "Exam"), 0);
        compare(count(path, "Topic"), 0);
        compare(count(path, "GeneratedDoc"), 0);
    }
}
