import QtQuick
import QtTest
import Tolvi.Shell
import Tolvi.Testing

// The Library page in the slot harness: its rows, the viewer sheet, the empty
// state, and pictures in both appearances at the default and minimum sizes.
TestCase {
    id: testCase
    name: "Library"
    when: windowShown

    Component {
        id: harness
        SlotHarness {}
    }

    function show(context, props) {
        const window = createTemporaryObject(harness, testCase,
                                             Object.assign({ slot: ScreenSlots.library, context: context }, props || {}));
        verify(window);
        verify(window.view, "a module fills the Library's slot");
        waitForRendering(window.contentItem);
        return window;
    }

    function test_listsAndOpensDocuments() {
        const window = show(Fixtures.demoContext(3));
        const page = window.view;
        compare(page.objectName, "libraryPage");
        verify(!findChild(page, "libraryEmpty").visible);
        const row = findChild(page, "libraryRow");
        compare(row.title, "Study notes 1", "newest first");
        mouseClick(row);
        verify(page.model.viewerOpen);
        tryCompare(findChild(page, "docViewer"), "opened", true);
        page.model.deleteOpen();
        verify(!page.model.viewerOpen);
        tryCompare(findChild(page, "docViewer"), "opened", false);
        // The store announces changes on the event loop; the list follows then.
        tryCompare(page.model.documents, "count", 2);
    }

    // A document longer than the viewer shows its scroll bar and scrolls by
    // the arrow, page, Home and End keys.
    function test_viewerScrollsByKeys() {
        const window = show(Fixtures.demoContext(3), { width: 680, height: 540 });
        window.requestActivate();
        tryVerify(() => window.active, 1000, "the window takes the keys");
        window.view.model.open(findChild(window.view, "libraryRow").persistentID);
        const viewer = findChild(window.view, "docViewer");
        tryCompare(viewer, "opened", true);
        const scroller = findChild(viewer.contentItem, "docScroller");
        tryVerify(() => scroller.activeFocus, 1000, "the text takes the keys");
        tryVerify(() => scroller.contentHeight > scroller.height, 1000, "the document is longer than the viewer");
        verify(findChild(viewer.contentItem, "docScrollBar").visible);
        // The end of the text, once every block of it is drawn and measured.
        const last = () => scroller.contentHeight - scroller.height;
        keyClick(Qt.Key_Down);
        verify(scroller.contentY > 0);
        const line = scroller.contentY;
        keyClick(Qt.Key_Up);
        compare(scroller.contentY, 0);
        keyClick(Qt.Key_PageDown);
        verify(scroller.contentY > line);
        keyClick(Qt.Key_End);
        tryVerify(() => scroller.contentY === last(), 1000, "at the end: " + scroller.contentY + " of " + last());
        keyClick(Qt.Key_PageDown);
        compare(scroller.contentY, last(), "no scrolling past the end");
        keyClick(Qt.Key_PageUp);
        verify(scroller.contentY < last());
        keyClick(Qt.Key_Home);
        compare(scroller.contentY, 0);
    }

    // A document of 2 MB opens in the viewer at once and scrolls to its end:
    // only the blocks around what shows are made.
    function test_viewerOpensALongDocument() {
        const context = Fixtures.demoContext();
        const parts = [];
        for (let i = 0, size = 0; size < 2 * 1024 * 1024; ++i) {
            const part = "## Part " + i + "\n\nA paragraph about part " + i + " that wraps onto a second line in the "
                + "viewer, with **bold** words and a [link](https://example.org/" + i + ").\n\n- one point\n- another point\n\n";
            parts.push(part);
            size += part.length;
        }
        const id = Fixtures.addDocument(context, "A very long summary", parts.join(""));
        const window = show(context, { width: 1280, height: 820 });
        window.requestActivate();
        tryVerify(() => window.active, 1000, "the window takes the keys");
        window.view.model.open(id);
        const viewer = findChild(window.view, "docViewer");
        tryCompare(viewer, "opened", true);
        const scroller = findChild(viewer.contentItem, "docScroller");
        const doc = findChild(scroller, "document");
        tryVerify(() => doc.ready && doc.blockCount > 20000, 20000, "the document is split into its blocks");
        const made = () => {
            let count = 0;
            for (let i = 0; i < doc.children.length; ++i)
                if (doc.children[i].hasOwnProperty("baseSize")) ++count;
            return count;
        };
        tryVerify(() => made() > 0, 5000, "the first blocks are made");
        verify(made() < 150, made() + " blocks made");
        tryVerify(() => scroller.activeFocus, 1000, "the text takes the keys");
        keyClick(Qt.Key_End);
        tryVerify(() => scroller.contentY > 0 && scroller.contentY === scroller.contentHeight - scroller.height, 5000,
                  "at the end: " + scroller.contentY + " of " + (scroller.contentHeight - scroller.height));
        tryVerify(() => {
            const shown = doc.shown;
            return shown.rowCount() > 0 && shown.data(shown.index(shown.rowCount() - 1, 0), Qt.UserRole + 2) === doc.blockCount - 1;
        }, 5000, "the last block is made");
        verify(made() < 150, made() + " blocks made at the end");
    }

    function test_emptyLibrarySaysWhereDocumentsComeFrom() {
        const page = show(Fixtures.emptyContext()).view;
        verify(findChild(page, "libraryEmpty").visible);
        compare(findChild(page, "libraryEmpty").title, "Nothing generated yet");
    }

    function test_pictures_data() {
        return [
            { tag: "light-1280", appearance: "light", width: 1280, height: 820, docs: 5 },
            { tag: "dark-1280", appearance: "dark", width: 1280, height: 820, docs: 5 },
            { tag: "light-680", appearance: "light", width: 680, height: 540, docs: 5 },
            { tag: "dark-680", appearance: "dark", width: 680, height: 540, docs: 5 },
            { tag: "empty-dark-1280", appearance: "dark", width: 1280, height: 820, docs: 0 },
            { tag: "viewer-light-1280", appearance: "light", width: 1280, height: 820, docs: 3, viewer: true },
            { tag: "viewer-dark-680", appearance: "dark", width: 680, height: 540, docs: 3, viewer: true }
        ];
    }
    function test_pictures(data) {
        const window = show(data.docs > 0 ? Fixtures.demoContext(data.docs) : Fixtures.emptyContext(),
                            { appearance: data.appearance, width: data.width, height: data.height });
        if (data.viewer) {
            window.view.model.open(findChild(window.view, "libraryRow").persistentID);
            tryCompare(findChild(window.view, "docViewer"), "opened", true);
        }
        waitForRendering(window.contentItem);
        wait(300);
        verify(Fixtures.savePng(window.contentItem, "library-" + data.tag).length > 0);
    }
}
