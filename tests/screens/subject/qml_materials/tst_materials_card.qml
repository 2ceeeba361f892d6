import QtQuick
import QtTest
import Tolvi.Screens.Subject
import Tolvi.Shell
import Tolvi.Testing

// The materials card on a new subject: a folder of real course files dropped
// on it (a PDF and its copy, a Word document, a photo of a board) is read
// file by file and added in its folders; a broken PDF shows the failed
// layout. Pictures of the card, light and dark, wide and narrow.
TestCase {
    id: testCase
    name: "MaterialsCard"
    when: windowShown

    Component {
        id: harness
        SlotHarness {}
    }
    Component {
        id: newSubject
        NewSubjectModel {}
    }

    property var context: null

    function showPage(props) {
        const window = createTemporaryObject(harness, testCase,
                                             Object.assign({ slot: ScreenSlots.subject, context: testCase.context }, props || {}));
        tryVerify(() => findChild(window.view, "materialsCard")?.complete ?? false);
        return window;
    }

    function rowNamed(card, name) {
        const rows = findChild(card, "materialRow").parent.children;
        for (let i = 0; i < rows.length; ++i) {
            if (rows[i].filename === name) return rows[i];
        }
        return null;
    }

    function dropOn(card, path) {
        findChild(card, "dropZone").dropped(["file://" + Fixtures.environment("TOLVI_COURSE_FOLDER") + path]);
    }

    function initTestCase() {
        testCase.context = Fixtures.emptyContext();
        const maker = createTemporaryObject(newSubject, testCase, { context: testCase.context });
        maker.name = "Biology";
        maker.hasExam = false;
        verify(maker.create() > 0);
    }

    function test_1_dropFolder() {
        const window = showPage();
        const card = findChild(window.view, "materialsCard");
        compare(card.model.countText, "0 files");
        const lines = [];
        card.model.activityChanged.connect(() => { if (card.model.activity !== "") lines.push(card.model.activity); });

        dropOn(card, "/Course");
        verify(findChild(card, "readingLine").visible);
        compare(card.model.activity, "Reading files on this computer…");
        tryVerify(() => !card.model.importing, 120000);
        compare(testCase.context.state.toast, "Added 3 files");
        verify(lines.some(l => /^Reading 1 of 4: .*Lecture 1 \(copy\)\.pdf/.test(l)), lines.join("\n"));
        verify(lines.some(l => /^Reading 4 of 4: .*Reading\.docx/.test(l)), lines.join("\n"));
        compare(card.model.countText, "3 files");
        tryVerify(() => card.complete);
        const headers = [];
        const rows = findChild(card, "materialRow").parent.children;
        for (let i = 0; i < rows.length; ++i) {
            if (rows[i].folderHeader) headers.push(rows[i].folderPath + " " + rows[i].folderCount);
        }
        compare(headers, ["Course/Week 1 1", "Course/Week 2 2"]);
        verify(!findChild(card, "readingLine").visible);

        dropOn(card, "/broken.pdf");
        tryVerify(() => !card.model.importing, 60000);
        compare(testCase.context.state.toast, "Added 1 file");
        tryVerify(() => findChild(card, "failedMaterial") !== null);
        const failed = findChild(card, "failedMaterial");
        verify(findChild(failed, "failedReason").text.indexOf(" · ") > 0, findChild(failed, "failedReason").text);
        verify(findChild(failed, "fixTranscription").visible);
    }

    function test_2_pictures_data() {
        return [
            { tag: "light-1280", appearance: "light", width: 1280, height: 820 },
            { tag: "dark-1280", appearance: "dark", width: 1280, height: 820 },
            { tag: "light-680", appearance: "light", width: 680, height: 540 },
            { tag: "dark-680", appearance: "dark", width: 680, height: 540 }
        ];
    }

    function test_2_pictures(data) {
        const window = showPage({ appearance: data.appearance, width: data.width, height: data.height });
        const card = findChild(window.view, "materialsCard");
        const scroller = findChild(window.view, "pageScroller");
        scroller.contentY = Math.max(0, Math.min(card.mapToItem(scroller.contentItem, 0, 0).y - 16,
                                                 scroller.contentHeight - scroller.height));
        wait(150);
        waitForRendering(window.contentItem);
        verify(Fixtures.savePng(window.contentItem, "materials-card-" + data.tag) !== "");

        card.model.openEditor(rowNamed(card, "Board photo.png").persistentID);
        tryCompare(card.editor, "opened", true);
        tryCompare(card.editor, "ready", true);
        wait(150);
        waitForRendering(window.contentItem);
        verify(Fixtures.savePng(window.contentItem, "material-editor-" + data.tag) !== "");
        card.editor.close();
        tryCompare(card.editor, "opened", false);
        card.ensurePasteSheet().open();
        tryCompare(card.pasteSheet, "opened", true);
        card.pasteSheet.model.link = "not a link";
        card.pasteSheet.model.add();
        wait(150);
        waitForRendering(window.contentItem);
        verify(Fixtures.savePng(window.contentItem, "paste-sheet-" + data.tag) !== "");
        card.pasteSheet.close();
    }

    // The row's menu: its entries, the type list with the chosen kind checked,
    // and a kind chosen from it; the editor opened from the row saves the text.
    function test_3_rowMenuAndEditor() {
        const window = showPage();
        const card = findChild(window.view, "materialsCard");
        const row = rowNamed(card, "Reading.docx");
        verify(row);
        verify(card.rowMenu === null, "the menu is made when first needed");
        findChild(row, "materialBody").forceActiveFocus();
        keyClick(Qt.Key_Menu);
        tryVerify(() => card.rowMenu !== null && card.rowMenu.opened, 2000, "the Menu key opens the row's menu");
        compare(card.rowMenu.row, row);
        keyClick(Qt.Key_Escape);
        tryVerify(() => !card.rowMenu.visible);
        row.menuPage = "main";
        const titles = row.menuItems().map(item => item.title);
        compare(titles, ["Type: Lecture notes", "Weight: 1.0", "Fix transcription…", "Build map from this file",
                         "Show original", "Remove"]);
        row.menuItems()[0].action();
        compare(row.menuPage, "type");
        const kinds = row.menuItems();
        compare(kinds.length, 14);
        compare(kinds.filter(item => item.glyph === "check").map(item => item.title), ["Lecture notes"]);
        kinds.find(item => item.title === "Textbook").action();
        tryCompare(row, "kind", "textbook");
        verify(row.detailLine.startsWith("Textbook · "), row.detailLine);

        findChild(row, "materialBody").forceActiveFocus();
        keyClick(Qt.Key_Return);
        tryCompare(card.editor, "opened", true);
        const transcription = findChild(card.editor.contentItem, "transcription");
        const saveButton = findChild(card.editor.contentItem, "saveEditor");
        // The text is read from the file: until it is in, nothing is saved over it.
        if (!card.editor.ready) {
            verify(!saveButton.enabled);
            verify(findChild(card.editor.contentItem, "editorLoading").visible);
        }
        tryVerify(() => transcription.text.indexOf("mitosis") >= 0, 5000, "the material's text fills the editor");
        verify(card.editor.ready);
        verify(saveButton.enabled);
        verify(!findChild(card.editor.contentItem, "editorLoading").visible);
        verify(transcription.activeFocus, "the text has the keys");
        transcription.text = "Corrected reading";
        mouseClick(saveButton);
        tryCompare(card.editor, "opened", false);
        tryVerify(() => row.detailLine.indexOf("17 characters") > 0, 5000, row.detailLine);

        // Escape closes the sheet without saving; Ctrl+Return saves.
        findChild(row, "materialBody").forceActiveFocus();
        keyClick(Qt.Key_Return);
        tryCompare(card.editor, "ready", true);
        tryCompare(transcription, "text", "Corrected reading");
        tryVerify(() => transcription.activeFocus);
        keyClick(Qt.Key_End, Qt.ControlModifier);
        keyClick("x");
        keyClick(Qt.Key_Escape);
        tryCompare(card.editor, "opened", false);
        findChild(row, "materialBody").forceActiveFocus();
        keyClick(Qt.Key_Return);
        tryCompare(card.editor, "ready", true);
        tryCompare(transcription, "text", "Corrected reading");
        tryVerify(() => transcription.activeFocus);
        keyClick(Qt.Key_End, Qt.ControlModifier);
        keyClick("x");
        keyClick(Qt.Key_Return, Qt.ControlModifier);
        tryCompare(card.editor, "opened", false);
        tryVerify(() => row.detailLine.indexOf("18 characters") > 0, 5000, row.detailLine);
    }

    // A lecture's transcript, one paragraph: the editor shows it in pieces
    // (with a picture), saving it untouched keeps no correction, and a break
    // removed with Backspace joins its pieces without the space.
    function test_4_longTranscript() {
        const window = showPage({ width: 1280, height: 820 });
        const card = findChild(window.view, "materialsCard");
        dropOn(card, "/Lecture 3 transcript.txt");
        tryVerify(() => !card.model.importing, 60000);
        tryVerify(() => rowNamed(card, "Lecture 3 transcript.txt") !== null);
        const id = rowNamed(card, "Lecture 3 transcript.txt").persistentID;
        card.model.openEditor(id);
        tryCompare(card.editor, "ready", true);
        const transcription = findChild(card.editor.contentItem, "transcription");
        const original = card.model.originalText();
        verify(original.length > 30000 && original.indexOf("\n") < 0);
        compare(transcription.length, original.length);
        const pieces = transcription.text.split("\n");
        verify(pieces.length > 30, pieces.length);
        verify(pieces.every(piece => piece.length <= 1000));
        wait(150);
        waitForRendering(window.contentItem);
        verify(Fixtures.savePng(window.contentItem, "material-editor-transcript") !== "");

        tryVerify(() => transcription.activeFocus);
        keyClick(Qt.Key_Return, Qt.ControlModifier);
        tryCompare(card.editor, "opened", false);
        card.model.openEditor(id);
        tryCompare(card.editor, "ready", true);
        compare(card.model.editorText, original, "no correction kept");

        const at = transcription.text.indexOf("\n");
        transcription.cursorPosition = at + 1;
        keyClick(Qt.Key_Backspace);
        keyClick(Qt.Key_Return, Qt.ControlModifier);
        tryCompare(card.editor, "opened", false);
        card.model.openEditor(id);
        tryCompare(card.editor, "ready", true);
        compare(card.model.editorText, original.slice(0, at) + original.slice(at + 1));
        card.editor.close();
    }
}
