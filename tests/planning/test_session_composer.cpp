// What a session covers, on a real store file and a fixed clock: how many
// concepts a duration takes and which ones each scope picks, the block mix
// and the profile of a new session, and the next round of a session without
// a time limit (the uncovered concepts, then the weakest; orders that go on;
// the course notes that follow the newest concepts; a fixed subject order).
#include "session_store_fixture.h"

#include "planning/session_composer.h"

#include "model/ordering.h"
#include "planning/planner.h"
#include "planning/pool_rows.h"

#include <QSet>

namespace {

qint64 minutesOf(const StudySession& s) {
    qint64 m = 0;
    for (const StudyBlock* b : s.blocks()) m += b->minutes();
    return m;
}

// The concepts of the round's study blocks, group after group, without repeats.
QStringList roundConcepts(const StudySession& s, qint64 fromOrder) {
    QStringList out;
    for (const StudyBlock* b : s.sortedBlocks())
        if (b->order() >= fromOrder)
            for (const QString& id : b->conceptIDs())
                if (!out.contains(id)) out << id;
    return out;
}

} // namespace

class TestSessionComposer : public QObject {
    Q_OBJECT
    std::unique_ptr<SessionStoreFixture> f;

    SessionComposer::Choices choices(const QList<Subject*>& subjects, qint64 minutes, const QString& scope) {
        SessionComposer::Choices c;
        c.subjects = subjects;
        c.minutes = minutes;
        c.scope = scope;
        c.profileName = QStringLiteral("Weekly");
        return c;
    }

private slots:
    void init() { f = std::make_unique<SessionStoreFixture>(); }
    void cleanup() { f.reset(); }

    // The most urgent of both ticked subjects together, ten of them without a
    // time limit, over 40 minutes of blocks; the new session as stored.
    void noLimitTakesTheTenMostUrgentOfBothSubjects() {
        Subject* a = f->subject(QStringLiteral("A"), {10, 10, 10}, 20);
        Subject* b = f->subject(QStringLiteral("B"), {10, 10, 10}, 10);
        QList<Concept*> all = SessionStoreFixture::concepts(*a) + SessionStoreFixture::concepts(*b);
        // Sixty different masteries, the weakest spread over both subjects.
        for (int i = 0; i < all.size(); ++i) {
            all[i]->setAttempts(100);
            all[i]->setCorrect((i * 37) % 60);
        }
        QList<Concept*> expected = all;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const Concept* x, const Concept* y) { return x->correct() < y->correct(); });
        expected.resize(10);

        StudySession* s = SessionComposer::startSession(*f->store, choices({a, b}, 0, QStringLiteral("urgent")));
        QCOMPARE(s->conceptIDs(), SessionStoreFixture::idsOf(expected));
        QVERIFY(SessionStoreFixture::namesOf(expected).join(',').contains(QLatin1String("B ")));
        QCOMPARE(s->plannedMinutes(), qint64(0));
        QCOMPARE(s->subjectNames(), (QStringList{"A", "B"}));
        QCOMPARE(s->modeMix(), (QStringList{"recall", "quiz", "flashcards"}));
        QCOMPARE(s->startedAt(), SessionStoreFixture::kNow);
        QCOMPARE(minutesOf(*s), qint64(40));
        const QList<StudyBlock*> blocks = s->sortedBlocks();
        for (int i = 0; i < blocks.size(); ++i) {
            QCOMPARE(blocks[i]->order(), qint64(i));
            QCOMPARE(blocks[i]->state(), QStringLiteral("pending"));
        }

        f->store->save();
        auto file = f->reopened();
        StudySession* stored = file->first<StudySession>();
        QCOMPARE(stored->conceptIDs(), SessionStoreFixture::idsOf(expected));
        QCOMPARE(stored->blocks().size(), blocks.size());
    }

    void countFollowsTheDuration_data() {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<int>("count");
        QTest::newRow("no limit") << qint64(0) << 10;
        QTest::newRow("5") << qint64(5) << 3;
        QTest::newRow("11") << qint64(11) << 3;
        QTest::newRow("12") << qint64(12) << 3;
        QTest::newRow("15") << qint64(15) << 3;
        QTest::newRow("25") << qint64(25) << 6;
        QTest::newRow("45") << qint64(45) << 11;
        QTest::newRow("60") << qint64(60) << 15;
        QTest::newRow("90") << qint64(90) << 22;
    }
    void countFollowsTheDuration() {
        QFETCH(qint64, minutes);
        QFETCH(int, count);
        Subject* s = f->subject(QStringLiteral("Maths"), {15, 15});
        StudySession* session = SessionComposer::startSession(*f->store, choices({s}, minutes, QStringLiteral("all")));
        QCOMPARE(session->conceptIDs(), SessionStoreFixture::idsOf(SessionStoreFixture::concepts(*s).mid(0, count)));
        QCOMPARE(session->plannedMinutes(), minutes);
        QCOMPARE(minutesOf(*session) <= (minutes ? minutes : 40), true);
    }

    // "Quiz me" and "Study this topic": the preset concepts, in preset order,
    // wherever they are and whatever their priority.
    void chosenTakesThePresetConcepts() {
        Subject* a = f->subject(QStringLiteral("A"), {20});
        Subject* b = f->subject(QStringLiteral("B"), {2});
        Concept* skipped = SessionStoreFixture::concepts(*a).first();
        skipped->setPriority(Priority::skip);

        auto c = choices({b}, 25, QStringLiteral("chosen"));
        c.presetConceptIDs = {skipped->idText()};
        StudySession* one = SessionComposer::startSession(*f->store, c);
        QCOMPARE(one->conceptIDs(), QStringList{skipped->idText()});
        QCOMPARE(one->subjectNames(), QStringList{"B"});

        QList<Concept*> reversed = SessionStoreFixture::concepts(*a);
        std::reverse(reversed.begin(), reversed.end());
        c.presetConceptIDs = SessionStoreFixture::idsOf(reversed);
        StudySession* many = SessionComposer::startSession(*f->store, c);
        QCOMPARE(many->conceptIDs(), SessionStoreFixture::idsOf(reversed.mid(0, 6)));
    }

    // "Not seen yet": no graded attempt, in map order (reviewed cards do not
    // count); "Weakest": equal masteries keep map order; skipped concepts
    // (their own priority or their topic's) are in no scope's pool.
    void scopesPickFromThePool() {
        Subject* s = f->subject(QStringLiteral("S"), {4, 2});
        const QList<Concept*> c = SessionStoreFixture::concepts(*s);
        SessionStoreFixture::setMastery(*c[0], 9);
        SessionStoreFixture::setMastery(*c[1], 3);
        SessionStoreFixture::setMastery(*c[3], 3);
        auto* card = f->store->insert(new Flashcard(QStringLiteral("q"), QStringLiteral("a")));
        card->setReps(2);
        card->setStability(3);
        card->setLastReview(SessionStoreFixture::kNow.addDays(-1));
        card->setConcept(c[2]);
        s->sortedTopics()[1]->setPriority(Priority::skip);
        c[5]->setPriority(Priority::high);  // its own priority wins over the topic's skip

        QCOMPARE(SessionComposer::startSession(*f->store, choices({s}, 45, QStringLiteral("new")))->conceptIDs(),
                 SessionStoreFixture::idsOf({c[2], c[5]}));
        // c[2]'s card recall is far above the 0.3 of c[1] and c[3].
        QCOMPARE(SessionComposer::startSession(*f->store, choices({s}, 45, QStringLiteral("weak")))->conceptIDs(),
                 SessionStoreFixture::idsOf({c[5], c[1], c[3], c[0], c[2]}));
        QCOMPARE(SessionComposer::startSession(*f->store, choices({s}, 45, QStringLiteral("all")))->conceptIDs(),
                 SessionStoreFixture::idsOf({c[0], c[1], c[2], c[3], c[5]}));
        const QStringList urgent =
            SessionComposer::startSession(*f->store, choices({s}, 45, QStringLiteral("urgent")))->conceptIDs();
        QCOMPARE(urgent.first(), c[5]->idText());
        QVERIFY(!urgent.contains(c[4]->idText()));
    }

    // The chosen block types in block-type order; without a choice the
    // profile's favourites as stored, unknown names left out. The profile of
    // the session becomes the active one.
    void mixAndProfile() {
        Subject* s = f->subject(QStringLiteral("S"), {3});
        auto c = choices({s}, 25, QStringLiteral("all"));
        c.modes = {BlockType::quiz, BlockType::recall};
        QCOMPARE(SessionComposer::startSession(*f->store, c)->modeMix(), (QStringList{"recall", "quiz"}));

        f->store->profileNamed(QStringLiteral("Cram"))->setFavouriteBlocks({"quiz", "juggling", "flashcards"});
        c.modes.clear();
        c.profileName = QStringLiteral("Cram");
        StudySession* cram = SessionComposer::startSession(*f->store, c);
        QCOMPARE(cram->modeMix(), (QStringList{"quiz", "flashcards"}));
        QCOMPARE(cram->profileName(), QStringLiteral("Cram"));
        QCOMPARE(f->store->currentSettings()->activeProfileName(), QStringLiteral("Cram"));

        c.profileName = QStringLiteral("Deleted");
        QCOMPARE(SessionComposer::startSession(*f->store, c)->profileName(), QStringLiteral("Cram"));
        QCOMPARE(SessionComposer::sessionMix({}, {"juggling"}), QList<BlockType>());
    }

    // The figures read from the file's rows rank as the records do, for every
    // scope: priorities of their own and of their topics (an unknown text
    // counting as auto), cards reviewed or not, answer records, a test.
    void rowsRankAsTheRecordsDo() {
        Subject* a = f->subject(QStringLiteral("A"), {6, 5}, 20);
        Subject* b = f->subject(QStringLiteral("B"), {4}, 10);
        auto* exam = f->store->insert(new Exam(QStringLiteral("Final"), SessionStoreFixture::kNow.addDays(5)));
        exam->setSubject(b);
        a->sortedTopics()[1]->setPriority(Priority::skip);
        a->sortedTopics()[0]->setExamWeight(0.9);
        const QList<Concept*> all = SessionStoreFixture::concepts(*a) + SessionStoreFixture::concepts(*b);
        for (int i = 0; i < all.size(); ++i) {
            if (i % 3 != 2) SessionStoreFixture::setMastery(*all[i], (i * 7) % 10);
            for (int k = 0; k < i % 4; ++k) {
                auto* card = f->store->insert(new Flashcard(QStringLiteral("q"), QStringLiteral("a")));
                card->setStability(1.5 + i);
                if (k % 2 == 0) card->setLastReview(SessionStoreFixture::kNow.addDays(-(i + k)));
                card->setConcept(all[i]);
            }
        }
        all[7]->setPriority(Priority::mustKnow);   // in the skipped topic, studied all the same
        all[8]->setPriorityRaw(QStringLiteral("someday"));  // read as auto: skipped with its topic
        all[1]->setPriority(Priority::low);
        f->store->save();

        const auto rows = PoolRows::read(*f->store, PoolRows::topicsOf({a, b}));
        QVERIFY(rows);
        QList<QStringList> fromRows;
        const QStringList scopes{"urgent", "weak", "new", "all"};
        for (const QString& scope : scopes)
            fromRows << SessionStoreFixture::idsOf(
                SessionComposer::sessionConcepts(*f->store, choices({a, b}, 90, scope), SessionStoreFixture::kNow, &*rows));
        QVERIFY(!fromRows[0].contains(all[8]->idText()));
        QVERIFY(fromRows[0].contains(all[7]->idText()));

        // A card changed and not saved: the records alone know the figures now.
        all[1]->cards().first()->setFront(QStringLiteral("q?"));
        QVERIFY(!PoolRows::read(*f->store, PoolRows::topicsOf({a, b})));
        for (int i = 0; i < scopes.size(); ++i)
            QCOMPARE(SessionStoreFixture::idsOf(SessionComposer::sessionConcepts(*f->store, choices({a, b}, 90, scopes[i]),
                                                                            SessionStoreFixture::kNow)),
                     fromRows[i]);
    }

    // Urgency reads the next test of the concept's subject; without a topic
    // or subject it counts 30 days, as a subject without a test to come does.
    void urgencyReadsTheNextTest() {
        Subject* near = f->subject(QStringLiteral("Near"), {1});
        Subject* none = f->subject(QStringLiteral("None"), {1});
        auto* exam = f->store->insert(new Exam(QStringLiteral("Final"), SessionStoreFixture::kNow.addDays(2)));
        exam->setSubject(near);
        auto* loose = f->store->insert(new Concept(QStringLiteral("Loose"), 0));
        Concept* soon = SessionStoreFixture::concepts(*near).first();
        Concept* later = SessionStoreFixture::concepts(*none).first();
        const QDateTime now = SessionStoreFixture::kNow;
        QVERIFY(SessionComposer::isMoreUrgent(*soon, *later, now));
        QVERIFY(!SessionComposer::isMoreUrgent(*later, *soon, now));
        QVERIFY(!SessionComposer::isMoreUrgent(*loose, *later, now));
        QVERIFY(!SessionComposer::isMoreUrgent(*later, *loose, now));
        QList<Concept*> list{loose, later, soon};
        SessionComposer::sortByUrgency(list, now);
        QCOMPARE(list, (QList<Concept*>{soon, loose, later}));
    }

    // 14 concepts, 11 covered: the round takes the 3 others, most urgent
    // first, after the existing blocks; the next round finds nothing new and
    // takes the weakest of all 14.
    void roundCoversTheRestThenTheWeakest() {
        Subject* s = f->subject(QStringLiteral("S"), {7, 7});
        const QList<Concept*> c = SessionStoreFixture::concepts(*s);
        for (int i = 0; i < c.size(); ++i) SessionStoreFixture::setMastery(*c[i], (i * 3) % 10);
        auto* session = f->store->insert(new StudySession());
        session->setPlannedMinutes(0);
        session->setSubjectNames({QStringLiteral("S")});
        session->setConceptIDs(SessionStoreFixture::idsOf(c.mid(0, 11)));
        for (int order = 0; order < 8; ++order) {
            auto* b = f->store->insert(new StudyBlock(BlockType::quiz, order, 5));
            b->setState(QStringLiteral("done"));
            b->setSession(session);
        }

        QList<Concept*> rest = c.mid(11);
        SessionComposer::sortByUrgency(rest, SessionStoreFixture::kNow);
        const QList<Concept*> notes = SessionComposer::composeNextRound(*session, *f->store);
        QCOMPARE(session->conceptIDs().size(), 14);
        QCOMPARE(session->conceptIDs().mid(11), SessionStoreFixture::idsOf(rest));
        QCOMPARE(roundConcepts(*session, 8), SessionStoreFixture::idsOf(rest));
        QCOMPARE(notes, f->store->conceptsByIDs(session->conceptIDs()));
        QList<qint64> orders;
        for (const StudyBlock* b : session->sortedBlocks()) orders << b->order();
        for (int i = 0; i < orders.size(); ++i) QCOMPARE(orders[i], qint64(i));
        QCOMPARE(minutesOf(*session), qint64(8 * 5 + 40));

        const qint64 next = session->sortedBlocks().last()->order() + 1;
        QList<Concept*> weakest = c;
        SessionComposer::sortByUrgency(weakest, SessionStoreFixture::kNow);
        SessionComposer::sortByMastery(weakest, SessionStoreFixture::kNow);
        SessionComposer::composeNextRound(*session, *f->store);
        QCOMPARE(session->conceptIDs().size(), 14);
        const QStringList round = roundConcepts(*session, next);
        QVERIFY(round.size() >= 3);
        QCOMPARE(round, SessionStoreFixture::idsOf(weakest.mid(0, round.size())));
    }

    // Skipped concepts enter no round, not even the fallback of the weakest.
    void skippedConceptsEnterNoRound() {
        Subject* s = f->subject(QStringLiteral("S"), {3, 3});
        s->sortedTopics()[1]->setPriority(Priority::skip);
        const QList<Concept*> c = SessionStoreFixture::concepts(*s);
        auto* session = f->store->insert(new StudySession());
        session->setSubjectNames({QStringLiteral("S")});
        session->setConceptIDs(SessionStoreFixture::idsOf(c.mid(0, 3)));
        SessionComposer::composeNextRound(*session, *f->store);
        const QSet<QString> allowed{c[0]->idText(), c[1]->idText(), c[2]->idText()};
        const QStringList round = roundConcepts(*session, 1);
        QVERIFY(!round.isEmpty());
        for (const QString& id : round) QVERIFY(allowed.contains(id));
        QCOMPARE(session->sortedBlocks().first()->order(), qint64(1));
    }

    // After a round of a session of 45 concepts the notes are the concepts of ids 6 to 45.
    void notesFollowTheNewestConcepts() {
        Subject* s = f->subject(QStringLiteral("S"), {15, 15, 15});
        const QList<Concept*> c = SessionStoreFixture::concepts(*s);
        auto* session = f->store->insert(new StudySession());
        session->setSubjectNames({QStringLiteral("S")});
        session->setConceptIDs(SessionStoreFixture::idsOf(c.mid(0, 35)));
        const QList<Concept*> notes = SessionComposer::composeNextRound(*session, *f->store);
        QCOMPARE(session->conceptIDs().size(), 45);
        QCOMPARE(SessionStoreFixture::idsOf(notes), session->conceptIDs().mid(5));
        QCOMPARE(SessionStoreFixture::idsOf(SessionComposer::firstNotes(*session, *f->store)),
                 session->conceptIDs().mid(0, 40));
    }

    // The session's subjects by name, archived ones too, oldest first: of two
    // concepts equally urgent the one of the older subject comes first, in
    // whatever order the store holds the subjects.
    void roundTakesSubjectsOldestFirst() {
        Subject* newer = f->subject(QStringLiteral("Newer"), {1}, 2);
        Subject* older = f->subject(QStringLiteral("Older"), {1}, 40);
        older->setArchived(true);
        f->store->save();
        auto file = f->reopened();
        auto* session = file->insert(new StudySession());
        session->setSubjectNames({QStringLiteral("Newer"), QStringLiteral("Older")});
        SessionComposer::composeNextRound(*session, *file);
        QCOMPARE(session->conceptIDs(), (QStringList{SessionStoreFixture::concepts(*older).first()->idText(),
                                                     SessionStoreFixture::concepts(*newer).first()->idText()}));
    }
};

QTEST_GUILESS_MAIN(TestSessionComposer)
#include "test_session_composer.moc"
