// Ordering and collection helpers: stable sorts by `order` for topics,
// concepts, blocks and questions, and the flattened lists of concepts, cards
// and questions in map order.
#include "model/model_context.h"
#include "model/ordering.h"
#include "model/question.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "model/subject.h"

#include <QTest>

// Checks that sorting by order is stable and that the flattening helpers keep the order of the
// lists they are given. Each test starts from a fresh in-memory store held in ctx, which init
// opens with autosave off and cleanup drops. Parents are inserted into that store, while children
// are only linked to them through their setters, so the sequence of those calls fixes the list
// order. One set of order lists is run through topics, concepts, blocks and questions alike, and
// results are compared as positions, names or pointers.
class OrderingTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ModelContext> ctx;

    // Children with the given orders, attached in list order; returns the
    // positions (in attach order) of the sorted result.
    template <class Parent, class Child, class Make, class Sorted>
    QList<int> sortedPositions(Parent* parent, const QList<qint64>& orders, Make make, Sorted sorted) {
        // Keeps the children in attach order, so a pointer's index here identifies a child even
        // when names and orders are equal. For orders 2 0 1 0 the sorted children are made[1],
        // made[3], made[2], made[0], which gives 1 3 2 0.
        QList<Child*> made;
        for (qint64 o : orders) made << make(parent, o);
        QList<int> positions;
        // A sorted list holding a child that was not made here would give -1 and so fail the
        // comparison.
        for (Child* c : sorted(parent)) positions << int(made.indexOf(c));
        return positions;
    }
    Topic* topic(Subject* s, const QString& name, qint64 order) {
        auto* t = new Topic(name, order);
        // There is no insert call for the topic: linking alone puts it in the subject's list, at
        // the end of those linked before.
        t->setSubject(s);
        return t;
    }
    Concept* concept_(Topic* t, const QString& name, qint64 order) {
        auto* c = new Concept(name, order);
        c->setTopic(t);
        return c;
    }
    static QStringList names(const QList<Concept*>& concepts) {
        QStringList out;
        for (const Concept* c : concepts) out << c->name();
        return out;
    }

private slots:
    void init() {
        ctx = ModelContext::openInMemory();
        ctx->setAutosaveEnabled(false);
    }
    void cleanup() { ctx.reset(); }

    void sortsAreStable_data() {
        QTest::addColumn<QList<qint64>>("orders");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("empty") << QList<qint64>{} << QList<int>{};
        // Positions 1 and 3 share order 0 and must stay in that sequence; position 2 (order 1) and
        // position 0 (order 2) follow.
        QTest::newRow("2 0 1 0: equal orders keep list order") << QList<qint64>{2, 0, 1, 0} << QList<int>{1, 3, 2, 0};
        QTest::newRow("3 1 2") << QList<qint64>{3, 1, 2} << QList<int>{1, 2, 0};
        QTest::newRow("all equal") << QList<qint64>{5, 5, 5} << QList<int>{0, 1, 2};
        QTest::newRow("negative orders") << QList<qint64>{0, -1, 1} << QList<int>{1, 0, 2};
        // Long enough that an unstable sort shows: 60 records over 3 orders.
        QList<qint64> many;
        // One bucket of expected positions per order value. They are filled while i rises, so each
        // bucket is ascending, as a stable sort must leave equal orders.
        QList<int> byOrder[3];
        for (int i = 0; i < 60; ++i) {
            // 7 leaves 1 when divided by 3, so the orders run 0, 1, 2, 0, 1, 2 and so on, with 20
            // records each. Bucket 0 gets positions 0, 3, 6 up to 57.
            many << (i * 7) % 3;
            byOrder[(i * 7) % 3] << i;
        }
        QTest::newRow("60 records, 3 orders") << many << (byOrder[0] + byOrder[1] + byOrder[2]);
    }
    void sortsAreStable() {
        QFETCH(QList<qint64>, orders);
        QFETCH(QList<int>, expected);
        auto* subject = ctx->insert(new Subject(QStringLiteral("S")));
        // The extra parentheses keep the commas between the template arguments from splitting the
        // macro's arguments.
        QCOMPARE((sortedPositions<Subject, Topic>(
                     subject, orders, [this](Subject* s, qint64 o) { return topic(s, QStringLiteral("t"), o); },
                     [](Subject* s) { return s->sortedTopics(); })),
                 expected);
        // A separate topic without a subject, so the concepts hang on a parent that has no other
        // children.
        auto* t = ctx->insert(new Topic(QStringLiteral("T"), 0));
        QCOMPARE((sortedPositions<Topic, Concept>(
                     t, orders, [this](Topic* p, qint64 o) { return concept_(p, QStringLiteral("c"), o); },
                     [](Topic* p) { return p->sortedConcepts(); })),
                 expected);
        // This is a copy, so sorting it leaves the topic's own list in attach order.
        QList<Concept*> inPlace = t->concepts();  // the in-place sort follows the same rule
        sortByOrder(inPlace);
        QCOMPARE(inPlace, t->sortedConcepts());
        auto* session = ctx->insert(new StudySession());
        QCOMPARE((sortedPositions<StudySession, StudyBlock>(
                     session, orders,
                     [](StudySession* s, qint64 o) {
                         // Kind and length are the same for every block, so only the order can
                         // decide the sequence.
                         auto* b = new StudyBlock(BlockType::quiz, o, 10);
                         b->setSession(s);
                         return b;
                     },
                     [](StudySession* s) { return s->sortedBlocks(); })),
                 expected);
        auto* block = ctx->insert(new StudyBlock(BlockType::quiz, 0, 10));
        QCOMPARE((sortedPositions<StudyBlock, Question>(
                     block, orders,
                     [](StudyBlock* b, qint64 o) {
                         auto* q = new Question(QuestionType::open, QStringLiteral("q"), o);
                         q->setBlock(b);
                         return q;
                     },
                     [](StudyBlock* b) { return b->sortedQuestions(); })),
                 expected);
    }

    void allConceptsFollowsTheTopicsGiven() {
        QCOMPARE(allConcepts({}), QList<Concept*>{});
        auto* s = ctx->insert(new Subject(QStringLiteral("S")));
        Topic* a = topic(s, QStringLiteral("A"), 0);
        Topic* b = topic(s, QStringLiteral("B"), 1);
        Topic* empty = topic(s, QStringLiteral("empty"), 2);
        // Linked in reverse of their orders, so a0 before a1 in the results shows that concepts
        // are sorted within each topic.
        concept_(a, QStringLiteral("a1"), 1);
        concept_(a, QStringLiteral("a0"), 0);
        concept_(b, QStringLiteral("b0"), 0);
        auto* skipped = concept_(b, QStringLiteral("b1 skipped"), 1);
        skipped->setPriority(Priority::skip);
        // Topics are taken as given, not by their own order; skipped concepts stay.
        QCOMPARE(names(allConcepts({b, empty, a})), (QStringList{"b0", "b1 skipped", "a0", "a1"}));
        QCOMPARE(names(allConcepts(s->sortedTopics())), (QStringList{"a0", "a1", "b0", "b1 skipped"}));
    }

    void conceptsOfSubjectsKeepsArchivedAndSkipped() {
        QCOMPARE(conceptsOfSubjects({}), QList<Concept*>{});
        auto* first = ctx->insert(new Subject(QStringLiteral("First")));
        auto* archived = ctx->insert(new Subject(QStringLiteral("Archived")));
        archived->setArchived(true);
        // Has nothing to add to the list, but must not disturb the subjects around it.
        ctx->insert(new Subject(QStringLiteral("No topics")));
        // Linked before the topic with order 1, so the expected early0 before late0 comes from
        // sorting the topics and not from list order.
        Topic* late = topic(first, QStringLiteral("late"), 5);
        Topic* early = topic(first, QStringLiteral("early"), 1);
        concept_(late, QStringLiteral("late0"), 0);
        concept_(early, QStringLiteral("early0"), 0);
        Topic* skippedTopic = topic(archived, QStringLiteral("skip topic"), 0);
        skippedTopic->setPriority(Priority::skip);
        concept_(skippedTopic, QStringLiteral("archived0"), 0);
        // No sort is passed to fetch, so this also expects the subjects back in the order they
        // were inserted.
        QCOMPARE(names(conceptsOfSubjects(ctx->fetch<Subject>())), (QStringList{"early0", "late0", "archived0"}));
        QCOMPARE(names(conceptsOfSubjects({archived, first})), (QStringList{"archived0", "early0", "late0"}));
    }

    void cardsAndQuestionsKeepListOrder() {
        QCOMPARE(cardsOfConcepts({}), QList<Flashcard*>{});
        QCOMPARE(questionsOfBlocks({}), QList<Question*>{});
        auto* c1 = ctx->insert(new Concept(QStringLiteral("c1"), 0));
        auto* c2 = ctx->insert(new Concept(QStringLiteral("c2"), 0));
        auto* bare = ctx->insert(new Concept(QStringLiteral("no cards"), 0));
        QList<Flashcard*> cards;
        // cards[0] and cards[1] go to c1 and cards[2] to c2. Asking for c2, bare, c1 must
        // therefore give cards 2, 0, 1.
        for (Concept* c : {c1, c1, c2}) {
            cards << new Flashcard(QStringLiteral("f"), QStringLiteral("b"));
            cards.last()->setConcept(c);
        }
        QCOMPARE(cardsOfConcepts({c2, bare, c1}), (QList<Flashcard*>{cards[2], cards[0], cards[1]}));

        auto* b1 = ctx->insert(new StudyBlock(BlockType::quiz, 0, 10));
        auto* b2 = ctx->insert(new StudyBlock(BlockType::quiz, 1, 10));
        // Order 9 is linked to b1 before order 0. Sorting would swap the two, so the expected q1
        // before q2 shows that none takes place.
        auto* q1 = new Question(QuestionType::open, QStringLiteral("late"), 9);
        auto* q2 = new Question(QuestionType::open, QStringLiteral("early"), 0);
        auto* q3 = new Question(QuestionType::open, QStringLiteral("other block"), 0);
        q1->setBlock(b1);
        q2->setBlock(b1);
        q3->setBlock(b2);
        // Not sorted here: each block's own list order.
        QCOMPARE(questionsOfBlocks({b2, b1}), (QList<Question*>{q3, q1, q2}));
    }
};

QTEST_GUILESS_MAIN(OrderingTest)
#include "test_ordering.moc"
