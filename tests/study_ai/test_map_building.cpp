// Study-map building: batching and splitting of the file text, the request of
// each part, the merge of answers into a real store, the marking of files,
// and the undoing of a batch that fails part-way.
#include "study_ai/map_building.h"

#include "scripted_ai.h"
#include "study_fixture.h"

#include "model/text_length.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Text without blank lines or outer blanks, so that splitting and trimming find nothing to act on
// unless a test adds it.
QString text(qsizetype n, char c = 'x') { return QString(n, QLatin1Char(c)); }

// Compared letter for letter with the request, so a change to the wording of the prompt has to be
// made here too. It begins with the full stop that ends the "part 1 of 1" sentence.
const QString kInstruction = QStringLiteral(
    ".\nTurn this into a study map. Topics → concepts → 2-6 short key points each (facts, definitions, formulas, steps an "
    "examiner could ask). Add 1-3 flashcards per concept. examWeight 0-1 = how likely this topic is examined (practice "
    "exams and answer keys count most). Reuse an existing topic/concept name when it's the same thing. Keep topics in "
    "the order the material teaches them. Skip course logistics (test dates, weights, grading rules, rooms, deadlines): "
    "only content an exam can ask about. \"kind\" = the type of the first file.\nExisting map:\n");

// Rebuilds the whole prompt expected for one part. `files` counts the file blocks in the batch,
// `part` starts at 1, and `existing` is the list of topics with their concepts as it stands when
// that part is sent.
QString mapPrompt(const QString& course, int files, int part, int parts, const QString& existing, const QString& body)
{
    return QStringLiteral("Task: You build compact concept maps from course material. No visuals.\nCourse: ") + course
           + ". " + QString::number(files) + " file(s), part " + QString::number(part) + " of " + QString::number(parts)
           + kInstruction + existing + "\n\nTEXT:\n" + body;
}

// A material whose file block is exactly `blockLength` characters long.
Material* sized(StudyFixture& f, Subject* s, const QString& name, qsizetype blockLength)
{
    Material* m = f.material(s, name, MaterialKind::lectureNotes, "");
    // The header is measured on the still empty material, since its length depends on the file
    // name and kind. The text then fills the rest, so `blockLength` has to be larger than the
    // header.
    const qsizetype header = characterCount(StudyAI::fileBlock(*m, {}));
    m->setExtractedText(text(blockLength - header));
    return m;
}

// A complete answer with one topic, one concept, two key points and one card. The weight of 0.8 is
// the number used in the sums of secondRunAddsNoDuplicates().
const QByteArray kCellsAnswer = R"({"kind":"lectureNotes","topics":[
    {"name":"Cells","summary":"Building blocks","examWeight":0.8,"concepts":[
        {"name":"Mitosis","keyPoints":["PMAT","two cells"],"cards":[{"front":"Phases?","back":"PMAT"}]}]}]})";

Topic* topicNamed(Subject* s, const QString& name)
{
    // The comparison is exact, with no trimming or change of case, so mergeRules() can tell
    // "Cells\n" from "Cells". Returns null when no topic has the name.
    for (Topic* t : s->topics())
        if (t->name() == name) return t;
    return nullptr;
}

} // namespace

// Most tests queue answers in a ScriptedAI, run buildStudyMap to its end with await, and then
// check both the requests that were recorded and the model objects that were changed. The smaller
// steps splitText, mapBatches and applyMapTopics are also called directly.
class MapBuildingTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after each test function and data row. The fixed
    // time lets a test compare mappedAt() with Clock::now() exactly.
    void init() { Clock::setFixed(QDateTime(QDate(2025, 3, 10), QTime(10, 0))); }
    void cleanup() { Clock::setFixed(std::nullopt); }

    void splitText_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QList<qsizetype>>("lengths");
        // Without a blank line the cut falls at the limit itself: 48000 + 48000 + 4000.
        QTest::newRow("no blank lines") << text(100000) << QList<qsizetype>{48000, 48000, 4000};
        // The blank line ends at 30002, past half of 48000, so the cut is made there and the first
        // piece keeps both line breaks.
        QTest::newRow("blank line past the middle")
            << text(30000) + "\n\n" + text(30000) << QList<qsizetype>{30002, 30000};
        // A cut at 20002 would leave a piece shorter than half the limit, so the blank line is
        // passed over and the text is cut at 48000, leaving 60002 - 48000 = 12002.
        QTest::newRow("blank line before the middle")
            << text(20000) + "\n\n" + text(40000) << QList<qsizetype>{48000, 12002};
        QTest::newRow("trimmed first") << "\n  " + text(10) + " \n\n" << QList<qsizetype>{10};
        // Nothing is left after trimming, and the result is an empty list rather than one empty
        // piece.
        QTest::newRow("only blanks") << " \n\t\n " << QList<qsizetype>{};
    }
    void splitText()
    {
        QFETCH(QString, input);
        QFETCH(QList<qsizetype>, lengths);
        const QStringList pieces = StudyAI::splitText(input, 48000);
        QList<qsizetype> got;
        for (const QString& p : pieces) got << p.size();
        QCOMPARE(got, lengths);
        // Joined without a separator, the pieces must give back the trimmed input, which proves
        // that no character is lost or doubled at a cut.
        QCOMPARE(pieces.join(QString()), input.trimmed());
    }

    void splitTextCountsCharacters()
    {
        // Emoji take two code units each but count as one character and are never cut.
        const QString smile = QString::fromUtf8("😀");
        const QStringList pieces = StudyAI::splitText(smile.repeated(5), 2);
        QCOMPARE(pieces, (QStringList{smile.repeated(2), smile.repeated(2), smile}));
    }

    void batchesByBlockLength()
    {
        StudyFixture f;
        Subject* s = f.subject();
        Material* a = sized(f, s, "a.txt", 20000);
        Material* b = sized(f, s, "b.txt", 20000);
        Material* c = sized(f, s, "c.txt", 10000);
        // The first two blocks make 40000 characters. The third would bring that to 50000, over
        // the limit of 48000, and so opens a new batch.
        QCOMPARE(StudyAI::mapBatches({a, b, c}, {}), (QList<QList<Material*>>{{a, b}, {c}}));
        Material* d = sized(f, s, "d.txt", 8000);
        // 40000 + 8000 is exactly 48000 and still fits: the limit is inclusive, and the blank
        // lines put between blocks are not counted.
        QCOMPARE(StudyAI::mapBatches({a, b, d, c}, {}), (QList<QList<Material*>>{{a, b, d}, {c}}));
        Material* huge = sized(f, s, "huge.txt", 60000);
        // A block over the limit gets a batch of its own. The files around it would fit together
        // at 18000 characters, but are not joined across it, so the order is kept.
        QCOMPARE(StudyAI::mapBatches({c, huge, d}, {}), (QList<QList<Material*>>{{c}, {huge}, {d}}));
    }

    void requestOfOnePart()
    {
        StudyFixture f;
        Subject* s = f.subject("Biology");
        s->setLanguage("nl");
        Topic* old = f.topic(s, "Genes", 0);
        // DNA is created first but has order 1, and the expected prompt lists "Alleles, DNA": the
        // order number decides, not the time of creation.
        f.concept_(old, "DNA", {}, 1);
        f.concept_(old, "Alleles", {}, 0);
        // A topic without concepts is still listed, as "Empty: ", so that the AI can reuse its
        // name.
        f.topic(s, "Empty", 1);
        // The leading blanks survive because the header comes before them, while the line break at
        // the end of the block is trimmed off.
        Material* m = f.material(s, "w1.txt", MaterialKind::lectureNotes, "  Cells divide.\n");

        ScriptedAI ai;
        ai.answerJSON(kCellsAnswer);
        QList<std::pair<qsizetype, qsizetype>> progress;
        await(StudyAI::buildStudyMap({m}, *s, nullptr, *f.context,
                                     [&](qsizetype i, qsizetype n) { progress << std::pair{i, n}; }));
        // Progress is counted from 1 and given as batch number and total.
        QCOMPARE(progress, (QList<std::pair<qsizetype, qsizetype>>{{1, 1}}));
        QCOMPARE(ai.requests.size(), 1);
        const AIRequest& r = ai.requests.first();
        QCOMPARE(r.task, AITask::mapConcepts);
        QCOMPARE(r.system, StudyAI::systemPrompt(nullptr, "nl"));
        QCOMPARE(r.schema, std::optional<QString>(StudyAI::mapSchema()));
        QCOMPARE(r.prompt, mapPrompt("Biology", 1, 1, 1, "Genes: Alleles, DNA\nEmpty: ",
                                     "=== FILE: w1.txt (lectureNotes) ===\n  Cells divide."));
        QCOMPARE(m->status(), QStringLiteral("mapped"));
        QCOMPARE(m->mappedAt(), std::optional<QDateTime>(Clock::now()));
        // The run ends with its changes saved, so the caller has nothing left to store.
        QVERIFY(!f.context->hasChanges());
    }

    void longFileGoesInParts()
    {
        StudyFixture f;
        Subject* s = f.subject("Biology");
        Material* m = f.material(s, "book.txt", MaterialKind::textbook, text(100000));
        // The expected parts have to be worked out before the run: the block's header names the
        // kind, which the first answer changes from textbook to slides.
        const QStringList parts = StudyAI::splitText(StudyAI::fileBlock(*m, {}), 48000);
        ScriptedAI ai;
        for (int i = 0; i < 3; ++i) ai.answerJSON(R"({"kind":"slides","topics":[{"name":"Part","examWeight":0.5,"concepts":[]}]})");
        int calls = 0;
        await(StudyAI::buildStudyMap({m}, *s, nullptr, *f.context, [&](qsizetype i, qsizetype n) {
            // A failing QCOMPARE in here leaves only the lambda. The count checked after the run
            // also catches a callback that was never called or was called once per part.
            ++calls;
            QCOMPARE(i, 1);
            QCOMPARE(n, 1);
        }));
        QCOMPARE(calls, 1);
        QCOMPARE(ai.requests.size(), 3);
        QCOMPARE(ai.requests[0].prompt, mapPrompt("Biology", 1, 1, 3, "(empty)", parts[0]));
        // The second request already lists the topic from the first answer, so each part must be
        // merged before the next prompt is built.
        QCOMPARE(ai.requests[1].prompt, mapPrompt("Biology", 1, 2, 3, "Part: ", parts[1]));
        QVERIFY(ai.requests[2].prompt.contains("1 file(s), part 3 of 3."));
        // Only the first part of a lone file may set its kind.
        QCOMPARE(m->kindRaw(), QStringLiteral("slides"));
    }

    void fileKinds()
    {
        StudyFixture f;
        Subject* s = f.subject();
        Material* fixed = f.material(s, "a.txt", MaterialKind::lectureNotes, "A");
        // With this flag off the kind is no longer open to detection, and the "slides" in the
        // answer has to be ignored.
        fixed->setKindDetectedAutomatically(false);
        ScriptedAI ai;
        ai.answerJSON(R"({"kind":"slides","topics":[]})");
        await(StudyAI::buildStudyMap({fixed}, *s, nullptr, *f.context));
        QCOMPARE(fixed->kindRaw(), QStringLiteral("lectureNotes"));

        Material* one = f.material(s, "b.txt", MaterialKind::other, "B");
        Material* two = f.material(s, "c.txt", MaterialKind::other, "C");
        ai.answerJSON(R"({"kind":"slides","topics":[]})");
        // One answer for two files can't say which of them its kind belongs to, so neither is
        // changed.
        await(StudyAI::buildStudyMap({one, two}, *s, nullptr, *f.context));
        QCOMPARE(one->kindRaw(), QStringLiteral("other"));
        QCOMPARE(two->kindRaw(), QStringLiteral("other"));

        // "lecture" is not a known kind. The file keeps the one it had instead of taking over the
        // raw word.
        ai.answerJSON(R"({"kind":"lecture","topics":[]})");
        await(StudyAI::buildStudyMap({one}, *s, nullptr, *f.context));
        QCOMPARE(one->kindRaw(), QStringLiteral("other"));
    }

    void answerKeysTravelWithTheirExam()
    {
        StudyFixture f;
        Subject* s = f.subject("Biology");
        Material* exam = f.material(s, "exam.pdf", MaterialKind::practiceExam, "Q1?");
        Material* key = f.material(s, "key.pdf", MaterialKind::answerKey, "A1.");
        exam->setLinkedMaterialID(key->idText());
        Material* outsideKey = f.material(s, "key 2.pdf", MaterialKind::answerKey, "A2.");
        Material* exam2 = f.material(s, "exam 2.pdf", MaterialKind::practiceExam, "Q2?");
        exam2->setLinkedMaterialID(outsideKey->idText());
        Material* lonelyKey = f.material(s, "key 3.pdf", MaterialKind::answerKey, "A3.");
        Material* guide = f.material(s, "guide.pdf", MaterialKind::courseGuide, "Rules");
        Material* blank = f.material(s, "blank.pdf", MaterialKind::slides, "");

        ScriptedAI ai;
        ai.answerJSON(R"({"kind":"other","topics":[]})");
        // The key of exam 2 is not in the input, yet its answers travel with the exam.
        await(StudyAI::buildStudyMap({key, lonelyKey, guide, blank, exam, exam2}, *s, nullptr, *f.context));
        QCOMPARE(ai.requests.size(), 1);
        // The blocks don't follow the input order: both exams come before the key that belongs to
        // none. A linked key is placed inside its exam's block and gets no block of its own.
        QVERIFY(ai.requests[0].prompt.endsWith(
            "=== FILE: exam 2.pdf (practiceExam) ===\nQ2?\n=== ANSWERS FOR THIS FILE: key 2.pdf ===\nA2.\n\n"
            "=== FILE: exam.pdf (practiceExam) ===\nQ1?\n=== ANSWERS FOR THIS FILE: key.pdf ===\nA1.\n\n"
            "=== FILE: key 3.pdf (answerKey) ===\nA3."));
        // Three blocks are counted, not five files, because the two linked keys are part of their
        // exams.
        QVERIFY(ai.requests[0].prompt.contains(" 3 file(s), part 1 of 1."));
        // The guide is marked although its text is not in the prompt, and so is the key that came
        // in only through its exam. The blank file keeps its status, so it can still be mapped
        // once it has text.
        for (Material* m : {exam, key, exam2, outsideKey, lonelyKey, guide})
            QCOMPARE(m->status(), QStringLiteral("mapped"));
        QCOMPARE(blank->status(), QStringLiteral("extracted"));
    }

    void nothingToMap()
    {
        StudyFixture f;
        Subject* s = f.subject();
        Material* guide = f.material(s, "guide.pdf", MaterialKind::courseGuide, "Rules");
        Material* blank = f.material(s, "blank.pdf", MaterialKind::slides, "");
        Material* exam = f.material(s, "exam.pdf", MaterialKind::practiceExam, "");
        Material* key = f.material(s, "key.pdf", MaterialKind::answerKey, "A1");
        // The key does have text, but it is linked to an exam without any, so it gives no block of
        // its own and there is nothing to send.
        exam->setLinkedMaterialID(key->idText());
        ScriptedAI ai;
        try {
            await(StudyAI::buildStudyMap({guide, blank, exam, key}, *s, nullptr, *f.context));
            // Reached only if no exception was thrown. QFAIL then ends the test, so the checks
            // below can't pass by accident.
            QFAIL("no error");
        } catch (const AIError& e) {
            QCOMPARE(e.errorDescription(), QStringLiteral("The AI's answer couldn't be read: No text found in these "
                                                          "files. Fix the transcription first."));
        }
        // The error must come before any request is made, and must leave even the guide unmarked,
        // unlike a run that succeeds.
        QVERIFY(ai.requests.isEmpty());
        for (Material* m : {guide, blank, exam, key}) QCOMPARE(m->status(), QStringLiteral("extracted"));
    }

    void answerMustBeAnObject()
    {
        StudyFixture f;
        Subject* s = f.subject();
        Material* m = f.material(s, "a.txt", MaterialKind::lectureNotes, "A");
        ScriptedAI ai;
        // Valid JSON, but with an array at the top where an object is needed. The whole answer is
        // refused rather than read as a list of topics.
        ai.answerJSON(R"([{"name":"Cells"}])");
        QVERIFY_THROWS_EXCEPTION(AIError, await(StudyAI::buildStudyMap({m}, *s, nullptr, *f.context)));
        QCOMPARE(m->status(), QStringLiteral("extracted"));
    }

    void mergeRules()
    {
        StudyFixture f;
        Subject* s = f.subject();
        Topic* cells = f.topic(s, "Cells", 0);
        cells->setExamWeight(1.0);
        cells->setSummary("Old summary");
        Concept* mitosis = f.concept_(cells, "Mitosis", {"PMAT"});
        auto* card = f.context->insert(new Flashcard("Phases?", "PMAT"));
        card->setConcept(mitosis);
        Topic* genes = f.topic(s, "Genes", 1);
        Concept* dnaInGenes = f.concept_(genes, "DNA", {});

        // Names are matched without regard to case or outer blanks and tabs, so "  cELLS\t" is the
        // existing topic. Topics and concepts whose name is missing or empty are dropped with all
        // they contain, and fields of the wrong type count as absent.
        const QJsonArray topics = QJsonDocument::fromJson(R"([
            {"name":"  cELLS\t","summary":"New summary","examWeight":1,"concepts":[
                {"name":"MITOSIS","keyPoints":["PMAT","two cells","two cells"],
                 "cards":[{"front":"Phases?","back":"other"},{"front":"Result?","back":"2"},{"front":"Result?","back":"3"},
                          {"front":"No back"},{"front":"","back":""}]},
                {"name":"dna","keyPoints":["double helix"],"cards":[]},
                {"name":"","keyPoints":["lost"]},
                {"keyPoints":["lost"]}]},
            {"name":" \t ","examWeight":1,"concepts":[{"name":"Lost","keyPoints":[],"cards":[]}]},
            {"name":"Cells\n","examWeight":"high","concepts":"none"},
            {"name":"Membranes","examWeight":-3,"concepts":[{"name":"Lipids","keyPoints":"bad","cards":[{"front":"F","back":"B"}]}]}
        ])").array();
        QList<QJsonObject> objects;
        for (const auto& t : topics) objects << t.toObject();
        StudyAI::applyMapTopics(objects, *s, "w1.pdf, w2.pdf", *f.context, 1.5);

        // A reused topic keeps its summary; the weight is blended with min(1.5, mean weight).
        QCOMPARE(cells->summary(), QStringLiteral("Old summary"));
        // Half the old weight plus half the new one times the material weight: 0.5 * 1.0 + 0.5 * 1
        // * 1.5 = 1.25.
        QCOMPARE(cells->examWeight(), 1.25);
        // Points new to this answer are appended as the answer lists them; cards never repeat a front.
        QCOMPARE(mitosis->keyPoints(), (QStringList{"PMAT", "two cells", "two cells"}));
        QCOMPARE(mitosis->sourceRefs(), QStringList{"w1.pdf, w2.pdf"});
        QStringList fronts;
        for (const Flashcard* c : mitosis->cards()) fronts << c->front() + "=" + c->back();
        // The first card with a front wins, so "Phases?" keeps its old back and "Result?" keeps 2.
        // A card without a back is dropped, while one whose front and back are present but empty
        // is kept.
        QCOMPARE(fronts, (QStringList{"Phases?=PMAT", "Result?=2", "="}));

        // Concepts match only within their topic.
        QCOMPARE(dnaInGenes->keyPoints(), QStringList{});
        QCOMPARE(cells->concepts().size(), 2);
        Concept* dnaInCells = cells->concepts().last();
        QCOMPARE(dnaInCells->name(), QStringLiteral("dna"));
        QCOMPARE(dnaInCells->order(), 1);
        QCOMPARE(dnaInCells->keyPoints(), QStringList{"double helix"});

        // "Cells\n" is not trimmed of its line break: a new topic at the end, with no weight change.
        QCOMPARE(s->topics().size(), 4);
        Topic* cellsBreak = topicNamed(s, "Cells\n");
        QVERIFY(cellsBreak);
        QCOMPARE(cellsBreak->order(), 2);
        // "high" is not a number, so the new topic stays at the starting weight of 0.5.
        QCOMPARE(cellsBreak->examWeight(), 0.5);
        QVERIFY(cellsBreak->concepts().isEmpty());
        Topic* membranes = topicNamed(s, "Membranes");
        QCOMPARE(membranes->order(), 3);
        QCOMPARE(membranes->summary(), QString());
        // Blending gives 0.5 * 0.5 + 0.5 * -3 * 1.5 = -2, so the bound has to be applied to the
        // blended result.
        QCOMPARE(membranes->examWeight(), 0.0);  // never below 0
        QCOMPARE(membranes->concepts().first()->keyPoints(), QStringList{});
        QCOMPARE(membranes->concepts().first()->cards().size(), 1);
    }

    void secondRunAddsNoDuplicates()
    {
        StudyFixture f;
        Subject* s = f.subject();
        Material* m = f.material(s, "w1.txt", MaterialKind::lectureNotes, "Cells divide.");
        m->setWeight(1.5);
        ScriptedAI ai;
        ai.answerJSON(kCellsAnswer);
        ai.answerJSON(kCellsAnswer);
        ai.usageID = 7;
        await(StudyAI::buildStudyMap({m}, *s, nullptr, *f.context));
        Topic* cells = s->topics().first();
        QCOMPARE(cells->summary(), QStringLiteral("Building blocks"));
        // A new topic starts at 0.5 and is blended at once: 0.25 + 0.6 = 0.85. The second run
        // starts from that value and reaches 0.425 + 0.6 = 1.025.
        QCOMPARE(cells->examWeight(), 0.5 * 0.5 + 0.5 * 0.8 * 1.5);
        QCOMPARE(cells->concepts().first()->mapUsageID(), qint64(7));
        // Stands for a change made by the user between the runs, which the summary in the second
        // answer must not overwrite.
        cells->setSummary("Edited");
        ai.usageID = 9;
        await(StudyAI::buildStudyMap({m}, *s, nullptr, *f.context));
        QCOMPARE(s->topics().size(), 1);
        QCOMPARE(cells->summary(), QStringLiteral("Edited"));
        QCOMPARE(cells->examWeight(), 0.5 * 0.85 + 0.5 * 0.8 * 1.5);
        Concept* mitosis = cells->concepts().first();
        QCOMPARE(cells->concepts().size(), 1);
        QCOMPARE(mitosis->keyPoints(), (QStringList{"PMAT", "two cells"}));
        QCOMPARE(mitosis->cards().size(), 1);
        QCOMPARE(mitosis->sourceRefs(), QStringList{"w1.txt"});
        // The concept remembers the call that last wrote it, for a report of wrong information.
        QCOMPARE(mitosis->mapUsageID(), qint64(9));
        // The map in the second request comes from the store as the first run left it.
        QVERIFY(ai.requests[1].prompt.contains("Existing map:\nCells: Mitosis\n\nTEXT:\n"));
    }

    void failedBatchIsUndone()
    {
        // A store on disk is used instead of the fixture, so that it can be opened again at the
        // end to check what was really saved.
        QTemporaryDir dir;
        const QString path = dir.filePath("study.store");
        {
            auto context = ModelContext::open(path);
            auto* s = context->insert(new Subject("Biology"));
            auto* cells = context->insert(new Topic("Cells", 0));
            cells->setSubject(s);
            auto* mitosis = context->insert(new Concept("Mitosis", 0));
            mitosis->setKeyPoints({"PMAT"});
            mitosis->setTopic(cells);
            auto add = [&](const QString& name, const QString& body) {
                auto* m = context->insert(new Material(name));
                m->setStoredPath("/data/" + name);
                m->setExtractedText(body);
                m->setStatus("extracted");
                m->setSubject(s);
                return m;
            };
            Material* first = add("a.txt", "First file.");
            Material* second = add("b.txt", text(60000));  // a batch of two parts
            context->save();

            ScriptedAI ai;
            // Saving at each request puts the half-merged first part of b.txt into the store
            // before its second part fails. Dropping unsaved changes would therefore not be enough
            // to undo the batch.
            ai.onRequest = [&](const AIRequest&) { context->save(); };  // as the autosave would
            ai.answerJSON(R"({"kind":"other","topics":[{"name":"Cells","examWeight":1,"concepts":[
                {"name":"Mitosis","keyPoints":["two cells"],"cards":[]}]}]})");
            // Each item here would leave a trace if the undo missed it: the weight, a key point, a
            // card, a new concept, a new topic with its own concept, and the file's kind.
            ai.answerJSON(R"({"kind":"slides","topics":[
                {"name":"Cells","examWeight":0,"concepts":[
                    {"name":"Mitosis","keyPoints":["half-merged"],"cards":[{"front":"F","back":"B"}]},
                    {"name":"Meiosis","keyPoints":[],"cards":[]}]},
                {"name":"Genes","examWeight":1,"concepts":[{"name":"DNA","keyPoints":[],"cards":[]}]}]})");
            ai.fail(AIError::http(500, "server down"));

            QList<qsizetype> batches;
            try {
                // The files are passed in reverse, yet a.txt is handled first: it takes the first
                // answer and ends up mapped.
                await(StudyAI::buildStudyMap({second, first}, *s, nullptr, *context,
                                             [&](qsizetype i, qsizetype) { batches << i; }));
                QFAIL("the failure was lost");
            } catch (const AIError& e) {
                QCOMPARE(e.kind(), AIError::Kind::http);
            }
            // The second batch is reported although it fails, so progress is announced before a
            // batch is complete.
            QCOMPARE(batches, (QList<qsizetype>{1, 2}));
            QCOMPARE(ai.requests.size(), 3);
            QCOMPARE(first->status(), QStringLiteral("mapped"));
            QCOMPARE(second->status(), QStringLiteral("extracted"));
            QCOMPARE(second->kindRaw(), QStringLiteral("other"));
            QCOMPARE(s->topics().size(), 1);
            // Only the first batch counts: 0.5 * 0.5 + 0.5 * 1 = 0.75. The weight of 0 in the
            // failed batch would have halved it to 0.375.
            QCOMPARE(cells->examWeight(), 0.75);
            QCOMPARE(mitosis->keyPoints(), (QStringList{"PMAT", "two cells"}));
            QVERIFY(mitosis->cards().isEmpty());
            QCOMPARE(cells->concepts().size(), 1);
            // The undo is itself saved, which the reopened store confirms below.
            QVERIFY(!context->hasChanges());
        }
        // What the file holds: the first batch, none of the failed one.
        auto context = ModelContext::open(path);
        const QList<Topic*> topics = context->fetch<Topic>();
        QCOMPARE(topics.size(), 1);
        QCOMPARE(topics.first()->examWeight(), 0.75);
        QCOMPARE(context->count<Concept>(), 1);
        QCOMPARE(context->first<Concept>()->keyPoints(), (QStringList{"PMAT", "two cells"}));
        QCOMPARE(context->count<Flashcard>(), 0);
        QCOMPARE(context->first<Material>([](const Material& m) { return m.filename() == "b.txt"; })->status(),
                 QStringLiteral("extracted"));
    }
};

QTEST_GUILESS_MAIN(MapBuildingTest)
#include "test_map_building.moc"
