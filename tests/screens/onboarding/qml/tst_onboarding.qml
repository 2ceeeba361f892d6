import QtQuick
import QtTest
import Tolvi.Design
import Tolvi.Shell
import Tolvi.Testing
import Tolvi.Screens.Onboarding

// The first-run flow in the slot harness: Ctrl+Return moves on and the step
// outlives the view; pictures of every step, of the setup run (running and
// stopped on an error) and of the review, light and dark, wide and narrow.
TestCase {
    id: testCase
    name: "Onboarding"
    when: windowShown

    Component {
        id: harness
        SlotHarness {}
    }
    Component {
        id: reviewWindow
        Window {
            id: win
            required property ScreenContext context
            property string appearance: "light"
            width: 1280
            height: 820
            visible: true
            color: Theme.page
            Binding { target: Theme; property: "appearance"; value: win.appearance }
            Flickable {
                anchors.fill: parent
                contentHeight: review.height + 56
                ReviewSetup {
                    id: review
                    objectName: "review"
                    x: Math.max(24, (win.width - width) / 2)
                    y: 28
                    width: Math.min(860, win.width - 48)
                    context: win.context
                    subjectID: Fixtures.oldestSubjectID(win.context)
                    folder: "Lineaire Algebra 2026"
                }
            }
        }
    }

    function showFlow(props, context) {
        const window = createTemporaryObject(harness, testCase,
            Object.assign({ slot: ScreenSlots.onboarding, context: context || Fixtures.emptyContext() }, props || {}));
        verify(window.view, "a module fills the onboarding slot");
        const vm = window.view.model;
        // The step is kept between views: go back to the welcome.
        while (vm.step > 0 && vm.backShown) vm.back();
        compare(vm.step, 0);
        waitForRendering(window.contentItem);
        return window;
    }

    function test_ctrlReturnMovesOnAndTheStepIsKept() {
        const context = Fixtures.emptyContext();
        let window = showFlow({}, context);
        compare(findChild(window.view, "stepCounter").text, "1 of 7");
        for (let i = 0; i < 3; ++i) {
            keyClick(Qt.Key_Return, Qt.ControlModifier);
            waitForRendering(window.contentItem);
        }
        compare(findChild(window.view, "stepCounter").text, "4 of 7");
        window.destroy();
        wait(0);
        window = createTemporaryObject(harness, testCase, { slot: ScreenSlots.onboarding, context: context });
        compare(findChild(window.view, "stepCounter").text, "4 of 7");
        compare(window.view.model.step, 3);
        window.view.model.back();
    }

    function test_steps_data() {
        const rows = [];
        for (const look of [["light", 1280, 820], ["dark", 1280, 820], ["light", 680, 540], ["dark", 680, 540]])
            rows.push({ tag: look[0] + "-" + look[1], appearance: look[0], width: look[1], height: look[2] });
        return rows;
    }
    function test_steps(data) {
        const window = showFlow({ appearance: data.appearance, width: data.width, height: data.height });
        const vm = window.view.model;
        for (let step = 0; step <= 5; ++step) {
            compare(vm.step, step);
            if (step === 5) {
                vm.subjectName = "Statistiek 1";
                vm.knowsDate = true;
                // This test's own folders stand in for course files.
                vm.addDroppedUrls([Qt.resolvedUrl("."), Qt.resolvedUrl("../test_setup_run.cpp")]);
                tryVerify(() => vm.fileCount > 0);
            }
            waitForRendering(window.contentItem);
            verify(Fixtures.savePng(window.contentItem, "onboarding-step" + step + "-" + data.tag) !== "");
            if (step < 5) vm.primary();
        }
        // "Set it up" with no AI: the run ends on the review.
        vm.pasted = "Exam on 3 June";
        vm.primary();
        tryCompare(vm, "phase", 5, 10000);
        waitForRendering(window.contentItem);
        verify(Fixtures.savePng(window.contentItem, "onboarding-review-empty-" + data.tag) !== "");
        vm.back();
        vm.clearFiles();
    }

    function test_setupRun_data() { return test_steps_data(); }
    function test_setupRun(data) {
        // Stopped on an error: the error line, "Try again" and the way on without AI.
        let window = showFlow({ appearance: data.appearance, width: data.width, height: data.height },
                              AIFixtures.failingContext("The model is busy right now."));
        let vm = window.view.model;
        for (let i = 0; i < 4; ++i) vm.primary();
        // The connect step with a ready provider.
        tryCompare(vm, "primaryTitle", "Continue");
        waitForRendering(window.contentItem);
        verify(Fixtures.savePng(window.contentItem, "onboarding-connect-ready-" + data.tag) !== "");
        vm.primary();
        vm.pasted = "Vectors, matrices and determinants";
        vm.primary();
        tryVerify(() => vm.error.length > 0, 10000);
        compare(vm.phase, 2);
        verify(findChild(window.view, "setupError").visible);
        waitForRendering(window.contentItem);
        verify(Fixtures.savePng(window.contentItem, "onboarding-setup-error-" + data.tag) !== "");
        vm.skipSetup();
        compare(vm.phase, 5);
        vm.back();
        window.destroy();

        // Running: a provider that never answers keeps row 2 busy.
        window = showFlow({ appearance: data.appearance, width: data.width, height: data.height },
                          AIFixtures.loopbackContext());
        vm = window.view.model;
        for (let i = 0; i < 5; ++i) vm.primary();
        vm.pasted = "Vectors, matrices and determinants";
        vm.primary();
        tryCompare(vm, "phase", 2, 10000);
        waitForRendering(window.contentItem);
        verify(Fixtures.savePng(window.contentItem, "onboarding-setup-running-" + data.tag) !== "");
        vm.skipSetup();
        vm.back();
    }

    function test_review_data() { return test_steps_data(); }
    function test_review(data) {
        const window = createTemporaryObject(reviewWindow, testCase,
            { context: Fixtures.demoContext(0), appearance: data.appearance, width: data.width, height: data.height });
        const review = findChild(window.contentItem, "review");
        tryVerify(() => review.model.examIDs.length > 0);
        verify(review.model.topics.length > 0);
        waitForRendering(window.contentItem);
        verify(Fixtures.savePng(window.contentItem, "onboarding-review-" + data.tag) !== "");
    }
}
