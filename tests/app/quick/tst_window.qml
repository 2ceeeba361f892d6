pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Tolvi.App
import Tolvi.App.Fixtures
import Tolvi.Design
import Tolvi.Shell
import Tolvi.Testing

// The window on the demo library and on an empty store: sizes by interface
// scale, the subject rows, the keyboard shortcuts, the toast, the Library
// page, and pictures in both appearances at the default and minimum sizes.
TestCase {
    id: testCase
    name: "Window"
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

    function makeRoot(shell) {
        const root = createTemporaryObject(rootComponent, testCase, { shell: shell });
        verify(root);
        return root;
    }

    // The page `name` under `within` once made: a page is found while it is
    // still being made, its bindings still to come.
    function madePage(within, name) {
        let page = null;
        tryVerify(() => (page = findChild(within, name)) !== null && page.parent.status === Loader.Ready,
                  5000, name + " is made");
        return page;
    }

    function cleanup() {
        Theme.uiScale = 1.15;
        Theme.appearance = "system";
    }

    function test_sizesFollowTheScale_data() {
        return [
            { tag: "1.0", scale: 1.0, sidebar: 240, reserved: 232 },
            { tag: "1.15", scale: 1.15, sidebar: 276, reserved: 252 },
            { tag: "1.3", scale: 1.3, sidebar: 312, reserved: 272 }
        ];
    }
    function test_sizesFollowTheScale(data) {
        const shell = AppFixtures.demoShell(0);
        const root = makeRoot(shell);
        shell.setUiScale(data.scale);
        tryCompare(findChild(root, "sidebar"), "width", data.sidebar);
        tryVerify(() => findChild(root, "pageBar") !== null, 5000, "the page is made");
        const bar = findChild(root, "pageBar");
        compare(bar.reservedWidth, data.reserved);
        tryCompare(bar, "leadingInset", 40);
        shell.state.sidebarHidden = true;
        tryCompare(findChild(root, "pageBar"), "leadingInset", data.reserved);
    }

    function test_subjectRowsShowDaysToTheNextTest() {
        const root = makeRoot(AppFixtures.demoShell(0));
        const list = findChild(root, "subjectList");
        tryCompare(list, "count", 3);
        const days = [];
        for (let i = 0; i < list.count; ++i) {
            list.currentIndex = i;
            days.push(findChild(list.currentItem, "daysText").text);
        }
        compare(days, ["6 d", "13 d", "21 d"]);
        verify(!findChild(root, "emptySubjects").visible);
    }

    function test_sidebarTellsTheCurrentPageAndTheDays() {
        const root = makeRoot(AppFixtures.demoShell(0));
        const state = root.shell.state;
        const today = findChild(root, "pageRow_sun");
        const library = findChild(root, "pageRow_library");
        verify(today.Accessible.selectable);
        verify(today.Accessible.selected);
        verify(!library.Accessible.selected);
        keyClick(Qt.Key_4, Qt.ControlModifier);
        verify(library.Accessible.selected);
        verify(!today.Accessible.selected);

        const list = findChild(root, "subjectList");
        tryCompare(list, "count", 3);
        list.currentIndex = 0;
        const first = list.currentItem;
        // The name is isolated from the words after it.
        compare(first.Accessible.name, "\u2068" + first.title + "\u2069, test in 6 days");
        verify(!first.Accessible.selected);
        state.openSubject(first.persistentID);
        verify(first.Accessible.selected);
        verify(!library.Accessible.selected);
        verify(!findChild(root, "quickCaptureRow").Accessible.selectable);
    }

    function test_emptyStoreInvitesTheFirstSubject() {
        const root = makeRoot(AppFixtures.emptyShell());
        const empty = findChild(root, "emptySubjects");
        verify(empty.visible);
        compare(empty.text, "No subjects yet. Press Ctrl+N to add the first one.");
        mouseClick(findChild(root, "newSubjectButton"));
        verify(root.shell.state.isOpen(ScreenSlots.newSubject));
    }

    function test_shortcutsSwitchPagesAndSidebar() {
        const root = makeRoot(AppFixtures.demoShell(0));
        const state = root.shell.state;
        const pages = [RoutePage.Plan, RoutePage.Progress, RoutePage.Library, RoutePage.Today];
        const keys = [Qt.Key_2, Qt.Key_3, Qt.Key_4, Qt.Key_1];
        for (let i = 0; i < keys.length; ++i) {
            keyClick(keys[i], Qt.ControlModifier);
            compare(state.route.page, pages[i]);
        }
        const column = findChild(root, "sidebarColumn");
        keyClick(Qt.Key_S, Qt.ControlModifier | Qt.AltModifier);
        verify(state.sidebarHidden);
        tryCompare(column, "width", 0);
        tryVerify(() => findChild(root, "pageBarStudyNow").visible, 5000, "the page bar takes over Study now");
        keyClick(Qt.Key_S, Qt.ControlModifier | Qt.AltModifier);
        verify(!state.sidebarHidden);
        tryCompare(column, "width", 276);
    }

    // Ctrl+Return is "Study now" on the pages; over onboarding it moves the
    // flow on, and nothing opens the session setup behind it.
    function test_ctrlReturnBelongsToOnboarding() {
        const shell = AppFixtures.emptyShell();
        AppFixtures.setOnboarded(shell, false);
        const root = makeRoot(shell);
        tryVerify(() => {
            const slot = findChild(root, "slot:" + ScreenSlots.onboarding);
            return slot !== null && slot.item !== null;
        }, 5000, "the flow is made");
        const flow = findChild(root, "slot:" + ScreenSlots.onboarding).item.model;
        while (flow.step > 0 && flow.backShown) flow.back();
        const step = flow.step;
        keyClick(Qt.Key_Return, Qt.ControlModifier);
        compare(flow.step, step + 1);
        verify(!shell.state.isOpen(ScreenSlots.setup), "no session setup behind the flow");
        flow.back();

        AppFixtures.setOnboarded(shell, true);
        tryVerify(() => findChild(root, "slot:" + ScreenSlots.onboarding) === null);
        keyClick(Qt.Key_Return, Qt.ControlModifier);
        verify(shell.state.isOpen(ScreenSlots.setup), "Study now on the pages");
        keyClick(Qt.Key_Escape);
    }

    // While a sheet is open only its own keys act: the window's shortcuts
    // neither open the palette behind it nor stack a second sheet, and the
    // focus goes back where it was when the sheet closes.
    function test_modalSheetKeepsTheKeys() {
        const root = makeRoot(AppFixtures.demoShell(0));
        const state = root.shell.state;
        const before = findChild(root, "subjectList");
        before.forceActiveFocus();
        keyClick(Qt.Key_N, Qt.ControlModifier | Qt.ShiftModifier);
        verify(state.isOpen(ScreenSlots.capture));
        const sheet = findChild(root, "captureSheet");
        tryCompare(sheet, "opened", true);
        const note = findChild(sheet.contentItem, "captureNote");
        tryVerify(() => note.activeFocus, 1000, "the note takes the keys");
        keyClick(Qt.Key_A);
        keyClick(Qt.Key_K, Qt.ControlModifier);
        verify(!state.isOpen(ScreenSlots.search), "no palette behind the sheet");
        keyClick(Qt.Key_N, Qt.ControlModifier);
        verify(!state.isOpen(ScreenSlots.newSubject), "no second sheet");
        keyClick(Qt.Key_2, Qt.ControlModifier);
        compare(state.route.page, RoutePage.Today);
        verify(note.activeFocus);
        compare(note.text, "a");
        keyClick(Qt.Key_Escape);
        verify(!state.isOpen(ScreenSlots.capture));
        tryVerify(() => before.activeFocus, 1000, "the focus is back where it was");
        keyClick(Qt.Key_2, Qt.ControlModifier);
        compare(state.route.page, RoutePage.Plan, "the shortcuts act again");
    }

    function test_everySheetAndOverlayClosesWithEscape_data() {
        return [
            { tag: "capture", slot: ScreenSlots.capture },
            { tag: "setup", slot: ScreenSlots.setup },
            { tag: "new subject", slot: ScreenSlots.newSubject },
            { tag: "concept", slot: ScreenSlots.conceptSheet },
            { tag: "settings", slot: ScreenSlots.settings },
            { tag: "search", slot: ScreenSlots.search }
        ];
    }
    function test_everySheetAndOverlayClosesWithEscape(data) {
        const root = makeRoot(AppFixtures.demoShell(0));
        const state = root.shell.state;
        const before = findChild(root, "subjectList");
        before.forceActiveFocus();
        state.openSheet(data.slot, {});
        tryVerify(() => !before.activeFocus, 1000, "the sheet takes the focus");
        keyClick(Qt.Key_Escape);
        verify(!state.isOpen(data.slot));
        tryVerify(() => before.activeFocus, 1000, "the focus is back where it was");
    }

    function test_toastAppearsAndGoes() {
        const root = makeRoot(AppFixtures.demoShell(0));
        const shownAt = Date.now();
        root.shell.state.showToast("Imported notes.pdf");
        const toast = findChild(root, "toast");
        verify(toast.visible);
        compare(toast.text, "Imported notes.pdf");
        waitForRendering(root);
        verify(Fixtures.savePng(root, "window-toast-light-1280").length > 0);
        // A timer is never late by less than nothing, and a coarse one may
        // come up to 5 % early: the toast goes after about 3.5 seconds.
        tryCompare(toast, "visible", false, 15000);
        verify(Date.now() - shownAt >= 3300, "shown for 3.5 seconds, not " + (Date.now() - shownAt) + " ms");
    }

    function test_toastStandsAboveSheets() {
        const root = makeRoot(AppFixtures.demoShell(0));
        const state = root.shell.state;
        state.openSheet(ScreenSlots.capture, {});
        tryCompare(findChild(root, "captureSheet"), "opened", true);
        state.showToast("Captured");
        const toast = findChild(root, "toast");
        verify(toast.visible);
        waitForRendering(root);
        const at = toast.mapToItem(root, 4, Math.round(toast.height / 2));
        const pixel = grabImage(root).pixel(Math.round(at.x), Math.round(at.y));
        verify(Qt.colorEqual(pixel, Theme.raised), "undimmed: " + pixel + " is " + Theme.raised);
        verify(Fixtures.savePng(root, "window-toast-over-sheet-1280").length > 0);
    }

    function test_scaleRebuildKeepsAnOpenSheet() {
        const shell = AppFixtures.demoShell(0);
        const root = makeRoot(shell);
        shell.state.openSheet(ScreenSlots.capture, {});
        const sheet = findChild(root, "captureSheet");
        tryCompare(sheet, "opened", true);
        shell.setUiScale(1.3);
        tryCompare(findChild(root, "sidebar"), "width", 312);
        verify(sheet.opened);
        verify(shell.state.isOpen(ScreenSlots.capture));
    }

    // The page is made over the frames after the window's first, so the keys
    // can come before it: Tab pressed while the page is still being made keeps
    // the focus on what shows, and once the page is there the round takes in
    // its controls after the sidebar's, then the title row, then the sidebar.
    function test_tabReachesThePageMadeAfterTheFirstKeys() {
        const root = makeRoot(AppFixtures.demoShell(0));
        const slot = findChild(root, "slot:" + ScreenSlots.today);
        const sidebar = findChild(root, "sidebar");
        const focusIn = (area) => {
            for (let item = root.Window.activeFocusItem; item; item = item.parent)
                if (item === area) return true;
            return false;
        };
        compare(slot.status, Loader.Loading, "the page is still being made");
        findChild(root, "sidebarToggle").forceActiveFocus();
        for (let i = 0; i < 20; ++i) {
            keyClick(Qt.Key_Tab);
            const item = root.Window.activeFocusItem;
            verify(item && item.visible, "Tab " + i + " stays on what shows, not on " + (item ? item.objectName : "nothing"));
        }

        tryVerify(() => slot.status === Loader.Ready && findChild(slot.item, "todayCards").status === Loader.Ready,
                  10000, "the page and its cards are made");
        for (let i = 0; i < 60 && !focusIn(sidebar); ++i) keyClick(Qt.Key_Tab);
        for (let i = 0; i < 40 && !focusIn(slot); ++i) keyClick(Qt.Key_Tab);
        compare(root.Window.activeFocusItem.objectName, "fullPlanButton", "the page's first control after the sidebar");
        keyClick(Qt.Key_Tab);
        compare(root.Window.activeFocusItem.objectName, "planBlockRow");
        for (let i = 0; i < 40 && focusIn(slot); ++i) keyClick(Qt.Key_Tab);
        compare(root.Window.activeFocusItem.objectName, "menuButton", "after the page, the title row");
        for (let i = 0; i < 40 && !focusIn(sidebar); ++i) keyClick(Qt.Key_Tab);
        verify(focusIn(sidebar), "and round to the sidebar");
    }

    // The menu goes by keys: Up and Down move the highlight, Return runs its
    // command; the button's tooltip keeps off the open menu.
    function test_commandMenuByKeys() {
        const root = makeRoot(AppFixtures.demoShell(0));
        const state = root.shell.state;
        const button = findChild(root, "menuButton");
        const tip = findChild(button, "toolTip");
        tip.delay = 0;
        mouseMove(button);
        tryCompare(tip, "visible", true);
        mouseClick(button);
        const popup = findChild(button, "commandMenuPopup");
        tryCompare(popup, "opened", true);
        verify(!tip.visible, "the tooltip leaves the first row free");
        const menu = findChild(popup.contentItem, "commandMenu");
        tryVerify(() => menu.activeFocus, 1000, "the menu takes the keys");
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Down);
        compare(button.current, 2);
        keyClick(Qt.Key_Up);
        compare(button.current, 1);
        keyClick(Qt.Key_Return);
        tryCompare(popup, "visible", false);
        tryVerify(() => state.isOpen(ScreenSlots.newSubject), 1000, "the second command, New subject, ran");
    }

    // Each page and full view of the window: the file of its slot when a
    // module fills it, else its placeholder with the page's title.
    function test_everySlotShowsItsPageOrPlaceholder_data() {
        return [
            { tag: "today", slot: ScreenSlots.today, page: RoutePage.Today, placeholder: "placeholderPage", title: "Today" },
            { tag: "plan", slot: ScreenSlots.plan, page: RoutePage.Plan, placeholder: "placeholderPage", title: "Plan" },
            { tag: "progress", slot: ScreenSlots.progress, page: RoutePage.Progress, placeholder: "placeholderPage",
              title: "Progress" },
            { tag: "library", slot: ScreenSlots.library, page: RoutePage.Library, placeholder: "placeholderPage",
              title: "Library" },
            { tag: "subject", slot: ScreenSlots.subject, subject: true, placeholder: "placeholderPage",
              title: "Linear Algebra" },
            { tag: "settings page shows today", slot: ScreenSlots.today, page: RoutePage.Settings,
              placeholder: "placeholderPage", title: "Today" },
            { tag: "setup", slot: ScreenSlots.setup, sheet: true, placeholder: ScreenSlots.setup, title: "Study now" },
            { tag: "new subject", slot: ScreenSlots.newSubject, sheet: true, placeholder: ScreenSlots.newSubject,
              title: "New subject" },
            { tag: "concept", slot: ScreenSlots.conceptSheet, sheet: true, placeholder: ScreenSlots.conceptSheet,
              title: "Concept" },
            { tag: "settings", slot: ScreenSlots.settings, sheet: true, placeholder: "settingsOverlay", title: "Settings" },
            { tag: "onboarding", slot: ScreenSlots.onboarding, onboarding: true, placeholder: "onboarding", title: "Welcome" },
            { tag: "session", slot: ScreenSlots.session, session: true, placeholder: "sessionRunner",
              title: "Study session" }
        ];
    }
    function test_everySlotShowsItsPageOrPlaceholder(data) {
        const shell = AppFixtures.demoShell(0);
        const root = makeRoot(shell);
        if (data.subject)
            shell.state.openSubject(AppFixtures.firstSubjectID(shell));
        else if (data.sheet)
            shell.state.openSheet(data.slot, {});
        else if (data.onboarding)
            AppFixtures.setOnboarded(shell, false);
        else if (data.session)
            AppFixtures.startSession(shell);
        else
            shell.state.go(data.page);
        tryVerify(() => findChild(root, "slot:" + data.slot) !== null, 1000, "the slot's view is made");
        const view = findChild(root, "slot:" + data.slot);
        compare(view.filled, ScreenSlots.filled(data.slot));
        if (view.filled) {
            tryVerify(() => view.item !== null, 5000, "the module's file is made");
            compare(view.item.context, shell.context);
        } else {
            tryVerify(() => findChild(root, data.placeholder) !== null, 5000, data.placeholder);
            const placeholder = findChild(root, data.placeholder);
            compare(placeholder.title, data.title);
        }
        if (data.sheet) {
            shell.state.closeSheet(data.slot);
            tryVerify(() => findChild(root, "slot:" + data.slot) === null, 1000, "a closed sheet is let go");
        }
    }

    // Onboarding and a session cover the sidebar and the page, which stay made
    // behind them but take nothing: Tab keeps to what shows, and the window's
    // shortcuts that would act beneath the cover (search, the sidebar, the
    // pages) do nothing, while the settings open over it. When the cover
    // goes, the same page shows again with the focus back on the control
    // that had it.
    function test_coveredLayoutIsKeptAndTakesNothing_data() {
        return [
            { tag: "session", cover: (shell) => AppFixtures.startSession(shell),
              uncover: (shell) => shell.state.endSession(), view: "sessionRunner" },
            { tag: "onboarding", cover: (shell) => AppFixtures.setOnboarded(shell, false),
              uncover: (shell) => AppFixtures.setOnboarded(shell, true), view: "slot:" + ScreenSlots.onboarding }
        ];
    }
    function test_coveredLayoutIsKeptAndTakesNothing(data) {
        const shell = AppFixtures.demoShell(0);
        const root = makeRoot(shell);
        const page = madePage(root, "todayPage");
        const sidebar = findChild(root, "sidebar");
        const within = (item, area) => {
            for (; item; item = item.parent)
                if (item === area) return true;
            return false;
        };
        const button = findChild(page, "fullPlanButton");
        button.forceActiveFocus();
        data.cover(shell);
        tryVerify(() => !within(root.Window.activeFocusItem, page), 1000, "the covered page gives up the keys");
        tryVerify(() => findChild(root, data.view) !== null && findChild(root, data.view).visible, 5000, "the cover shows");
        for (let i = 0; i < 15; ++i) {
            keyClick(Qt.Key_Tab);
            const item = root.Window.activeFocusItem;
            verify(item && item.visible && !within(item, page) && !within(item, sidebar),
                   "Tab " + i + " stays on what shows, not on " + (item ? item.objectName : "nothing"));
        }
        keyClick(Qt.Key_K, Qt.ControlModifier);
        keyClick(Qt.Key_2, Qt.ControlModifier);
        keyClick(Qt.Key_S, Qt.ControlModifier | Qt.AltModifier);
        verify(!shell.state.isOpen(ScreenSlots.search), "no search behind the cover");
        compare(shell.state.route.page, RoutePage.Today, "the page stays");
        verify(!shell.state.sidebarHidden, "the sidebar stays");

        // Ctrl+Comma: the settings over the cover, taking the pointer there.
        keyClick(Qt.Key_Comma, Qt.ControlModifier);
        let overlay = null;
        tryVerify(() => (overlay = findChild(root, "settingsOverlay")) !== null && overlay.visible, 5000,
                  "the settings show");
        let top = root;
        for (let below = root; below; below = top.childAt(root.mapToItem(top, root.width / 2, root.height / 2).x,
                                                         root.mapToItem(top, root.width / 2, root.height / 2).y))
            top = below;
        verify(within(top, overlay), "the settings are over the cover, not " + top);
        keyClick(Qt.Key_Escape);
        tryVerify(() => !shell.state.isOpen(ScreenSlots.settings), 5000, "Escape closes the settings");

        data.uncover(shell);
        tryVerify(() => findChild(root, data.view) === null, 5000, "the cover goes");
        compare(findChild(root, "todayPage"), page, "the same page shows again");
        verify(page.visible);
        verify(findChild(root, "searchLayer") === null, "no search comes with the page");

        button.forceActiveFocus();
        data.cover(shell);
        tryVerify(() => findChild(root, data.view) !== null && findChild(root, data.view).visible, 5000);
        data.uncover(shell);
        tryVerify(() => button.activeFocus, 1000, "the focus is back on the page");
    }

    // "--demo --open=quiz", "learn" and "report": the preview session over
    // the whole window with the time since it began, the quiz on its third
    // question (the half-graded one), the explanation of the determinant,
    // the report. Without "--demo" nothing opens.
    function test_previewSessionsOpenAtLaunch_data() {
        return [
            { tag: "quiz", switches: ["--demo", "--open=quiz"], mode: "block", position: 4, minutes: "24:" },
            { tag: "learn", switches: ["--demo", "--open=learn"], mode: "block", position: 6, minutes: "31:" },
            { tag: "report", switches: ["--demo", "--open=report"], mode: "report" },
            { tag: "no demo", switches: ["--open=quiz"] }
        ];
    }
    function test_previewSessionsOpenAtLaunch(data) {
        const shell = AppFixtures.demoLaunch(data.switches);
        const root = makeRoot(shell);
        if (!data.mode) {
            verify(!shell.state.sessionActive);
            return;
        }
        // The runner is found while it is still being made, its bindings still to come.
        tryVerify(() => findChild(root, "slot:" + ScreenSlots.session)?.status === Loader.Ready, 2000,
                  "the runner covers the window");
        const runner = findChild(root, "sessionRunner");
        compare(runner.model.mode, data.mode);
        if (data.mode !== "block")
            return;
        compare(runner.model.position, data.position);
        // The time since the session's start shows at once.
        verify(findChild(runner, "sessionTimer").text.startsWith(data.minutes), findChild(runner, "sessionTimer").text);
        const host = findChild(runner, "blockHost");
        tryVerify(() => host.view !== null, 3000, "the block's view is made");
        if (data.tag === "quiz") {
            tryCompare(host.view.model, "index", 2);
            waitForRendering(root);
            verify(Fixtures.savePng(root, "window-preview-quiz-light-1280").length > 0);
        } else {
            compare(host.view.model.conceptName, "The determinant as an area factor");
        }
    }

    function test_libraryPageIsTheModules() {
        const shell = AppFixtures.demoShell(3);
        const root = makeRoot(shell);
        shell.state.go(RoutePage.Library);
        const page = madePage(root, "libraryPage");
        compare(page.context, shell.context);
        compare(page.model.documents.count, 3);
    }

    // In the smallest window at the largest scale a document's title still
    // takes most of its row; the kind tag and the subject give way.
    function test_libraryTitlesTakeMostOfTheRow() {
        const shell = AppFixtures.demoShell(5);
        shell.setUiScale(1.3);
        shell.state.go(RoutePage.Library);
        const window = createTemporaryObject(windowComponent, testCase, { shell: shell, width: 680, height: 540 });
        verify(window);
        const page = madePage(window.contentItem, "libraryPage");
        let row = null;
        tryVerify(() => (row = findChild(page, "libraryRow")) !== null, 5000, "the rows are made");
        waitForRendering(window.contentItem);
        const title = findChild(row, "libraryRowTitle");
        verify(title.width >= 0.5 * row.width, "the title has " + title.width + " of " + row.width);
        verify(!title.truncated, title.text + " is shown whole");
        verify(Fixtures.savePng(window.contentItem, "window-library-light-680-scale-1.3").length > 0);
    }

    function test_routeOfAnArchivedOrUnknownSubjectShowsToday() {
        const shell = AppFixtures.demoShell(0);
        const root = makeRoot(shell);
        shell.state.openSubject(999999);
        verify(findChild(root, "slot:" + ScreenSlots.today), "Today's slot shows");
        verify(!findChild(root, "slot:" + ScreenSlots.subject));
        compare(shell.state.route.page, RoutePage.Subject, "the route itself stays");
    }

    function test_pictures_data() {
        return [
            { tag: "library-light-1280", appearance: "light", width: 1280, height: 820, page: RoutePage.Library, docs: 5 },
            { tag: "library-dark-1280", appearance: "dark", width: 1280, height: 820, page: RoutePage.Library, docs: 5 },
            { tag: "today-light-680", appearance: "light", width: 680, height: 540, page: RoutePage.Today, docs: 0 },
            { tag: "today-dark-680", appearance: "dark", width: 680, height: 540, page: RoutePage.Today, docs: 0 },
            { tag: "library-light-680-hidden", appearance: "light", width: 680, height: 540, page: RoutePage.Library,
              docs: 5, hidden: true },
            { tag: "library-dark-1280-hidden", appearance: "dark", width: 1280, height: 820, page: RoutePage.Library,
              docs: 0, hidden: true },
            { tag: "library-dark-680", appearance: "dark", width: 680, height: 540, page: RoutePage.Library, docs: 5 },
            { tag: "viewer-light-1280", appearance: "light", width: 1280, height: 820, page: RoutePage.Library,
              docs: 3, viewer: true },
            { tag: "viewer-dark-680", appearance: "dark", width: 680, height: 540, page: RoutePage.Library,
              docs: 3, viewer: true },
            { tag: "empty-light-680", appearance: "light", width: 680, height: 540, page: RoutePage.Today,
              empty: true },
            { tag: "empty-dark-1280", appearance: "dark", width: 1280, height: 820, page: RoutePage.Today,
              empty: true },
            { tag: "menu-light-680", appearance: "light", width: 680, height: 540, page: RoutePage.Today, menu: true },
            { tag: "menu-dark-1280", appearance: "dark", width: 1280, height: 820, page: RoutePage.Library, docs: 2,
              menu: true }
        ];
    }
    function test_pictures(data) {
        const shell = data.empty ? AppFixtures.emptyShell() : AppFixtures.demoShell(data.docs);
        shell.setAppearance(data.appearance);
        shell.state.go(data.page);
        shell.state.sidebarHidden = data.hidden === true;
        const window = createTemporaryObject(windowComponent, testCase,
                                             { shell: shell, width: data.width, height: data.height });
        verify(window);
        if (data.viewer) {
            const page = madePage(window.contentItem, "libraryPage");
            tryVerify(() => findChild(page, "libraryRow") !== null, 5000, "the rows are made");
            page.model.open(findChild(page, "libraryRow").persistentID);
        }
        if (data.menu)
            findChild(window.contentItem, "menuButton").clicked();
        waitForRendering(window.contentItem);
        wait(400);
        verify(Fixtures.savePng(window.contentItem, "window-" + data.tag).length > 0);
    }
}
