// The question card without a window: what Submit, "I don't know" and the
// hint store for each of the eleven types, how grading counts on concepts,
// the queue to the host, drafts, and the card's guards against counting an
// attempt twice or keeping a failed one.
#include "block_test_context.h"

#include "model/question.h"
#include "model/study_map.h"
#include "model/study_profile.h"
#include "model/study_session.h"
#include "screens/blocks/answer_records.h"
#include "screens/blocks/question_card_model.h"
#include "study_ai/grading.h"

#include <QSignalSpy>

// Needed for QuestionType to be a column type in the data tables below.
Q_DECLARE_METATYPE(QuestionType)
#include <QTest>

class TestQuestionCard : public QObject {
    Q_OBJECT
    std::unique_ptr<BlockTestContext> t;
    // Made anew by init in the store of the current context, so it must not be used once cleanup
    // has dropped that context.
    StudyBlock* block = nullptr;

    // Every question goes on the block of the current test. Calling this twice gives two separate
    // questions.
    Question* add(QuestionType type) { return BlockTestData::addQuestion(*t->store, *block, type); }
    // With queue, a written answer is stored and announced to the host instead of being graded by
    // the card; with defer, input is only kept as a draft. Both flags and the shuffle are set
    // before startWith(), because starting already lays out an ordering question and, when
    // deferred, writes its draft.
    std::unique_ptr<QuestionCardModel> card(const Question* q, bool queue = false, bool defer = false) {
        auto m = std::make_unique<QuestionCardModel>();
        m->setQuestionID(double(q->persistentID()));
        m->setQueueOpen(queue);
        m->setDeferGrading(defer);
        // Ordering questions start reversed instead of shuffled.
        m->setShuffle([](QStringList& list) { std::reverse(list.begin(), list.end()); });
        m->startWith(t->context.get());
        return m;
    }
    // Gives null, not a crash, when the question has no concept that the store knows. Callers that
    // read the counts need one.
    Concept* conceptOf(const Question* q) { return t->store->conceptsByIDs(q->conceptIDs()).value(0); }

private slots:
    void init() {
        t = std::make_unique<BlockTestContext>();
        block = BlockTestData::addBlock(*t->store, BlockType::quiz, 10);
    }
    void cleanup() { t.reset(); }

    // Every type: the input, the stored answer, who graded it, the hint flag
    // and the count on the question's concept.
    void answersEveryType_data() {
        QTest::addColumn<QuestionType>("type");
        // The action picks the path through the test: "submit" enters the input of the type and
        // hands it in, "hint" does the same after opening the hint, and "skip" enters nothing.
        QTest::addColumn<QString>("action");  // submit, hint (then submit), skip
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("gradedBy");
        QTest::addColumn<bool>("right");
        const QString local = QStringLiteral("local");
        const QString ai = QStringLiteral("fake/grader");
        // The test picks row 1, so "$2x$" is the second option and the right one. Closed types
        // like this are graded by the card without a request.
        QTest::newRow("multipleChoice") << QuestionType::multipleChoice << "submit" << "" << QStringList{"$2x$"} << local << true;
        QTest::newRow("multiSelect") << QuestionType::multiSelect << "submit" << ""
                                     << QStringList{"The identity matrix", "One with determinant 3"} << local << true;
        QTest::newRow("trueFalse") << QuestionType::trueFalse << "hint" << "" << QStringList{"False"} << local << true;
        // Only the third pair is filled in. The first two are stored as empty strings, so each
        // entry keeps the row of its pair. An incomplete matching can be handed in but is not
        // right.
        QTest::newRow("matching") << QuestionType::matching << "submit" << ""
                                  << QStringList{"", "", "Rank => Number of pivots"} << local << false;
        // The reversed start is "Substitute back", "Eliminate below the pivots", "Write the
        // augmented matrix". Moving the first item down by one swaps the first two, which gives
        // the order expected here.
        QTest::newRow("ordering") << QuestionType::ordering << "submit" << ""
                                  << QStringList{"Eliminate below the pivots", "Substitute back", "Write the augmented matrix"}
                                  << local << false;
        QTest::newRow("fillBlank") << QuestionType::fillBlank << "submit" << "3" << QStringList{} << ai << true;
        QTest::newRow("shortAnswer") << QuestionType::shortAnswer << "hint" << "Gaussian elimination" << QStringList{} << ai << true;
        QTest::newRow("open") << QuestionType::open << "submit" << "Because of the zero." << QStringList{} << ai << true;
        QTest::newRow("calculation") << QuestionType::calculation << "submit" << "-2" << QStringList{} << ai << true;
        QTest::newRow("findTheMistake") << QuestionType::findTheMistake << "submit" << "The order." << QStringList{} << ai << true;
        QTest::newRow("caseStudy") << QuestionType::caseStudy << "submit" << "It settles." << QStringList{} << ai << true;
        // A skip is recorded under its own name in place of a grader, for open and closed types
        // alike.
        QTest::newRow("skipped open") << QuestionType::open << "skip" << "" << QStringList{} << "skipped" << false;
        QTest::newRow("skipped closed") << QuestionType::ordering << "skip" << "" << QStringList{} << "skipped" << false;
    }
    void answersEveryType() {
        QFETCH(QuestionType, type);
        QFETCH(QString, action);
        QFETCH(QString, text);
        QFETCH(QStringList, selected);
        QFETCH(QString, gradedBy);
        QFETCH(bool, right);
        Question* q = add(type);
        Concept* concept_ = conceptOf(q);
        // The counts are read through this pointer right below, so a question without a concept
        // has to stop the test here.
        QVERIFY(concept_);
        // The test data may start with attempts already counted, so the checks at the end compare
        // with these values and not with fixed numbers.
        const qint64 attempts = concept_->attempts();
        const qint64 correct = concept_->correct();
        auto m = card(q);

        if (action == QLatin1String("skip")) {
            m->skip();
        } else {
            // The hint has to be opened before submit, as the answer takes over the flag when it
            // is handed in.
            if (action == QLatin1String("hint")) m->revealHint();
            switch (type) {
            case QuestionType::multipleChoice: m->chooseOption(1); break;
            case QuestionType::trueFalse: m->chooseOption(1); break;
            // Row 0 is toggled twice and so ends up off, which leaves rows 1 and 2 chosen.
            case QuestionType::multiSelect: m->toggleSelection(2); m->toggleSelection(0); m->toggleSelection(1);
                m->toggleSelection(0); break;
            case QuestionType::matching: m->setMatchChoice(2, QStringLiteral("Number of pivots")); break;
            case QuestionType::ordering: m->moveItem(0, 1); break;
            default: m->setText(text);
            }
            // Shows that the input above was accepted. Otherwise submit() would do nothing and the
            // failure would only surface later, as a missing answer.
            QVERIFY(m->canSubmit());
            m->submit();
        }
        // Closed types and skips are finished already; a written answer needs the event loop to
        // run until its grade comes back.
        QTRY_VERIFY(!m->working());
        QCOMPARE(m->error(), QString());
        QCOMPARE(q->answers().size(), 1);
        const Answer* a = q->latestAnswer();
        QCOMPARE(a->text(), text);
        QCOMPARE(a->selected(), selected);
        QCOMPARE(a->gradedBy(), gradedBy);
        QCOMPARE(a->usedHint(), action == QLatin1String("hint"));
        QCOMPARE(a->isRight(), right);
        QVERIFY(m->answered());
        QCOMPARE(m->isSkipped(), action == QLatin1String("skip"));
        if (action == QLatin1String("skip")) {
            // A skipped answer still carries the full maximum of the question, with a single line
            // named "Skipped" in place of the marking points.
            QCOMPARE(a->maxScore(), q->maxPoints());
            QCOMPARE(a->awards().size(), 1);
            QCOMPARE(a->awards().first().criterion, QStringLiteral("Skipped"));
        }
        // A skip counts as an attempt too, but never as a correct one.
        QCOMPARE(concept_->attempts(), attempts + 1);
        QCOMPARE(concept_->correct(), correct + (right ? 1 : 0));
        QVERIFY(concept_->lastStudied().has_value());
        QVERIFY(!t->store->hasChanges());  // saved
    }

    // A grading that fails leaves no answer and no count behind, says why,
    // and the same input can be sent again.
    void failedSubmitKeepsNothing() {
        Question* q = add(QuestionType::open);
        Concept* concept_ = conceptOf(q);
        const qint64 attempts = concept_->attempts();
        // Only the first request fails, so the second submit below goes through.
        t->grader.failures = 1;
        auto m = card(q);
        m->setText(QStringLiteral("My answer"));
        m->submit();
        QTRY_VERIFY(!m->working());
        QCOMPARE(m->error(), QStringLiteral("The grader is away."));
        // The answer is stored when the grading starts, so a failure has to take it out again.
        // Left behind, it would count as a second answer after the next submit.
        QVERIFY(q->answers().isEmpty());
        QVERIFY(!m->answered());
        QCOMPARE(concept_->attempts(), attempts);
        QCOMPARE(m->text(), QStringLiteral("My answer"));
        // Sent again without entering anything, since the card kept the text. The attempt count
        // then rises by one in total, not by two.
        m->submit();
        QTRY_VERIFY(m->isGraded());
        QCOMPARE(q->answers().size(), 1);
        QCOMPARE(concept_->attempts(), attempts + 1);
        QCOMPARE(m->error(), QString());
    }

    // A written answer is handed in only with something written: nothing,
    // or only blanks, keeps Submit and Ctrl+Return from storing an empty
    // answer, also for a question that carries options it does not show.
    void emptyWrittenAnswerIsNotHandedIn_data() {
        QTest::addColumn<QuestionType>("type");
        QTest::addColumn<QString>("text");
        // True is the path where the card stores an answer for the host without asking the grader,
        // false the one where it grades at once. Both must refuse blanks.
        QTest::addColumn<bool>("queue");
        QTest::newRow("open, nothing") << QuestionType::open << "" << true;
        QTest::newRow("open, blanks") << QuestionType::open << " \n\t " << true;
        QTest::newRow("short answer, blanks, graded at once") << QuestionType::shortAnswer << "  " << false;
        QTest::newRow("case study, line breaks") << QuestionType::caseStudy << "\n\n" << true;
    }
    void emptyWrittenAnswerIsNotHandedIn() {
        QFETCH(QuestionType, type);
        QFETCH(QString, text);
        QFETCH(bool, queue);
        Question* q = add(type);
        // Options on a written question must not count as input. If canSubmit() looked at them and
        // not at the text, these rows would fail.
        q->setOptions({QStringLiteral("A stray option"), QStringLiteral("Another")});
        t->store->save();
        auto m = card(q, queue);
        // Watches the way to the host as well: no stored answer and no signal means that neither
        // call got through.
        QSignalSpy queued(m.get(), &QuestionCardModel::queued);
        m->setText(text);
        QVERIFY(!m->canSubmit());
        m->primaryAction();
        m->submit();
        QVERIFY(q->answers().isEmpty());
        QCOMPARE(queued.size(), 0);
        // The blanks stay in front of the new text, so one readable character anywhere is what
        // counts, not how the text begins.
        m->setText(text + QStringLiteral("Zero times anything is zero."));
        QVERIFY(m->canSubmit());
    }

    // Two options with the same text are two rows: choosing one (by click or
    // its letter) marks that row alone, single choice and multi-select alike.
    void sameTextOptionsAreTwoRows_data() {
        QTest::addColumn<QuestionType>("type");
        // Picks are row numbers, chosen has one flag for each row, and selected holds the texts of
        // the chosen rows. Only the flags can tell the two equal options apart.
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<QVariantList>("chosen");
        QTest::addColumn<QStringList>("selected");
        QTest::newRow("single choice") << QuestionType::multipleChoice << QList<int>{1}
                                       << QVariantList{false, true, false} << QStringList{"Same"};
        QTest::newRow("multi, one of the two") << QuestionType::multiSelect << QList<int>{0, 2}
                                               << QVariantList{true, false, true} << QStringList{"Same", "Other"};
        // Rows 0 and 1 go on, then row 0 goes off again, which leaves row 1 alone. Removing by
        // text could take out the wrong row, or both.
        QTest::newRow("multi, both, then the first off") << QuestionType::multiSelect << QList<int>{0, 1, 0}
                                                         << QVariantList{false, true, false} << QStringList{"Same"};
    }
    void sameTextOptionsAreTwoRows() {
        QFETCH(QuestionType, type);
        QFETCH(QList<int>, picks);
        QFETCH(QVariantList, chosen);
        QFETCH(QStringList, selected);
        Question* q = add(type);
        q->setOptions({QStringLiteral("Same"), QStringLiteral("Same"), QStringLiteral("Other")});
        t->store->save();
        auto m = card(q);
        // Both calls take the row and not the option's text, which would be ambiguous here.
        for (int row : picks) {
            if (type == QuestionType::multiSelect) m->toggleSelection(row);
            else m->chooseOption(row);
        }
        QCOMPARE(m->optionChosen(), chosen);
        QCOMPARE(m->selected(), selected);
    }

    // While a grading runs, Submit, "I don't know" and Ctrl+Return do nothing,
    // so the attempt is stored and counted once.
    void secondActionsWaitForTheFirst() {
        Question* q = add(QuestionType::shortAnswer);
        Concept* concept_ = conceptOf(q);
        const qint64 attempts = concept_->attempts();
        // Keeps the request open until release(), so the test can act while the grading is surely
        // still running.
        t->grader.hold = true;
        auto m = card(q);
        m->setText(QStringLiteral("Gaussian elimination"));
        m->submit();
        QVERIFY(m->working());
        QVERIFY(!m->canSubmit());
        QVERIFY(!m->canSkip());
        m->submit();
        m->skip();
        m->primaryAction();
        // The one answer is there before any grade has come: submit() stores it first and then
        // asks the grader.
        QCOMPARE(q->answers().size(), 1);
        // The request reaches the grader through the event loop, so the test waits for it before
        // letting it go.
        QTRY_COMPARE(t->grader.running, 1);
        t->grader.release();
        QTRY_VERIFY(m->isGraded());
        QCOMPARE(q->answers().size(), 1);
        QCOMPARE(t->grader.requests, 1);
        QCOMPARE(concept_->attempts(), attempts + 1);
    }

    // In a quiz an open answer goes to the host; a closed one is graded at once.
    void opensGoToTheHost() {
        Question* open = add(QuestionType::calculation);
        Question* closed = add(QuestionType::multipleChoice);
        auto openCard = card(open, true);
        // The spy has to be in place before submit(), which emits the signal directly.
        QSignalSpy queued(openCard.get(), &QuestionCardModel::queued);
        openCard->setText(QStringLiteral("-2"));
        openCard->submit();
        QCOMPARE(queued.count(), 1);
        // The signal carries the ID of the answer, not of the question, as a double. It is turned
        // back into a whole number for the comparison.
        QCOMPARE(qint64(queued.first().first().toDouble()), open->latestAnswer()->persistentID());
        // Between handing in and grading, the answer is stored but the input is locked, so the
        // text the host will grade can't change any more.
        QVERIFY(openCard->isAwaitingGrade());
        QVERIFY(!openCard->inputEnabled());
        QVERIFY(!open->latestAnswer()->isGraded());
        QCOMPARE(t->grader.requests, 0);
        // The host's grade shows as soon as it is written.
        open->latestAnswer()->setGradedBy(QStringLiteral("fake/grader"));
        QTRY_VERIFY(openCard->isGraded());

        // This card has the queue open as well, but its type is closed, so the grade is there when
        // submit() returns and no wait is needed.
        auto closedCard = card(closed, true);
        QSignalSpy closedQueued(closedCard.get(), &QuestionCardModel::queued);
        closedCard->chooseOption(0);
        closedCard->submit();
        QCOMPARE(closedQueued.count(), 0);
        QVERIFY(closedCard->isGraded());
        // The chosen first option is marked wrong and the right second one is shown as correct;
        // options that are neither stay neutral.
        QCOMPARE(closedCard->optionStates(),
                 (QStringList{"wrong", "correct", "neutral", "neutral"}));
    }

    // During a practice exam every change is written into one draft answer,
    // never graded; an ordering question has its draft from the start, and a
    // card made again shows the order the student left.
    void draftsDuringAnExam() {
        Question* open = add(QuestionType::open);
        auto m = card(open, false, true);
        // An open question has no draft until something is entered, so just opening the card
        // leaves no answer behind.
        QVERIFY(open->answers().isEmpty());
        m->setText(QStringLiteral("First"));
        m->setText(QStringLiteral("First try"));
        // The second text overwrites the draft of the first, so two changes still make one answer.
        QCOMPARE(open->answers().size(), 1);
        QCOMPARE(open->latestAnswer()->text(), QStringLiteral("First try"));
        QVERIFY(!open->latestAnswer()->isGraded());
        // During the exam there is text but no submit: handing in happens for the exam as a whole,
        // and a draft does not count as answered.
        QVERIFY(!m->canSubmit());
        QVERIFY(!m->answered());

        Question* ordering = add(QuestionType::ordering);
        auto first = card(ordering, false, true);
        QCOMPARE(ordering->answers().size(), 1);
        first->moveItem(2, -1);
        const QStringList left = first->order();
        QCOMPARE(ordering->latestAnswer()->selected(), left);
        // The first card is gone before the second is made, so the order can only come from the
        // stored draft. A fresh start would give the plain reversed order, without the moved item.
        first.reset();
        auto again = card(ordering, false, true);
        QCOMPARE(again->order(), left);
        QCOMPARE(ordering->answers().size(), 1);
    }

    // A handed-in exam's card shows its grade but no next button: the exam
    // has no next question, and the button would do nothing.
    void handedInExamCardHasNoNext() {
        Question* choice = add(QuestionType::multipleChoice);
        auto m = card(choice, false, true);
        m->setOffersNext(false);
        m->chooseOption(1);
        QSignalSpy nexts(m.get(), &QuestionCardModel::nextRequested);
        // Order matters here: the choice was made while grading was deferred and so became the
        // draft, which is now the latest answer that gets graded below.
        m->setDeferGrading(false);  // handed in
        StudyAI::gradeLocally(*choice, *choice->latestAnswer());
        t->store->save();
        // The grade is written to the answer from outside the card, so the card may need the event
        // loop before it shows it.
        QTRY_VERIFY(m->answered());
        QVERIFY(!m->nextShown());
        // The shortcut and the direct call must both stay silent; hiding the button alone would
        // leave the keyboard way open.
        m->primaryAction();
        m->next();
        QCOMPARE(nexts.count(), 0);

        // The same question on a card with the usual settings: it is answered already, so
        // primaryAction() now means next and emits the signal once.
        auto quiz = card(choice);
        QVERIFY(quiz->answered());
        QVERIFY(quiz->nextShown());
        QSignalSpy quizNexts(quiz.get(), &QuestionCardModel::nextRequested);
        quiz->primaryAction();
        QCOMPARE(quizNexts.count(), 1);
    }

    // A hint is offered when the profile allows it and the question has one. The last row has a
    // profile that allows it but an empty hint.
    void hintsFollowTheProfile_data() {
        QTest::addColumn<QString>("hints");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("offered");
        QTest::newRow("on request") << "onRequest" << "Look at the pivots." << true;
        QTest::newRow("automatic") << "automatic" << "Look at the pivots." << true;
        QTest::newRow("none") << "none" << "Look at the pivots." << false;
        QTest::newRow("no hint") << "onRequest" << "" << false;
    }
    void hintsFollowTheProfile() {
        QFETCH(QString, hints);
        QFETCH(QString, hint);
        QFETCH(bool, offered);
        Question* q = add(QuestionType::fillBlank);
        q->setHint(hint);
        // The profile is changed before the card is made, so the card starts with this setting.
        BlockAnswers::profileOf(block, *t->store)->setHints(hints);
        auto m = card(q);
        QCOMPARE(m->hintOffered(), offered);
        // Offered is not the same as shown: a new card starts with its hint closed, also with the
        // automatic setting.
        QVERIFY(!m->showHint());
    }

    // What the card shows of a question's type and points.
    void showsTheQuestion() {
        Question* unknown = add(QuestionType::shortAnswer);
        // A type string that names no known type is treated as a short answer, so a question with
        // one can still be shown and answered in a text field.
        unknown->setTypeRaw(QStringLiteral("essayish"));
        auto m = card(unknown);
        QCOMPARE(m->inputKind(), QStringLiteral("text"));
        QCOMPARE(m->typeLabel(), QStringLiteral("Short answer"));
        QCOMPARE(m->placeholder(), QStringLiteral("Your answer"));
        QCOMPARE(m->editorMinHeight(), 64);
        QCOMPARE(m->pointsText(), QStringLiteral("1 point"));
        QVERIFY(!m->closedType());
        QVERIFY(!m->canSubmit());

        Question* open = add(QuestionType::open);
        auto o = card(open);
        // The word follows the number: 1 gives "point" and 2 gives "points".
        QCOMPARE(o->pointsText(), QStringLiteral("2 points"));
        QCOMPARE(o->placeholder(), QStringLiteral("Write your answer as you would on the exam…"));

        Question* tf = add(QuestionType::trueFalse);
        QCOMPARE(card(tf)->optionLabels(), (QStringList{"True", "False"}));

        Question* matching = add(QuestionType::matching);
        // The entry "c" has no arrow: it still gets a row on the left but adds nothing on the
        // right. The right sides y, x and x become the sorted list x, y with the duplicate gone.
        matching->setOptions({"b => y", "a => x", "c", "d => x"});
        auto mm = card(matching);
        QCOMPARE(mm->matchLefts(), (QStringList{"b", "a", "c", "d"}));
        QCOMPARE(mm->rightSides(), (QStringList{"x", "y"}));
        mm->setMatchChoice(2, QStringLiteral("y"));
        mm->setMatchChoice(2, QString());
        // Clearing a choice leaves "c => " with an empty right side, while rows never touched are
        // empty strings. matchChoices() reads both as no choice.
        QCOMPARE(mm->selected(), (QStringList{"", "", "c => ", ""}));
        QCOMPARE(mm->matchChoices(), (QStringList{"", "", "", ""}));
    }

    void formatsPointsAndLabels() {
        // The decimal sign follows the default locale, so it is fixed first; otherwise the result
        // would depend on the machine.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(BlockAnswers::formatPoints(2), QStringLiteral("2"));
        QCOMPARE(BlockAnswers::formatPoints(2.5), QStringLiteral("2.5"));
        // At most one decimal is shown, so 0.75 is rounded to 0.8, while whole numbers get none.
        QCOMPARE(BlockAnswers::formatPoints(0.75), QStringLiteral("0.8"));
        QCOMPARE(BlockAnswers::formatPoints(0), QStringLiteral("0"));
        QLocale::setDefault(QLocale(QLocale::Dutch));
        QCOMPARE(BlockAnswers::formatPoints(1.5), QStringLiteral("1,5"));
        // The default locale holds for the whole program, so it is set back for the checks and
        // tests that follow.
        QLocale::setDefault(QLocale::c());

        Question* q = add(QuestionType::open);
        QCOMPARE(BlockAnswers::questionLabel(*q, *t->store), conceptOf(q)->name());
        // Without a block the label no longer comes from the concept but from the prompt. Its 40
        // characters just fit and are shown whole.
        q->setBlock(nullptr);
        q->setPrompt(QString(40, QLatin1Char('a')));
        QCOMPARE(BlockAnswers::questionLabel(*q, *t->store), QString(40, QLatin1Char('a')));
        // Together 20 + 1 + 20 = 41 characters, one too many. The line break becomes a space, the
        // first 40 characters stay (20, the space and 19), and the ellipsis is added after them.
        q->setPrompt(QString(20, QLatin1Char('b')) + QLatin1Char('\n') + QString(20, QLatin1Char('c')));
        QCOMPARE(BlockAnswers::questionLabel(*q, *t->store),
                 QString(20, QLatin1Char('b')) + QLatin1Char(' ') + QString(19, QLatin1Char('c')) + QStringLiteral("…"));
    }
};

// Brings the application object whose event loop lets the gradings finish while the QTRY checks
// wait.
QTEST_MAIN(TestQuestionCard)
#include "test_question_card.moc"
