// Free recall and explain-back: the text that is sent (typed, dictated, or
// "(nothing)"), what a gap result stores and shows, a failed and a cancelled
// check, and dictation, through a stand-in microphone and through recorded
// speech transcribed by the real service.
#include "block_test_context.h"
#include "materials/recorded_speech.h"

#include "model/clock.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "screens/blocks/recall_block_model.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// A microphone that records silence for as long as it is left on.
class SilentMicrophone : public DictationAudioSource {
public:
    bool isAvailable() const override { return true; }
    // The empty optional means the start went through: tests that use this source expect
    // recording() to be true right after toggling. It delivers no samples, so they put the "heard"
    // words in with dictation()->setText().
    std::optional<QString> start() override { return std::nullopt; }
    void stop() override {}
};

QJsonObject recallAnswer(double score, const QJsonArray& missed = {}, const QJsonArray& wrong = {}) {
    return QJsonObject{{QStringLiteral("covered"), QJsonArray{QStringLiteral("Row operations keep the solutions")}},
                       {QStringLiteral("missed"), missed},
                       {QStringLiteral("wrong"), wrong},
                       {QStringLiteral("score"), score}};
}

// One entry for the "missed" array of recallAnswer(). The two values come back joined as
// "**point**: explanation" in the block's AI text.
QJsonObject missedPoint(const QString& point, const QString& explanation) {
    return QJsonObject{{QStringLiteral("point"), point}, {QStringLiteral("explanation"), explanation}};
}

} // namespace

// Each test builds a block in a fresh context, wraps it in a model and drives it as the view
// would. Checks finish asynchronously, so results are awaited with QTRY macros, while state that
// must change at once, such as working(), is read directly. The grader in the context is steered
// through its hold, failures and recallAnswer fields, and what it was asked is read back from it.
class TestRecallBlock : public QObject {
    Q_OBJECT
    std::unique_ptr<BlockTestContext> t;
    // init() sets the clock to this same moment, which is why lastStudied() can be compared for
    // equality instead of within a tolerance.
    const QDateTime now{QDate(2026, 1, 5), QTime(10, 0)};

    StudyBlock* block(BlockType type) { return BlockTestData::addBlock(*t->store, type, 10); }
    // The model takes ownership of the microphone through a unique_ptr, so pass one made with new
    // and don't delete it. With null, a SilentMicrophone is used. The block ID and the dictation
    // are set before startWith().
    std::unique_ptr<RecallBlockModel> model(StudyBlock* b, DictationAudioSource* microphone = nullptr) {
        auto m = std::make_unique<RecallBlockModel>();
        m->setBlockID(double(b->persistentID()));
        m->setDictation(std::make_unique<Dictation>(
            std::unique_ptr<DictationAudioSource>(microphone ? microphone : new SilentMicrophone())));
        m->startWith(t->context.get());
        return m;
    }
    // The student's text as the last check sent it.
    QString sentText() const {
        // Needs at least one request already made, since last() on an empty list is invalid. The
        // student's text is taken to be what stands between the first two triple quotes of the
        // prompt, so a test's text must not hold triple quotes itself.
        const QString prompt = t->grader.asked.last().prompt;
        const QString quotes = QStringLiteral("\"\"\"");
        // The 3 steps over the opening quotes. The search for the closing ones starts there,
        // otherwise it would find the opening ones again.
        const qsizetype from = prompt.indexOf(quotes) + 3;
        return prompt.mid(from, prompt.indexOf(quotes, from) - from);
    }

private slots:
    void init() {
        // The clock is set before the context is built, so anything that reads it during
        // construction already gets the test's time.
        Clock::setFixed(now);
        t = std::make_unique<BlockTestContext>();
        // A middling default score for tests that don't care about the number. A test that does
        // replaces it before it checks.
        t->grader.recallAnswer = recallAnswer(0.5);
    }
    void cleanup() {
        t.reset();
        // The time is set through a static call and not on the context, so destroying the context
        // doesn't undo it.
        Clock::setFixed(std::nullopt);
    }

    // The share shown and counted: held between 0 and 1, cut to a whole percent.
    void scoreShownAndCounted_data() {
        QTest::addColumn<double>("score");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("tone");
        QTest::addColumn<bool>("right");
        // The lower edge of both "success" and a correct count. The next row, 0.749, shows why the
        // percentage is cut: rounded, it would read 75% beside a warning colour.
        QTest::newRow("0.75 is right") << 0.75 << "75%" << "success" << true;
        QTest::newRow("0.749") << 0.749 << "74%" << "warning" << false;
        QTest::newRow("0.4") << 0.4 << "40%" << "warning" << false;
        QTest::newRow("0.39") << 0.39 << "39%" << "danger" << false;
        QTest::newRow("0.999") << 0.999 << "99%" << "success" << true;
        QTest::newRow("0.667") << 0.667 << "66%" << "warning" << false;
        // 0.29 * 100 is 28.999999999999996 in double arithmetic, so simply dropping the fraction
        // would show 28%.
        QTest::newRow("0.29, a hair below in binary") << 0.29 << "29%" << "danger" << false;
        QTest::newRow("above 1 is held at 1") << 1.7 << "100%" << "success" << true;
        // The score has to be limited before it becomes an integer, because converting a double
        // that doesn't fit the integer type is undefined in C++.
        QTest::newRow("beyond any integer") << 1e300 << "100%" << "success" << true;
        QTest::newRow("below 0") << -0.2 << "0%" << "danger" << false;
        // NaN compares false with everything, so limits written as plain "less than" and "greater
        // than" tests can let it through. It has to end up as 0.
        QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN() << "0%" << "danger" << false;
    }
    void scoreShownAndCounted() {
        QFETCH(double, score);
        QFETCH(QString, percent);
        QFETCH(QString, tone);
        QFETCH(bool, right);
        QCOMPARE(RecallBlockModel::percentFor(score), percent);
        QCOMPARE(RecallBlockModel::toneFor(score), tone);
        const double shown = RecallBlockModel::shownScore(score);
        // Also catches NaN, for which both comparisons are false.
        QVERIFY(shown >= 0 && shown <= 1);

        StudyBlock* b = block(BlockType::recall);
        const QList<Concept*> concepts = t->store->conceptsByIDs(b->conceptIDs());
        // Makes sure the loop below really compares something; with an empty list it would pass
        // without a check.
        QCOMPARE(concepts.size(), 3);
        QList<qint64> correctBefore;
        for (const Concept* c : concepts) correctBefore << c->correct();
        StudyAI::GapResult result;
        result.score = score;
        // Called directly with a hand-made result, so no model or grader takes part. Only the
        // score is set, and the lists stay empty.
        RecallBlockModel::applyGapResult(result, *b, concepts, now);
        for (qsizetype i = 0; i < concepts.size(); ++i) {
            // A right recall adds one to each concept of the block; a wrong one leaves the count
            // as it was. The study time below moves in both cases.
            QCOMPARE(concepts[i]->correct(), correctBefore[i] + (right ? 1 : 0));
            QCOMPARE(concepts[i]->lastStudied(), now);
        }
    }

    // The missed points kept on the block: "**point**: explanation", a blank line apart.
    void missedPointsKeptOnTheBlock_data() {
        QTest::addColumn<QStringList>("points");
        QTest::addColumn<QString>("stored");
        QTest::newRow("none") << QStringList() << QString();
        QTest::newRow("one") << QStringList{QStringLiteral("Pivot")} << QStringLiteral("**Pivot**: Why Pivot matters.");
        // The dollar signs and backslashes must come through unescaped, both in the bold point and
        // in the explanation.
        QTest::newRow("two with maths") << QStringList{QStringLiteral("Pivot"), QStringLiteral("$\\det A \\neq 0$")}
                                        << QStringLiteral("**Pivot**: Why Pivot matters.\n\n"
                                                          "**$\\det A \\neq 0$**: Why $\\det A \\neq 0$ matters.");
    }
    void missedPointsKeptOnTheBlock() {
        QFETCH(QStringList, points);
        QFETCH(QString, stored);
        StudyAI::GapResult result;
        for (const QString& p : points) result.missed << StudyAI::GapResult::Missed{p, QStringLiteral("Why %1 matters.").arg(p), {}};
        StudyBlock* b = block(BlockType::recall);
        // Earlier text shows that the result replaces it. In the "none" row the block must end up
        // empty and not keep "old notes".
        b->setAiText(QStringLiteral("old notes"));
        // Without concepts nothing is counted, which leaves only the stored text to compare.
        RecallBlockModel::applyGapResult(result, *b, {}, now);
        QCOMPARE(b->aiText(), stored);
        QCOMPARE(RecallBlockModel::missedText(result), stored);
    }

    // "Check" needs text other than spaces and tabs; a line break counts.
    void checkNeedsText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("spaces and tabs") << "  \t " << false;
        QTest::newRow("line breaks") << "\n\n" << true;
        QTest::newRow("words") << "Row operations" << true;
    }
    void checkNeedsText() {
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        auto m = model(block(BlockType::recall));
        m->setText(text);
        QCOMPARE(m->canCheck(), enabled);
        // Giving up doesn't depend on the text: it is open in all four rows as long as no check
        // runs.
        QVERIFY(m->canGiveUp());
    }

    // A recall check of every concept, shown and stored; while it runs
    // nothing else can be sent (a second check would count the concepts twice).
    void checkStoresItsResultOnce() {
        StudyBlock* b = block(BlockType::recall);
        const QList<Concept*> concepts = t->store->conceptsByIDs(b->conceptIDs());
        const qint64 attempts = concepts.first()->attempts();
        t->grader.recallAnswer = recallAnswer(
            0.8, {missedPoint(QStringLiteral("Pivots"), QStringLiteral("Each pivot fixes one unknown."))},
            {QJsonObject{{QStringLiteral("claim"), QStringLiteral("Swapping rows changes the solutions")},
                         {QStringLiteral("correction"), QStringLiteral("Swapping rows keeps them.")}}});
        // Holding the grader keeps the check unfinished, so the state in between can be looked at.
        // It has to be set before check().
        t->grader.hold = true;
        auto m = model(b);
        m->setText(QStringLiteral("Row operations keep the solutions."));
        m->check();
        QVERIFY(m->working());
        QVERIFY(!m->canCheck());
        QVERIFY2(!m->canGiveUp(), "nothing else is sent while a check runs");
        // Both calls must be ignored while the first check runs. The request count is compared
        // again after the result has come, when a queued second one would show.
        m->submitNothing();
        m->check();
        QTRY_COMPARE(t->grader.requests, 1);
        // The student's text is on the block before the grader has answered, so it doesn't depend
        // on the check succeeding.
        QCOMPARE(b->userText(), QStringLiteral("Row operations keep the solutions."));
        t->grader.hold = false;
        t->grader.release();
        QTRY_VERIFY(m->hasResult());
        QCOMPARE(t->grader.requests, 1);
        QCOMPARE(t->grader.asked.first().task, AITask::recallGaps);
        QVERIFY(!m->working());
        QCOMPARE(m->percentText(), QStringLiteral("80%"));
        QCOMPARE(m->tone(), QStringLiteral("success"));
        QCOMPARE(m->covered(), QStringList{QStringLiteral("Row operations keep the solutions")});
        QCOMPARE(m->missed().first().toMap().value(QStringLiteral("point")).toString(), QStringLiteral("Pivots"));
        QCOMPARE(m->wrong().first().toMap().value(QStringLiteral("correction")).toString(),
                 QStringLiteral("Swapping rows keeps them."));
        QCOMPARE(b->aiText(), QStringLiteral("**Pivots**: Each pivot fixes one unknown."));
        for (const Concept* c : concepts) QCOMPARE(c->lastStudied(), now);
        // One check is one attempt on the concept, whatever the number of missed or wrong points.
        QCOMPARE(concepts.first()->attempts(), attempts + 1);
        QVERIFY2(!t->store->hasChanges(), "the result is saved");
        QSignalSpy done(m.get(), &RecallBlockModel::done);
        m->finish();
        QCOMPARE(done.count(), 1);
    }

    // Explain-back checks and counts only the block's first concept.
    void explainBackCountsTheFirstConcept() {
        StudyBlock* b = block(BlockType::explainBack);
        const QList<Concept*> concepts = t->store->conceptsByIDs(b->conceptIDs());
        QList<qint64> attempts;
        for (const Concept* c : concepts) attempts << c->attempts();
        auto m = model(b);
        QVERIFY(m->explainBack());
        QCOMPARE(m->intro(), QStringLiteral("Explain it in your own words, as if to a classmate who missed the lecture."));
        m->setText(QStringLiteral("An eigenvector keeps its direction."));
        m->check();
        QTRY_VERIFY(m->hasResult());
        QCOMPARE(t->grader.asked.last().task, AITask::explainBackCheck);
        QVERIFY(t->grader.asked.last().prompt.contains(concepts[0]->name()));
        // The second concept's name must not appear anywhere in the prompt, so this relies on the
        // test data not mentioning it in the first concept's material.
        QVERIFY(!t->grader.asked.last().prompt.contains(concepts[1]->name()));
        QCOMPARE(concepts[0]->attempts(), attempts[0] + 1);
        QCOMPARE(concepts[1]->attempts(), attempts[1]);
        QCOMPARE(concepts[2]->attempts(), attempts[2]);
    }

    // "I don't remember anything" sends "(nothing)", unless something longer
    // was typed in this view.
    void nothingRemembered_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("nothing typed") << "" << "(nothing)";
        // The limit lies between these two rows: "Gaussian." has 9 characters and is replaced,
        // "Gaussian e" has 10 and is sent as typed.
        QTest::newRow("nine characters") << "Gaussian." << "(nothing)";
        QTest::newRow("ten characters") << "Gaussian e" << "Gaussian e";
    }
    void nothingRemembered() {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        StudyBlock* b = block(BlockType::recall);
        auto m = model(b);
        m->setText(typed);
        m->submitNothing();
        QTRY_VERIFY(m->hasResult());
        QCOMPARE(sentText(), sent);
        QCOMPARE(b->userText(), sent);
    }

    // A failed check leaves everything as it was, says why, and "Try again"
    // sends the same text; a cancelled one stores and shows nothing.
    void failedAndCancelledChecks() {
        StudyBlock* b = block(BlockType::recall);
        const QList<Concept*> concepts = t->store->conceptsByIDs(b->conceptIDs());
        const qint64 attempts = concepts.first()->attempts();
        auto m = model(b);
        m->setText(QStringLiteral("Determinants multiply."));
        // Only the next request fails. The second check below would be answered, so it is held to
        // leave time for cancelling.
        t->grader.failures = 1;
        m->check();
        QTRY_VERIFY(!m->working());
        QVERIFY(!m->hasResult());
        QVERIFY2(m->error().contains(QStringLiteral("The grader is away.")), qPrintable(m->error()));
        QCOMPARE(b->userText(), QStringLiteral("Determinants multiply."));
        QCOMPARE(b->aiText(), QString());
        QCOMPARE(concepts.first()->attempts(), attempts);

        t->grader.hold = true;
        m->check();
        QVERIFY(m->working());
        // Waits until the request has reached the grader, so that the cancel meets a running check
        // and not one still to be sent.
        QTRY_COMPARE(t->grader.requests, 2);
        m->cancelCheck();
        QTRY_VERIFY(!m->working());
        QVERIFY(!m->hasResult());
        QCOMPARE(m->error(), QString());
        QCOMPARE(concepts.first()->attempts(), attempts);
        // Failed and cancelled requests are recorded here too, so sentText() below reads the
        // second one. setText() wasn't called again, which shows the text was kept.
        QCOMPARE(t->grader.asked.size(), 2);
        QCOMPARE(sentText(), QStringLiteral("Determinants multiply."));
    }

    // Dictation through a stand-in microphone: the dictated text shows while
    // recording, and "Stop" puts it in the block; "Check" waits for that.
    void stopPutsTheSpokenTextInTheBlock() {
        StudyBlock* b = block(BlockType::recall);
        auto m = model(b);
        QSignalSpy shown(m.get(), &RecallBlockModel::textChanged);
        m->toggleDictation();
        QVERIFY(m->recording());
        QVERIFY(m->usedVoice());
        m->dictation()->setText(QStringLiteral("the cell is the basic unit of life"));  // as heard
        QCOMPARE(m->text(), QStringLiteral("the cell is the basic unit of life"));
        QVERIFY(shown.count() > 0);
        // text() already shows the dictation, but canCheck() goes by the typed text, and here
        // there is none.
        QVERIFY2(!m->canCheck(), "nothing typed: the block's text is still empty");
        QCOMPARE(b->userText(), QString());

        m->toggleDictation();
        QVERIFY(!m->recording());
        // Recording ends at once, but the text may reach the block a little later, so this is
        // awaited.
        QTRY_COMPARE(b->userText(), QStringLiteral("the cell is the basic unit of life"));
        QVERIFY(m->canCheck());
        m->check();
        QTRY_VERIFY(m->hasResult());
        QVERIFY2(t->grader.asked.last().prompt.contains(QStringLiteral("spoken and transcribed")),
                 "a dictated text is checked as spoken");
    }

    // "Check" while recording stops and sends the dictation, the longer text.
    void checkWhileRecordingSendsTheLongerText() {
        StudyBlock* b = block(BlockType::recall);
        auto m = model(b);
        m->setText(QStringLiteral("Cells"));
        m->toggleDictation();
        // The typed text and a space become the prefix, so spoken words follow "Cells" instead of
        // running into it.
        QCOMPARE(m->dictation()->prefix(), QStringLiteral("Cells "));
        m->dictation()->setText(QStringLiteral("Cells are the unit of life"));
        // Unlike in the test above, typed text is already there, so checking is allowed during the
        // recording.
        QVERIFY(m->canCheck());
        m->check();
        // check() stops the recording itself, without toggleDictation(). Of the two texts the 26
        // characters of the dictation win over the 5 typed.
        QVERIFY(!m->recording());
        QTRY_VERIFY(m->hasResult());
        QCOMPARE(sentText(), QStringLiteral("Cells are the unit of life"));
    }

    // Recorded speech transcribed by the real dictation service ends up in
    // the block when the recording ends by itself.
    void recordedSpeechReachesTheBlock() {
        QTemporaryDir dir;
        const QByteArray speech = spokenSamples(dir.path(), QStringLiteral("the cell is the basic unit of life"));
        // Without the tools that make the speech the test is skipped, not failed.
        if (speech.isEmpty()) QSKIP("espeak-ng and sox make the recorded speech");
        StudyBlock* b = block(BlockType::recall);
        auto m = model(b, new RecordingSource(speech));
        m->toggleDictation();
        QVERIFY2(m->recording(), qPrintable(m->dictationError()));
        // Nothing toggles dictation a second time: the recording has to end when the source runs
        // out. The two minutes are only an upper limit, and the wait ends as soon as the condition
        // holds.
        QTRY_VERIFY_WITH_TIMEOUT(!m->recording(), 120000);
        QTRY_VERIFY(!b->userText().isEmpty());
        // Compared with the dictation's own text and not with the spoken sentence, so the test
        // doesn't hang on how exactly the speech was recognised.
        QCOMPARE(b->userText(), m->dictation()->text());
        QCOMPARE(m->text(), b->userText());
        QVERIFY(m->canCheck());
    }
};

// Q_OBJECT is used in a .cpp file, so the generated moc code has to be included below, after the
// class it refers to.
QTEST_MAIN(TestRecallBlock)
#include "test_recall_block.moc"
