// The flashcard block's queue (the due cards, three a minute; else the ten
// least retrievable of its concepts), its ratings and the card rated "again"
// coming back, on a fixed clock.
#include "block_test_context.h"

#include "model/clock.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "planning/srs.h"
#include "screens/blocks/flashcard_block_model.h"

#include <QSignalSpy>
#include <QTest>

class TestFlashcardBlock : public QObject {
    Q_OBJECT
    std::unique_ptr<BlockTestContext> t;
    const QDateTime now{QDate(2026, 1, 5), QTime(10, 0)};

    // A concept of its own subject with `count` cards, none reviewed yet.
    Concept* concept_(int count) {
        auto* subject = t->store->insert(new Subject(QStringLiteral("Cards")));
        auto* topic = t->store->insert(new Topic(QStringLiteral("Deck"), 0));
        topic->setSubject(subject);
        auto* c = t->store->insert(new Concept(QStringLiteral("Eigenvalues"), 0));
        c->setTopic(topic);
        for (int i = 0; i < count; ++i) {
            auto* card = t->store->insert(new Flashcard(QStringLiteral("Front %1").arg(i), QStringLiteral("Back %1").arg(i)));
            card->setConcept(c);
        }
        t->store->save();
        return c;
    }
    // Reviewed `daysAgo` days ago with `stability`, due `dueInMinutes` from now.
    static void schedule(Flashcard* card, double daysAgo, double stability, qint64 dueInMinutes) {
        card->setReps(1);
        card->setStability(stability);
        card->setLastReview(QDateTime(QDate(2026, 1, 5), QTime(10, 0)).addSecs(qint64(-daysAgo * 86400)));
        card->setDue(QDateTime(QDate(2026, 1, 5), QTime(10, 0)).addSecs(60 * dueInMinutes));
    }
    StudyBlock* block(const QList<Concept*>& concepts, qint64 minutes) {
        auto* session = t->store->insert(new StudySession());
        auto* b = t->store->insert(new StudyBlock(BlockType::flashcards, 0, minutes));
        QStringList ids;
        for (const Concept* c : concepts) ids << c->idText();
        b->setConceptIDs(ids);
        b->setSession(session);
        t->store->save();
        return b;
    }
    std::unique_ptr<FlashcardBlockModel> model(StudyBlock* b) {
        auto m = std::make_unique<FlashcardBlockModel>();
        m->setBlockID(double(b->persistentID()));
        m->startWith(t->context.get());
        return m;
    }
    static QList<qint64> ids(const QList<Flashcard*>& cards) {
        QList<qint64> out;
        for (const Flashcard* c : cards) out << c->persistentID();
        return out;
    }

private slots:
    void init() {
        Clock::setFixed(now);
        t = std::make_unique<BlockTestContext>();
    }
    void cleanup() {
        t.reset();
        Clock::setFixed(std::nullopt);
    }

    // 50 due cards, due in a shuffled order: a block takes three a minute,
    // earliest due first; a block of no minutes drills the ten at risk.
    void takesTheDueCardsThreeAMinute_data() {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("expected");
        QTest::newRow("10 minutes: 30 of 50") << 10 << 30;
        QTest::newRow("20 minutes: all 50") << 20 << 50;
        QTest::newRow("no minutes: the ten at risk") << 0 << 10;
    }
    void takesTheDueCardsThreeAMinute() {
        QFETCH(int, minutes);
        QFETCH(int, expected);
        Concept* c = concept_(50);
        QList<Flashcard*> byDue;
        const QList<Flashcard*> cards = c->cards();
        for (int i = 0; i < 50; ++i) {
            Flashcard* card = cards[(i * 17) % 50];  // 17 and 50 share no factor: each card once
            schedule(card, 3 + i % 5, 2, -1000 + i);
            byDue << card;
        }
        t->store->save();
        auto m = model(block({c}, minutes));
        QVERIFY(m->loaded());
        QCOMPARE(m->left(), expected);
        if (minutes > 0) {
            QCOMPARE(m->queue(), ids(byDue.mid(0, expected)));
        } else {
            QList<Flashcard*> atRisk = cards;
            std::stable_sort(atRisk.begin(), atRisk.end(), [&](Flashcard* a, Flashcard* b) {
                return a->retrievability(now) < b->retrievability(now);
            });
            QCOMPARE(m->queue(), ids(atRisk.mid(0, 10)));
        }
        QCOMPARE(m->countText(), QStringLiteral("%1 left · 0 done").arg(expected));
    }

    // Everything scheduled later: the ten least retrievable cards, a card
    // never reviewed (or without stability) first, ties in the concepts' order.
    void drillsTheLeastRetrievableWhenNothingIsDue() {
        Concept* first = concept_(8);
        Concept* second = concept_(6);
        QList<Flashcard*> cards = first->cards() + second->cards();
        const double stabilities[] = {1, 8, 30, 2, 0, 4, 60, 1, 3, 16, 5, 7, 2, 9};
        for (qsizetype i = 0; i < cards.size(); ++i) schedule(cards[i], 2, stabilities[i], 600 + i);
        t->store->save();
        auto m = model(block({first, second}, 10));
        QList<Flashcard*> expected = cards;
        std::stable_sort(expected.begin(), expected.end(), [&](Flashcard* a, Flashcard* b) {
            return a->retrievability(now) < b->retrievability(now);
        });
        QCOMPARE(expected.first(), cards[4]);  // no stability: retrievability 0
        QCOMPARE(m->queue(), ids(expected.mid(0, 10)));
        // The same list is what a block would take before it starts.
        QCOMPARE(ids(FlashcardBlockModel::queueFor(*t->store->byID<StudyBlock>(qint64(m->blockIDNumber())),
                                                   *t->store, now)),
                 m->queue());
    }

    // A block without concepts reviews the due cards of the whole store; with
    // none due anywhere it ends at once.
    void blockWithoutConceptsTakesEveryCard() {
        auto m = model(block({}, 5));
        const QList<Flashcard*> due = SRS::dueQueue(t->store->fetch<Flashcard>(), now, 20);
        QVERIFY(due.size() > 15);
        QCOMPARE(m->queue(), ids(due.mid(0, 15)));

        for (Flashcard* card : t->store->fetch<Flashcard>()) schedule(card, 1, 30, 600);
        t->store->save();
        auto none = model(block({}, 5));
        QVERIFY(none->loaded());
        QVERIFY(!none->hasCard());
        QCOMPARE(none->endTitle(), QStringLiteral("No cards due here."));
    }

    // "Again" puts the card back behind at most four others.
    void againComesBackAfterAtMostFour_data() {
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("position");
        QTest::newRow("2 behind it: last") << 3 << 2;
        QTest::newRow("6 behind it: after four") << 7 << 4;
        QTest::newRow("the only card: at once") << 1 << 0;
    }
    void againComesBackAfterAtMostFour() {
        QFETCH(int, cards);
        QFETCH(int, position);
        auto m = model(block({concept_(cards)}, 10));
        const qint64 shown = m->queue().first();
        m->showAnswer();
        m->rate(int(SRS::Rating::again));
        QCOMPARE(m->queue().indexOf(shown), position);
        QCOMPARE(m->left(), cards);
        QCOMPARE(m->reviewed(), 1);
        QVERIFY(!m->flipped());
        QCOMPARE(FlashcardBlockModel::againPosition(cards - 1), qsizetype(position));
    }

    // A rating needs the back shown; it schedules the card, stamps the
    // concept and is saved at once.
    void ratingSchedulesAndSaves() {
        Concept* c = concept_(3);
        auto m = model(block({c}, 10));
        Flashcard* card = t->store->byID<Flashcard>(m->queue().first());
        m->rate(int(SRS::Rating::good));
        QCOMPARE(m->reviewed(), 0);
        QCOMPARE(card->reps(), 0);
        m->toggleAnswer();
        QVERIFY(m->flipped());
        m->rate(5);
        QCOMPARE(m->reviewed(), 0);

        m->rate(int(SRS::Rating::good));
        QCOMPARE(card->reps(), 1);
        QCOMPARE(card->lastReview(), now);
        QVERIFY(card->due() >= now.addDays(1));
        QCOMPARE(c->lastStudied(), now);
        QVERIFY2(!t->store->hasChanges(), "the rating is saved");
        QCOMPARE(m->left(), 2);
        QCOMPARE(m->countText(), QStringLiteral("2 left · 1 done"));
        QVERIFY(!m->queue().contains(card->persistentID()));
    }

    // Every rating counts, "again" included; "Continue" ends the block.
    void endOfTheBlock() {
        auto m = model(block({concept_(4)}, 10));
        const QList<int> ratings = {1, 3, 3, 4, 2};
        for (int rating : ratings) {
            QVERIFY(m->hasCard());
            m->showAnswer();
            m->rate(rating);
        }
        QVERIFY(!m->hasCard());
        QCOMPARE(m->endTitle(), QStringLiteral("Done: 5 cards reviewed."));
        QCOMPARE(m->endMessage(), QStringLiteral("Flashcards are scheduled on this computer and cost no tokens."));
        QSignalSpy done(m.get(), &FlashcardBlockModel::done);
        m->finish();
        QCOMPARE(done.count(), 1);
    }
};

QTEST_MAIN(TestFlashcardBlock)
#include "test_flashcard_block.moc"
