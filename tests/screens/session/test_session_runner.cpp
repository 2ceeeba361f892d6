// The session runner and the block host without a window, on a real store
// file and a fixed clock: the runner's states and what each step stores
// (block states, finishedAt, endedAt, plannedMinutes after keep going), the
// header's titles and progress, the timer with its pauses, the course notes
// and the language follow-up, the look-ahead, a failed save, the minutes of
// a session left without an end; the host's choice of view and frame, and
// the block's first showing.
#include "session_fixture.h"

#include "screens/session/block_host_model.h"
#include "screens/session/plan_badge_model.h"
#include "screens/session/session_runner_model.h"

#include "model/localization.h"
#include "shell/screen_slots.h"
#include "study_ai/frame.h"

#include <cmath>

namespace {

const QString kPending = QStringLiteral("pending");
const QString kActive = QStringLiteral("active");
const QString kDone = QStringLiteral("done");
const QString kSkipped = QStringLiteral("skipped");

} // namespace

class TestSessionRunner : public QObject {
    Q_OBJECT
    std::unique_ptr<SessionFixture> f;
    QList<qint64> prepared;  // the current blocks the look-ahead ran for (0: none)

    // A session of `planned` minutes with blocks of these types and states.
    StudySession* session(qint64 planned, const QList<BlockType>& types, const QStringList& states = {}) {
        auto* s = f->store->insert(new StudySession());
        s->setStartedAt(SessionFixture::kNow.addSecs(-600));
        s->setPlannedMinutes(planned);
        s->setSubjectNames({QStringLiteral("Maths")});
        for (int i = 0; i < types.size(); ++i) {
            auto* b = f->store->insert(new StudyBlock(types[i], i, 10));
            if (i < states.size()) b->setState(states[i]);
            b->setSession(s);
        }
        f->store->save();
        return s;
    }
    std::unique_ptr<SessionRunnerModel> runner(StudySession* s) {
        f->state->setActiveSession(s);
        auto m = std::make_unique<SessionRunnerModel>();
        m->setPrepareAhead([this](StudyBlock* current, StudySession*, ModelContext*) {
            prepared << (current ? current->persistentID() : 0);
        });
        m->startWith(f->context.get());
        return m;
    }
    std::unique_ptr<BlockHostModel> host(const StudyBlock* b) {
        auto m = std::make_unique<BlockHostModel>();
        m->setBlockID(double(b->persistentID()));
        m->startWith(f->context.get());
        return m;
    }
    void advance(qint64 seconds) { Clock::setFixed(Clock::now().addSecs(seconds)); }

private slots:
    void init() {
        f = std::make_unique<SessionFixture>();
        prepared.clear();
    }
    void cleanup() {
        f.reset();
        applyInterfaceLanguage(std::nullopt);
    }

    // A timed session: done, skipped, done, then the report with the session's
    // end; each finish is stored, the end when the report closes.
    void timedSessionEndsInItsReport() {
        StudySession* s = session(45, {BlockType::recall, BlockType::quiz, BlockType::flashcards});
        const QList<StudyBlock*> b = s->sortedBlocks();
        auto r = runner(s);
        QCOMPARE(r->mode(), QStringLiteral("block"));
        QCOMPARE(r->currentBlock(), b[0]);
        QCOMPARE(r->progressText(), QStringLiteral("1 of 3 \u00B7 2 left"));

        r->finishBlock(double(b[0]->persistentID()), true);
        const QDateTime firstFinish = Clock::now();
        advance(60);
        r->finishBlock(double(b[0]->persistentID()), false);  // finished already: stays as it was
        QCOMPARE(b[0]->state(), kDone);
        QCOMPARE(b[0]->finishedAt(), std::optional(firstFinish));
        r->skip();
        QCOMPARE(b[1]->state(), kSkipped);
        QCOMPARE(r->currentBlock(), b[2]);
        QVERIFY(!s->endedAt());
        advance(60);
        r->finishBlock(double(b[2]->persistentID()), true);
        QCOMPARE(r->mode(), QStringLiteral("report"));
        QCOMPARE(s->endedAt(), std::optional(Clock::now()));
        QCOMPARE(r->progressText(), QStringLiteral("3 of 3 \u00B7 0 left"));

        {
            auto file = f->reopened();
            QList<StudyBlock*> stored = file->first<StudySession>()->sortedBlocks();
            QCOMPARE(stored[0]->state(), kDone);
            QCOMPARE(stored[1]->state(), kSkipped);
            QCOMPARE(stored[2]->state(), kDone);
            for (const StudyBlock* block : stored) QVERIFY(block->finishedAt());
            QCOMPARE(stored[1]->finishedAt(), std::optional(firstFinish.addSecs(60)));
        }
        r->closeReport();
        QCOMPARE(f->state->activeSession(), nullptr);
        QCOMPARE(f->reopened()->first<StudySession>()->endedAt(), std::optional(Clock::now()));
    }

    // Without a time limit the last block leads to "Round done" and no end;
    // "Keep going" appends a round; "End session" there ends now.
    void sessionWithoutLimitGoesInRounds() {
        Subject* maths = f->subject(QStringLiteral("Maths"), {4});
        StudySession* s = session(0, {BlockType::quiz, BlockType::recall});
        s->setConceptIDs(SessionFixture::idsOf(SessionFixture::concepts(*maths).mid(0, 2)));
        auto r = runner(s);
        r->skip();
        r->skip();
        QCOMPARE(r->mode(), QStringLiteral("roundDone"));
        QCOMPARE(r->title(), QStringLiteral("Round done"));
        QCOMPARE(r->progressText(), QStringLiteral("2 of 2 \u00B7 0 left"));
        QVERIFY(!s->endedAt());

        r->composeNextRound();  // once the figures of the concepts are read
        QTRY_VERIFY(!r->composing());
        QCOMPARE(r->mode(), QStringLiteral("block"));
        QCOMPARE(r->currentBlock()->order(), qint64(2));
        QCOMPARE(s->conceptIDs().size(), 4);
        QCOMPARE(f->reopened()->first<StudySession>()->blocks().size(), s->blocks().size());

        s->setEndedAt(SessionFixture::kNow.addSecs(-300));
        r->endSession();  // the header keeps an end already there
        QCOMPARE(s->endedAt(), std::optional(SessionFixture::kNow.addSecs(-300)));
        QCOMPARE(r->mode(), QStringLiteral("report"));
        QCOMPARE(r->currentBlock()->state(), kPending);  // the block shown keeps its state
        r->endAfterRound();  // the card's "End session" ends now
        QCOMPARE(s->endedAt(), std::optional(SessionFixture::kNow));
    }

    // The report's "Keep going": no time limit any more, no end, a new round
    // under the pause the student left it in.
    void keepGoingAfterTheReport() {
        Subject* maths = f->subject(QStringLiteral("Maths"), {3});
        StudySession* s = session(45, {BlockType::quiz});
        s->setConceptIDs(SessionFixture::idsOf(SessionFixture::concepts(*maths)));
        auto r = runner(s);
        r->togglePause();
        r->endSession();
        QCOMPARE(r->mode(), QStringLiteral("report"));
        QVERIFY(s->endedAt());
        r->keepGoing();
        QTRY_VERIFY(!r->composing());
        QCOMPARE(r->mode(), QStringLiteral("block"));
        QCOMPARE(r->currentBlock(), s->sortedBlocks().first());  // the open block comes first
        QVERIFY(r->paused());
        QCOMPARE(s->plannedMinutes(), qint64(0));
        QVERIFY(!s->endedAt());
        auto file = f->reopened();
        QCOMPARE(file->first<StudySession>()->plannedMinutes(), qint64(0));
        QVERIFY(file->first<StudySession>()->blocks().size() > 1);
    }

    // The block open when the session ends is closed with the session, its
    // text kept; a block never shown stays pending.
    void openBlockClosesWithTheSession() {
        StudySession* s = session(45, {BlockType::quiz, BlockType::recall, BlockType::quiz}, {kDone, kActive, kPending});
        const QList<StudyBlock*> b = s->sortedBlocks();
        b[1]->setUserText(QStringLiteral("Half a thought"));
        f->store->save();
        auto r = runner(s);
        advance(120);
        r->endSession();
        QCOMPARE(b[1]->state(), kActive);  // the report may still go on with it
        r->closeReport();
        auto file = f->reopened();
        const QList<StudyBlock*> stored = file->first<StudySession>()->sortedBlocks();
        QCOMPARE(stored[1]->state(), kSkipped);
        QCOMPARE(stored[1]->finishedAt(), std::optional(Clock::now()));
        QCOMPARE(stored[1]->userText(), QStringLiteral("Half a thought"));
        QCOMPARE(stored[2]->state(), kPending);
    }

    // Blocks A (done), B (active), C (pending): B shows, C is next.
    void currentAndNextBlock() {
        StudySession* s = session(30, {BlockType::quiz, BlockType::learn, BlockType::pause}, {kDone, kActive, kPending});
        const QList<StudyBlock*> b = s->sortedBlocks();
        auto r = runner(s);
        QCOMPARE(r->currentBlock(), b[1]);
        QCOMPARE(r->nextBlock(b[1]), b[2]);
        QCOMPARE(r->nextBlock(b[2]), nullptr);
        QCOMPARE(r->position(), 1);
        QCOMPARE(r->progressText(), QStringLiteral("2 of 3 \u00B7 1 left"));
        QCOMPARE(r->nextBlockIDNumber(), double(b[2]->persistentID()));
    }

    void emptySessionOpensOnItsReport() {
        auto r = runner(session(45, {}));
        QCOMPARE(r->mode(), QStringLiteral("report"));
        QCOMPARE(r->progressText(), QStringLiteral("0 of 0 \u00B7 0 left"));
    }

    // The timer leaves pauses out, stands still while paused, counts minutes
    // past the hour, and turns amber after the planned minutes.
    void timerLeavesPausesOut() {
        StudySession* s = session(45, {BlockType::quiz});
        s->setStartedAt(SessionFixture::kNow.addSecs(-(45 * 60 + 59)));
        auto r = runner(s);
        QCOMPARE(r->timerText(), QStringLiteral("45:59"));
        QVERIFY(!r->timerWarning());
        advance(1);
        QCOMPARE(r->timerText(), QStringLiteral("46:00"));
        QVERIFY(r->timerWarning());

        r->togglePause();
        advance(120);
        QCOMPARE(r->timerText(), QStringLiteral("46:00"));
        r->togglePause();
        advance(60);
        QCOMPARE(r->timerText(), QStringLiteral("47:00"));
        r->togglePause();
        advance(30);
        r->togglePause();
        QCOMPARE(r->elapsedSeconds(), s->startedAt().secsTo(Clock::now()) - 150);
        advance(28 * 60 + 30);
        QCOMPARE(r->timerText(), QStringLiteral("75:30"));

        s->setPlannedMinutes(0);
        QVERIFY(!r->timerWarning());
        s->setStartedAt(Clock::now().addMSecs(-900));
        QCOMPARE(r->timerText(), QStringLiteral("0:00"));
    }

    void blockTitles_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QList<int>>("concepts");  // indexes: 0, 1 in topic A; 2 in topic B
        QTest::addColumn<QString>("title");
        QTest::newRow("one concept") << "quiz" << QList<int>{2} << "Quiz \u00B7 B0";
        QTest::newRow("one topic") << "quiz" << QList<int>{0, 1} << "Quiz \u00B7 Topic A";
        QTest::newRow("two topics") << "recall" << QList<int>{0, 2, 1} << "Recall \u00B7 A0, B0";
        QTest::newRow("flashcards") << "flashcards" << QList<int>{0} << "Flashcards";
        QTest::newRow("break") << "pause" << QList<int>{0} << "Break";
        QTest::newRow("no concept") << "learn" << QList<int>{} << "Learn";
        QTest::newRow("no such type") << "juggling" << QList<int>{0, 1} << "Learn \u00B7 Topic A";
    }
    void blockTitles() {
        QFETCH(QString, type);
        QFETCH(QList<int>, concepts);
        QFETCH(QString, title);
        auto* a = f->store->insert(new Topic(QStringLiteral("Topic A"), 0));
        auto* b = f->store->insert(new Topic(QStringLiteral("Topic B"), 1));
        const QList<Concept*> all{f->store->insert(new Concept(QStringLiteral("A0"), 0)),
                                  f->store->insert(new Concept(QStringLiteral("A1"), 1)),
                                  f->store->insert(new Concept(QStringLiteral("B0"), 0))};
        all[0]->setTopic(a);
        all[1]->setTopic(a);
        all[2]->setTopic(b);
        StudyBlock block;
        block.setTypeRaw(type);
        QList<Concept*> given;
        for (int i : concepts) given << all[i];
        QCOMPARE(SessionRunnerModel::blockTitle(block, given), title);
    }

    // The header: the block's concepts name it and its subject; without a
    // concept the session's subject names stand in.
    void headerOfABlock() {
        Subject* maths = f->subject(QStringLiteral("Maths"), {2});
        maths->setColorHex(QStringLiteral("#5B8CFF"));
        StudySession* s = session(30, {BlockType::quiz, BlockType::learn});
        s->setSubjectNames({QStringLiteral("Maths"), QStringLiteral("Physics")});
        s->setConceptIDs(SessionFixture::idsOf(SessionFixture::concepts(*maths)));
        auto r = runner(s);
        QCOMPARE(r->title(), QStringLiteral("Quiz \u00B7 Maths T0"));
        QCOMPARE(r->subtitle(), QStringLiteral("Maths"));
        QCOMPARE(r->tintHex(), QStringLiteral("#5B8CFF"));
        QCOMPARE(r->glyph(), QStringLiteral("quiz"));

        s->setConceptIDs({QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()});
        QCOMPARE(r->title(), QStringLiteral("Quiz"));
        QCOMPARE(r->subtitle(), QStringLiteral("Maths, Physics"));
        QCOMPARE(r->tintHex(), QString());
    }

    // On screen the prompts carry the first 40 concepts and the interface
    // follows the subject's language; leaving ends both.
    void notesAndLanguageWhileOnScreen() {
        Subject* maths = f->subject(QStringLiteral("Maths"), {15, 15, 15});
        maths->setLanguage(QStringLiteral("en"));
        const QList<Concept*> concepts = SessionFixture::concepts(*maths);
        StudySession* s = session(0, {BlockType::quiz});
        s->setConceptIDs(SessionFixture::idsOf(concepts));
        auto r = runner(s);
        QCOMPARE(StudyAI::sessionNotes, concepts.mid(0, 40));
        QCOMPARE(interfaceLanguageOverride(), std::optional<QString>(QStringLiteral("en")));
        r->leave();
        QVERIFY(StudyAI::sessionNotes.isEmpty());
        QVERIFY(!interfaceLanguageOverride());

        f->store->currentSettings()->setStudyScreensFollowSubject(false);
        auto other = runner(s);
        QVERIFY(!interfaceLanguageOverride());
    }

    // The look-ahead runs for the current block when the runner comes on
    // screen and again each time the current block changes.
    void prepareAheadFollowsTheCurrentBlock() {
        StudySession* s = session(30, {BlockType::recall, BlockType::learn, BlockType::quiz});
        const QList<StudyBlock*> b = s->sortedBlocks();
        auto r = runner(s);
        QCOMPARE(prepared, QList<qint64>{b[0]->persistentID()});
        r->togglePause();
        r->finishBlock(double(b[0]->persistentID()), true);
        QCOMPARE(prepared, (QList<qint64>{b[0]->persistentID(), b[1]->persistentID()}));
    }

    // A block's end that the file refuses is shown and kept; the session goes
    // on, and the next save stores it.
    void failedSaveIsShownAndTheSessionGoesOn() {
        StudySession* s = session(30, {BlockType::quiz, BlockType::learn});
        const QList<StudyBlock*> b = s->sortedBlocks();
        auto r = runner(s);
        f->refuseWrites("StudyBlock");
        r->finishBlock(double(b[0]->persistentID()), true);
        QVERIFY2(f->state->toast().startsWith(QStringLiteral("Couldn't save your changes: ")),
                 qPrintable(f->state->toast()));
        QCOMPARE(r->currentBlock(), b[1]);
        QCOMPARE(f->reopened()->byID<StudyBlock>(b[0]->persistentID())->state(), kPending);
        f->allowWrites("StudyBlock");
        QVERIFY(f->context->saveNow());
        QCOMPARE(f->reopened()->byID<StudyBlock>(b[0]->persistentID())->state(), kDone);
    }

    // A session left without an end (the program quit, or it went on after
    // its report) counts its minutes up to its last finished block.
    void minutesOfASessionLeftWithoutAnEnd() {
        StudySession* s = session(0, {BlockType::quiz, BlockType::learn, BlockType::pause});
        s->setStartedAt(SessionFixture::kNow);
        QCOMPARE(s->studiedMinutes(), qint64(0));
        const QList<StudyBlock*> b = s->sortedBlocks();
        b[0]->setFinishedAt(SessionFixture::kNow.addSecs(25 * 60 + 40));
        b[1]->setFinishedAt(SessionFixture::kNow.addSecs(12 * 60));
        f->store->save();
        QCOMPARE(f->reopened()->first<StudySession>()->studiedMinutes(), qint64(25));
        s->setEndedAt(SessionFixture::kNow.addSecs(40 * 60));
        QCOMPARE(s->studiedMinutes(), qint64(40));
    }

    void hostChoosesTheView_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("framed");
        QTest::addColumn<bool>("exam");
        QTest::newRow("learn") << "learn" << "LearnBlockView" << false << false;
        QTest::newRow("no such type") << "juggling" << "LearnBlockView" << false << false;
        QTest::newRow("quiz") << "quiz" << "QuizBlockView" << false << false;
        QTest::newRow("practice exam") << "practiceExam" << "QuizBlockView" << false << true;
        QTest::newRow("recall") << "recall" << "RecallBlockView" << true << false;
        QTest::newRow("explain back") << "explainBack" << "RecallBlockView" << true << false;
        QTest::newRow("flashcards") << "flashcards" << "FlashcardBlockView" << true << false;
        QTest::newRow("worked problem") << "workedProblem" << "WorkedProblemView" << true << false;
        QTest::newRow("tutor") << "tutor" << "TutorView" << true << false;
        QTest::newRow("review") << "review" << "ReviewBlockView" << true << false;
        QTest::newRow("break") << "pause" << "PauseBlockView" << true << false;
    }
    void hostChoosesTheView() {
        QFETCH(QString, type);
        QFETCH(QString, view);
        QFETCH(bool, framed);
        QFETCH(bool, exam);
        StudySession* s = session(30, {BlockType::quiz});
        StudyBlock* b = s->sortedBlocks().first();
        b->setTypeRaw(type);
        auto h = host(b);
        const BlockHostModel::Choice c = BlockHostModel::choice(b->type());
        QCOMPARE(c.view, view);
        QCOMPARE(h->framed(), framed);
        QCOMPARE(h->viewProperties().value(QStringLiteral("exam"), false).toBool(), exam);
        QCOMPARE(h->viewProperties().value(QStringLiteral("blockID")).toDouble(), double(b->persistentID()));
    }

    // The header of a framed block: its concepts (the session's first three
    // when it has none), the break's label whatever its concepts.
    void hostHeader() {
        Subject* maths = f->subject(QStringLiteral("Maths"), {5});
        const QList<Concept*> c = SessionFixture::concepts(*maths);
        StudySession* s = session(30, {BlockType::recall, BlockType::pause});
        s->setConceptIDs(SessionFixture::idsOf(c));
        const QList<StudyBlock*> b = s->sortedBlocks();
        b[1]->setConceptIDs(SessionFixture::idsOf(c.mid(0, 1)));
        auto recall = host(b[0]);
        QCOMPARE(recall->headerTitle(), QStringLiteral("Maths T0 C0 \u00B7 Maths T0 C1 \u00B7 Maths T0 C2"));
        QCOMPARE(recall->headerBlurb(),
                 QStringLiteral("Write down everything you know first. You only get explanations for what you missed."));
        auto pause = host(b[1]);
        QCOMPARE(pause->headerTitle(), QStringLiteral("Break"));
        QCOMPARE(pause->headerBlurb(), QStringLiteral("Step away. Water, stretch, no screen."));
    }

    // A pending block becomes active, with its start, when it first shows;
    // showing it again keeps that start; finished blocks are left alone.
    void hostMarksTheBlockActiveOnce() {
        StudySession* s = session(30, {BlockType::quiz, BlockType::learn}, {kPending, kDone});
        const QList<StudyBlock*> b = s->sortedBlocks();
        host(b[0]);
        QCOMPARE(b[0]->state(), kActive);
        QCOMPARE(b[0]->startedAt(), std::optional(SessionFixture::kNow));
        advance(300);
        host(b[0]);
        QCOMPARE(b[0]->startedAt(), std::optional(SessionFixture::kNow));
        host(b[1]);
        QCOMPARE(b[1]->state(), kDone);
        QVERIFY(!b[1]->startedAt());
    }

    void planBadgeLabels_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("utilization");
        QTest::addColumn<QString>("label");
        QTest::newRow("claude") << int(ProviderKind::claudeCode) << 0.4 << "Claude \u00B7 40% of 5 h";
        QTest::newRow("codex") << int(ProviderKind::codexCLI) << 0.125 << "ChatGPT \u00B7 13% of 5 h";
        QTest::newRow("gemini") << int(ProviderKind::geminiAPI) << 1.0 << "Gemini \u00B7 100% of 5 h";
        QTest::newRow("not a number") << int(ProviderKind::oru) << std::nan("") << "Oru \u00B7 0% of 5 h";
    }
    void planBadgeLabels() {
        QFETCH(int, kind);
        QFETCH(double, utilization);
        QFETCH(QString, label);
        ProviderConfig provider;
        provider.kind = ProviderKind(kind);
        QCOMPARE(PlanBadgeModel::label(provider, {QStringLiteral("five_hour"), utilization, std::nullopt}), label);
    }
};

QTEST_GUILESS_MAIN(TestSessionRunner)
#include "test_session_runner.moc"
