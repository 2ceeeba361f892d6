// The demo library on a fixed clock: its counts, the figures derived from each
// topic's mastery, the files and sessions, and the English variant.
#include "model/clock.h"
#include "model/material.h"
#include "model/question.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "model/subject.h"
#include "selftest/demo_library.h"

#include <QTest>

namespace {

// Seeds the demo library into in-memory stores and compares the result with fixed figures. init()
// pins the clock to kNow before a test body runs, so due dates, days until an exam and recall come
// out the same whatever the day. The tests share no store: those which need one open their own,
// fill it, and look objects up by name with the helpers below. Most of the work is on the Dutch
// library; the last two tests take the English variant and then the translation rule by itself on
// a few hand-made objects. A change to the seeded data has to be matched by the numbers here.
const QDateTime kNow(QDate(2026, 11, 18), QTime(14, 30));

// Gives null when no subject bears exactly this name, so a misspelt name shows up as a null
// pointer in the test.
Subject* subjectNamed(const ModelContext& ctx, const QString& name) {
    return ctx.first<Subject>([&](const Subject& s) { return s.name() == name; });
}
// Searches the whole store and not one subject, so the lookups below count on concept names that
// occur once in the demo.
Concept* conceptNamed(const ModelContext& ctx, const QString& name) {
    return ctx.first<Concept>([&](const Concept& c) { return c.name() == name; });
}
// Flattens a subject in topic order, then concept order, then card order. A concept without cards
// simply adds nothing.
QList<Flashcard*> cardsOf(const Subject& s) {
    QList<Flashcard*> out;
    for (Topic* t : s.sortedTopics())
        for (Concept* c : t->sortedConcepts()) out += c->cards();
    return out;
}
// The comparison includes equality: a card due exactly at kNow counts as due, one due a second
// later does not.
qsizetype dueCount(const QList<Flashcard*>& cards) {
    return std::count_if(cards.begin(), cards.end(), [](const Flashcard* f) { return f->due() <= kNow; });
}

} // namespace

class TestDemoLibrary : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and, for data-driven ones, before each data
    // row.
    void init() { Clock::setFixed(kNow); }
    // Runs after a test even when one of its checks failed, so a failure can't leave the clock
    // pinned for whatever runs next.
    void cleanup() { Clock::setFixed(std::nullopt); }

    void countsAndSave();
    // Qt Test pairs this slot with figuresFromMastery by the _data suffix, so the two have to be
    // renamed together.
    void figuresFromMastery_data();
    void figuresFromMastery();
    void linearAlgebraTopicsAndCards();
    void filesTestsAndSessions();
    void otherCourses();
    void demoDateIsThatDayAtTheHour();
    void englishVariant();
    void translationNeedsExactKeys();
};

void TestDemoLibrary::countsAndSave() {
    auto ctx = ModelContext::openInMemory();
    seedDemo(*ctx, false);
    // seedDemo has to save after its last insert; anything added behind that save would show up
    // here as a pending change.
    QVERIFY2(!ctx->hasChanges(), "the library is saved at the end");
    QCOMPARE(ctx->count<Subject>(), 3);
    QCOMPARE(ctx->count<Exam>(), 5);
    QCOMPARE(ctx->count<Topic>(), 7);
    QCOMPARE(ctx->count<Concept>(), 29);
    // Later tests find 123 of these in linear algebra and 18 in statistics, which leaves none for
    // the third course.
    QCOMPARE(ctx->count<Flashcard>(), 141);
    QCOMPARE(ctx->count<Material>(), 5);
    QCOMPARE(ctx->count<StudySession>(), 9);
    // countOf takes the entity type as a value, so the three kinds that must stay empty can share
    // one loop.
    for (const EntityType* t : {&StudyBlock::entityType(), &Question::entityType(), &Answer::entityType()})
        QCOMPARE(ctx->countOf(*t), 0);

    seedDemo(*ctx, false); // a second call adds a second copy
    QCOMPARE(ctx->count<Subject>(), 6);
}

// Apart from the clamped rows, stability solves recall = 1 / (1 + days / (9 * stability)) for a
// review three days ago, which gives mastery / (3 * (1 - mastery)). For 0.48 that is 0.48 / 1.56 =
// 0.3077. The right answers are six attempts times the mastery, rounded: 6 * 0.48 = 2.88 becomes
// 3.
void TestDemoLibrary::figuresFromMastery_data() {
    QTest::addColumn<double>("mastery");
    QTest::addColumn<double>("stability");
    QTest::addColumn<qint64>("correct");
    QTest::newRow("Gauss-Jordan") << 0.48 << 0.3077 << qint64(3);
    QTest::newRow("dot product") << 0.71 << 0.8161 << qint64(4);
    QTest::newRow("determinants") << 0.62 << 0.5439 << qint64(4);
    QTest::newRow("eigenvalues") << 0.22 << 0.0940 << qint64(1);
    // 6 * 0.25 = 1.5 lies exactly between two counts and has to become 2.
    QTest::newRow("half rounds away from zero") << 0.25 << 0.1111 << qint64(2);
    // The cap keeps the divisor 1 - mastery away from zero: 0.95 / (3 * 0.05) = 6.3333.
    QTest::newRow("0.95 and above share one value") << 0.99 << 6.33333333333334 << qint64(6);
    // The floor keeps stability above zero: 0.05 / (3 * 0.95) = 0.0175. The answer count is 0 with
    // or without it, since 6 * 0.05 = 0.3 rounds down.
    QTest::newRow("at most 0.05 counts as 0.05") << 0.0 << 0.0175 << qint64(0);
}

void TestDemoLibrary::figuresFromMastery() {
    QFETCH(double, mastery);
    QFETCH(double, stability);
    QFETCH(qint64, correct);
    // The table gives most values to four decimals, so the tolerance is half a unit of the last
    // one. The message shows the computed value on failure.
    QVERIFY2(qAbs(demoStability(mastery) - stability) < 5e-5, qPrintable(QString::number(demoStability(mastery))));
    QCOMPARE(demoCorrectAnswers(mastery), correct);

    // Three days after the last review every card recalls with the topic's mastery.
    auto ctx = ModelContext::openInMemory();
    Subject* s = ctx->insert(new Subject("S"));
    seedTopic(*s, "T", 0, Priority::high, {{"A", 3, 1}, {"B", 0, 0}}, 0.4, mastery, *ctx);
    Topic* topic = s->sortedTopics().value(0);
    QCOMPARE(topic->priority(), Priority::high);
    QCOMPARE(topic->examWeight(), 0.4);
    Concept* a = topic->sortedConcepts().value(0);
    QCOMPARE(a->keyPoints(), QStringList{"A"});
    QCOMPARE(a->attempts(), 6);
    QCOMPARE(a->correct(), correct);
    // Recall at the cap is 1 / (1 + 3 / 57) = 0.95, so a mastery of 0.99 shows as 0.95 on the
    // card, and 0.0 shows as 0.05 at the low end. In between, recall has to give back the mastery
    // itself.
    const double expectedRecall = mastery >= 0.95 ? 1.0 / (1.0 + 3.0 / (9 * 6.33333333333334)) : std::max(mastery, 0.05);
    QVERIFY(qAbs(a->cards().value(0)->retrievability(kNow) - expectedRecall) < 1e-9);
    QCOMPARE(topic->sortedConcepts().value(1)->cards().size(), 0);
}

void TestDemoLibrary::linearAlgebraTopicsAndCards() {
    auto ctx = ModelContext::openInMemory();
    seedDemo(*ctx, false);
    Subject* la = subjectNamed(*ctx, "Lineaire Algebra");
    QVERIFY(la);
    QStringList topics;
    // Name and priority go into one string, so a single comparison covers both of them and the
    // topic order.
    for (Topic* t : la->sortedTopics()) topics << t->name() + '/' + t->priorityRaw();
    QCOMPARE(topics, (QStringList{"Gauss-Jordan eliminatie/mustKnow", "Het inproduct/high", "Determinanten/normal",
                                  "Eigenwaarden/mustKnow"}));
    const QList<Flashcard*> cards = cardsOf(*la);
    QCOMPARE(cards.size(), 123);
    // The first topic supplies 36 of these and the other three the remaining 9, two of them from
    // the concept Definitie below.
    QCOMPARE(dueCount(cards), 45);
    QList<Flashcard*> firstTopic;
    for (Concept* c : la->sortedTopics().first()->sortedConcepts()) firstTopic += c->cards();
    QCOMPARE(firstTopic.size(), 36);
    QCOMPARE(dueCount(firstTopic), 36);

    Concept* definition = conceptNamed(*ctx, "Definitie");
    QCOMPARE(definition->cards().size(), 12);
    for (int k = 0; k < 12; ++k) {
        const Flashcard* card = definition->cards()[k];
        QCOMPARE(card->front(), QStringLiteral("Definitie (%1)").arg(k + 1));
        QCOMPARE(card->back(), QStringLiteral("Definitie"));
        QCOMPARE(card->reps(), 1);
        QCOMPARE(card->lastReview(), std::optional<QDateTime>(kNow.addDays(-3)));
        // The first two cards fell due an hour ago. After that the index sets the day: k = 2 is
        // due in 5 days, k = 11 in 14.
        QCOMPARE(card->due(), k < 2 ? kNow.addSecs(-3600) : kNow.addSecs(qint64(k + 3) * 86400));
    }
    // The same k + 3 rule in a concept whose first card isn't overdue: index 0 lands on day 3.
    QCOMPARE(conceptNamed(*ctx, "Cauchy-Schwarz")->cards().value(0)->due(), kNow.addDays(3));

    // The renamed concept keeps the old word on its cards and key point.
    QVERIFY(!conceptNamed(*ctx, "Oppervlaktefactor"));
    Concept* area = conceptNamed(*ctx, "De determinant als oppervlaktefactor");
    QVERIFY(area);
    QCOMPARE(area->keyPoints(), QStringList{"Oppervlaktefactor"});
    QCOMPARE(area->cards().size(), 4);
    for (const Flashcard* f : area->cards()) QVERIFY(f->front().startsWith("Oppervlaktefactor ("));
    QVERIFY(conceptNamed(*ctx, "Inverse via [A | I]"));

    for (Topic* t : la->sortedTopics())
        for (Concept* c : t->sortedConcepts()) {
            // Picks the mastery expected for the topic. The exam weight is tested first and wins
            // over the position; the other topics follow their order with 0.48, 0.71 and 0.62.
            // Comparing with 0.3 is exact, so the weight must come back from the model unchanged.
            const double m = t->examWeight() == 0.3 ? 0.22 : t->order() == 0 ? 0.48 : t->order() == 1 ? 0.71 : 0.62;
            QVERIFY2(qAbs(c->mastery(kNow) - m) < 0.04, qPrintable(c->name()));
        }
}

void TestDemoLibrary::filesTestsAndSessions() {
    auto ctx = ModelContext::openInMemory();
    seedDemo(*ctx, false);
    Subject* la = subjectNamed(*ctx, "Lineaire Algebra");
    QCOMPARE(la->term(), QStringLiteral("Blok 2, 2026–27"));
    QCOMPARE(la->targetGrade(), 7.5);

    QHash<QString, Material*> files;
    // Keyed by filename, so two files of the same name would collapse into one and the count below
    // would fall short of 5.
    for (Material* m : la->materials()) files.insert(m->filename(), m);
    QCOMPARE(files.size(), 5);
    Material* exam = files.value("Oefententamen 2024.pdf");
    Material* key = files.value("Antwoorden 2024.pdf");
    // Exam and answers point at each other by id text. Both directions are checked, so a link set
    // on one side alone fails.
    QCOMPARE(exam->linkedMaterialID(), key->idText());
    QCOMPARE(key->linkedMaterialID(), exam->idText());
    QCOMPARE(exam->extractedText().size(), 9000);
    QCOMPARE(exam->kindRaw(), QStringLiteral("practiceExam"));
    Material* recording = files.value("College 6 opname.m4a");
    QVERIFY(recording->extractedText().isEmpty());
    QCOMPARE(recording->status(), QStringLiteral("imported"));
    QVERIFY(recording->linkedMaterialID().isEmpty());
    Material* notes = files.value("Aantekeningen HC5.jpg");
    QCOMPARE(notes->displayPath(), QStringLiteral("Eigen aantekeningen/Aantekeningen HC5.jpg"));
    QCOMPARE(notes->status(), QStringLiteral("failed"));
    QCOMPARE(notes->error(), QStringLiteral("handwriting on the lower half couldn't be read"));
    QCOMPARE(files.value("HC05 Inproduct en projecties.pdf")->extractedText(), QString(38000, 'x'));
    // Demo files have no stored path, so code that opens a material by that path has to cope with
    // an empty one.
    for (const Material* m : files)
        QVERIFY(m->storedPath().isEmpty());

    QStringList tests;
    for (const Exam* e : la->exams())
        tests << QStringLiteral("%1 %2 %3 %4").arg(e->title(), e->typeRaw()).arg(e->weight()).arg(e->daysUntil());
    // daysUntil counts calendar days, not spans of 24 hours: from 18 November 14:30 to 24 November
    // 9:00 is less than six full days, yet the result is 6. A past exam gives a negative number.
    QCOMPARE(tests, (QStringList{"Tentamen written 0.7 6", "Deeltoets multipleChoice 0.3 -22"}));
    QCOMPARE(la->exams()[0]->durationMinutes(), 180);
    QCOMPARE(la->exams()[0]->date().time(), QTime(9, 0));
    QCOMPARE(la->exams()[1]->realGrade(), std::optional<double>(6.9));
    QCOMPARE(la->nextExam(), la->exams()[0]);

    qint64 minutes = 0;
    // Goes through the sessions of the whole store, so it also shows that the other two courses
    // have none.
    for (const StudySession* s : ctx->fetch<StudySession>()) {
        QCOMPARE(s->subjectNames(), QStringList{"Lineaire Algebra"});
        QCOMPARE(s->startedAt().time(), QTime(20, 0));
        QVERIFY(s->blocks().isEmpty());
        // Dereferencing endedAt relies on the demo sessions being finished ones.
        minutes += s->startedAt().secsTo(*s->endedAt()) / 60;
    }
    QCOMPARE(minutes, 280);
}

void TestDemoLibrary::otherCourses() {
    auto ctx = ModelContext::openInMemory();
    seedDemo(*ctx, false);
    Subject* stats = subjectNamed(*ctx, "Statistiek 1");
    QCOMPARE(stats->language(), QStringLiteral("nl"));
    QCOMPARE(stats->term(), QString());
    QCOMPARE(stats->passGrade(), 5.5);
    QCOMPARE(stats->nextExam()->title(), QStringLiteral("Deeltoets 2"));
    // 18 November plus 13 days is 1 December.
    QCOMPARE(stats->nextExam()->daysUntil(), 13);
    const QList<Flashcard*> cards = cardsOf(*stats);
    QCOMPARE(cards.size(), 18);
    QCOMPARE(dueCount(cards), 18);
    // These cards are new: no review, no stability, no repetitions. They count as due all the
    // same, which is why the due count equals the total.
    for (const Flashcard* f : cards) QVERIFY(!f->lastReview() && f->stability() == 0 && f->reps() == 0);
    QCOMPARE(conceptNamed(*ctx, "Normale verdeling")->cards().value(3)->front(), QStringLiteral("Normale verdeling (4)"));
    QCOMPARE(conceptNamed(*ctx, "95%-interval")->cards().size(), 0);
    QCOMPARE(stats->sortedTopics().value(0)->priorityRaw(), QStringLiteral("auto"));

    Subject* db = subjectNamed(*ctx, "Wirtschaftsinformatik und Datenmodellierung");
    QCOMPARE(db->language(), QStringLiteral("de"));
    QCOMPARE(db->exams().size(), 1);
    QCOMPARE(db->exams()[0]->daysUntil(), 21);
    QCOMPARE(db->exams()[0]->weight(), 1.0);
    QCOMPARE(conceptNamed(*ctx, "Dritte Normalform")->topic()->name(), QStringLiteral("Normalisatie"));
}

void TestDemoLibrary::demoDateIsThatDayAtTheHour() {
    // The hour replaces kNow's 14:30 instead of being added to it.
    QCOMPARE(demoDate(6, 9), QDateTime(QDate(2026, 11, 24), QTime(9, 0)));
    QCOMPARE(demoDate(-22, 20), QDateTime(QDate(2026, 10, 27), QTime(20, 0)));
    // Twelve days finish November and 31 more finish December, so day 45 is 2 January of the next
    // year.
    QCOMPARE(demoDate(45, 0).date(), QDate(2027, 1, 2));
}

void TestDemoLibrary::englishVariant() {
    auto ctx = ModelContext::openInMemory();
    seedDemo(*ctx, true);
    QVERIFY(!ctx->hasChanges());
    // Adding or dropping a translation means changing this number too.
    QCOMPARE(demoTranslations().size(), 48);
    QStringList subjects;
    for (const Subject* s : ctx->fetch<Subject>()) subjects << s->name() + '|' + s->language() + '|' + s->term();
    // The list is compared in the order fetch returns it, so the order of the courses is pinned as
    // well.
    QCOMPARE(subjects, (QStringList{"Linear Algebra|en|Term 2, 2026–27", "Statistics 1|en|",
                                    "Databases and Data Modelling|en|"}));
    QStringList exams;
    for (const Exam* e : ctx->fetch<Exam>()) exams << e->title();
    QCOMPARE(exams, (QStringList{"Final exam", "Midterm", "Midterm 2", "Midterm 1", "Final exam"}));

    for (const char* kept : {"Pivot", "Inverse via [A | I]", "Cauchy-Schwarz"}) QVERIFY(conceptNamed(*ctx, kept));
    Concept* area = conceptNamed(*ctx, "The determinant as an area factor");
    QVERIFY(area);
    // The long concept name is translated as a whole, while the single word on its key point and
    // card fronts stays Dutch.
    QCOMPARE(area->keyPoints(), QStringList{"Oppervlaktefactor"});
    QVERIFY(area->cards().value(0)->front().startsWith("Oppervlaktefactor ("));
    QCOMPARE(conceptNamed(*ctx, "Definition")->keyPoints(), QStringList{"Definition"});

    const Flashcard* fourth = conceptNamed(*ctx, "Normal distribution")->cards().value(3);
    QCOMPARE(fourth->front(), QStringLiteral("Normal distribution (4)"));
    QCOMPARE(fourth->back(), QStringLiteral("Normal distribution"));

    // The variant changes more than wording: the lecture notes, failed with an error in the Dutch
    // library, are mapped here and carry no error.
    const Material* notes = ctx->first<Material>([](const Material& m) { return m.filename() == "Notes lecture 5.jpg"; });
    QVERIFY(notes);
    QCOMPARE(notes->folderPath(), QStringLiteral("My notes"));
    QCOMPARE(notes->status(), QStringLiteral("mapped"));
    QVERIFY(notes->error().isEmpty());
    QVERIFY(ctx->first<Material>([](const Material& m) {
        return m.displayPath() == "Lectures/Lecture 5 – Dot product and projections.pdf";
    }));
    for (const StudySession* s : ctx->fetch<StudySession>()) QCOMPARE(s->subjectNames(), QStringList{"Linear Algebra"});
}

void TestDemoLibrary::translationNeedsExactKeys() {
    auto ctx = ModelContext::openInMemory();
    // The leading space keeps this from matching a key, so the name has to stay. The language
    // still becomes English, whether or not the name was found.
    Subject* s = ctx->insert(new Subject(" Statistiek 1"));
    // Differs from the key "Rang" in case alone, which shows that the lookup is case-sensitive.
    Topic* t = ctx->insert(new Topic("rang", 0));
    t->setSubject(s);
    Concept* c = ctx->insert(new Concept("Rang", 0));
    c->setTopic(t);
    // Key points are looked up one by one: the first matches, the second has a trailing space and
    // doesn't.
    c->setKeyPoints({"Rang", "Rang "});
    // The back is translated line by line and joined again without the empty pieces, so the final
    // line break goes too.
    auto* card = ctx->insert(new Flashcard("Rang", "Rang\n\nDefinitie\n"));
    card->setConcept(c);
    // Cutting at the last " (" leaves "Rang (a)", which is no key. Cutting at the first would find
    // "Rang" and give "Rank (a) (2)".
    auto* numbered = ctx->insert(new Flashcard("Rang (a) (2)", ""));
    numbered->setConcept(c);
    translateDemoLibrary(*ctx);
    QCOMPARE(s->name(), QStringLiteral(" Statistiek 1"));
    QCOMPARE(s->language(), QStringLiteral("en"));
    QCOMPARE(t->name(), QStringLiteral("rang"));
    QCOMPARE(c->name(), QStringLiteral("Rank"));
    QCOMPARE(c->keyPoints(), (QStringList{"Rank", "Rang "}));
    QCOMPARE(card->front(), QStringLiteral("Rang"));      // no " (": left as it is
    QCOMPARE(card->back(), QStringLiteral("Rank\nDefinition")); // blank lines disappear
    QCOMPARE(numbered->front(), QStringLiteral("Rang (a) (2)")); // only the text before the last " ("
    QCOMPARE(numbered->back(), QString());
}

// The class sits in a .cpp file, so its generated meta-object code has to be included below, after
// the declaration.
QTEST_GUILESS_MAIN(TestDemoLibrary)
#include "test_demo_library.moc"
