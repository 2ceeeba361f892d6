// Question generation: the request, the tolerant decoding of each answer item,
// and the concepts, types and instruction of a practice exam.
#include "study_ai/questions.h"

#include "study_ai/frame.h"

#include "scripted_ai.h"
#include "study_fixture.h"

#include "model/question.h"
#include "model/study_profile.h"

#include <QTest>

#include <memory>

namespace {

// Compares both ends of question generation: the request sent to the AI and the Question objects
// built from its answer. The request and answer tests queue scripted answers in ScriptedAI first,
// then await the StudyAI call, then read ai.requests or the returned list. Questions come back as
// raw pointers, so tests that expect some hand them to Owned. decodeTolerance skips the AI and
// calls the item decoder directly, which lets it choose the position, fallback difficulty and id
// table by hand. The rules text below must match the prompt character for character, including its
// leading line break.
const QString kRules = QStringLiteral(
    "\nRules: multipleChoice/multiSelect/trueFalse/ordering/matching put the correct option text(s) in \"answer\" "
    "(ordering: answer is the correct order; matching: options are \"left => right\" pairs, answer is the same list "
    "correctly paired). findTheMistake: show a short worked answer or statement with exactly one error; answer = the "
    "error and fix. Open types: answer = model answer, scheme = marking points (criterion + points). Closed types: "
    "scheme = one point. conceptIds = the 8-char ids in brackets.\nConcepts:\n");

// Malformed text and non-object JSON both give an empty object, so a typo in a literal shows up as
// an item without fields, not as a parse error.
QJsonObject object(const char* json) { return QJsonDocument::fromJson(json).object(); }

// Keeps decoded questions from leaking.
struct Owned {
    // Frees the questions when the Owned goes out of scope. The tests declare it after the
    // fixture, so the questions are destroyed before the fixture is.
    QList<std::shared_ptr<Question>> all;
    // Hands back the same raw pointers, so a call can be wrapped in place. Pass a list in once: a
    // second pass would create separate reference counts for the same objects and delete them
    // twice.
    QList<Question*> operator()(const QList<Question*>& qs)
    {
        for (Question* q : qs) all << std::shared_ptr<Question>(q);
        return qs;
    }
};

} // namespace

class QuestionsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and each data row. The session notes are shared
    // by the whole process, so without the reset one test could affect the next.
    void cleanup() { StudyAI::sessionNotes.clear(); }

    // Pins the whole prompt. The expected notes come from notesBlock itself, so this proves that
    // the block is appended for both concepts in order, not what it contains.
    void quizRequest()
    {
        StudyFixture f;
        Subject* s = f.subject();
        // The call below receives concepts but no subject, so for "de" to reach the system prompt
        // the language has to be found through the subject those concepts belong to.
        s->setLanguage("de");
        Topic* t = f.topic(s, "Cells");
        Concept* a = f.concept_(t, "Mitosis", {"PMAT"});
        Concept* b = f.concept_(t, "Osmosis", {"water"}, 1);
        StudyProfile profile("Weekly");

        ScriptedAI ai;
        // An empty list is a valid answer: the caller gets no questions and no error.
        ai.answerJSON(R"({"questions":[]})");
        Owned own;
        const auto questions = own(await(StudyAI::generateQuestions(
            {a, b}, 5, {QuestionType::multipleChoice, QuestionType::open}, 2, {}, &profile, nullptr, AITask::generateQuiz)));
        QVERIFY(questions.isEmpty());
        const AIRequest& r = ai.requests.first();
        QCOMPARE(r.task, AITask::generateQuiz);
        QCOMPARE(r.system, StudyAI::systemPrompt(&profile, "de"));
        QCOMPARE(r.schema, std::optional<QString>(StudyAI::questionsSchema()));
        QCOMPARE(r.prompt, "Task: You write fair exam questions. No visuals.\nWrite 5 exam questions about these concepts. "
                           "Allowed types: multipleChoice, open. Difficulty 2/3. "
                               + kRules + StudyAI::notesBlock({a, b}));
    }

    // A question's order is its position in the AI's list, not in the result. Of three items the
    // middle one is dropped for lacking a prompt, so the two survivors have orders 0 and 2.
    void decodesItemsInOrder()
    {
        StudyFixture f;
        Concept* a = f.concept_(nullptr, "Alpha");
        ScriptedAI ai;
        ai.answerJSON(R"({"questions":[
            {"type":"trueFalse","prompt":"Cells divide?","options":["true","false"],"answer":["true"],
             "scheme":[{"criterion":"Right","points":1}],"explanation":"They do.","hint":"Think.","difficulty":1},
            {"type":"open","explanation":"no prompt"},
            {"type":"open","prompt":"","options":[],"answer":[],"scheme":[],"explanation":"","conceptIds":[]}]})");
        Owned own;
        // The request allows just the open type, yet the trueFalse item is kept: the allowed types
        // shape the prompt and do not filter the answer. The 2 is both the requested difficulty
        // and the fallback for items that give none.
        const auto qs = own(await(StudyAI::generateQuestions({a}, 3, {QuestionType::open}, 2, {}, nullptr, nullptr,
                                                             AITask::generateQuiz)));
        QCOMPARE(qs.size(), 2);
        QCOMPARE(qs[0]->order(), 0);
        QCOMPARE(qs[0]->typeRaw(), QStringLiteral("trueFalse"));
        QCOMPARE(qs[0]->options(), (QStringList{"true", "false"}));
        QCOMPARE(qs[0]->answer(), QStringList{"true"});
        QCOMPARE(qs[0]->explanation(), QStringLiteral("They do."));
        QCOMPARE(qs[0]->hint(), QStringLiteral("Think."));
        QCOMPARE(qs[0]->difficulty(), 1);
        QCOMPARE(qs[1]->order(), 2);
        // An empty prompt is accepted. What rejects an item is a prompt that is absent or not a
        // string.
        QCOMPARE(qs[1]->prompt(), QString());
        QCOMPARE(qs[1]->difficulty(), 2);
        // New questions belong to no block and no store yet. Placing them is left to the caller,
        // which is why the test has to free them itself.
        QVERIFY(!qs[0]->block());
        QVERIFY(!qs[0]->isInserted());
    }

    // Each row is valid JSON of the wrong shape, which gives an empty result and not an exception.
    void wrongShapesGiveNoQuestions_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("not an object") << QByteArray(R"([{"prompt":"x"}])");
        QTest::newRow("no list") << QByteArray(R"({"items":[{"prompt":"x"}]})");
        // One element that is not an object discards the whole list, including the usable "x". An
        // object without a prompt costs only itself, as decodesItemsInOrder shows.
        QTest::newRow("element not an object") << QByteArray(R"({"questions":[{"prompt":"x"},"y"]})");
    }
    void wrongShapesGiveNoQuestions()
    {
        QFETCH(QByteArray, answer);
        ScriptedAI ai;
        ai.answerJSON(answer);
        QVERIFY(await(StudyAI::generateQuestions({}, 1, {QuestionType::open}, 2, {}, nullptr, nullptr,
                                                 AITask::generateQuiz))
                    .isEmpty());
    }

    // Text that holds no JSON is treated differently from JSON of the wrong shape: the error
    // passes through generateQuestions, so a caller can tell a failed call from an empty result.
    void routerErrorsReachTheCaller()
    {
        ScriptedAI ai;
        ai.answerText("Sorry, no questions today.");
        QVERIFY_THROWS_EXCEPTION(AIError, await(StudyAI::generateQuestions({}, 1, {QuestionType::open}, 2, {}, nullptr,
                                                                           nullptr, AITask::generateQuiz)));
    }

    void decodeTolerance()
    {
        StudyFixture f;
        Concept* a = f.concept_(nullptr, "Alpha");
        Concept* twin = f.concept_(nullptr, "Twin");  // same first eight characters as Alpha
        // Nine characters are the eight of the short id plus the hyphen. The fixed remainder
        // completes a valid UUID that differs from Alpha's but shortens to the same id.
        twin->setId(QUuid::fromString(a->idText().left(9) + "0000-0000-0000-000000000000"));
        Concept* b = f.concept_(nullptr, "Beta");
        // Letters in the short id, so that its lower-case form differs from it.
        b->setId(QUuid::fromString(QStringLiteral("ABCDEF12-3456-4789-8ABC-DEF012345678")));
        // Alpha and Twin compete for one key, and the concept listed first keeps it. The order of
        // this list therefore decides which concept a shared short id means.
        const auto table = StudyAI::shortIDTable({a, twin, b});
        QCOMPARE(table.value(StudyAI::shortID(a->id())), a->idText());

        // The five ids are Alpha's short id, Alpha's full id, an unknown full id, Beta's short id
        // in lower case, and Beta's short id cut to six characters. The first two resolve to
        // Alpha; the other three are dropped, so matching is case-sensitive and needs the full
        // eight characters.
        const QString json = QString(R"({"type":"multipleChoiceX","prompt":"P","options":["a",1],"answer":"a",
            "scheme":[{"criterion":"C","points":"2"},{"points":2.5}],"difficulty":2.5,
            "conceptIds":["%1","%2","%3","%4","%5"]})")
                                 .arg(StudyAI::shortID(a->id()), a->idText(), QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(),
                                      StudyAI::shortID(b->id()).toLower(), StudyAI::shortID(b->id()).left(6));
        const std::unique_ptr<Question> q = StudyAI::decodeQuestion(7, object(json.toUtf8()), 3, table);
        QVERIFY(q);
        QCOMPARE(q->order(), 7);
        // An unknown type falls back to shortAnswer and does not reject the item.
        QCOMPARE(q->typeRaw(), QStringLiteral("shortAnswer"));
        // A list with one non-string element is emptied as a whole, so "a" is lost along with 1.
        // The answer is empty for another reason: a bare string is not taken as a list of one.
        QCOMPARE(q->options(), QStringList{});
        QCOMPARE(q->answer(), QStringList{});
        QCOMPARE(q->markingScheme().size(), 2);
        QCOMPARE(q->markingScheme()[0].criterion, QStringLiteral("C"));
        // Points given as the text "2" are not converted; they fall back to 1. The numeric 2.5 in
        // the next entry is kept.
        QCOMPARE(q->markingScheme()[0].points, 1.0);
        QCOMPARE(q->markingScheme()[1].criterion, QString());
        QCOMPARE(q->markingScheme()[1].points, 2.5);
        // Marking points get distinct ids even though the answer supplies none, so they can be
        // told apart when their texts are equal or empty.
        QVERIFY(q->markingScheme()[0].id != q->markingScheme()[1].id);
        // A fractional 2.5 is neither rounded nor cut; the fallback 3 passed to decodeQuestion is
        // used.
        QCOMPARE(q->difficulty(), 3);
        // Both spellings of Alpha's id stay in the list: duplicates are not merged.
        QCOMPARE(q->conceptIDs(), (QStringList{a->idText(), a->idText()}));

        QVERIFY(!StudyAI::decodeQuestion(0, object(R"({"type":"open","prompt":5})"), 2, table));
        QVERIFY(!StudyAI::decodeQuestion(0, object(R"({"type":"open"})"), 2, table));
        // The string "y" empties the whole scheme, although the entry before it is an object. The
        // number in conceptIds does the same there, and "x" would match no concept anyway.
        std::unique_ptr<Question> bare(StudyAI::decodeQuestion(0, object(R"({"prompt":"Q","type":"written",
            "scheme":[{"criterion":"x"},"y"],"conceptIds":["x",1]})"), 2, table));
        QCOMPARE(bare->typeRaw(), QStringLiteral("shortAnswer"));
        QVERIFY(bare->markingScheme().isEmpty());
        QVERIFY(bare->conceptIDs().isEmpty());
    }

    // Two filters choose the concepts: the exam's topic ids leave out the second topic, and the
    // skip priority leaves out one concept of the covered topic. Just A remains in the notes
    // block.
    void practiceExamForAMultipleChoiceTest()
    {
        StudyFixture f;
        Subject* s = f.subject();
        Topic* covered = f.topic(s, "Covered", 0);
        Topic* other = f.topic(s, "Other", 1);
        Concept* a = f.concept_(covered, "A", {}, 0);
        Concept* skipped = f.concept_(covered, "Skipped", {}, 1);
        skipped->setPriority(Priority::skip);
        f.concept_(other, "Not covered");
        auto* exam = f.context->insert(new Exam("Final", QDateTime::currentDateTime()));
        exam->setSubject(s);
        // A multiple-choice exam narrows the allowed types to the three closed ones named in the
        // prompt and supplies the "Multiple choice" label.
        exam->setTypeRaw("multipleChoice");
        exam->setDurationMinutes(90);
        exam->setTopicIDs({uuidText(covered->id())});

        ScriptedAI ai;
        ai.answerJSON(R"({"questions":[{"type":"multipleChoice","prompt":"Q"}]})");
        Owned own;
        const auto qs = own(await(StudyAI::generatePracticeExam(s, exam, 4, nullptr, nullptr)));
        QCOMPARE(qs.size(), 1);
        // The item gives no difficulty, so it takes the 3 that practice exams ask for.
        QCOMPARE(qs[0]->difficulty(), 3);
        const AIRequest& r = ai.requests.first();
        QCOMPARE(r.task, AITask::practiceExam);
        QCOMPARE(r.prompt, "Task: You write fair exam questions. No visuals.\nWrite 4 exam questions about these concepts. "
                           "Allowed types: multipleChoice, multiSelect, trueFalse. Difficulty 3/3. Match the real exam: "
                           "Multiple choice, 90 minutes. Allowed aids: none. Weight topics by how often they're examined."
                               + kRules + StudyAI::notesBlock({a}));
    }

    // With a null exam the concepts come from all topics of the subject, and the sentence about
    // matching the real exam is absent.
    void practiceExamWithoutAnExam()
    {
        StudyFixture f;
        Subject* s = f.subject();
        QList<Concept*> expected;
        for (int t = 0; t < 3; ++t) {
            // Positions run against creation order, so a selection that followed insertion instead
            // of the topics' order would give a different notes block.
            Topic* topic = f.topic(s, QString("T%1").arg(t), 2 - t);  // topics by order: T2, T1, T0
            for (int c = 0; c < 25; ++c) f.concept_(topic, QString("C%1-%2").arg(t).arg(c), {}, c);
        }
        for (Topic* topic : s->sortedTopics()) expected += topic->sortedConcepts();
        // 3 topics with 25 concepts make 75, and the limit is 60: all of T2 and T1, then the first
        // 10 of T0.
        expected.resize(60);

        ScriptedAI ai;
        ai.answerJSON(R"({"questions":[]})");
        auto* written = f.context->insert(new Exam("Final", QDateTime::currentDateTime()));
        written->setTypeRaw("viva");  // no exam type: a written exam
        written->setAllowedAids("calculator");
        ai.answerJSON(R"({"questions":[]})");
        // Both scripted answers hold no questions, so the results can be dropped without freeing
        // anything.
        await(StudyAI::generatePracticeExam(s, nullptr, 10, nullptr, nullptr));
        await(StudyAI::generatePracticeExam(s, written, 10, nullptr, nullptr));
        const QString types = "Allowed types: multipleChoice, shortAnswer, open, calculation, findTheMistake, caseStudy. "
                              "Difficulty 3/3. ";
        QCOMPARE(ai.requests[0].prompt,
                 "Task: You write fair exam questions. No visuals.\nWrite 10 exam questions about these concepts. " + types
                     + kRules + StudyAI::notesBlock(expected));
        // The exam sets no duration, so 120 minutes is its default. A partial match is enough here
        // because the first request already pinned the rest of the prompt.
        QVERIFY(ai.requests[1].prompt.contains(types + "Match the real exam: Written exam, 120 minutes. Allowed aids: "
                                                       "calculator. Weight topics by how often they're examined.\nRules: "));
    }
};

QTEST_GUILESS_MAIN(QuestionsTest)
#include "test_questions.moc"
