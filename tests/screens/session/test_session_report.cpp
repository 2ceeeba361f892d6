// The session report's rules on a real store file and a fixed clock: minutes
// and percentages, the headline, the verdict with its forecast and the kind of
// mistake that cost most, the mistakes by type, what comes back when and its
// labels, token counts, the usage line, and the finalization run twice; an
// open answer whose grade comes from a loopback AI server after the report.
#include "../../ai/fake_http_server.h"
#include "../../ai/memory_key_store.h"
#include "session_fixture.h"
#include "support/router_access.h"

#include "screens/blocks/quiz_block_model.h"
#include "screens/session/session_report.h"
#include "screens/session/session_report_model.h"

#include "design/fonts.h"
#include "model/ai_records.h"
#include "model/question.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>

using namespace SessionReport;

class TestSessionReport : public QObject {
    Q_OBJECT
    std::unique_ptr<SessionFixture> f;

    Answer* answer(double score, double max, const QStringList& mistakes, const QString& gradedBy = QStringLiteral("ai")) {
        auto* a = f->store->insert(new Answer());
        a->setScore(score);
        a->setMaxScore(max);
        a->setMistakeTypes(mistakes);
        a->setGradedBy(gradedBy);
        return a;
    }
    Flashcard* card(Concept* c, const QDateTime& due) {
        auto* card = f->store->insert(new Flashcard(QStringLiteral("f"), QStringLiteral("b")));
        card->setDue(due);
        card->setConcept(c);
        return card;
    }
    static Planner::Day day(int offset, const QList<Planner::Item>& items) {
        return {SessionFixture::kNow.date().addDays(offset).startOfDay(), 60, items};
    }
    static Planner::Item item(const Concept* c, BlockType kind) {
        Planner::Item i;
        i.conceptIDs = {c->idText()};
        i.kind = kind;
        return i;
    }

private slots:
    void init() { f = std::make_unique<SessionFixture>(); }
    void cleanup() { f.reset(); }

    void minutesAndPercent() {
        const QDateTime start = SessionFixture::kNow;
        QCOMPARE(reportMinutes(start, start.addSecs(59)), 1);
        QCOMPARE(reportMinutes(start, start.addSecs(119)), 1);
        QCOMPARE(reportMinutes(start, start.addSecs(120)), 2);
        QCOMPARE(percentRight(2, 3), 67);
        QCOMPARE(percentRight(1, 8), 13);
        QCOMPARE(percentRight(0, 4), 0);
        QVERIFY(!percentRight(0, 0));
        QCOMPARE(headline(1, 1, 80), QStringLiteral("1 minute, 1 concept, 80% right."));
        QCOMPARE(headline(12, 0, std::nullopt), QStringLiteral("12 minutes, 0 concepts."));
        QCOMPARE(minutesLabel(45), QStringLiteral("45 min"));
        QCOMPARE(minutesLabel(90), QStringLiteral("1 h 30 min"));
        QCOMPARE(minutesLabel(120), QStringLiteral("2 h"));
        QCOMPARE(headerText(start.addSecs(-2700), start, QLocale(QLocale::English, QLocale::UnitedKingdom)),
                 QStringLiteral("Session report \u00B7 ") + longDateLabel(start.date(), QLocale(QLocale::English, QLocale::UnitedKingdom))
                     + QStringLiteral(", 18:15\u201319:00"));
        QCOMPARE(formatTokenCount(999), QStringLiteral("999"));
        QCOMPARE(formatTokenCount(1000), QStringLiteral("1k"));
        QCOMPARE(formatTokenCount(12500), QStringLiteral("12k"));
    }

    // 0 of 2 marked calculation, 1 of 3 marked factual and calculation:
    // calculation lost 4, factual 2; the card counts 2 and 1.
    void mistakesOfTwoAnswers() {
        const QList<Answer*> answers{answer(0, 2, {QStringLiteral("calculation")}),
                                     answer(1, 3, {QStringLiteral("factual"), QStringLiteral("calculation")})};
        const auto lost = lostPoints(answers);
        QCOMPARE(lost.size(), 2);
        QCOMPARE(lost[0], std::pair(QStringLiteral("calculation"), 4.0));
        QCOMPARE(lost[1], std::pair(QStringLiteral("factual"), 2.0));
        QCOMPARE(patternSentence(answers), QStringLiteral("Most lost points were calculation mistakes."));
        const QList<MistakeCount> counts = mistakeCounts(answers);
        QCOMPARE(counts.size(), 2);
        QCOMPARE(counts[0].type, MistakeType::calculation);
        QCOMPARE(counts[0].count, 2);
        QCOMPARE(counts[1].type, MistakeType::factual);
        QCOMPARE(counts[1].count, 1);
        QCOMPARE(mistakesHint(counts), QStringLiteral("The next quizzes add more calculation questions."));
    }

    void patternWithoutAKnownKind() {
        QCOMPARE(patternSentence({}), QStringLiteral("No questions this session, so nothing was graded."));
        QCOMPARE(patternSentence({}, true), QStringLiteral("No quiz questions this session; your recall was checked."));
        // A kind marked on full marks lost nothing: the verdict names no loss
        // beside a full score.
        const QList<Answer*> full{answer(2, 2, {QStringLiteral("conceptual")}), answer(1, 1, {})};
        QCOMPARE(patternSentence(full), QStringLiteral("No pattern in the lost points this time."));
        QCOMPARE(mistakesEmptyText({}), QStringLiteral("No questions this session."));
        const QList<Answer*> plain{answer(1, 1, {})};
        QCOMPARE(patternSentence(plain), QStringLiteral("No pattern in the lost points this time."));
        QCOMPARE(mistakesEmptyText(plain), QStringLiteral("No mistakes. Nice."));
        // A string that is no kind loses most: no pattern, and the card keeps the known kind.
        const QList<Answer*> odd{answer(0, 5, {QStringLiteral("typo")}), answer(0, 1, {QStringLiteral("reading")})};
        QCOMPARE(patternSentence(odd), QStringLiteral("No pattern in the lost points this time."));
        QCOMPARE(mistakeCounts(odd).size(), 1);
        // Ties: the card leads with the kind the verdict names, by lost points
        // for equal counts, else the first met.
        const QList<Answer*> tie{answer(0, 1, {QStringLiteral("structure")}), answer(0, 1, {QStringLiteral("factual")})};
        QCOMPARE(patternSentence(tie), QStringLiteral("Most lost points were structure mistakes."));
        QCOMPARE(mistakeCounts(tie).first().type, MistakeType::structure);
        const QList<Answer*> byLoss{answer(1, 2, {QStringLiteral("incomplete")}), answer(1, 2, {QStringLiteral("incomplete")}),
                                    answer(0, 3, {QStringLiteral("calculation")}), answer(1, 3, {QStringLiteral("calculation")})};
        QCOMPARE(patternSentence(byLoss), QStringLiteral("Most lost points were calculation mistakes."));
        QCOMPARE(mistakeCounts(byLoss).first().type, MistakeType::calculation);
        QCOMPARE(mistakesHint(mistakeCounts(byLoss)), QStringLiteral("The next quizzes add more calculation questions."));
    }

    // A session whose recall was checked (done from its result) did grade
    // something: the verdict says so; a skipped recall checked nothing.
    void recallCheckedIsNoEmptySession_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("sentence");
        const QString checked = QStringLiteral("No quiz questions this session; your recall was checked.");
        const QString nothing = QStringLiteral("No questions this session, so nothing was graded.");
        QTest::newRow("recall done") << "recall" << "done" << checked;
        QTest::newRow("explain back done") << "explainBack" << "done" << checked;
        QTest::newRow("recall skipped") << "recall" << "skipped" << nothing;
        QTest::newRow("learn done") << "learn" << "done" << nothing;
    }
    void recallCheckedIsNoEmptySession() {
        QFETCH(QString, type);
        QFETCH(QString, state);
        QFETCH(QString, sentence);
        auto* session = f->store->insert(new StudySession());
        auto* block = f->store->insert(new StudyBlock(*parseEnum<BlockType>(type), 0, 10));
        block->setState(state);
        block->setSession(session);
        QCOMPARE(verdict(*session, {}, gradedAnswers(*session)), sentence);
    }

    // The forecast follows the session's own order of its subjects.
    void forecastOfTheSessionsFirstSubject() {
        Subject* ready = f->subject(QStringLiteral("Physics"), {2});
        f->subject(QStringLiteral("Maths"), {2});
        for (Concept* c : SessionFixture::concepts(*ready)) SessionFixture::setMastery(*c, 10);
        auto* exam = f->store->insert(new Exam(QStringLiteral("Final exam"), SessionFixture::kNow.addDays(10)));
        exam->setSubject(ready);
        auto* session = f->store->insert(new StudySession());
        const QList<Subject*> subjects = f->store->fetch<Subject>();
        session->setSubjectNames({QStringLiteral("Maths"), QStringLiteral("Physics")});
        QVERIFY(!forecastSentence(*session, subjects));
        session->setSubjectNames({QStringLiteral("Physics"), QStringLiteral("Maths")});
        QCOMPARE(forecastSentence(*session, subjects, QLocale(QLocale::English)),
                 QStringLiteral("Your \u2068Final exam\u2069 forecast is now 10.0."));
        QCOMPARE(verdict(*session, subjects, {}, QLocale(QLocale::Dutch)),
                 QStringLiteral("Your \u2068Final exam\u2069 forecast is now 10,0. No questions this session, so nothing was graded."));
    }

    void whatComesBack() {
        const QDateTime now = SessionFixture::kNow;
        const QList<Concept*> cs = SessionFixture::concepts(*f->subject(QStringLiteral("Maths"), {5}));
        SessionFixture::setMastery(*cs[0], 9);   // 0.9: mastered, no cards
        cs[1]->setAttempts(100);
        cs[1]->setCorrect(89);                   // 0.89: planned
        SessionFixture::setMastery(*cs[2], 5);   // on the fourth plan day, a quiz and a recall
        card(cs[2], now.addDays(4));
        card(cs[2], now.addDays(3));
        card(cs[2], now.addDays(9));
        SessionFixture::setMastery(*cs[3], 5);   // nowhere, no cards
        SessionFixture::setMastery(*cs[4], 5);   // nowhere, a card due today
        card(cs[4], now.addSecs(-60));
        const QList<Planner::Day> plan{day(1, {item(cs[1], BlockType::learn)}), day(2, {}), day(3, {}),
                                       day(4, {item(cs[2], BlockType::quiz), item(cs[2], BlockType::recall),
                                               item(cs[2], BlockType::quiz)})};

        const ComesBack mastered = comesBackEntry(*cs[0], plan, now);
        QVERIFY(mastered.mastered);
        QCOMPARE(mastered.date, now.addDays(12));
        QCOMPARE(comesBackEntry(*cs[1], plan, now).text, QStringLiteral("learn"));
        const ComesBack planned = comesBackEntry(*cs[2], plan, now);
        QCOMPARE(planned.text, QStringLiteral("quiz + recall + 2 cards"));
        QCOMPARE(planned.date, plan[3].date);

        const QList<ComesBack> all = comesBack(cs, plan, now);
        QList<Concept*> order;
        for (const ComesBack& e : all) order << e.concept_;
        QCOMPARE(order, (QList<Concept*>{cs[4], cs[1], cs[2], cs[0], cs[3]}));
        QCOMPARE(all.last().text, QStringLiteral("flashcards"));
        QVERIFY(!all.last().date);
    }

    void whenLabels_data() {
        QTest::addColumn<int>("days");  // -1000: no date
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tone");
        QTest::newRow("past") << -7 << "Tomorrow" << int(WhenTone::accent);
        QTest::newRow("today") << 0 << "Tomorrow" << int(WhenTone::accent);
        QTest::newRow("tomorrow") << 1 << "Tomorrow" << int(WhenTone::accent);
        QTest::newRow("two days") << 2 << "Wed 4" << int(WhenTone::primary);
        QTest::newRow("a week") << 7 << "Mon 9" << int(WhenTone::primary);
        QTest::newRow("eight days") << 8 << "In 8 days" << int(WhenTone::muted);
        QTest::newRow("no date") << -1000 << "In 99 days" << int(WhenTone::muted);
    }
    void whenLabels() {
        QFETCH(int, days);
        QFETCH(QString, text);
        QFETCH(int, tone);
        const QDateTime now = SessionFixture::kNow;  // Monday 2 March, 19:00
        const std::optional<QDateTime> date = days == -1000 ? std::nullopt : std::optional(now.addDays(days).addSecs(-18 * 3600));
        const WhenLabel label = whenLabel(date, now, QLocale(QLocale::English));
        QCOMPARE(label.text, text);
        QCOMPARE(int(label.tone), tone);
    }

    // The flashcards tile counts the cards reviewed since the start, those in
    // the file and those changed since the last save alike; a card never
    // reviewed or reviewed before the start is not counted, nor is a saved
    // card whose review was moved back before the start and not saved yet.
    void reviewedCardsSinceTheStart() {
        Subject* subject = f->subject(QStringLiteral("Biology"), {1});
        Concept* c = SessionFixture::concepts(*subject).first();
        auto* session = f->store->insert(new StudySession());
        const QDateTime start = SessionFixture::kNow.addSecs(-1200);
        session->setStartedAt(start);
        const auto reviewed = [&](std::optional<QDateTime> at) {
            Flashcard* made = card(c, SessionFixture::kNow.addDays(3));
            made->setLastReview(at);
            return made;
        };
        reviewed(std::nullopt);
        reviewed(start.addSecs(-1));
        reviewed(start);
        reviewed(start.addSecs(600));
        Flashcard* movedBack = reviewed(start.addSecs(60));
        f->store->save();
        QCOMPARE(reviewedCards(*session, *f->store), 3);

        movedBack->setLastReview(start.addSecs(-60));
        reviewed(SessionFixture::kNow);
        QCOMPARE(reviewedCards(*session, *f->store), 3);
        f->store->save();
        QCOMPARE(reviewedCards(*session, *f->reopened()), 3);
    }

    // The end is kept, the tokens count the usage rows within the session, the
    // text is written; a second run writes the same.
    void finalizeTwice() {
        auto* session = f->store->insert(new StudySession());
        session->setStartedAt(SessionFixture::kNow.addSecs(-1200));
        const auto usage = [&](int secondsAgo, qint64 in, qint64 out, double cost = 0, bool subscription = false) {
            auto* u = f->store->insert(new AIUsage(QStringLiteral("p"), QStringLiteral("m"), QStringLiteral("grade")));
            u->setDate(SessionFixture::kNow.addSecs(-secondsAgo));
            u->setInputTokens(in);
            u->setOutputTokens(out);
            u->setCostUSD(cost);
            u->setSubscription(subscription);
        };
        usage(1300, 1000, 1000, 5);      // before the start
        usage(600, 300, 200, 0.12);
        usage(0, 40, 2, 1, true);        // at the end, through a subscription
        finalizeReport(*session, *f->store);
        QCOMPARE(session->endedAt(), SessionFixture::kNow);
        QCOMPARE(session->tokensUsed(), 542);
        const QString text = session->reportText();
        QVERIFY(!text.isEmpty());
        QCOMPARE(usageLines(*session, *f->store, nullptr, QLocale(QLocale::English)),
                 (QStringList{QStringLiteral("542 tokens, 0 cached"), QStringLiteral("$0.12 extra")}));
        f->store->save();
        Clock::setFixed(SessionFixture::kNow.addSecs(300));
        finalizeReport(*session, *f->store);
        QCOMPARE(session->endedAt(), SessionFixture::kNow);
        QCOMPARE(session->tokensUsed(), 542);
        QCOMPARE(session->reportText(), text);
    }

    // The open answer of a quiz waits for its grade when the session ends: the
    // quiz goes, the report opens (and, in one case, closes again) before the
    // loopback server answers. Meanwhile the report says it is grading, never
    // that there were no questions. Once the grade is in, the report's score
    // and the stored report text count it; when the server fails instead,
    // the report and a toast say the answer couldn't be graded, and the
    // answer stays as typed.
    void openAnswerGradedAfterTheReport_data() {
        QTest::addColumn<bool>("closedFirst");
        QTest::addColumn<bool>("serverFails");
        QTest::newRow("report on screen") << false << false;
        QTest::newRow("report closed") << true << false;
        QTest::newRow("server fails") << false << true;
    }
    void openAnswerGradedAfterTheReport() {
        QFETCH(bool, closedFirst);
        QFETCH(bool, serverFails);
        ScopedMemoryKeyStore keys;
        FakeHttpServer server;
        const QJsonObject grade{
            {"awards", QJsonArray{QJsonObject{{"criterion", "moves across"}, {"awarded", 1}, {"max", 1}, {"comment", ""}},
                                  QJsonObject{{"criterion", "towards solute"}, {"awarded", 0.5}, {"max", 1}, {"comment", ""}}}},
            {"mistakes", QJsonArray{"incomplete"}},
            {"feedback", "Say where to."}};
        const QJsonObject message{{"role", "assistant"},
                                  {"content", QString::fromUtf8(QJsonDocument(grade).toJson(QJsonDocument::Compact))}};
        const QByteArray reply = QJsonDocument(QJsonObject{
            {"choices", QJsonArray{QJsonObject{{"index", 0}, {"message", message}, {"finish_reason", "stop"}}}},
            {"usage", QJsonObject{{"prompt_tokens", 100}, {"completion_tokens", 80}}}}).toJson(QJsonDocument::Compact);
        // Half the answer at once, the rest when the test lets it go.
        FakeHttpServer::Reply held{200, reply.left(reply.size() / 2)};
        held.streamed = true;
        held.later = reply.mid(reply.size() / 2);
        if (serverFails) {
            held.status = 503;
            held.later = "{\"error\":{\"message\":\"down\"}}";
            held.body.clear();
        }
        server.enqueue(held);
        AIRouter router(std::make_unique<QSettings>(f->dir.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat));
        const ProviderConfig provider{"loopback", ProviderKind::openAICompatible, "Loopback", true, server.baseURL("/v1"),
                                      {ModelConfig{"test-model", "Test model", 9, 0, 0, false, 1, true}}, {}};
        router.setProviders({provider});
        router.setStatuses({{provider.id, ProviderStatus{true, QStringLiteral("ready"), true}}});
        router.setContainer(f->store.get());
        RouterAccess access(&router);
        StudyAI::setAIAccess(&access);
        ScreenContext context(f->store.get(), f->state.get(), &router);

        Subject* subject = f->subject(QStringLiteral("Biology"), {1});
        auto* session = f->store->insert(new StudySession());
        session->setStartedAt(SessionFixture::kNow.addSecs(-600));
        auto* block = f->store->insert(new StudyBlock(BlockType::quiz, 0, 10));
        block->setSession(session);
        block->setState(QStringLiteral("active"));
        auto* question = f->store->insert(new Question(QuestionType::open, QStringLiteral("What is osmosis?"), 0));
        question->setConceptIDs(SessionFixture::idsOf(SessionFixture::concepts(*subject)));
        QList<SchemePoint> scheme(2);
        scheme[0].criterion = QStringLiteral("moves across");
        scheme[1].criterion = QStringLiteral("towards solute");
        scheme[0].points = scheme[1].points = 1;
        question->setMarkingScheme(scheme);
        question->setBlock(block);
        auto* answer = f->store->insert(new Answer(QStringLiteral("Water moves across a membrane.")));
        answer->setQuestion(question);
        f->store->save();
        f->state->setActiveSession(session);

        auto quiz = std::make_unique<QuizBlockModel>();
        quiz->setBlockID(double(block->persistentID()));
        quiz->startWith(&context);
        quiz->enqueueForGrading(double(answer->persistentID()));
        QCOMPARE(quiz->pendingCount(), 1);
        quiz.reset(); // the session ended: the quiz is gone, its answer sent for grading
        QTRY_COMPARE(server.requests().size(), 1);

        auto report = std::make_unique<SessionReportModel>();
        report->startWith(&context);
        report->finalize();
        const auto score = [&] { return report->tiles().at(2).toMap(); };
        QCOMPARE(score().value("value").toString(), QStringLiteral("\u2013"));
        QCOMPARE(score().value("detail").toString(), QStringLiteral("grading…"));
        QCOMPARE(report->verdict(), QStringLiteral("Grading your answers…"));
        QCOMPARE(report->mistakesEmptyText(), QStringLiteral("Grading your answers…"));
        QVERIFY(!report->headline().contains(QLatin1Char('%')));
        QVERIFY(!session->reportText().contains(QStringLiteral("**75%**")));
        if (closedFirst) {
            report.reset();
            f->state->setActiveSession(nullptr);
        }

        server.finishStreams();
        if (serverFails) {
            QTRY_VERIFY(report->verdict().contains(QStringLiteral("Some answers couldn't be graded.")));
            QVERIFY(!report->verdict().contains(QStringLiteral("No questions")));
            QVERIFY(!f->state->toast().isEmpty());
            // The records belong to the reopened store: it stays open while they are read.
            const auto reopened = f->reopened();
            const auto stored = reopened->fetch<Answer>();
            QCOMPARE(stored.size(), 1);
            QCOMPARE(stored.first()->text(), QStringLiteral("Water moves across a membrane."));
            QVERIFY(stored.first()->gradedBy().isEmpty());
            StudyAI::setAIAccess(nullptr);
            return;
        }
        QTRY_VERIFY(answer->isGraded());
        if (!closedFirst) {
            QTRY_COMPARE(score().value("value").toString(), QStringLiteral("75%"));
            QCOMPARE(score().value("detail").toString(), QStringLiteral("1.5 of 2 points"));
        }
        QTRY_VERIFY(session->reportText().contains(QStringLiteral("**75%** on 1 questions")));
        const auto reopened = f->reopened();
        const auto stored = reopened->fetch<StudySession>();
        QCOMPARE(stored.size(), 1);
        QVERIFY2(stored.first()->reportText().contains(QStringLiteral("**75%** on 1 questions")),
                 qPrintable(stored.first()->reportText()));
        StudyAI::setAIAccess(nullptr);
    }
};

QTEST_GUILESS_MAIN(TestSessionReport)
#include "test_session_report.moc"
