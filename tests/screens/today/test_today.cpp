// The Today page on a real store file with a fixed clock: its texts (the
// greeting, the summary, the plan rows, the AI card), its figures (the week's
// minutes, the streak, the cards due by subject), the session a plan starts,
// and the page model following the store, with refused saves shown.
#include "../session/session_fixture.h"

#include "screens/session/plan_badge_model.h"
#include "screens/today/planned_session.h"
#include "shell/store_follower.h"
#include "screens/today/today_figures.h"
#include "screens/today/today_page_model.h"
#include "screens/today/today_texts.h"

#include "model/generated.h"
#include "model/localization.h"
#include "planning/srs.h"

#include <QSignalSpy>
#include <QTimeZone>
#include <cmath>
#include <limits>

using namespace TodayTexts;

namespace {
Exam* examIn(ModelContext& store, Subject* s, int days, const QString& title = QStringLiteral("Final")) {
    auto* e = store.insert(new Exam(title, SessionFixture::kNow.addDays(days)));
    e->setSubject(s);
    return e;
}
Planner::Item item(BlockType kind, const QString& label, qint64 minutes, const QStringList& ids = {},
                   const QString& subject = QStringLiteral("Biology")) {
    Planner::Item i;
    i.subjectName = subject;
    i.label = label;
    i.minutes = minutes;
    i.conceptIDs = ids;
    i.kind = kind;
    return i;
}
StudySession* sessionAt(ModelContext& store, const QDateTime& start, std::optional<qint64> minutes) {
    auto* s = store.insert(new StudySession());
    s->setStartedAt(start);
    if (minutes) s->setEndedAt(start.addSecs(*minutes * 60));
    return s;
}
} // namespace

class TestToday : public QObject {
    Q_OBJECT
    std::unique_ptr<SessionFixture> f;

private slots:
    void init() { f = std::make_unique<SessionFixture>(); }
    void cleanup() { f.reset(); }

    void greeting_data() {
        QTest::addColumn<int>("days");  // the nearest test, -1: none
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("expected");
        QTest::newRow("today") << 0 << QTime(19, 0) << "Your Biology exam is today.";
        QTest::newRow("tomorrow") << 1 << QTime(19, 0) << "Your Biology exam is tomorrow.";
        QTest::newRow("two") << 2 << QTime(19, 0) << "Two days until your Biology exam.";
        QTest::newRow("twenty") << 20 << QTime(19, 0) << "Twenty days until your Biology exam.";
        QTest::newRow("twenty-one") << 21 << QTime(19, 0) << "21 days until your Biology exam.";
        QTest::newRow("05:59") << -1 << QTime(5, 59) << "Late night.";
        QTest::newRow("06:00") << -1 << QTime(6, 0) << "Good morning.";
        QTest::newRow("11:59") << -1 << QTime(11, 59) << "Good morning.";
        QTest::newRow("12:00") << -1 << QTime(12, 0) << "Good afternoon.";
        QTest::newRow("15:59") << -1 << QTime(15, 59) << "Good afternoon.";
        QTest::newRow("16:00") << -1 << QTime(16, 0) << "Good afternoon.";
        QTest::newRow("18:00") << -1 << QTime(18, 0) << "Good evening.";
    }
    void greeting() {
        QFETCH(int, days);
        QFETCH(QTime, time);
        QFETCH(QString, expected);
        const QDateTime now(SessionFixture::kNow.date(), time);
        Clock::setFixed(now);
        Subject* s = f->subject(QStringLiteral("Biology"), {2});
        const Exam* e = days < 0 ? nullptr : examIn(*f->store, s, days);
        QCOMPARE(greetingLine(e, now), expected);
    }

    // The summary names the weakest topic that has concepts (the earlier on a
    // tie), and tonight from 16:00; a test without a subject gives the hour.
    void summary() {
        Subject* s = f->subject(QStringLiteral("Biology"), {0, 2, 2});
        const QList<Topic*> topics = s->sortedTopics();
        for (Concept* c : topics[1]->concepts()) SessionFixture::setMastery(*c, 4);
        for (Concept* c : topics[2]->concepts()) SessionFixture::setMastery(*c, 4);
        const Exam* e = examIn(*f->store, s, 5);
        const QDate day = SessionFixture::kNow.date();
        QCOMPARE(summaryLine(e, 45, QDateTime(day, QTime(15, 59))), "Today is 45 minutes. Biology T1 needs the most work.");
        QCOMPARE(summaryLine(e, 45, QDateTime(day, QTime(16, 0))), "Tonight is 45 minutes. Biology T1 needs the most work.");
        SessionFixture::setMastery(*topics[1]->concepts().first(), 9);
        QCOMPARE(summaryLine(nullptr, 0, QDateTime(day, QTime(9, 0))), "Nothing planned for today.");
        QCOMPARE(summaryLine(e, 0, QDateTime(day, QTime(9, 0))), "Nothing planned for today. Biology T2 needs the most work.");
        Exam orphan(QStringLiteral("Loose"), SessionFixture::kNow.addDays(1));
        QCOMPARE(greetingLine(&orphan, SessionFixture::kNow), "Good evening.");
        QCOMPARE(summaryLine(&orphan, 30, SessionFixture::kNow), "Tonight is 30 minutes.");
    }

    void streak_data() {
        QTest::addColumn<QList<int>>("daysAgo");
        QTest::addColumn<qint64>("current");
        QTest::addColumn<qint64>("longest");
        QTest::newRow("none") << QList<int>{} << qint64(0) << qint64(0);
        QTest::newRow("yesterday and two before") << QList<int>{1, 2, 3} << qint64(3) << qint64(3);
        QTest::newRow("and today") << QList<int>{0, 1, 2, 3} << qint64(4) << qint64(4);
        QTest::newRow("two days ago only") << QList<int>{2} << qint64(0) << qint64(1);
        QTest::newRow("older run longer") << QList<int>{0, 5, 6, 7, 8, 8} << qint64(1) << qint64(4);
    }
    void streak() {
        QFETCH(QList<int>, daysAgo);
        QFETCH(qint64, current);
        QFETCH(qint64, longest);
        QList<StudySession*> sessions;
        for (int d : daysAgo)  // early in the day, and one without an end
            sessions << sessionAt(*f->store, QDateTime(SessionFixture::kNow.date().addDays(-d), QTime(0, 30)), std::nullopt);
        const auto [c, l] = TodayFigures::studyStreak(sessions, SessionFixture::kNow);
        QCOMPARE(c, current);
        QCOMPARE(l, longest);
    }

    // The week is 7 × 24 hours back from now: exactly 168 hours ago is last
    // week; across the spring clock change 7 calendar days are 167 hours,
    // still this week. A session without an end counts nothing.
    void weekMinutes() {
        const QDateTime now = SessionFixture::kNow;
        QList<StudySession*> sessions{sessionAt(*f->store, now.addSecs(-7 * 86400), 30),
                                      sessionAt(*f->store, now.addSecs(-7 * 86400 + 1), 20),
                                      sessionAt(*f->store, now.addSecs(-3600), std::nullopt),
                                      sessionAt(*f->store, now.addSecs(-600), 10)};
        QCOMPARE(TodayFigures::weeklyMinutes(sessions, now, -7, 0), qint64(30));
        QCOMPARE(TodayFigures::weeklyMinutes(sessions, now, -14, -7), qint64(30));

        const QTimeZone amsterdam("Europe/Amsterdam");
        const QDateTime april(QDate(2026, 4, 2), QTime(12, 0), amsterdam);
        const QDateTime sameTime(QDate(2026, 3, 26), QTime(12, 0), amsterdam);
        QCOMPARE(sameTime.secsTo(april), qint64(167 * 3600));
        const QList<StudySession*> spring{sessionAt(*f->store, sameTime, 45)};
        QCOMPARE(TodayFigures::weeklyMinutes(spring, april, -7, 0), qint64(45));
        QCOMPARE(TodayFigures::weeklyMinutes(spring, april, -14, -7), qint64(0));
    }

    void blockTexts_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("named");
        QTest::addColumn<qint64>("due");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("recall") << int(BlockType::recall) << "Learn: Eigenvalues" << "Eigenvalues" << qint64(0) << "Eigenvalues"
                                << "Recall · Eigenvalues" << "write what you remember";
        QTest::newRow("title with a colon") << int(BlockType::practiceExam) << "Practice exam: Midterm: part A"
                                            << "Midterm: part A" << qint64(0) << "Midterm: part A"
                                            << "Practice exam · Midterm: part A" << "timed, like the real test";
        QTest::newRow("label alone") << int(BlockType::quiz) << "Cells" << "" << qint64(0) << "Cells" << "Quiz · Cells"
                                     << "questions, graded per point";
        QTest::newRow("flashcards") << int(BlockType::flashcards) << "Flashcard review" << "" << qint64(7) << "7 due"
                                    << "Flashcards" << "7 due";
        QTest::newRow("none due") << int(BlockType::flashcards) << "Flashcard review" << "" << qint64(0) << "0 due"
                                  << "Flashcards" << "0 due";
    }
    void blockTexts() {
        QFETCH(int, kind);
        QFETCH(QString, label);
        QFETCH(QString, named);
        QFETCH(qint64, due);
        Planner::Item i = item(BlockType(kind), label, 25);
        i.detail = named;
        QTEST(blockDetailLabel(i, due), "detail");
        QTEST(blockTitle(i, due), "title");
        QTEST(blockSubtitle(i, due), "subtitle");
    }

    // A planned session: its figures from the items, repeats kept, one
    // subject name each, and the blocks of each item in turn with orders
    // counting on; nothing for no items.
    void plannedSession() {
        QVERIFY(!PlannedSession::build(*f->store, {}));
        QCOMPARE(f->store->count<StudySession>(), qsizetype(0));

        Subject* s = f->subject(QStringLiteral("Biology"), {6});
        const QStringList ids = SessionFixture::idsOf(SessionFixture::concepts(*s));
        StudySession* one = PlannedSession::build(*f->store, {item(BlockType::learn, QStringLiteral("Learn: Cell biology"), 25, ids.mid(0, 3))});
        QCOMPARE(one->goal(), QStringLiteral("Learn: Cell biology"));
        QCOMPARE(one->plannedMinutes(), qint64(25));
        QCOMPARE(one->modeMix(), QStringList{QStringLiteral("learn")});

        const QList<Planner::Item> items{item(BlockType::recall, QStringLiteral("Learn: A"), 25, ids.mid(0, 3)),
                                         item(BlockType::recall, QStringLiteral("Learn: B"), 20, ids.mid(0, 2)),
                                         item(BlockType::flashcards, QStringLiteral("Flashcard review"), 10, {},
                                              QStringLiteral("All subjects"))};
        StudySession* three = PlannedSession::build(*f->store, items);
        QCOMPARE(three->goal(), QStringLiteral("Tonight's plan"));
        QCOMPARE(three->plannedMinutes(), qint64(55));
        QCOMPARE(three->modeMix(), (QStringList{"recall", "recall", "flashcards"}));
        QCOMPARE(three->conceptIDs(), ids.mid(0, 3) + ids.mid(0, 2));
        QCOMPARE(QSet<QString>(three->subjectNames().cbegin(), three->subjectNames().cend()),
                 (QSet<QString>{"Biology", "All subjects"}));
        QCOMPARE(three->subjectNames().size(), 2);
        const QList<StudyBlock*> blocks = three->sortedBlocks();
        for (qsizetype i = 0; i < blocks.size(); ++i) QCOMPARE(blocks[i]->order(), qint64(i));
        QCOMPARE(blocks.first()->typeRaw(), QStringLiteral("recall"));
        QCOMPARE(blocks.last()->typeRaw(), QStringLiteral("flashcards"));
        QVERIFY(f->store->trySave());
        QCOMPARE(f->reopened()->count<StudyBlock>(), qsizetype(blocks.size() + one->blocks().size()));
    }

    // The AI card's and the badge's figures: windows, spend, cached tokens;
    // a utilization or cost that is not a finite number is never converted.
    void aiTexts() {
        const QDateTime now = SessionFixture::kNow;
        const auto window = [](const char* kind, double u, std::optional<QDateTime> resets = std::nullopt) {
            PlanUsage::Window w;
            w.kind = QString::fromLatin1(kind);
            w.utilization = u;
            w.resetsAt = resets;
            return w;
        };
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(windowName(QStringLiteral("primary")), QStringLiteral("5-hour window"));
        QCOMPARE(windowName(QStringLiteral("five_hour")), QStringLiteral("5-hour window"));
        QCOMPARE(windowName(QStringLiteral("secondary")), QStringLiteral("This week"));
        QCOMPARE(windowFigures(window("primary", 0.905), now, en), QStringLiteral("91%"));
        QCOMPARE(windowFigures(window("primary", 0.004), now, en), QStringLiteral("0%"));
        QCOMPARE(windowFigures(window("primary", 0.42, now.addSecs(3600)), now, en), "42% · resets " + en.toString(QTime(20, 0), QLocale::ShortFormat));
        QCOMPARE(windowFigures(window("primary", 0.42, now.addDays(1)), now, en), "42% · resets Tue " + en.toString(QTime(19, 0), QLocale::ShortFormat));
        QCOMPARE(windowFigures(window("primary", std::nan("")), now, en), QString());
        QCOMPARE(windowFigures(window("primary", std::numeric_limits<double>::infinity(), now.addSecs(60)), now, en),
                 "resets " + en.toString(QTime(19, 1), QLocale::ShortFormat));
        QVERIFY(!wholePercent(1e300));
        QCOMPARE(wholePercent(0.675), std::optional<qint64>(68));

        QCOMPARE(spendLine(1.234, 5, en), QStringLiteral("$1.23 of $5"));
        QCOMPARE(spendLine(0, 5, en), QStringLiteral("$0.00 of $5"));
        QCOMPARE(spendLine(0.5, 2.5, en), QStringLiteral("$0.50 of $2.50"));
        QCOMPARE(spendLine(std::nan(""), std::numeric_limits<double>::infinity(), en), QStringLiteral("\u2013 of \u2013"));
        QCOMPARE(tokensLabel(999), QStringLiteral("999"));
        QCOMPARE(tokensLabel(1000), QStringLiteral("1k"));
        QCOMPARE(tokensLabel(25400), QStringLiteral("25k"));

        ProviderConfig codex;
        codex.kind = ProviderKind::codexCLI;
        ProviderConfig ollama{QStringLiteral("ollama"), ProviderKind::openAICompatible, QStringLiteral("Ollama (local, free)"),
                              true, QStringLiteral("http://127.0.0.1:11434/v1"), {}, {}};
        QCOMPARE(connectionLabel(false, codex), QStringLiteral("Not connected"));
        QCOMPARE(connectionLabel(true, std::nullopt), QStringLiteral("AI connected"));
        QCOMPARE(connectionLabel(true, codex), QStringLiteral("ChatGPT connected"));
        QCOMPARE(connectionLabel(true, ollama), QStringLiteral("Ollama connected"));
        QCOMPARE(PlanBadgeModel::label(codex, window("primary", 0.4)), QStringLiteral("ChatGPT · 40% of 5 h"));
    }

    // A plan row's count of cards due: the whole queue for the review of all
    // subjects, a subject's own cards for its own flashcards (a subject called
    // "All subjects" too), none for other blocks.
    void dueCards() {
        Subject* bio = f->subject(QStringLiteral("Biology"), {3});
        Subject* all = f->subject(QStringLiteral("All subjects"), {2});
        const QList<Concept*> concepts = SessionFixture::concepts(*bio) + SessionFixture::concepts(*all);
        int n = 0;
        for (Concept* c : concepts)
            for (int k = 0; k < 2; ++k, ++n) {
                auto* card = f->store->insert(new Flashcard(QStringLiteral("F%1").arg(n), QStringLiteral("B")));
                card->setConcept(c);
                card->setReps(1);
                card->setDue(SessionFixture::kNow.addDays(-1));
            }
        QVERIFY(f->store->trySave());

        TodayPageModel page;
        page.startWith(f->context.get());
        QTRY_VERIFY(page.ready());
        const Planner::Item review = item(BlockType::flashcards, QStringLiteral("Flashcard review"), 10, {},
                                          QStringLiteral("All subjects"));
        Planner::Item own = review;
        own.conceptIDs = {concepts[3]->idText()};
        QVERIFY(page.dueCards(review) > page.dueCards(own));
        QCOMPARE(page.dueCards(review), qint64(10));
        QCOMPARE(page.dueCards(own), qint64(4));
        QCOMPARE(page.dueCards(item(BlockType::recall, QStringLiteral("Learn: A"), 20)), qint64(0));
    }

    // A card due on a day with no minutes to plan (a weekday at 0) is on
    // today's plan, so "Cards due" never stands beside "Nothing planned".
    void dueCardOnADayWithoutMinutes() {
        Subject* bio = f->subject(QStringLiteral("Biology"), {2});
        f->store->currentSettings()->setWeekdayMinutes(QList<qint64>(7, 0));
        auto* card = f->store->insert(new Flashcard(QStringLiteral("Front"), QStringLiteral("Back")));
        card->setConcept(SessionFixture::concepts(*bio).first());
        card->setReps(1);
        card->setDue(SessionFixture::kNow.addDays(-1));
        QVERIFY(f->store->trySave());
        const TodayFigures::Page page = TodayFigures::page(*f->store, SessionFixture::kNow);
        QCOMPARE(page.dueTotal, qint64(1));
        QCOMPARE(page.items.size(), 1);
        QCOMPARE(page.items.first().kind, BlockType::flashcards);
        QVERIFY2(!page.summary.contains(QStringLiteral("Nothing planned")), qPrintable(page.summary));
    }

    // The page's texts follow the language in force: a session in its
    // subject's language that gives the language back leaves the page in the
    // interface's own, with no change of the store between.
    void followsTheLanguageGivenBack() {
        Subject* bio = f->subject(QStringLiteral("Biology"), {2});
        examIn(*f->store, bio, 1);
        QVERIFY(f->store->trySave());
        TodayPageModel page;
        page.startWith(f->context.get());
        QTRY_VERIFY(page.ready());
        const QString english = page.greeting();
        QCOMPARE(english, QStringLiteral("Your Biology exam is tomorrow."));
        applyInterfaceLanguage(QStringLiteral("de"));
        QTRY_VERIFY2(page.greeting() != english, "the page speaks the session's language while it runs");
        applyInterfaceLanguage(std::nullopt);
        QTRY_COMPARE(page.greeting(), english);
    }

    // The plan's texts are in the interface's language: the count of blocks
    // and the review of all subjects (a subject of that name keeps its own).
    void textsInTheInterfaceLanguage() {
        Subject* bio = f->subject(QStringLiteral("Biology"), {3});
        examIn(*f->store, bio, 10);
        QVERIFY(f->store->trySave());
        Planner::Item review = item(BlockType::flashcards, QStringLiteral("Flashcard review"), 10, {},
                                    QStringLiteral("All subjects"));
        Planner::Item own = review;
        own.conceptIDs = {QStringLiteral("C1")};
        applyInterfaceLanguage(QStringLiteral("de"));
        const TodayFigures::Page page = TodayFigures::page(*f->store, SessionFixture::kNow);
        const QString reviewLabel = subjectLabel(review), ownLabel = subjectLabel(own);
        applyInterfaceLanguage(std::nullopt);
        QVERIFY(!page.planRows.isEmpty());
        QVERIFY2(page.planSummary.contains(QRegularExpression(QStringLiteral("\\d+ Bl(ock|öcke) "))), qPrintable(page.planSummary));
        QCOMPARE(reviewLabel, QStringLiteral("Alle Fächer"));
        QCOMPARE(ownLabel, QStringLiteral("All subjects"));
    }

    // Left open over midnight, the page's figures are derived again for the
    // new day; the wait is to the next local midnight, a second past it.
    void followsTheDay_data() {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<qint64>("ms");
        QTest::newRow("evening") << QTime(19, 0) << qint64(5 * 3600 * 1000);
        QTest::newRow("last moment") << QTime(23, 59, 59, 900) << qint64(100);
        QTest::newRow("midnight") << QTime(0, 0) << qint64(24 * 3600 * 1000);
    }
    void followsTheDay() {
        QFETCH(QTime, time);
        QFETCH(qint64, ms);
        QCOMPARE(StoreFollower::msToNextDay(QDateTime(SessionFixture::kNow.date(), time)), ms);
        if (QTest::currentDataTag() != QLatin1String("last moment")) return;

        Subject* s = f->subject(QStringLiteral("Biology"), {2});
        examIn(*f->store, s, 1);
        QVERIFY(f->store->trySave());
        const QDateTime lastMoment(SessionFixture::kNow.date(), time);
        Clock::setFixed(lastMoment);
        TodayPageModel page;
        page.startWith(f->context.get());
        QTRY_VERIFY(page.ready());
        QCOMPARE(page.greeting(), QStringLiteral("Your Biology exam is tomorrow."));
        // The page waits in real time, about a second; on a busy machine it
        // may have looked once already while the clock still stood before
        // midnight, and then looks again a second later.
        Clock::setFixed(lastMoment.addSecs(1));
        QTRY_COMPARE_WITH_TIMEOUT(page.greeting(), QStringLiteral("Your Biology exam is today."), 15000);
    }

    // The page follows the store file: its figures are read off the GUI
    // thread once a change is saved, once for a batch of changes. "Done"
    // shows at once, and a read begun before it never brings the capture
    // back. Done and a started plan whose save the file refuses say so, and
    // the change is kept for the next save.
    void pageFollowsTheStore() {
        f->store->currentSettings()->setWeekdayMinutes({60, 60, 60, 60, 60, 60, 60});
        Subject* s = f->subject(QStringLiteral("Biology"), {4, 4});
        examIn(*f->store, s, 3);
        QVERIFY(f->store->trySave());
        TodayPageModel page;
        page.startWith(f->context.get());
        QVERIFY(!page.ready() && page.reading());
        QTRY_VERIFY(page.ready());
        QVERIFY(!page.firstRun());
        QCOMPARE(page.greeting(), QStringLiteral("Three days until your Biology exam."));
        QVERIFY(!page.items().isEmpty());
        QCOMPARE(page.openCaptures(), 0);

        const int before = page.derivations();
        QSignalSpy notified(f->store.get(), &ModelContext::changed);
        auto* capture = f->store->insert(new Capture(QStringLiteral("Ask about enzymes"), s));
        auto* older = f->store->insert(new Capture(QStringLiteral("Older note")));
        older->setCreatedAt(SessionFixture::kNow.addDays(-1));
        QTRY_COMPARE(notified.count(), 1);
        QVERIFY2(!page.reading(), "nothing read before the save");
        QVERIFY(f->store->trySave());
        QVERIFY(page.reading());
        QTRY_COMPARE(page.openCaptures(), 2);
        QCOMPARE(page.derivations(), before + 1);
        QCOMPARE(page.captures().first().toMap().value("subject").toString(), QStringLiteral("Biology"));

        QList<int> shown;
        connect(&page, &TodayPageModel::figuresChanged, this, [&] { shown << page.openCaptures(); });
        page.refresh();
        QVERIFY(page.reading());
        const int during = page.derivations();
        QVERIFY(page.markCaptureDone(double(capture->persistentID())));
        QCOMPARE(page.openCaptures(), 1);
        QTRY_COMPARE(page.derivations(), during + 1);  // the read begun before is left out
        QTRY_VERIFY(!page.reading());
        QCOMPARE(page.derivations(), during + 1);
        QCOMPARE(shown, QList<int>({1, 1}));
        QCOMPARE(page.captures().first().toMap().value("text").toString(), QStringLiteral("Older note"));

        f->refuseWrites("Capture");
        QVERIFY(!page.markCaptureDone(double(older->persistentID())));
        QVERIFY(f->state->toast().startsWith(QStringLiteral("Couldn't save your changes: ")));
        QCOMPARE(page.openCaptures(), 1);
        f->allowWrites("Capture");
        QVERIFY(f->context->saveNow());
        QVERIFY(f->reopened()->byID<Capture>(older->persistentID())->processed());
        QTRY_COMPARE(page.openCaptures(), 0);

        f->refuseWrites("StudySession");
        f->state->setToast({});
        QVERIFY(page.startPlanItem(0));
        QVERIFY(f->state->activeSession());
        QVERIFY(f->state->toast().startsWith(QStringLiteral("Couldn't save your changes: ")));
        QCOMPARE(f->reopened()->count<StudySession>(), qsizetype(0));
        QVERIFY(!page.startPlanItem(99));

        f->allowWrites("StudySession");
        f->store->remove(s);
        QVERIFY(f->store->trySave());
        QTRY_VERIFY(page.firstRun());
        QCOMPARE(page.greeting(), QStringLiteral("Good evening."));
    }
};

QTEST_GUILESS_MAIN(TestToday)
#include "test_today.moc"
