import QtQuick
import QtTest
import Tolvi.Screens.Blocks
import Tolvi.Testing
import Tolvi.Testing.Blocks

// The block views in a window: answering a card with the mouse and the
// keyboard, handing in a practice exam, reviewing flashcards by keys, a tutor
// chat over a loopback provider, and pictures of every card type, the grade
// view, the quiz and exam with their side panel, review, pause, recall and
// its gap result, learn, flashcards, the worked problem and the tutor chat.
TestCase {
    id: testCase
    name: "Blocks"
    when: windowShown

    Component { id: windowComponent; BlockWindow {} }
    Component { id: quizComponent; QuizBlockView { anchors.fill: parent } }
    Component { id: reviewComponent; ReviewBlockView { anchors.fill: parent } }
    Component { id: pauseComponent; PauseBlockView { anchors.fill: parent } }
    Component { id: recallComponent; RecallBlockView { anchors.fill: parent } }
    Component { id: learnComponent; LearnBlockView { anchors.fill: parent } }
    Component { id: flashcardComponent; FlashcardBlockView { anchors.fill: parent } }
    Component { id: workedComponent; WorkedProblemView { anchors.fill: parent } }
    Component { id: tutorComponent; TutorView { anchors.fill: parent } }
    Component {
        id: standaloneCard
        QuestionCard { x: 32; y: 28; width: Math.min(780, parent.width - 64) }
    }

    // One window for every picture, as in the program's one window: the
    // pictures of formulas come quicker from a page that stays in one place.
    property Window pictureWindow: null

    function initTestCase() { BlockFixtures.installGrader() }
    // A test over a loopback provider takes the AI's place while its context lives.
    function init() { BlockFixtures.installGrader() }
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

    // What the student types as an open question or a recall shows lands in
    // its answer field, and Tab walks on from the field to the block's
    // buttons, each visible and named, without typing a tab into the answer.
    function test_typingLandsInTheAnswer_data() {
        return [
            { tag: "open question", kind: "card", type: "open", field: "answerEditor", buttons: ["Hint", "I don't know", "Submit"] },
            // Its prompt holds maths, drawn by a web view that Tab passes by.
            { tag: "calculation", kind: "card", type: "calculation", field: "answerEditor",
              buttons: ["Hint", "I don't know", "Submit"] },
            { tag: "recall", kind: "recall", field: "recallEditor",
              buttons: ["Speak", "I don't remember anything", "Check"] }
        ];
    }
    function test_typingLandsInTheAnswer(data) {
        const context = Fixtures.demoContext();
        const window = windowWith();
        let view;
        if (data.kind === "card") {
            const block = BlockFixtures.block(context, "quiz", 10, [data.type]);
            view = card(window, context, BlockFixtures.questionAt(context, block, 0), { queueOpen: true });
        } else {
            const block = BlockFixtures.block(context, "recall", 10, []);
            view = createTemporaryObject(recallComponent, window.contentItem, { context: context, blockID: block });
            waitForRendering(window.contentItem);
        }
        const field = findChild(view, data.field);
        tryVerify(() => field.activeFocus, 2000, "the answer field has the keys as the block shows");
        for (const key of "Zero")
            keyClick(key);
        compare(view.model.text, "Zero");
        const reached = [];
        for (let i = 0; i < 6 && reached.length < data.buttons.length; ++i) {
            keyClick(Qt.Key_Tab);
            const item = window.activeFocusItem;
            verify(item && item !== field, "Tab leaves the field");
            verify(item.visible && item.width > 0 && item.height > 0, "the focus shows on a visible control");
            if (item.Accessible.name !== "")
                reached.push(item.Accessible.name);
        }
        compare(reached, data.buttons);
        compare(view.model.text, "Zero", "no tab character in the answer");
        keyClick(Qt.Key_Backtab, Qt.ShiftModifier);
        compare(view.model.text, "Zero");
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
        // A handed-in exam has no next question: no card offers one.
        for (let i = 0; i < 3; ++i)
            verify(!findChild(findChild(view, "examCard" + i), "nextButton").visible);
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

    // Three demo flashcards reviewed by keys alone; the store file holds
    // their new schedule.
    function test_flashcardsByKeyboard() {
        const context = BlockFixtures.demoFileContext();
        const block = BlockFixtures.block(context, "flashcards", 10, []);
        const window = windowWith();
        const view = createTemporaryObject(flashcardComponent, window.contentItem, { context: context, blockID: block });
        waitForRendering(window.contentItem);
        const m = view.model;
        verify(m.left >= 3, "the demo has cards due on these concepts");
        const left = m.left;
        const rated = [];
        for (const rating of [3, 1, 4]) {
            const card = m.cardID;
            const before = BlockFixtures.storedCard(context, card);
            keyClick(Qt.Key_2);
            compare(m.reviewed, rated.length, "a rating needs the back shown");
            keyClick(Qt.Key_Space);
            verify(m.flipped);
            verify(findChild(view, "rate" + rating).visible);
            keyClick(Qt.Key_0 + rating);
            verify(!m.flipped);
            rated.push({ card: card, rating: rating, before: before });
        }
        compare(m.reviewed, 3);
        compare(m.left, left - 2, "the card rated again comes back");
        compare(findChild(view, "cardCounts").text, (left - 2) + " left · 3 done");
        const day = 24 * 3600 * 1000;
        for (const entry of rated) {
            const stored = BlockFixtures.storedCard(context, entry.card);
            compare(stored.reps, entry.before.reps + 1);
            verify(stored.lastReviewMs > entry.before.lastReviewMs);
            if (entry.rating === 1)
                compare(stored.dueMs - stored.lastReviewMs, 604800);
            else
                verify(stored.dueMs - stored.lastReviewMs >= day);
        }
    }

    // Recall by keys: typed text, Ctrl+Return checks, Return continues.
    function test_recallByKeyboard() {
        const context = Fixtures.demoContext();
        BlockFixtures.setRecallAnswer({ covered: ["Sums go to sums"], missed: [], wrong: [], score: 0.9 });
        const block = BlockFixtures.block(context, "recall", 10, []);
        const window = windowWith();
        const view = createTemporaryObject(recallComponent, window.contentItem, { context: context, blockID: block });
        waitForRendering(window.contentItem);
        verify(!findChild(view, "checkButton").enabled, "nothing written: nothing to check");
        for (const key of "Sums go to sums")
            keyClick(key);
        compare(view.model.text, "Sums go to sums");
        verify(findChild(view, "checkButton").enabled);
        keyClick(Qt.Key_Return, Qt.ControlModifier);
        tryVerify(() => view.model.hasResult, 5000);
        compare(findChild(view, "recallPercent").text, "90%");
        verify(!findChild(view, "missedSection").visible);
        let done = 0;
        view.done.connect(() => done++);
        keyClick(Qt.Key_Return);
        compare(done, 1);
    }

    // Escape in a block while its check runs does nothing: the check goes
    // on, and the result shows with the text as written.
    function test_escapeLeavesTheCheck() {
        const context = Fixtures.demoContext();
        BlockFixtures.setRecallAnswer({ covered: ["Sums go to sums"], missed: [], wrong: [], score: 0.8 });
        const block = BlockFixtures.block(context, "recall", 10, []);
        const window = windowWith();
        const view = createTemporaryObject(recallComponent, window.contentItem, { context: context, blockID: block });
        waitForRendering(window.contentItem);
        for (const key of "Sums")
            keyClick(key);
        BlockFixtures.holdAnswers(true);
        keyClick(Qt.Key_Return, Qt.ControlModifier);
        tryVerify(() => view.model.working);
        keyClick(Qt.Key_Escape);
        verify(view.model.working, "Escape does not stop the check");
        BlockFixtures.release();
        BlockFixtures.holdAnswers(false);
        tryVerify(() => view.model.hasResult, 5000);
        compare(view.model.text, "Sums");
    }

    // Two messages to a tutor over a loopback chat server: the first reply
    // shows while it is read, the second comes whole; Shift+Return breaks a
    // line and Return sends.
    function test_tutorTwoMessages() {
        const context = AIFixtures.loopbackContext();
        AIFixtures.queueAnswer(context, "Pivots are the leading entries of the rows.", 7);
        AIFixtures.queueAnswer(context, "The kernel is what maps to zero.");
        const block = BlockFixtures.block(context, "tutor", 10, []);
        const window = windowWith();
        const view = createTemporaryObject(tutorComponent, window.contentItem, { context: context, blockID: block });
        waitForRendering(window.contentItem);
        const m = view.model;
        for (const key of "What is a pivot")
            keyClick(key);
        keyClick(Qt.Key_Return, Qt.ShiftModifier);
        for (const key of "Short please")
            keyClick(key);
        compare(m.input, "What is a pivot\nShort please");
        keyClick(Qt.Key_Return);
        compare(m.turns.length, 1);
        compare(m.turns[0].text, "What is a pivot\nShort please");
        compare(m.input, "");
        tryVerify(() => m.partialReply === "Pivots ", 5000, "the reply shows as it is read");
        verify(findChild(view, "partialReply").visible);
        verify(!findChild(view, "sendButton").enabled);
        AIFixtures.finishStreams(context);
        tryVerify(() => m.turns.length === 2, 5000);
        compare(m.turns[1].text, "Pivots are the leading entries of the rows.");
        verify(!m.turns[1].student);

        for (const key of "And the kernel")
            keyClick(key);
        mouseClick(findChild(view, "sendButton"));
        tryVerify(() => m.turns.length === 4, 5000);
        compare(m.turns[3].text, "The kernel is what maps to zero.");
        compare(AIFixtures.loopbackRequests(context), 2);
        const second = AIFixtures.loopbackPrompt(context, 1);
        verify(second.indexOf("Tutor: Pivots are the leading entries of the rows.") >= 0, second);
        verify(second.indexOf("Student: And the kernel") >= 0, second);
        compare(m.error, "");
    }

    // Recall (written, and its gap result), explain-back, learn, flashcards
    // (front, back and the end), the worked problem and the tutor chat.
    function test_studyBlockPictures_data() {
        const rows = [];
        const sizes = [{ look: "light-1280", appearance: "light", width: 1280, height: 820 },
                       { look: "dark-680", appearance: "dark", width: 680, height: 540 },
                       { look: "dark-1280", appearance: "dark", width: 1280, height: 820 },
                       { look: "light-680", appearance: "light", width: 680, height: 540 }];
        const kinds = [["recall", 2], ["recallResult", 4], ["explainBack", 2], ["learn", 4], ["flashcards", 2],
                       ["flashcardsBack", 4], ["flashcardsEnd", 2], ["worked", 4], ["tutor", 4]];
        for (const [kind, count] of kinds)
            for (let i = 0; i < count; ++i)
                rows.push(Object.assign({ tag: kind + "-" + sizes[i].look, kind: kind }, sizes[i]));
        return rows;
    }
    function test_studyBlockPictures(data) {
        const context = Fixtures.demoContext();
        const window = pictureWindowFor(data);
        const make = (component, type) => createTemporaryObject(component, window.contentItem,
            { context: context, blockID: BlockFixtures.block(context, type, 10, []) });
        if (data.kind === "recall" || data.kind === "recallResult" || data.kind === "explainBack") {
            BlockFixtures.setRecallAnswer({
                covered: ["A linear map keeps sums: $f(a + b) = f(a) + f(b)$", "The zero vector maps to zero"],
                missed: [{ point: "Its matrix has the images of the basis as columns",
                           explanation: "Write $f(e_1), \\dots, f(e_n)$ as the columns: that matrix **is** the map." }],
                wrong: [{ claim: "Every linear map is invertible",
                          correction: "Only when its kernel is $\\{0\\}$ and it is onto." }],
                score: 0.667 });
            const view = make(recallComponent, data.kind === "explainBack" ? "explainBack" : "recall");
            view.model.text = "A linear map keeps sums and multiples, so the zero vector goes to zero.\n"
                              + "Every linear map is invertible.";
            if (data.kind === "recallResult") {
                view.model.check();
                tryVerify(() => view.model.hasResult, 5000);
            }
        } else if (data.kind === "learn") {
            createTemporaryObject(learnComponent, window.contentItem,
                                  { context: context, blockID: BlockFixtures.learnBlock(context) });
        } else if (data.kind.startsWith("flashcards")) {
            const view = make(flashcardComponent, "flashcards");
            if (data.kind === "flashcardsBack")
                view.model.showAnswer();
            if (data.kind === "flashcardsEnd") {
                while (view.model.hasCard) {
                    view.model.showAnswer();
                    view.model.rate(3);
                }
            }
        } else if (data.kind === "worked") {
            BlockFixtures.setTextAnswer("**Problem.** A map $f: \\mathbb{R}^2 \\to \\mathbb{R}^2$ sends $e_1$ to "
                + "$(2, 0)$ and $e_2$ to $(1, 3)$. Find its matrix.\n\n1. The columns are the images of the basis.\n"
                + "2. So $A = \\begin{pmatrix} 2 & 1 \\\\ 0 & 3 \\end{pmatrix}$.\n\n## Your turn\n"
                + "Find the matrix of the map that sends $e_1$ to $(0, 1)$ and $e_2$ to $(1, 0)$.");
            const view = make(workedComponent, "workedProblem");
            tryVerify(() => view.model.problem !== "", 5000);
            view.model.attempt = "The columns are (0, 1) and (1, 0).";
            BlockFixtures.setTextAnswer("Right: the columns are the images, so the matrix swaps the two coordinates.");
            view.model.checkAttempt();
            tryVerify(() => view.model.feedback !== "", 5000);
        } else {
            const block = BlockFixtures.block(context, "tutor", 10, []);
            BlockFixtures.setChat(context, block, [
                { student: true, text: "Why does a linear map send zero to zero?" },
                { student: false, text: "Because $f(0) = f(0 \\cdot v) = 0 \\cdot f(v) = 0$ for any vector $v$." },
                { student: true, text: "And is every map that sends zero to zero linear?" },
                { student: false, text: "No. $f(x) = x^2$ sends zero to zero but $f(1 + 1) \\neq f(1) + f(1)$." }]);
            createTemporaryObject(tutorComponent, window.contentItem, { context: context, blockID: block });
        }
        settle(window);
        verify(Fixtures.savePng(window.contentItem, "study-" + data.tag).length > 0);
    }
}
