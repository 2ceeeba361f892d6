pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Tolvi.App
import Tolvi.App.Fixtures
import Tolvi.Design
import Tolvi.Shell
import Tolvi.Testing

// "Search everything" and quick capture in the window on the demo library:
// the palette driven by its keys (typing, Down, Up, Return, Escape, recent
// searches) until a concept hit opens its sheet, and the capture sheet's
// Save; pictures of both in both appearances at the default and minimum sizes.
TestCase {
    id: testCase
    name: "SearchPalette"
    when: windowShown
    visible: true
    width: 1280
    height: 820

    Component {
        id: rootComponent
        RootView { width: testCase.width; height: testCase.height }
    }
    Component {
        id: windowComponent
        Window {
            id: window
            required property AppShell shell
            visible: true
            RootView { anchors.fill: parent; shell: window.shell }
        }
    }

    function openPalette(shell) {
        const root = createTemporaryObject(rootComponent, testCase, { shell: shell });
        verify(root);
        shell.state.openSheet(ScreenSlots.search, {});
        const palette = findChild(root, "searchPalette");
        verify(palette);
        palette.model.clearRecent();
        const field = findChild(palette, "searchField");
        tryVerify(() => field.activeFocus);
        return palette;
    }

    function type(text) {
        for (const c of text)
            keyClick(c);
    }

    function cleanup() {
        Theme.appearance = "system";
    }

    function test_keysOfThePalette() {
        const shell = AppFixtures.demoShell(0);
        const palette = openPalette(shell);
        const vm = palette.model;
        compare(vm.mode, "none", "nothing typed and nothing remembered: the search row alone");

        type("i");
        compare(vm.mode, "none", "one character searches nothing");
        type("on");
        compare(vm.mode, "results");
        verify(vm.hits.length > 10);
        compare(findChild(palette, "resultCount").text, vm.hits.length + " results");
        compare(vm.hits[0].header, "Topics and concepts");

        // Up stops at the first row, Down at the last.
        keyClick(Qt.Key_Up);
        compare(vm.selected, 0);
        keyClick(Qt.Key_Down);
        compare(vm.selected, 1);
        // The pointer and the keys move one selection.
        mouseMove(findChild(palette, "hit3"));
        compare(vm.selected, 3);
        keyClick(Qt.Key_Down);
        compare(vm.selected, 4);
        for (let i = 0; i < vm.hits.length + 2; ++i)
            keyClick(Qt.Key_Down);
        compare(vm.selected, vm.hits.length - 1);
        const list = findChild(palette, "searchResults");
        const last = findChild(palette, "hit" + vm.selected);
        const lastY = last.mapToItem(list.contentItem, 0, 0).y;
        verify(lastY >= list.contentY && lastY + last.height <= list.contentY + list.height + 0.5,
               "the list scrolls to show the selected row");
        keyClick(Qt.Key_Up);
        compare(vm.selected, vm.hits.length - 2);

        // Deleting a character starts the selection over and shows the short form.
        keyClick(Qt.Key_Backspace);
        keyClick(Qt.Key_Backspace);
        compare(vm.selected, 0);
        compare(vm.mode, "none");
        type("zqx");
        compare(findChild(palette, "resultCount").text, "0 results");
        keyClick(Qt.Key_Return);
        verify(shell.state.isOpen(ScreenSlots.search), "Return on no hits does nothing");

        keyClick(Qt.Key_Escape);
        verify(!shell.state.isOpen(ScreenSlots.search));
    }

    function test_restingPointerLeavesTheSelectionToTheKeys() {
        const shell = AppFixtures.demoShell(0);
        const palette = openPalette(shell);
        const vm = palette.model;
        type("ion");
        compare(vm.mode, "results");
        const row = findChild(palette, "hit4");
        const at = row.mapToItem(testCase, row.width / 2, row.height / 2);
        for (let i = 0; i < 3; ++i)
            keyClick(Qt.Key_Backspace);
        mouseMove(testCase, at.x, at.y);
        // New results come under the resting pointer: the first row stays selected.
        type("ion");
        waitForRendering(palette);
        compare(vm.selected, 0);
        keyClick(Qt.Key_Down);
        waitForRendering(palette);
        compare(vm.selected, 1);
        // Moved, the pointer takes the selection again.
        mouseMove(findChild(palette, "hit2"));
        tryCompare(vm, "selected", 2);
    }

    function test_scrimKeepsThePointerFromTheWindowBeneath() {
        const shell = AppFixtures.demoShell(0);
        const root = createTemporaryObject(rootComponent, testCase, { shell: shell });
        tryVerify(() => findChild(root, "subjectRow") !== null);
        const row = findChild(root, "subjectRow");
        shell.state.openSheet(ScreenSlots.search, {});
        tryVerify(() => findChild(root, "searchPalette") !== null);
        waitForRendering(root);
        mouseMove(row, row.width / 2, row.height / 2);
        waitForRendering(root);
        verify(!row.hovered, "the row beneath the scrim takes no hover");
    }

    // The WCAG contrast ratio of two opaque colours.
    function contrast(a, b) {
        const luminance = c => [c.r, c.g, c.b]
            .map(v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4))
            .reduce((sum, v, i) => sum + v * [0.2126, 0.7152, 0.0722][i], 0);
        const la = luminance(a);
        const lb = luminance(b);
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
    }

    function test_panelAndHighlightColours_data() {
        return [{ tag: "light", appearance: "light" }, { tag: "dark", appearance: "dark" }];
    }
    function test_panelAndHighlightColours(data) {
        const shell = AppFixtures.demoShell(0);
        shell.setAppearance(data.appearance);
        const palette = openPalette(shell);
        compare(Theme.dark, data.appearance === "dark");
        type("det");
        keyClick(Qt.Key_Down);
        const row = findChild(palette, "hit1");
        verify(row.isSelected);
        // The window's whole content, read at scene points.
        let scene = palette;
        while (scene.parent)
            scene = scene.parent;
        waitForRendering(scene);
        const image = grabImage(scene);
        const pixelAt = (item, x, y) => {
            const at = item.mapToItem(scene, x, y);
            return image.pixel(Math.round(at.x), Math.round(at.y));
        };
        const surface = pixelAt(palette, 8, 30);
        verify(Qt.colorEqual(surface, Theme.panel), "panel " + surface + ", not " + Theme.panel);
        const highlight = pixelAt(row, 6, row.height / 2);
        verify(Qt.colorEqual(highlight, Theme.hover), "highlight " + highlight + ", not " + Theme.hover);
        const sub = findChild(row, "hitSub");
        verify(sub.text.length > 0);
        const ratio = contrast(sub.color, highlight);
        verify(ratio >= 4.5, "sub-line on the highlighted row at " + ratio.toFixed(2) + ":1");
    }

    // Each hit is told with its sub-line and group, and the arrows move the
    // selected, focused one.
    function test_hitsAreToldAsTheArrowsMove() {
        const shell = AppFixtures.demoShell(0);
        const palette = openPalette(shell);
        const vm = palette.model;
        type("det");
        let group = "";
        for (let i = 0; i < vm.hits.length; ++i) {
            const hit = vm.hits[i];
            if (hit.header !== "")
                group = hit.header;
            compare(findChild(palette, "hit" + i).Accessible.name, "\u2068" + hit.title + "\u2069, " + hit.sub + ", " + group);
        }
        verify(vm.hits[1].header === "", "the second hit shares the first one's group");
        const first = findChild(palette, "hit0");
        const second = findChild(palette, "hit1");
        verify(first.Accessible.selectable);
        verify(first.Accessible.selected && first.Accessible.focused);
        keyClick(Qt.Key_Down);
        verify(second.Accessible.selected && second.Accessible.focused);
        verify(!first.Accessible.selected && !first.Accessible.focused);
    }

    function test_returnOpensAConceptHit() {
        const shell = AppFixtures.demoShell(0);
        shell.state.go(RoutePage.Library);
        let palette = openPalette(shell);
        let vm = palette.model;
        type("det");
        // Down to the first concept hit.
        while (!vm.hits[vm.selected].sub.startsWith("Concept"))
            keyClick(Qt.Key_Down);
        const title = vm.hits[vm.selected].title;
        verify(findChild(palette, "hit" + vm.selected).isSelected);
        keyClick(Qt.Key_Return);
        verify(!shell.state.isOpen(ScreenSlots.search));
        compare(shell.state.route.page, RoutePage.Library, "a concept hit keeps the page");
        verify(!shell.state.isOpen(ScreenSlots.conceptSheet), "its sheet opens a moment after the palette has gone");
        tryVerify(() => shell.state.isOpen(ScreenSlots.conceptSheet), 2000);
        verify(title.length > 0);

        // The query was remembered: Return on it searches again, and a
        // second Return opens the first hit.
        shell.state.closeSheet(ScreenSlots.conceptSheet);
        shell.state.openSheet(ScreenSlots.search, {});
        palette = findChild(testCase, "searchPalette");
        tryVerify(() => palette !== null && palette.model.mode === "recent");
        vm = palette.model;
        compare(vm.recent, ["det"]);
        keyClick(Qt.Key_Return);
        compare(vm.query, "det");
        compare(vm.mode, "results");
        compare(vm.selected, 0);
        keyClick(Qt.Key_Return);
        verify(!shell.state.isOpen(ScreenSlots.search));
        compare(shell.state.route.page, RoutePage.Subject, "a topic hit opens its subject's page");
    }

    function test_captureSheetSaves() {
        const shell = AppFixtures.demoShell(0);
        const root = createTemporaryObject(rootComponent, testCase, { shell: shell });
        shell.state.openSheet(ScreenSlots.capture, {});
        const sheet = findChild(root, "captureSheet");
        tryCompare(sheet, "opened", true);
        const save = findChild(sheet, "captureSave");
        verify(!save.enabled, "a blank note can't be saved");
        type("  ");
        verify(!save.enabled);
        type("ask about statistics");
        verify(save.enabled);
        keyClick(Qt.Key_Return, Qt.ControlModifier);
        tryCompare(sheet, "opened", false);
        verify(!shell.state.isOpen(ScreenSlots.capture));
        compare(shell.state.toast, "Captured");
    }

    function test_pictures_data() {
        const rows = [];
        for (const appearance of ["light", "dark"]) {
            for (const size of [[1280, 820], [680, 540]]) {
                for (const what of ["search", "recent", "capture"])
                    rows.push({ tag: what + "-" + appearance + "-" + size[0], what: what, appearance: appearance,
                                width: size[0], height: size[1] });
            }
        }
        return rows;
    }
    function test_pictures(data) {
        const shell = AppFixtures.demoShell(0);
        shell.setAppearance(data.appearance);
        const window = createTemporaryObject(windowComponent, testCase,
                                             { shell: shell, width: data.width, height: data.height });
        verify(window);
        if (data.what === "capture") {
            shell.state.openSheet(ScreenSlots.capture, {});
            const sheet = findChild(window, "captureSheet");
            tryCompare(sheet, "opened", true);
            findChild(sheet, "captureNote").text = "Vraag de docent: waarom is de determinant van een 3×3 matrix de inhoudsfactor?";
            mouseClick(findChild(findChild(sheet, "captureNote").parent, "chip_Linear Algebra"));
        } else {
            if (data.what === "recent") {
                for (const query of ["eigen", "Cramer", "det"]) {
                    shell.state.openSheet(ScreenSlots.search, {});
                    const earlier = findChild(window.contentItem, "searchPalette");
                    earlier.model.query = query;
                    earlier.model.chooseHit(0);
                }
                wait(300);
                shell.state.closeSheet(ScreenSlots.conceptSheet);
            }
            shell.state.openSheet(ScreenSlots.search, {});
            const palette = findChild(window.contentItem, "searchPalette");
            verify(palette);
            if (data.what === "search") {
                palette.model.query = "det";
                palette.model.selected = 1;
            }
        }
        waitForRendering(window.contentItem);
        wait(400);
        verify(Fixtures.savePng(window.contentItem, data.tag).length > 0);
    }
}
