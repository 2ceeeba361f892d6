pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Tolvi.App
import Tolvi.App.Fixtures
import Tolvi.Design
import Tolvi.Shell
import Tolvi.Testing

// The window launched in another interface language with the demo library:
// the sidebar and the Today page speak it, and pictures of the main screens
// in German, Japanese and Polish at the smallest window size.
TestCase {
    id: testCase
    name: "InterfaceLanguages"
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

    function cleanup() {
        AppFixtures.launchInLanguage("en");
        Theme.appearance = "system";
    }

    function pageTitles(root) {
        const titles = [];
        for (const glyph of ["sun", "calendar", "progress", "library"])
            titles.push(findChild(root, "pageRow_" + glyph).title);
        return titles;
    }

    function test_windowSpeaksTheLanguage_data() {
        return [
            { tag: "de", code: "de" },
            { tag: "ja", code: "ja" }
        ];
    }
    function test_windowSpeaksTheLanguage(data) {
        AppFixtures.launchInLanguage("en");
        const english = createTemporaryObject(rootComponent, testCase, { shell: AppFixtures.demoShell(0) });
        compare(pageTitles(english), ["Today", "Plan", "Progress", "Library"]);
        tryVerify(() => findChild(english, "todayPage") !== null && findChild(english, "todayPage").title !== "",
                  5000, "the page and its greeting are made");
        const englishGreeting = findChild(english, "todayPage").title;
        const englishDate = findChild(english, "todayDate").text;
        verify(englishGreeting !== "");
        english.destroy();

        AppFixtures.launchInLanguage(data.code);
        const root = createTemporaryObject(rootComponent, testCase, { shell: AppFixtures.demoShell(0) });
        const titles = pageTitles(root);
        compare(titles, [qsTrId("Today"), qsTrId("Plan"), qsTrId("Progress"), qsTrId("Library")]);
        verify(titles[0] !== "Today" && titles[2] !== "Progress" && titles[3] !== "Library", titles.join(", "));
        tryCompare(findChild(root, "subjectList"), "count", 3);
        const newSubject = findChild(root, "newSubjectButton").label;
        verify(newSubject === qsTrId("New subject (Ctrl+N)") && newSubject !== "New subject (Ctrl+N)", newSubject);
        // The greeting and the date come from the page's model in the same language.
        tryVerify(() => findChild(root, "todayPage") !== null, 5000, "the page is made");
        const page = findChild(root, "todayPage");
        tryVerify(() => page.title !== "" && page.title !== englishGreeting, 5000, page.title);
        verify(findChild(root, "todayDate").text !== englishDate, findChild(root, "todayDate").text);
    }

    function test_pictures_data() {
        const rows = [];
        for (const code of ["de", "ja", "pl"]) {
            for (const screen of ["today", "subject", "setup", "settings", "onboarding"])
                rows.push({ tag: code + "-" + screen, code: code, screen: screen });
        }
        return rows;
    }
    function test_pictures(data) {
        AppFixtures.launchInLanguage(data.code);
        const shell = AppFixtures.demoShell(0);
        shell.setAppearance(data.screen === "settings" || data.screen === "subject" ? "dark" : "light");
        if (data.screen === "subject")
            shell.state.openSubject(AppFixtures.firstSubjectID(shell));
        if (data.screen === "onboarding")
            AppFixtures.setOnboarded(shell, false);
        const window = createTemporaryObject(windowComponent, testCase, { shell: shell, width: 680, height: 540 });
        verify(window);
        if (data.screen === "setup")
            shell.state.openSheet(ScreenSlots.setup, {});
        if (data.screen === "settings")
            shell.state.openSheet(ScreenSlots.settings, {});
        waitForRendering(window.contentItem);
        wait(400);
        verify(Fixtures.savePng(window.contentItem, "language-" + data.tag + "-680").length > 0);
    }
}
