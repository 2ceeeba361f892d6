pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Tolvi.App
import Tolvi.Design
import Tolvi.Shell
import Tolvi.Testing
import Tolvi.Testing.Settings

// The settings in the window: Ctrl+Comma opens them, every section and tab
// shows, a provider of the chat-completions kind is added and pointed at a
// loopback server, its key saved, and it reports ready; Escape closes the
// settings. Then pictures of every section and tab, light and dark, wide and
// narrow, over the demo library with one provider of each kind.
TestCase {
    id: testCase
    name: "Settings"
    when: windowShown
    visible: true
    width: 1280
    height: 820

    Component {
        id: rootComponent
        RootView { width: testCase.width; height: testCase.height }
    }
    Component {
        id: harness
        SlotHarness {}
    }

    // Whether the providers tab has made the card of every provider.
    function cardsMade(tab) {
        const cards = tab.model.cards;
        for (let i = 0; i < cards.length; ++i) {
            if (!findChild(tab, "providerRow_" + cards[i].providerID)) return false;
        }
        return true;
    }

    function cleanup() {
        Theme.uiScale = 1.15;
        Theme.appearance = "system";
    }

    function typeInto(field, text) {
        field.forceActiveFocus();
        field.selectAll();
        keyClick(Qt.Key_Backspace);
        for (const c of text) keyClick(c);
    }

    // Waits for a frame drawn from now on: an idle window draws none, and
    // waitForRendering would wait its whole timeout for it.
    function drawn(window) {
        window.update();
        waitForRendering(window.contentItem);
    }

    // Waits until the section's view `name` is made (over a few frames).
    function waitForView(content, name) {
        tryVerify(() => content.status === Loader.Ready && content.item !== null && content.item.objectName === name,
                  5000, "the view " + name + " is made");
    }

    function test_openSwitchAddProviderAndClose() {
        const shell = SettingsFixtures.windowShell();
        const root = createTemporaryObject(rootComponent, testCase, { shell: shell });
        const state = shell.state;
        tryVerify(() => findChild(root, "subjectList") !== null);
        findChild(root, "subjectList").forceActiveFocus();

        keyClick(Qt.Key_Comma, Qt.ControlModifier);
        verify(state.isOpen(ScreenSlots.settings));
        tryVerify(() => findChild(root, "settingsOverlay") !== null);
        const overlay = findChild(root, "settingsOverlay");
        verify(overlay.frame, "the settings module fills the slot");
        const content = findChild(overlay, "settingsContent");
        waitForView(content, "generalSettings");

        // Every section and the AI section's two tabs.
        const shown = [["section_profiles", "profilesSettings"], ["section_data", "dataSettings"],
                       ["section_ai", "providerSettings"], ["section_general", "generalSettings"]];
        for (const [row, view] of shown) {
            mouseClick(findChild(overlay, row));
            waitForView(content, view);
        }
        verify(!findChild(overlay, "aiTabs").visible);
        mouseClick(findChild(overlay, "section_ai"));
        verify(findChild(overlay, "aiTabs").visible);
        mouseClick(findChild(overlay, "tab_routing"));
        waitForView(content, "routingSettings");
        mouseClick(findChild(overlay, "tab_providers"));
        waitForView(content, "providerSettings");

        // "Add provider", then "Other OpenAI-compatible".
        const tab = content.item;
        mouseClick(findChild(tab, "addProvider"));
        const sheet = findChild(tab, "addProviderSheet");
        tryCompare(sheet, "opened", true);
        mouseClick(findChild(sheet.contentItem, "preset11"));
        tryCompare(sheet, "visible", false);
        tryCompare(tab.model.cards, "length", 2);
        verify(SettingsFixtures.storedProviders(shell).indexOf("\"custom\"") >= 0, "the new provider is saved");

        const card = tab.model.cards[1];
        tryVerify(() => cardsMade(tab), 5000, "the cards are made over the next frames");
        waitForRendering(tab);
        const row = findChild(tab, "providerRow_custom");
        compare(findChild(row, "apiKey"), null, "a closed card makes only its header");
        mouseClick(findChild(row, "providerHeader"));
        verify(card.open);
        const url = SettingsFixtures.loopbackURL(shell);
        typeInto(findChild(row, "baseURL"), url);
        compare(card.baseURL, url);
        typeInto(findChild(row, "apiKey"), "sk-loopback-1234");
        mouseClick(findChild(row, "saveKey"));
        tryCompare(findChild(row, "apiKey"), "text", "", 5000);
        // The server on this computer answers: the card reports it ready.
        tryCompare(card, "badgeText", "Running", 5000);
        compare(findChild(row, "statusBadge").text, "Running");

        mouseClick(findChild(row, "providerHeader")); // closing the card saves it
        verify(!card.open);
        verify(SettingsFixtures.storedProviders(shell).indexOf(url) >= 0);

        keyClick(Qt.Key_Escape);
        verify(!state.isOpen(ScreenSlots.settings));
    }

    // A click on the card keeps the settings open; one on the scrim closes them.
    function test_scrimClosesAndCardDoesNot() {
        const context = SettingsFixtures.pictureContext();
        context.state.openSheet(ScreenSlots.settings, {});
        const window = createTemporaryObject(harness, testCase, { slot: ScreenSlots.settings, context: context });
        const overlay = window.view;
        const card = findChild(overlay, "settingsCard");
        waitForRendering(window.contentItem);
        mouseClick(card, 20, card.height - 20);
        verify(context.state.isOpen(ScreenSlots.settings));
        mouseClick(overlay, 8, 8);
        verify(!context.state.isOpen(ScreenSlots.settings));
    }

    // The pointer over the scrim reaches nothing of the window beneath it:
    // a sidebar row neither lights up nor shows its tooltip.
    function test_scrimKeepsThePointerFromTheWindowBeneath() {
        const shell = SettingsFixtures.windowShell();
        const root = createTemporaryObject(rootComponent, testCase, { shell: shell });
        tryVerify(() => findChild(root, "subjectRow") !== null);
        const row = findChild(root, "subjectRow");
        shell.state.openSheet(ScreenSlots.settings, {});
        tryVerify(() => findChild(root, "settingsCard") !== null);
        waitForRendering(root);
        mouseMove(row, row.width / 2, row.height / 2);
        waitForRendering(root);
        verify(!row.hovered, "the row beneath the scrim takes no hover");
    }

    // At every text size each control of the general settings stays inside
    // its row (a picker of a fixed width once stuck out of the card).
    function test_controlsInsideTheirRows_data() {
        return [{ tag: "smaller", scale: 1.0 }, { tag: "default", scale: 1.15 }, { tag: "larger", scale: 1.3 }];
    }
    function test_controlsInsideTheirRows(data) {
        Theme.uiScale = data.scale;
        const window = createTemporaryObject(harness, testCase, { slot: ScreenSlots.settings,
                                                                 context: SettingsFixtures.pictureContext() });
        window.view.frame.section = "general";
        const content = findChild(window.view, "settingsContent");
        waitForView(content, "generalSettings");
        drawn(window);
        const rows = [];
        const collect = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (child.controlItem !== undefined && child.visible) rows.push(child);
                collect(child);
            }
        };
        collect(content.item);
        verify(rows.length >= 5, "the general settings' rows");
        for (const row of rows) {
            if (!row.controlItem) continue;
            const right = row.controlItem.mapToItem(row, row.controlItem.width, 0).x;
            verify(right <= row.width + 0.5, row.label + ": the control ends at " + right + " in a row of " + row.width);
        }
    }

    function test_pictures_data() {
        const rows = [];
        const views = [
            { view: "general", section: "general", tab: "providers" },
            { view: "profiles", section: "profiles", tab: "providers" },
            { view: "profiles-more", section: "profiles", tab: "providers", more: true },
            { view: "providers", section: "ai", tab: "providers" },
            { view: "add-provider", section: "ai", tab: "providers", sheet: true },
            { view: "routing", section: "ai", tab: "routing" },
            { view: "data", section: "data", tab: "providers" }
        ];
        for (const v of views) {
            for (const size of [[1280, 820], [680, 540]]) {
                for (const appearance of ["light", "dark"]) {
                    rows.push({ tag: v.view + "-" + appearance + "-" + size[0], section: v.section, tab: v.tab,
                                more: v.more === true, sheet: v.sheet === true, appearance: appearance, width: size[0], height: size[1] });
                }
            }
        }
        return rows;
    }
    function test_pictures(data) {
        const context = SettingsFixtures.pictureContext();
        const window = createTemporaryObject(harness, testCase, { slot: ScreenSlots.settings, context: context,
                                                                 appearance: data.appearance,
                                                                 width: data.width, height: data.height });
        const overlay = window.view;
        overlay.frame.section = data.section;
        overlay.frame.aiTab = data.tab;
        const content = findChild(overlay, "settingsContent");
        waitForView(content, data.section !== "ai" ? data.section + "Settings"
                                                   : data.tab === "routing" ? "routingSettings" : "providerSettings");
        drawn(window);
        if (data.section === "ai" && data.tab === "providers") {
            tryCompare(content.item.model, "checking", false, 5000);
            tryVerify(() => cardsMade(content.item), 5000);
            drawn(window);
            // One card open, to show its details; or the add-provider sheet.
            if (data.sheet) {
                const scroller = findChild(overlay, "settingsScroller");
                scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height);
                drawn(window);
                mouseClick(findChild(content.item, "addProvider"));
                tryCompare(findChild(content.item, "addProviderSheet"), "opened", true);
            } else {
                const row = findChild(content.item, "providerRow_anthropic-api");
                mouseClick(findChild(row, "providerHeader"));
            }
        }
        if (data.more) {
            // "More" lies below the fold: scroll to it, open it, and show what it opened.
            const scroller = findChild(overlay, "settingsScroller");
            const toEnd = () => scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height);
            toEnd();
            drawn(window);
            mouseClick(findChild(content.item, "more"));
            tryVerify(() => findChild(content.item, "moreCard").visible);
            drawn(window);
            toEnd();
        }
        wait(100);
        drawn(window);
        verify(Fixtures.savePng(window.contentItem, "settings-" + data.tag) !== "");
    }
}
