import QtQuick
import QtTest
import Tolvi.Screens.Blocks
import Tolvi.Testing
import Tolvi.Testing.Blocks

// The block views in a window: answering a card with the mouse and the
// keyboard, handing in a practice exam, and pictures of every card type,
// the grade view, the quiz and exam with their side panel, review and pause.
TestCase {
    id: testCase
    name: "Blocks"
    when: windowShown

    Component { id: windowComponent; BlockWindow {} }
    Component { id: quizComponent; QuizBlockView { anchors.fill: parent } }
    Component { id: reviewComponent; ReviewBlockView { anchors.fill: parent } }
    Component { id: pauseComponent; PauseBlockView { anchors.fill: parent } }
    Component {
        id: standaloneCard
        QuestionCard { x: 32; y: 28; width: Math.min(780, parent.width - 64) }
    }

    // One window for every picture, as in the program's one window: the
    // pictures of formulas come quicker from a page that stays in one place.
    property Window pictureWindow: null

    function initTestCase() { BlockFixtures.installGrader() }
    function cleanupTestCase() {
        if (pictureWindow) pictureWindow.destroy();
    }

    function pictureWindowFor(data) {
        if (!pictureWindow) pictureWindow = windowComponent.createObject(testCase);
        pictureWindow.appearance = data.appearance;
        pictureWindow.width = data.width;
        pictureWindow.height = data.height;
        waitForRendering(pictureWindow.contentItem);
        return pictureWindow;
    }

    function windowWith(props) {
        const window = createTemporaryObject(windowComponent, testCase, props || {});
        verify(window);
        window.requestActivate();
        tryVerify(() => window.active, 2000, "the window takes the keys");
        return window;
    }

    // Waits until every rich text of the window is drawn.
    function settle(window) {
        const pending = item => {
            if (item.hasOwnProperty("ready") && item.hasOwnProperty("failed") && item.visible) {
                let bridge = null;
                for (let i = 0; i < item.data.length; ++i)
                    if (item.data[i].objectName === "bridge") bridge = item.data[i];
                if (bridge && !bridge.drawn && !bridge.failed) return true;
            }
            for (let i = 0; i < item.children.length; ++i)
                if (pending(item.children[i])) return true;
            return false;
        };
        tryVerify(() => !pending(window.contentItem), 15000, "the rich texts are drawn");
        waitForRendering(window.contentItem);
        wait(300);
    }

    function card(window, context, questionID, props) {
        const made = createTemporaryObject(standaloneCard, window.contentItem,
                                           Object.assign({ context: context, questionID: questionID }, props || {}));
        verify(made);
        waitForRendering(window.contentItem);
        return made;
    }

    // Option B by the mouse, then Ctrl+Return: the grade view says "1 / 1".
    function test_chooseAndSubmitByKeys() {
        const context = Fixtures.demoContext();
        const block = BlockFixtures.block(context, "quiz", 10, ["multipleChoice"]);
        const window = windowWith();
        const c = card(window, context, BlockFixtures.questionAt(context, block, 0));
        const optionB = findChild(c, "optionRow1");
        mouseClick(optionB);
        compare(c.model.selected, ["$2x$"]);
        verify(c.model.canSubmit);
        keyClick(Qt.Key_Return, Qt.ControlModifier);
        verify(c.model.graded);
        const loader = findChild(c, "gradeView");
        tryVerify(() => loader.visible);
        compare(loader.scoreLine, "1 / 1");
        compare(findChild(c, "optionRow1").grade, "correct");
        // A letter key does nothing once the question is graded.
        keyClick(Qt.Key_A);
        compare(c.model.selected, ["$2x$"]);
    }

    // Letter keys choose options; Ctrl+Return on an answered card asks for the next question.
    function test_letterKeysAndNext() {
        const context = Fixtures.demoContext();
        const block = BlockFixtures.block(context, "quiz", 10, ["multiSelect"]);
        const window = windowWith();
        const c = card(window, context, BlockFixtures.questionAt(context, block, 0), { total: 2 });
        keyClick(Qt.Key_C);
        keyClick(Qt.Key_B);
        compare(c.model.selected, ["The identity matrix", "One with determinant 3"]);
        keyClick(Qt.Key_Return, Qt.ControlModifier);
        verify(c.model.graded);
        let nexts = 0;
        c.nextRequested.connect(() => nexts++);
        keyClick(Qt.Key_Return, Qt.ControlModifier);
        compare(nexts, 1);
    }

    // An open answer typed into a practice exam, handed in: every answer is graded.
    function test_handInGradesEverything() {
        const context = Fixtures.demoContext();
        const block = BlockFixtures.block(context, "practiceExam", 30, ["open", "multipleChoice", "calculation"]);
        const window = windowWith();
        const view = createTemporaryObject(quizComponent, window.contentItem,
                                           { context: context, blockID: block, exam: true });
        waitForRendering(window.contentItem);
        const first = findChild(view, "examCard0");
        const editor = findChild(first, "answerEditor");
        mouseClick(editor);
        for (const key of "Because")
            keyClick(key);
        compare(first.model.text, "Because");
        verify(!BlockFixtures.allGraded(context, block));
        const scroller = findChild(view, "quizScroller");
        scroller.contentY = scroller.contentHeight - scroller.height;
        waitForRendering(window.contentItem);
        mouseClick(findChild(view, "handIn"));
        tryVerify(() => view.model.examSubmitted, 5000);
        verify(BlockFixtures.allGraded(context, block));
        for (let i = 0; i < 3; ++i)
            tryVerify(() => findChild(findChild(view, "examCard" + i), "gradeView").visible);
        verify(!view.model.ungradedLeft);
        let done = 0;
        view.done.connect(() => done++);
        keyClick(Qt.Key_Return, Qt.ControlModifier);
        compare(done, 1);
    }

    // Pictures of each card type, unanswered and answered.
    function test_cardPictures_data() {
        const types = ["multipleChoice", "multiSelect", "trueFalse", "fillBlank", "shortAnswer", "open",
                       "matching", "ordering", "calculation", "findTheMistake", "caseStudy"];
        const rows = [];
        for (const type of types) {
            rows.push({ tag: type + "-unanswered-light-1280", type: type, answered: false, appearance: "light", width: 1280, height: 820 });
            rows.push({ tag: type + "-unanswered-dark-680", type: type, answered: false, appearance: "dark", width: 680, height: 540 });
            rows.push({ tag: type + "-answered-dark-1280", type: type, answered: true, appearance: "dark", width: 1280, height: 820 });
            rows.push({ tag: type + "-answered-light-680", type: type, answered: true, appearance: "light", width: 680, height: 540 });
        }
        return rows;
    }
    function test_cardPictures(data) {
        const context = Fixtures.demoContext();
        const block = BlockFixtures.block(context, "quiz", 10, [data.type]);
        const window = pictureWindowFor(data);
        const c = card(window, context, BlockFixtures.questionAt(context, block, 0), { number: 2, total: 5 });
        if (data.answered) {
            const m = c.model;
            if (m.inputKind === "choice") m.chooseOption(0);
            else if (m.inputKind === "multi") { m.toggleSelection(1); m.toggleSelection(0); }
            else if (m.inputKind === "matching") { m.setMatchChoice(0, "Sum of the diagonal"); m.setMatchChoice(1, "Number of pivots"); }
            else if (m.inputKind === "ordering") m.moveItem(0, 1);
            else m.text = "Because $\\lambda$ would not be determined: $A\\mathbf{0} = \\lambda\\mathbf{0}$ for every $\\lambda$.";
            m.submit();
            tryVerify(() => m.graded, 5000);
        }
        settle(window);
        verify(Fixtures.savePng(window.contentItem, "card-" + data.tag).length > 0);
    }

    // The quiz (summary and grade views) and the exam with its side panel.
    function test_blockPictures_data() {
        return [
            { tag: "quiz-light-1280", kind: "quiz", appearance: "light", width: 1280, height: 820 },
            { tag: "quiz-dark-680", kind: "quiz", appearance: "dark", width: 680, height: 540 },
            { tag: "summary-dark-1280", kind: "summary", appearance: "dark", width: 1280, height: 820 },
            { tag: "summary-light-680", kind: "summary", appearance: "light", width: 680, height: 540 },
            { tag: "exam-light-1280", kind: "exam", appearance: "light", width: 1280, height: 820 },
            { tag: "exam-dark-1280", kind: "exam", appearance: "dark", width: 1280, height: 820 },
            { tag: "exam-graded-dark-1280", kind: "examGraded", appearance: "dark", width: 1280, height: 820 },
            { tag: "exam-light-680", kind: "exam", appearance: "light", width: 680, height: 540 },
            { tag: "regrade-light-1280", kind: "regrade", appearance: "light", width: 1280, height: 820 },
            { tag: "regrade-dark-680", kind: "regrade", appearance: "dark", width: 680, height: 540 },
            { tag: "review-light-1280", kind: "review", appearance: "light", width: 1280, height: 820 },
            { tag: "review-empty-dark-680", kind: "reviewEmpty", appearance: "dark", width: 680, height: 540 },
            { tag: "pause-light-1280", kind: "pause", appearance: "light", width: 1280, height: 820 },
            { tag: "pause-dark-680", kind: "pause", appearance: "dark", width: 680, height: 540 }
        ];
    }
    function test_blockPictures(data) {
        const context = Fixtures.demoContext();
        const window = pictureWindowFor(data);
        const types = ["multipleChoice", "open", "calculation", "trueFalse", "ordering"];
        if (data.kind === "quiz" || data.kind === "summary") {
            const block = BlockFixtures.block(context, "quiz", 10, types);
            const view = createTemporaryObject(quizComponent, window.contentItem, { context: context, blockID: block });
            findChild(view, "quizCard").model.chooseOption(0);
            findChild(view, "quizCard").model.submit();
            if (data.kind === "summary") {
                view.model.nextQuestion();
                findChild(view, "quizCard").model.text = "Because the eigenvalue would not be determined.";
                findChild(view, "quizCard").model.submit();
                view.model.nextQuestion();
                findChild(view, "quizCard").model.text = "-2";
                findChild(view, "quizCard").model.submit();
                view.model.jumpToQuestion(4);
                view.model.nextQuestion();
                tryVerify(() => !view.model.grading, 5000);
            }
        } else if (data.kind === "exam" || data.kind === "examGraded") {
            const block = BlockFixtures.block(context, "practiceExam", 30, types);
            const view = createTemporaryObject(quizComponent, window.contentItem,
                                               { context: context, blockID: block, exam: true });
            findChild(view, "examCard0").model.chooseOption(1);
            findChild(view, "examCard1").model.text = "Because the eigenvalue would not be determined.";
            if (data.kind === "examGraded") {
                view.model.handInAndGrade();
                tryVerify(() => view.model.examSubmitted, 5000);
            }
        } else if (data.kind === "regrade") {
            const block = BlockFixtures.block(context, "quiz", 10, ["open"]);
            const c = card(window, context, BlockFixtures.questionAt(context, block, 0));
            c.model.revealHint();
            c.model.text = "Because it is zero.";
            c.model.submit();
            tryVerify(() => c.model.graded, 5000);
            const grade = findChild(c, "gradeView");
            grade.model.openRegrade();
            grade.model.reason = "I named the eigenvalue";
        } else if (data.kind === "review" || data.kind === "reviewEmpty") {
            if (data.kind === "review") {
                const quiz = BlockFixtures.block(context, "quiz", 10, ["trueFalse", "open"]);
                BlockFixtures.answerEarlier(context, BlockFixtures.questionAt(context, quiz, 0), false, 30);
                BlockFixtures.answerEarlier(context, BlockFixtures.questionAt(context, quiz, 0), false, 20);
                BlockFixtures.answerEarlier(context, BlockFixtures.questionAt(context, quiz, 1), false, 10);
            }
            const block = BlockFixtures.block(context, "review", 5, []);
            createTemporaryObject(reviewComponent, window.contentItem, { context: context, blockID: block });
        } else {
            const block = BlockFixtures.block(context, "pause", 5, []);
            createTemporaryObject(pauseComponent, window.contentItem, { context: context, blockID: block });
        }
        settle(window);
        verify(Fixtures.savePng(window.contentItem, "blocks-" + data.tag).length > 0);
    }
}
