// The study records in a real store file: the schema, declared defaults,
// relationships kept in step, a round trip through SQLite, the strict JSON of
// the value records, cascade deletes (captures stay, their subject cleared) and
// concepts looked up by id text.
#include "model/generated.h"
#include "model/material.h"
#include "model/model_context.h"
#include "model/question.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "model/subject.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {
// Records are built through one ModelContext, saved, and read back through a second one on the
// same path, so the values compared come from SQLite and not from live objects. Tests that use the
// file share that one path, and init deletes it before each test, so none sees another's data.
// Tests of defaults and value records use plain stack objects, and one relationship test stays in
// memory. The clock is pinned once for the whole class, which lets default timestamps be compared
// exactly with kNow.
const QDateTime kNow(QDate(2025, 5, 12), QTime(9, 30));

// Text that does not parse yields an empty object, so a typo in a row would look like missing
// keys.
QJsonObject json(const char* text) { return QJsonDocument::fromJson(text).object(); }
} // namespace

// The temporary directory is a member, so it and the store file in it are removed when the test
// object is destroyed.
class StudyRecordsTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("study.store")); }
    // With autosave off, data reaches the file where a test calls save, which lets the tests tell
    // saved records from unsaved ones. Close the previous context before calling this again, since
    // every call opens the same path.
    std::unique_ptr<ModelContext> openStore() {
        auto ctx = ModelContext::open(path());
        ctx->setAutosaveEnabled(false);
        return ctx;
    }

    // A subject with one of everything below it.
    static Subject* buildSubject(ModelContext& ctx, const QString& name) {
        // Only the subject is inserted. Everything else gets into the store by being attached to a
        // parent that is already there.
        auto* s = ctx.insert(new Subject(name));
        (new Exam(QStringLiteral("Final"), kNow.addDays(10)))->setSubject(s);
        auto* t = new Topic(QStringLiteral("Cells"), 0);
        t->setSubject(s);
        auto* c = new Concept(QStringLiteral("Osmosis"), 0);
        c->setTopic(t);
        (new Flashcard(QStringLiteral("What is osmosis?"), QStringLiteral("Water across a membrane")))->setConcept(c);
        (new Material(QStringLiteral("slides.pdf")))->setSubject(s);
        (new GeneratedDoc(GeneratedKind::summary, QStringLiteral("Summary"), QStringLiteral("# Cells")))->setSubject(s);
        // The tree holds exactly one exam, topic, concept, card, material and document, which the
        // counts in the delete test rely on.
        return s;
    }

    static void expectOnlyKeptSubjectAndBothNotes(const ModelContext& ctx) {
        // Each of the eight types must be down to one record: the kept subject's tree, and the one
        // session. Comparing whole lists checks them in a single step.
        const QList<qsizetype> counts{ctx.count<Subject>(),  ctx.count<Exam>(),     ctx.count<Topic>(),
                                      ctx.count<Concept>(),  ctx.count<Flashcard>(), ctx.count<Material>(),
                                      ctx.count<GeneratedDoc>(), ctx.count<StudySession>()};
        QCOMPARE(counts, QList<qsizetype>(counts.size(), 1));
        QCOMPARE(ctx.fetch<Subject>().first()->name(), QStringLiteral("Kept"));
        QCOMPARE(ctx.count<Capture>(), 2);
        // A failed comparison returns only from this helper, so the caller has to ask whether the
        // test has failed before it goes on.
        for (Capture* note : ctx.fetch<Capture>()) QCOMPARE(note->subject(), nullptr);
    }

private slots:
    // If this fails, Qt Test runs none of the tests, so nothing is written to an invalid path.
    void initTestCase() {
        QVERIFY(dir.isValid());
        Clock::setFixed(kNow);
    }
    // Runs before every data row as well. On the first run there is no file yet, and the failed
    // removal is ignored.
    void init() { QFile::remove(path()); }
    void cleanupTestCase() { Clock::setFixed(std::nullopt); }

    // Order is part of the check, for the types as well as for the fields of Capture, so adding or
    // moving one means updating these lists.
    void schemaListsSixteenTypesInOrder() {
        QStringList names;
        for (const EntityType* t : studySchema()) names << t->name;
        // The extra parentheses keep the macro from taking the commas inside the braces as
        // separators between its arguments.
        QCOMPARE(names, (QStringList{"AppSettings", "StudyProfile", "Capture", "Subject", "Exam", "Topic", "Concept",
                                     "Flashcard", "Material", "StudySession", "StudyBlock", "Question", "Answer",
                                     "GeneratedDoc", "AIUsage", "CachedResponse"}));
        QStringList captureFields;
        for (const FieldSpec& f : Capture::entityType().fields) captureFields << f.name;
        QCOMPARE(captureFields, (QStringList{"text", "createdAt", "subject", "processed"}));
    }

    // The records are made on the stack and never inserted, so the defaults come from the types
    // themselves and not from a store.
    void newRecordsHaveDeclaredDefaults() {
        Subject s(QStringLiteral("Biology"));
        QCOMPARE(s.colorHex(), QStringLiteral("#FFD23F"));
        QCOMPARE(s.gradeScaleMax(), 10.0);
        QCOMPARE(s.passGrade(), 5.5);
        QCOMPARE(s.targetGrade(), 7.0);
        QVERIFY(s.language().isEmpty() && s.term().isEmpty() && s.courseCode().isEmpty() && s.notes().isEmpty());
        QVERIFY(!s.archived());
        // Equality holds because the clock is pinned; with a running clock the two times would
        // differ.
        QCOMPARE(s.createdAt(), kNow);

        Exam e(QStringLiteral("Midterm"), kNow);
        QCOMPARE(e.typeRaw(), QStringLiteral("written"));
        QCOMPARE(e.weight(), 1.0);
        QCOMPARE(e.durationMinutes(), 120);
        QVERIFY(e.dateConfirmed());
        // Grades that were not given are absent, not 0, so that a real grade of 0 can be told
        // apart.
        QVERIFY(!e.forecastGrade() && !e.realGrade() && !e.subject());

        Topic t(QStringLiteral("T"), 3);
        Concept c(QStringLiteral("C"), 4);
        QVERIFY(!t.id().isNull() && !c.id().isNull() && t.id() != c.id());
        QCOMPARE(t.examWeight(), 0.5);
        QCOMPARE(t.priorityRaw(), QStringLiteral("auto"));
        QCOMPARE(c.order(), 4);
        QVERIFY(!c.lastStudied());
        // The text form of an id is upper case without braces. QUuid writes lower case, so the
        // conversion matters wherever ids are compared as text.
        QCOMPARE(c.idText(), c.id().toString(QUuid::WithoutBraces).toUpper());

        Flashcard f(QStringLiteral("front"), QStringLiteral("back"));
        QCOMPARE(f.difficulty(), 5.0);
        // A new card has stability 0 and no last review, and is due at the moment it was made.
        QCOMPARE(f.stability(), 0.0);
        QCOMPARE(f.reps(), 0);
        QCOMPARE(f.lapses(), 0);
        QVERIFY(!f.lastReview());
        QCOMPARE(f.due(), kNow);

        Material m(QStringLiteral("notes.pdf"));
        QCOMPARE(m.status(), QStringLiteral("imported"));
        QCOMPARE(m.kindRaw(), QStringLiteral("other"));
        QVERIFY(m.kindDetectedAutomatically());
        QCOMPARE(m.weight(), 1.0);
        QCOMPARE(m.importedAt(), kNow);
        QVERIFY(!m.mappedAt());

        StudySession session;
        QCOMPARE(session.plannedMinutes(), 45);
        QCOMPARE(session.energyRaw(), QStringLiteral("normal"));
        QCOMPARE(session.profileName(), QStringLiteral("Weekly"));
        // A session without blocks must give an empty list, and no end time means it has not
        // ended.
        QVERIFY(!session.endedAt() && session.sortedBlocks().isEmpty());
        StudyBlock block(BlockType::quiz, 2, 15);
        QCOMPARE(block.typeRaw(), QStringLiteral("quiz"));
        QCOMPARE(block.state(), QStringLiteral("pending"));

        Question q(QuestionType::multipleChoice, QStringLiteral("Which?"), 1);
        QCOMPARE(q.typeRaw(), QStringLiteral("multipleChoice"));
        QCOMPARE(q.difficulty(), 2);
        Answer a(QStringLiteral("x"));
        // The maximum starts at 1, not 0, so a new answer already has a divisor for its share of
        // the points.
        QCOMPARE(a.maxScore(), 1.0);
        QCOMPARE(a.score(), 0.0);
        QVERIFY(!a.isGraded());
        QCOMPARE(a.createdAt(), kNow);

        GeneratedDoc doc(GeneratedKind::mindMap, QStringLiteral("Map"), QStringLiteral("- a"));
        QCOMPARE(doc.kindRaw(), QStringLiteral("mindMap"));
        QVERIFY(doc.topicIDs().isEmpty() && !doc.pinned());
        QCOMPARE(doc.createdAt(), kNow);
        Capture note(QStringLiteral("ask about exam"));
        QVERIFY(!note.subject() && !note.processed());
    }

    void unknownEnumerationTextsReadAsFallbacks() {
        StudyBlock block(BlockType::quiz, 0, 10);
        // Matching is case-sensitive: "Quiz" is not "quiz", so the block reads as learn even
        // though it was built as a quiz.
        block.setTypeRaw(QStringLiteral("Quiz"));
        QCOMPARE(block.type(), BlockType::learn);
        Question q(QuestionType::open, QStringLiteral("Q"), 0);
        // An unknown question type falls back to shortAnswer, not to the type given to the
        // constructor.
        q.setTypeRaw(QStringLiteral("essay"));
        QCOMPARE(q.type(), QuestionType::shortAnswer);
    }

    void materialWorkingTextAndPath() {
        Material m(QStringLiteral("lecture 3.pdf"));
        m.setExtractedText(QStringLiteral("abc"));
        QCOMPARE(m.effectiveText(), QStringLiteral("abc"));
        // Only a correction that is empty gives way to the extracted text. Two blanks are not
        // trimmed away, so they replace "abc".
        m.setCorrectedText(QStringLiteral("  "));
        QCOMPARE(m.effectiveText(), QStringLiteral("  "));  // blanks are a correction too
        m.setCorrectedText(QStringLiteral("abd"));
        QCOMPARE(m.effectiveText(), QStringLiteral("abd"));
        QCOMPARE(m.displayPath(), QStringLiteral("lecture 3.pdf"));
        // The folder is joined to the name with a slash. Without a folder the name stands alone,
        // with no leading slash.
        m.setFolderPath(QStringLiteral("Week 1/Slides"));
        QCOMPARE(m.displayPath(), QStringLiteral("Week 1/Slides/lecture 3.pdf"));
    }

    void defaultMaterialWeights_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("weight");
        // The last rows fix the fallback: text that matches no kind, such as "Slides" with a
        // capital or an empty text, weighs 0.6 like "other". The 0.0 for courseGuide is a real
        // weight and must not be taken for a missing one.
        const QList<std::pair<const char*, double>> table{
            {"slides", 1.0},       {"lectureNotes", 1.0}, {"textbook", 0.8},    {"summary", 0.7},
            {"practiceExam", 1.5}, {"answerKey", 1.5},    {"assignment", 1.0},  {"ownNotes", 0.7},
            {"image", 0.6},        {"audio", 0.6},        {"video", 0.6},       {"webPage", 0.6},
            {"courseGuide", 0.0},  {"other", 0.6},        {"Slides", 0.6},      {"", 0.6}};
        // The empty kind gets a readable label so that its row can be found in the test output.
        for (const auto& [kind, weight] : table) QTest::newRow(*kind ? kind : "(empty)") << kind << weight;
    }
    void defaultMaterialWeights() {
        QFETCH(QString, kind);
        QFETCH(double, weight);
        QCOMPARE(defaultMaterialWeight(kind), weight);
    }

    void relationshipSidesStayInStep() {
        auto ctx = ModelContext::openInMemory();
        ctx->setAutosaveEnabled(false);
        auto* a = ctx->insert(new Subject(QStringLiteral("A")));
        auto* b = ctx->insert(new Subject(QStringLiteral("B")));
        // Not inserted by hand; setting the subject is what brings it into the store.
        auto* t = new Topic(QStringLiteral("T"), 0);
        t->setSubject(a);
        QVERIFY(t->isInserted());  // adopted by its parent's store
        QCOMPARE(a->topics(), QList<Topic*>{t});
        // One call has to update three places: the topic's own link, the list it leaves and the
        // list it joins.
        t->setSubject(b);
        QVERIFY(a->topics().isEmpty());
        QCOMPARE(b->topics(), QList<Topic*>{t});

        // Deleting a card or a concept leaves its parent alone.
        auto* c = new Concept(QStringLiteral("C"), 0);
        c->setTopic(t);
        auto* keep = new Flashcard(QStringLiteral("keep"), QStringLiteral("k"));
        auto* drop = new Flashcard(QStringLiteral("drop"), QStringLiteral("d"));
        keep->setConcept(c);
        drop->setConcept(c);
        c->setAttempts(3);
        // Removing a card takes it off the concept's list at once, before any save, and leaves the
        // attempt count untouched.
        ctx->remove(drop);
        QCOMPARE(c->cards(), QList<Flashcard*>{keep});
        QCOMPARE(c->attempts(), 3);
        // Deletion runs downwards only. The remaining card goes with its concept, so the count
        // falls to 0, while the topic stays with an empty list.
        ctx->remove(c);
        QVERIFY(t->concepts().isEmpty() && !t->isDeleted());
        QCOMPARE(ctx->count<Flashcard>(), 0);
    }

    void recordsSurviveTheStoreFile() {
        // Made outside the inner scope, like the concept's id text, because both are compared
        // after the first context and its records are gone.
        const QUuid pointID = QUuid::createUuid();
        QString conceptID;
        {
            // The inner scope destroys this context before the file is opened again, so the second
            // one cannot be served from the first one's objects.
            auto ctx = openStore();
            Subject* s = buildSubject(*ctx, QStringLiteral("Biology"));
            Exam* e = s->exams().first();
            e->setType(ExamType::takeHome);
            // Topics of an exam are kept as id texts and not as a relationship, so they have to
            // match the topic's id again after loading.
            e->setTopicIDs({uuidText(s->topics().first()->id())});
            e->setRealGrade(7.5);
            Concept* c = s->topics().first()->concepts().first();
            c->setKeyPoints({"water", "passive"});
            c->setLastStudied(kNow.addSecs(-3600));
            conceptID = c->idText();
            Flashcard* f = c->cards().first();
            f->setLastReview(kNow.addDays(-2));
            f->setStability(2.5);
            Material* m = s->materials().first();
            m->setKind(MaterialKind::answerKey);
            m->setMappedAt(kNow);
            ctx->insert(new Capture(QStringLiteral("bring calculator"), s));

            auto* session = ctx->insert(new StudySession());
            // The session refers to concepts by id text too, while its blocks hang from it as real
            // children.
            session->setConceptIDs({conceptID});
            auto* block = new StudyBlock(BlockType::tutor, 0, 10);
            block->setSession(session);
            // Chat turns, marking points and awards are value records held inside their owner.
            // They have no entity type of their own and are stored with the record that holds
            // them.
            block->setChat({{QStringLiteral("user"), QStringLiteral("Why?")},
                            {QStringLiteral("assistant"), QStringLiteral("Because.")}});
            auto* q = new Question(QuestionType::open, QStringLiteral("Explain osmosis"), 0);
            q->setBlock(block);
            q->setMarkingScheme({{pointID, QStringLiteral("mentions water"), 2.0}});
            auto* a = new Answer(QStringLiteral("water moves"));
            a->setQuestion(q);
            a->setAwards({{QStringLiteral("mentions water"), 1.5, 2.0, QString()}});
            a->setGradedBy(QStringLiteral("claude/sonnet"));
            // Nothing was written by autosave, so this one call has to store the whole graph,
            // including children that were only attached.
            ctx->save();
        }
        auto ctx = openStore();
        QCOMPARE(ctx->count<Subject>(), 1);
        Subject* s = ctx->fetch<Subject>().first();
        QCOMPARE(s->name(), QStringLiteral("Biology"));
        // The creation time must be read from the file, not set again on loading. The pinned clock
        // gives the same value for both, so the exam and card dates are the stronger check.
        QCOMPARE(s->createdAt(), kNow);
        QCOMPARE(s->exams().size(), 1);
        Exam* e = s->exams().first();
        QCOMPARE(e->type(), ExamType::takeHome);
        QCOMPARE(e->date(), kNow.addDays(10));
        QCOMPARE(e->realGrade(), std::optional<double>(7.5));
        // A grade that was never set must come back absent, while the real grade beside it comes
        // back as 7.5.
        QVERIFY(!e->forecastGrade());
        QCOMPARE(e->topicIDs(), QStringList{uuidText(s->topics().first()->id())});
        Concept* c = s->topics().first()->concepts().first();
        QCOMPARE(c->idText(), conceptID);
        QCOMPARE(c->keyPoints(), (QStringList{"water", "passive"}));
        // Stored an hour before the pinned time, so a value filled in from the clock on loading
        // would not match.
        QCOMPARE(c->lastStudied(), std::optional<QDateTime>(kNow.addSecs(-3600)));
        QCOMPARE(c->cards().first()->lastReview(), std::optional<QDateTime>(kNow.addDays(-2)));
        QCOMPARE(c->cards().first()->stability(), 2.5);
        QCOMPARE(s->materials().first()->kind(), MaterialKind::answerKey);
        QCOMPARE(s->generated().first()->kind(), GeneratedKind::summary);
        QCOMPARE(ctx->fetch<Capture>().first()->subject(), s);

        StudyBlock* block = ctx->fetch<StudySession>().first()->blocks().first();
        QCOMPARE(block->chat().size(), 2);
        // Checks the second turn, so the order of the list has to survive as well as its length.
        QCOMPARE(block->chat().at(1), (ChatTurn{QStringLiteral("assistant"), QStringLiteral("Because.")}));
        Question* q = block->questions().first();
        // Equality covers the id too, so the marking point must keep the one it was given before
        // saving.
        QCOMPARE(q->markingScheme(), (QList<SchemePoint>{{pointID, QStringLiteral("mentions water"), 2.0}}));
        QCOMPARE(q->latestAnswer()->awards().first().awarded, 1.5);
        QVERIFY(q->latestAnswer()->isGraded());
    }

    // Deleting a subject takes its tests, map, files and documents with it; the
    // quick notes about it stay, with no subject, both in memory and in the file.
    void subjectDeleteCascadesAndKeepsCaptures() {
        {
            auto ctx = openStore();
            Subject* doomed = buildSubject(*ctx, QStringLiteral("Doomed"));
            // A second full tree that must come through untouched; it shows that the delete
            // follows links and does not clear whole tables.
            buildSubject(*ctx, QStringLiteral("Kept"));
            ctx->insert(new Capture(QStringLiteral("saved note"), doomed));
            // Mentions the subject by name only, so the delete has no link to follow and the
            // session remains.
            ctx->insert(new StudySession())->setSubjectNames({QStringLiteral("Doomed")});
            ctx->save();
            // Inserted after the save, so it exists only in memory when its subject goes. Clearing
            // links just in the stored rows would miss it.
            auto* unsaved = ctx->insert(new Capture(QStringLiteral("unsaved note"), doomed));

            ctx->remove(doomed);
            QCOMPARE(unsaved->subject(), nullptr);
            // Checked before saving, so counts and fetches must already leave out records whose
            // deletion is still pending.
            expectOnlyKeptSubjectAndBothNotes(*ctx);
            // The helper's failed comparisons do not leave this function, so without this check
            // the test would go on to save and reopen.
            if (QTest::currentTestFailed()) return;
            // Writes the deletions together with the unsaved note, whose subject is already
            // cleared.
            ctx->save();
        }
        auto ctx = openStore();
        expectOnlyKeptSubjectAndBothNotes(*ctx);
        // The counts show one card in the store; this shows that it still hangs under the kept
        // subject's concept.
        QCOMPARE(ctx->fetch<Subject>().first()->topics().first()->concepts().first()->cards().size(), 1);
    }

    void sessionDeleteCascadesToAnswers() {
        auto ctx = openStore();
        auto* session = ctx->insert(new StudySession());
        auto* block = new StudyBlock(BlockType::quiz, 0, 10);
        block->setSession(session);
        auto* q = new Question(QuestionType::trueFalse, QStringLiteral("True?"), 0);
        q->setBlock(block);
        (new Answer(QStringLiteral("true")))->setQuestion(q);
        // Saved first, so that the rows exist in the file and the delete has to remove them there,
        // not just drop unsaved objects.
        ctx->save();
        ctx->remove(session);
        ctx->save();
        // Closes the first context before the next one opens. Assigning directly would open the
        // file a second time while it was still in use.
        ctx.reset();
        ctx = openStore();
        QCOMPARE(ctx->count<StudyBlock>(), 0);
        QCOMPARE(ctx->count<Question>(), 0);
        QCOMPARE(ctx->count<Answer>(), 0);
    }

    // Strict means that each key must be present with the right JSON type: no number is turned
    // into text, no text into a number, and null is not taken as 0. Extra keys are ignored.
    void valueRecordsDecodeStrictly_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QJsonObject>("object");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("turn") << "ChatTurn" << json(R"({"role":"user","text":"hi"})") << true;
        QTest::newRow("turn, extra key ignored") << "ChatTurn" << json(R"({"role":"user","text":"hi","at":1})") << true;
        QTest::newRow("turn without text") << "ChatTurn" << json(R"({"role":"user"})") << false;
        QTest::newRow("turn, text a number") << "ChatTurn" << json(R"({"role":"user","text":3})") << false;
        QTest::newRow("point") << "SchemePoint"
                               << json(R"({"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","criterion":"c","points":2})") << true;
        // Ids are read in either case; the test then checks that they are written back in upper
        // case.
        QTest::newRow("point, lower-case id") << "SchemePoint"
                                              << json(R"({"id":"6f9619ff-8b86-d011-b42d-00c04fc964ff","criterion":"c","points":2})")
                                              << true;
        QTest::newRow("point without id") << "SchemePoint" << json(R"({"criterion":"c","points":2})") << false;
        QTest::newRow("point, id not a UUID") << "SchemePoint" << json(R"({"id":"p1","criterion":"c","points":2})") << false;
        QTest::newRow("point, points a string") << "SchemePoint"
                                                << json(R"({"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","criterion":"c","points":"2"})")
                                                << false;
        QTest::newRow("award") << "PointAward" << json(R"({"criterion":"c","awarded":1,"max":2,"comment":""})") << true;
        // The comment may be empty but not absent, as the row before it shows.
        QTest::newRow("award without comment") << "PointAward" << json(R"({"criterion":"c","awarded":1,"max":2})") << false;
        QTest::newRow("award, max null") << "PointAward" << json(R"({"criterion":"c","awarded":1,"max":null,"comment":""})")
                                         << false;
    }
    // Beyond the yes or no, each value that decodes is encoded and decoded again, and must come
    // back equal.
    void valueRecordsDecodeStrictly() {
        QFETCH(QString, type);
        QFETCH(QJsonObject, object);
        QFETCH(bool, decodes);
        if (type == QLatin1String("ChatTurn")) {
            const auto v = ChatTurn::decode(object);
            QCOMPARE(v.has_value(), decodes);
            if (v) QCOMPARE(ChatTurn::decode(v->toJson()), v);
        } else if (type == QLatin1String("SchemePoint")) {
            const auto v = SchemePoint::decode(object);
            QCOMPARE(v.has_value(), decodes);
            if (v) {
                // Comparing with the upper-cased input fits both id rows: the lower-case one must
                // change and the other must stay as it is.
                QCOMPARE(v->toJson().value("id").toString(), object.value("id").toString().toUpper());
                QCOMPARE(SchemePoint::decode(v->toJson()), v);
            }
        } else {
            const auto v = PointAward::decode(object);
            QCOMPARE(v.has_value(), decodes);
            if (v) QCOMPARE(PointAward::decode(v->toJson()), v);
        }
    }

    void valueRecordEqualityAndHash() {
        const SchemePoint p{QUuid::createUuid(), QStringLiteral("c"), 1};
        SchemePoint other = p;
        QCOMPARE(qHash(p), qHash(other));
        // Changes a single field, so equality has to look further than the id and the criterion.
        other.points = 2;
        QVERIFY(p != other);
        const PointAward a{QStringLiteral("c"), 1, 2, QStringLiteral("x")};
        // Awards that differ only in their comment are not equal.
        QVERIFY(a != (PointAward{QStringLiteral("c"), 1, 2, QString()}));
        QCOMPARE((ChatTurn{QStringLiteral("user"), QStringLiteral("hi")}).speaker(), QStringLiteral("Student"));
        // Here a role that is neither "user" nor "assistant" is shown as the tutor.
        QCOMPARE((ChatTurn{QStringLiteral("system"), QStringLiteral("hi")}).speaker(), QStringLiteral("Tutor"));
    }

    void conceptsByIDsFollowsTheList() {
        auto ctx = openStore();
        Subject* s = buildSubject(*ctx, QStringLiteral("S"));
        Concept* a = s->topics().first()->concepts().first();
        auto* b = new Concept(QStringLiteral("B"), 1);
        b->setTopic(s->topics().first());
        // A well-formed id that no record has, as opposed to the texts below that are not ids at
        // all.
        const QString missing = uuidText(QUuid::createUuid());

        QCOMPARE(ctx->conceptsByIDs({}), QList<Concept*>{});
        QCOMPARE(ctx->conceptsByIDs({QStringLiteral("nope"), QStringLiteral("")}), QList<Concept*>{});
        // The result follows the order of the request and keeps repeats. The malformed text is
        // dropped without leaving a gap, so four entries give three concepts.
        QCOMPARE(ctx->conceptsByIDs({b->idText(), QStringLiteral("not an id"), a->idText(), b->idText()}),
                 (QList<Concept*>{b, a, b}));
        // Lower case is accepted but braces are not, although QUuid itself would parse them. Of
        // the three entries only the second finds its concept.
        QCOMPARE(ctx->conceptsByIDs({missing, a->idText().toLower(), QLatin1Char('{') + b->idText() + QLatin1Char('}')}),
                 QList<Concept*>{a});
        ctx->save();  // saved and unsaved alike
        // The removal is not saved, so b still has a row in the file and must be left out because
        // its deletion is pending.
        ctx->remove(b);
        QCOMPARE(ctx->conceptsByIDs({b->idText(), a->idText()}), QList<Concept*>{a});
    }

    // One graded answer counted on its concepts: the 0.75 boundary of a
    // question's points and of a share, a zero maximum, a share that is no
    // number, a concept listed twice and an id that names none.
    void answersCountOnConcepts_data() {
        QTest::addColumn<double>("score");
        QTest::addColumn<double>("maxScore");
        QTest::addColumn<bool>("twice");
        // This column and the next hold what one call should add, not the totals.
        QTest::addColumn<int>("attempts");
        QTest::addColumn<int>("correct");
        QTest::newRow("exactly 0.75") << 1.5 << 2.0 << false << 1 << 1;
        // 1.49 / 2 = 0.745, below the 0.75 that counts as correct.
        QTest::newRow("just under") << 1.49 << 2.0 << false << 1 << 0;
        // With a maximum of 0 there is no share to work out. The answer still counts as an
        // attempt, but not as correct.
        QTest::newRow("no points to get") << 0.0 << 0.0 << false << 1 << 0;
        // NaN fails the comparison with 0.75, so it adds an attempt and nothing correct.
        QTest::newRow("no number") << std::nan("") << 1.0 << false << 1 << 0;
        // The concept is counted once per listing, so a single answer adds two attempts and two
        // correct.
        QTest::newRow("listed twice") << 2.0 << 2.0 << true << 2 << 2;
    }
    void answersCountOnConcepts() {
        QFETCH(double, score);
        QFETCH(double, maxScore);
        QFETCH(bool, twice);
        QFETCH(int, attempts);
        QFETCH(int, correct);
        auto ctx = openStore();
        Concept* c = buildSubject(*ctx, QStringLiteral("S"))->topics().first()->concepts().first();
        // Starting from 3 and 1 shows that the counts are added to and not overwritten.
        c->setAttempts(3);
        c->setCorrect(1);
        auto* q = ctx->insert(new Question());
        // The text that is no id appears only in the row listed twice, where it must add nothing:
        // two valid entries, two attempts.
        q->setConceptIDs(twice ? QStringList{c->idText(), c->idText(), QStringLiteral("not-an-id")} : QStringList{c->idText()});
        Answer answer;
        answer.setScore(score);
        answer.setMaxScore(maxScore);
        // This form works out the share from the answer's score and maximum and finds the concepts
        // through the question's ids.
        countAnswer(*q, answer, *ctx, kNow);
        QCOMPARE(c->attempts(), 3 + attempts);
        QCOMPARE(c->correct(), 1 + correct);
        QCOMPARE(c->lastStudied(), kNow);

        // A share of the points, as a recall's check gives it.
        const QList<Concept*> concepts = ctx->conceptsByIDs(q->conceptIDs());
        // The second form takes concepts and a share directly. The check on the maximum avoids
        // 0/0, while the NaN score is passed on as it is.
        countAnswer(concepts, maxScore > 0 ? score / maxScore : 0.0, kNow.addDays(1));
        // Both calls have now counted, so the additions double. For the row listed twice that
        // gives 3 + 4 = 7 attempts and 1 + 4 = 5 correct.
        QCOMPARE(c->attempts(), 3 + 2 * attempts);
        QCOMPARE(c->correct(), 1 + 2 * correct);
        // The second call used a time one day later, so this shows that each call moves the date.
        QCOMPARE(c->lastStudied(), kNow.addDays(1));
    }
};

// Supplies main without a GUI application; the store and the records need none.
QTEST_GUILESS_MAIN(StudyRecordsTest)
#include "test_study_records.moc"
