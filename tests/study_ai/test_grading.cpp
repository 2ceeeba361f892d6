// Grading by AI: which grader an answer goes to, the prompt of one answer and
// of a batch, the reading of the grades, and what stays after a failure.
#include "study_ai/grading.h"

#include "study_ai/frame.h"

#include "scripted_ai.h"
#include "study_fixture.h"

#include "model/study_profile.h"

#include <QTest>

namespace {

// Opens the prompt for one answer as well as the one for a batch.
const QString kTask = QStringLiteral("Task: You grade exam answers like a fair examiner. No visuals.\n");
// Starts with a full stop because it follows the strictness label directly. In a re-grade the
// student's objection comes after it.
const QString kAsk = QStringLiteral(". Award points per scheme item (partial allowed), say why in a few words each, tag "
                                    "mistake types, then 1-3 sentences of feedback that tell them how to get full marks.");

// A small store of questions with their answers. The order of items is the order in which
// gradeBatch gets them, and its numbering follows from that.
struct Quiz {
    StudyFixture store;
    QList<std::pair<Question*, Answer*>> items;

    // text is for typed answers and selected for picked options. Without a scheme the question is
    // graded as one point for "Correct and complete". The returned pair is a copy, but its
    // pointers lead to the same objects as those in items.
    std::pair<Question*, Answer*> add(const QString& type, const QString& prompt, const QStringList& accepted,
                                      const QString& text, const QStringList& selected = {},
                                      const QList<SchemePoint>& scheme = {})
    {
        auto* q = store.context->insert(new Question);
        // The type is set as raw text, so a test can also use one that doesn't exist, such as
        // "caseStudyX".
        q->setTypeRaw(type);
        q->setPrompt(prompt);
        q->setAnswer(accepted);
        q->setMarkingScheme(scheme);
        q->setExplanation("Because.");
        auto* a = store.context->insert(new Answer(text));
        a->setSelected(selected);
        a->setQuestion(q);
        items << std::pair{q, a};
        return items.last();
    }
};

SchemePoint point(const QString& criterion, double points) { return SchemePoint{QUuid::createUuid(), criterion, points}; }

} // namespace

// An answer can be graded in three places, tried in this order: locally for closed questions, by a
// quick check for short typed answers, and by a full AI request for the rest. The tests tell them
// apart by gradedBy and by the calls that ScriptedAI has recorded.
class GradingTest : public QObject {
    Q_OBJECT
private slots:
    // Whole numbers keep one decimal, and 100000 is written out in full, without an exponent. The
    // grading prompts show points in this form, as in "Names water [1.0]".
    void pointsText()
    {
        QCOMPARE(StudyAI::pointsText(1), QStringLiteral("1.0"));
        QCOMPARE(StudyAI::pointsText(2.5), QStringLiteral("2.5"));
        QCOMPARE(StudyAI::pointsText(0.1), QStringLiteral("0.1"));
        QCOMPARE(StudyAI::pointsText(0), QStringLiteral("0.0"));
        QCOMPARE(StudyAI::pointsText(100000), QStringLiteral("100000.0"));
    }

    void closedAnswerIsGradedLocally()
    {
        Quiz quiz;
        // The accepted answer is "B" and the picked one "b", so local grading ignores case.
        auto [q, a] = quiz.add("multipleChoice", "Pick", {"B"}, "", {"b"});
        ScriptedAI ai;
        // The quick check is available and still isn't used, which shows that local grading comes
        // first.
        ai.quickCheckConnected = true;
        await(StudyAI::gradeAnswer(q, a, nullptr, nullptr, nullptr));
        QCOMPARE(a->gradedBy(), QStringLiteral("local"));
        QCOMPARE(a->score(), 1.0);
        QVERIFY(ai.requests.isEmpty());
        QVERIFY(ai.quickCheckCalls.isEmpty());
    }

    void onePromptWithEveryLine()
    {
        Quiz quiz;
        // The typed text is empty and two options are selected, so the student's answer in the
        // prompt is the selection joined by commas. Accepted answers are joined by " | " instead.
        auto [q, a] = quiz.add("open", "Explain osmosis.", {"Water moves", "through a membrane"}, "",
                               {"water", "membrane"}, {point("Names water", 1), point("Gradient", 2.5)});
        Subject* subject = quiz.store.subject();
        subject->setLanguage("nl");
        StudyProfile examiner("Strict");
        examiner.setStrictnessRaw("examiner");
        // With this setting a profile would add a visuals part to the system prompt. The
        // comparison of r.system below shows that only the strictness of the profile is used.
        examiner.setVisuals("always");

        ScriptedAI ai;
        ai.answerJSON(R"({"awards":[],"mistakes":[],"feedback":""})");
        await(StudyAI::gradeAnswer(q, a, subject, &examiner, nullptr));
        const AIRequest& r = ai.requests.first();
        QCOMPARE(r.task, AITask::gradeAnswer);
        QCOMPARE(r.system, StudyAI::systemPrompt(nullptr, "nl"));  // never the profile's style
        QCOMPARE(r.schema, std::optional<QString>(StudyAI::gradeSchema()));
        QCOMPARE(r.prompt, kTask + "Question (Open question): Explain osmosis.\nModel answer: Water moves | through a membrane"
                               "\nMarking scheme: Names water [1.0]; Gradient [2.5]\nStudent answer: \"\"\"water, membrane\"\"\""
                               "\nStrictness: Like the real examiner" + kAsk);
    }

    // A true/false answer would normally be graded locally. The student's objection, passed as the
    // last argument, sends it straight to the AI, past local grading and the quick check.
    void regradeGoesToTheAI()
    {
        Quiz quiz;
        auto [q, a] = quiz.add("trueFalse", "Cells divide?", {"true"}, "", {"true"});
        ScriptedAI ai;
        ai.quickCheckConnected = true;
        ai.answerJSON(R"({"awards":[{"criterion":"Correct and complete","awarded":1,"max":1,"comment":"Yes"}],
                          "mistakes":[],"feedback":"Fine."})");
        // The inner quotes check that the objection goes into the prompt as written: it is put
        // between quotes without escaping the ones it contains.
        await(StudyAI::gradeAnswer(q, a, nullptr, nullptr, nullptr, QStringLiteral("I wrote \"true\"")));
        QVERIFY(ai.quickCheckCalls.isEmpty());
        const AIRequest& r = ai.requests.first();
        QCOMPARE(r.task, AITask::regrade);
        QCOMPARE(r.prompt, kTask + "Question (True / false): Cells divide?\nModel answer: true\nMarking scheme: Correct and "
                                   "complete [1.0]\nStudent answer: \"\"\"true\"\"\"\nStrictness: Fair" + kAsk
                               + "\nThe student asks for a re-grade: \"I wrote \"true\"\". Look again honestly; change "
                                 "points only if they're right.");
        QCOMPARE(a->score(), 1.0);
        // The question has no scheme, so the maximum is the single point of "Correct and
        // complete".
        QCOMPARE(a->maxScore(), 1.0);
        QCOMPARE(a->gradedBy(), QStringLiteral("prov/model-1"));
    }

    // The last two columns count the calls of each kind. Where no quick check is expected the
    // verdict is still "right", so a wrong call to it would settle the answer and show up in both
    // counts.
    void quickCheckFirst_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("verdict");  // 1 right, 0 wrong, -1 undecided
        QTest::addColumn<bool>("regrade");
        QTest::addColumn<int>("quickChecks");
        QTest::addColumn<int>("requests");
        QTest::newRow("decided right") << "shortAnswer" << "Paris" << 1 << false << 1 << 0;
        QTest::newRow("decided wrong") << "fillBlank" << "Rome" << 0 << false << 1 << 0;
        QTest::newRow("undecided") << "shortAnswer" << "Paris?" << -1 << false << 1 << 1;
        QTest::newRow("not taken: empty text") << "shortAnswer" << "" << 1 << false << 0 << 1;
        QTest::newRow("open question") << "open" << "Paris" << 1 << false << 0 << 1;
        QTest::newRow("re-grade") << "shortAnswer" << "Paris" << 1 << true << 0 << 1;
    }
    void quickCheckFirst()
    {
        QFETCH(QString, type);
        QFETCH(QString, text);
        QFETCH(int, verdict);
        QFETCH(bool, regrade);
        Quiz quiz;
        auto [q, a] = quiz.add(type, "Capital of France?", {"Paris"}, text);
        ScriptedAI ai;
        ai.quickCheckConnected = true;
        // No value means the quick check can't decide, and then the full request has to follow.
        ai.quickVerdict = [&](const Answer&) { return verdict < 0 ? std::nullopt : std::optional<bool>(verdict == 1); };
        // Queued for every row, but left unused where the quick check decides.
        ai.answerJSON(R"({"awards":[{"awarded":0.5}],"mistakes":["incomplete"],"feedback":"Half."})");
        await(StudyAI::gradeAnswer(q, a, nullptr, nullptr, nullptr,
                                   regrade ? std::optional<QString>("please") : std::nullopt));
        // QTEST compares with the column of that name in the current row, so these columns need no
        // QFETCH. The cast gives the size the same type as the column.
        QTEST(int(ai.quickCheckCalls.size()), "quickChecks");
        QTEST(int(ai.requests.size()), "requests");
        QCOMPARE(a->gradedBy(), ai.requests.isEmpty() ? QStringLiteral("oru/oru-latest") : QStringLiteral("prov/model-1"));
    }

    void readingTheGrade_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<double>("score");
        QTest::addColumn<int>("awards");
        QTest::addColumn<QStringList>("mistakes");
        QTest::addColumn<QString>("feedback");
        // The awards add up to 2 + 2.5 = 4.5, but the scheme has 1 + 2 = 3 points, so the score is
        // 3.0. Both awards are kept, and so is the mistake type that isn't in the schema.
        QTest::newRow("capped at the scheme's total")
            << QByteArray(R"({"awards":[{"criterion":"A","awarded":2,"max":2,"comment":""},{"criterion":"Extra","awarded":2.5}],
                              "mistakes":["factual","made-up"],"feedback":"More."})")
            << 3.0 << 2 << QStringList{"factual", "made-up"} << "More.";
        // The -2 counts as 0, which gives 0 + 0.5 = 0.5 and not -1.5.
        QTest::newRow("negative awards count as 0")
            << QByteArray(R"({"awards":[{"criterion":"A","awarded":-2},{"criterion":"B","awarded":0.5}],"mistakes":[],"feedback":""})")
            << 0.5 << 2 << QStringList{} << "";
        // Each field of the wrong type is read as if it were empty. The reply is still valid JSON,
        // so it counts as a grade, with score 0, and not as a failure.
        QTest::newRow("wrong shape") << QByteArray(R"({"awards":{"awarded":1},"mistakes":[1],"feedback":7})") << 0.0 << 0
                                     << QStringList{} << "";
        QTest::newRow("an array") << QByteArray(R"([{"awarded":1}])") << 0.0 << 0 << QStringList{} << "";
    }
    void readingTheGrade()
    {
        QFETCH(QByteArray, reply);
        Quiz quiz;
        auto [q, a] = quiz.add("calculation", "2+1?", {"3"}, "4", {}, {point("Setup", 1), point("Result", 2)});
        ScriptedAI ai;
        ai.answerJSON(reply);
        await(StudyAI::gradeAnswer(q, a, nullptr, nullptr, nullptr));
        QTEST(a->score(), "score");
        // The maximum comes from the marking scheme, whatever the reply says in its max fields.
        QCOMPARE(a->maxScore(), 3.0);
        QTEST(int(a->awards().size()), "awards");
        // Negative points are raised to 0 in the stored awards too, not just in the total.
        for (const PointAward& award : a->awards()) QVERIFY(award.awarded >= 0);
        QTEST(a->mistakeTypes(), "mistakes");
        QTEST(a->feedback(), "feedback");
        QCOMPARE(a->gradedBy(), QStringLiteral("prov/model-1"));
    }

    void decodeAwardDefaults()
    {
        // An award without a max counts as worth 1 point; the other fields default to empty text
        // and 0.
        QCOMPARE(StudyAI::decodeAward(QJsonObject{}), (PointAward{"", 0, 1, ""}));
        QCOMPARE(StudyAI::decodeAward(QJsonObject{{"criterion", "C"}, {"awarded", 1.5}, {"max", 2}, {"comment", "ok"}}),
                 (PointAward{"C", 1.5, 2, "ok"}));
    }

    void failureKeepsTheOldGrade()
    {
        Quiz quiz;
        auto [q, a] = quiz.add("open", "Why?", {"Because"}, "No idea");
        a->setScore(0.25);
        a->setGradedBy("local");
        ScriptedAI ai;
        // Plain text instead of JSON is reported as badOutput. This differs from JSON of the wrong
        // shape, which is accepted and gives 0 points.
        ai.answerText("I cannot grade this.");
        try {
            await(StudyAI::gradeAnswer(q, a, nullptr, nullptr, nullptr));
            QFAIL("no error");
        } catch (const AIError& e) {
            QCOMPARE(e.kind(), AIError::Kind::badOutput);
        }
        // Score and grader are unchanged, so nothing may be written to the answer before the reply
        // has been parsed.
        QCOMPARE(a->score(), 0.25);
        QCOMPARE(a->gradedBy(), QStringLiteral("local"));
    }

    void strictnessLabels_data()
    {
        QTest::addColumn<QString>("strictness");
        QTest::addColumn<QString>("label");
        QTest::newRow("lenient") << "lenient" << "Lenient";
        QTest::newRow("fair") << "fair" << "Fair";
        QTest::newRow("examiner") << "examiner" << "Like the real examiner";
        QTest::newRow("unknown") << "harsh" << "Fair";
        // The empty text marks the row in which no profile is passed at all.
        QTest::newRow("no profile") << "" << "Fair";
    }
    void strictnessLabels()
    {
        QFETCH(QString, strictness);
        QFETCH(QString, label);
        Quiz quiz;
        quiz.add("open", "A?", {"a"}, "x");
        // The second question is needed to get a batch prompt, because a batch with one answer
        // left is sent as a single answer.
        quiz.add("open", "B?", {"b"}, "y");
        StudyProfile profile("P");
        profile.setStrictnessRaw(strictness);
        ScriptedAI ai;
        // Queued in the order of the calls below: the first reply has the shape for one answer,
        // the second the shape for a batch.
        ai.answerJSON(R"({"awards":[],"mistakes":[],"feedback":""})");
        ai.answerJSON(R"({"results":[]})");
        await(StudyAI::gradeAnswer(quiz.items[0].first, quiz.items[0].second, nullptr,
                                   strictness.isEmpty() ? nullptr : &profile, nullptr));
        // The first answer already has a grade by now and is graded again. If the batch skipped
        // it, one answer would be left and the batch prompt would not be used.
        await(StudyAI::gradeBatch(quiz.items, nullptr, strictness.isEmpty() ? nullptr : &profile, nullptr));
        QVERIFY(ai.requests[0].prompt.contains("\nStrictness: " + label + ". Award points"));
        QVERIFY(ai.requests[1].prompt.startsWith(kTask + "Strictness: " + label + ". For each answer"));
    }

    void batchOfClosedAnswersAsksNobody()
    {
        Quiz quiz;
        quiz.add("multipleChoice", "A?", {"a"}, "", {"a"});
        // The right items in the wrong order give 0 points, so an ordering question is compared by
        // position.
        quiz.add("ordering", "B?", {"1", "2"}, "", {"2", "1"});
        ScriptedAI ai;
        ai.quickCheckConnected = true;
        await(StudyAI::gradeBatch(quiz.items, nullptr, nullptr, nullptr));
        QVERIFY(ai.requests.isEmpty());
        QVERIFY(ai.quickCheckCalls.isEmpty());
        QCOMPARE(quiz.items[0].second->score(), 1.0);
        QCOMPARE(quiz.items[1].second->score(), 0.0);
        QCOMPARE(quiz.items[1].second->gradedBy(), QStringLiteral("local"));
    }

    // Numbers are given out after local grading. The multiple choice answer drops out, so the
    // third and fourth items of the quiz become #2 and #3, and results have to be matched to that
    // shorter list.
    void batchNumbersTheAnswersLeft()
    {
        Quiz quiz;
        auto open1 = quiz.add("open", "Why?", {"Because", "So"}, "Reasons", {}, {point("Reason", 2), point("Example", 1)});
        auto mc = quiz.add("multipleChoice", "Pick", {"b"}, "", {"b"});
        // An unknown type is named shortAnswer in the prompt. There is no accepted answer either,
        // which leaves "Model answer: " with nothing behind it.
        auto open2 = quiz.add("caseStudyX", "Case?", {}, "", {"x", "y"});
        auto open3 = quiz.add("open", "Three?", {"3"}, "three");
        Subject* subject = quiz.store.subject();
        subject->setLanguage("fr");

        ScriptedAI ai;
        // Of these results only those numbered 1 and 2 can be used. 0 and 4 lie outside 1 to 3,
        // "1" is text instead of a number, and one entry has no number; each is skipped without
        // harm to the others.
        ai.answerJSON(R"({"results":[
            {"n":2,"awards":[{"criterion":"Correct and complete","awarded":5}],"mistakes":["reading"],"feedback":"Read it."},
            {"n":0,"awards":[],"mistakes":[],"feedback":"zero"},
            {"n":4,"awards":[],"mistakes":[],"feedback":"four"},
            {"n":"1","awards":[],"mistakes":[],"feedback":"text"},
            {"awards":[],"mistakes":[],"feedback":"none"},
            {"n":1,"awards":[{"criterion":"Reason","awarded":1}],"mistakes":[],"feedback":"First."},
            {"n":1,"awards":[{"criterion":"Reason","awarded":2}],"mistakes":[],"feedback":"Again."}]})");
        await(StudyAI::gradeBatch(quiz.items, subject, nullptr, nullptr));

        QCOMPARE(ai.requests.size(), 1);
        const AIRequest& r = ai.requests.first();
        QCOMPARE(r.task, AITask::gradeAnswer);
        QCOMPARE(r.system, StudyAI::systemPrompt(nullptr, "fr"));
        QCOMPARE(r.schema, std::optional<QString>(StudyAI::batchGradeSchema()));
        QCOMPARE(r.prompt,
                 kTask + "Strictness: Fair. For each answer (n = its number): points per scheme item (partial allowed) with a "
                         "few words why, mistake types, and 1-2 sentences on how to get full marks.\n\n"
                         "#1 (open): Why?\nModel answer: Because | So\nScheme: Reason [2.0]; Example [1.0]\nStudent: \"\"\"Reasons\"\"\"\n\n"
                         "#2 (shortAnswer): Case?\nModel answer: \nScheme: Correct and complete [1.0]\nStudent: \"\"\"x, y\"\"\"\n\n"
                         "#3 (open): Three?\nModel answer: 3\nScheme: Correct and complete [1.0]\nStudent: \"\"\"three\"\"\"");

        QCOMPARE(mc.second->gradedBy(), QStringLiteral("local"));
        // The later result for the same number wins.
        QCOMPARE(open1.second->feedback(), QStringLiteral("Again."));
        QCOMPARE(open1.second->score(), 2.0);
        QCOMPARE(open1.second->maxScore(), 3.0);
        // 5 points were awarded, but without a scheme the maximum is 1, so the score is capped at
        // 1.0.
        QCOMPARE(open2.second->score(), 1.0);
        QCOMPARE(open2.second->mistakeTypes(), QStringList{"reading"});
        QCOMPARE(open2.second->gradedBy(), QStringLiteral("prov/model-1"));
        // No result named the third: it waits for a later call.
        QCOMPARE(open3.second->gradedBy(), QString());
        QCOMPARE(open3.second->feedback(), QString());
    }

    // The quick check settles the two short answers, which leaves the open one. A single answer
    // left over gets the prompt and schema for one answer, without a number.
    void batchWithOneAnswerLeftGradesItAlone()
    {
        Quiz quiz;
        auto open = quiz.add("open", "Why?", {"Because"}, "Reasons");
        auto s1 = quiz.add("shortAnswer", "Capital?", {"Paris"}, "paris");
        auto s2 = quiz.add("fillBlank", "H_O", {"2"}, "3");
        ScriptedAI ai;
        ai.quickCheckConnected = true;
        // By this rule the open answer would be wrong as well. It still ends up with the AI's
        // feedback, so the verdict isn't applied to open questions.
        ai.quickVerdict = [](const Answer& a) { return std::optional<bool>(a.text() == "paris"); };
        ai.answerJSON(R"({"awards":[{"awarded":1}],"mistakes":[],"feedback":"Good."})");
        await(StudyAI::gradeBatch(quiz.items, nullptr, nullptr, nullptr));
        // The whole batch takes one quick check call with three entries, not one call per answer.
        QCOMPARE(ai.quickCheckCalls.size(), 1);
        QCOMPARE(ai.quickCheckCalls.first().size(), 3);
        QCOMPARE(s1.second->score(), 1.0);
        QCOMPARE(s2.second->score(), 0.0);
        QCOMPARE(ai.requests.size(), 1);
        QVERIFY(ai.requests.first().prompt.startsWith(kTask + "Question (Open question): Why?"));
        QCOMPARE(open.second->feedback(), QStringLiteral("Good."));
    }

    void batchOfTheWrongShapeGradesNothing()
    {
        Quiz quiz;
        quiz.add("open", "A?", {"a"}, "x");
        quiz.add("open", "B?", {"b"}, "y");
        ScriptedAI ai;
        // The call ends without an error, and even the entry numbered 1 leaves no grade. Both
        // answers stay ungraded, where a single reply of the wrong shape would be stored as 0
        // points.
        ai.answerJSON(R"({"results":[{"n":1,"awards":[]},"oops"]})");
        await(StudyAI::gradeBatch(quiz.items, nullptr, nullptr, nullptr));
        for (const auto& [q, a] : quiz.items) QCOMPARE(a->gradedBy(), QString());
    }

    // Local grades are written before the AI is asked, so they survive when the request fails. The
    // error still reaches the caller, and the open answers stay without a grader, ready for
    // another try.
    void batchFailureKeepsLocalGrades()
    {
        Quiz quiz;
        auto mc = quiz.add("trueFalse", "T?", {"true"}, "", {"true"});
        auto o1 = quiz.add("open", "A?", {"a"}, "x");
        // With two open answers left, the failing request is a batch request and not one for a
        // single answer.
        quiz.add("open", "B?", {"b"}, "y");
        ScriptedAI ai;
        ai.fail(AIError::noProvider());
        QVERIFY_THROWS_EXCEPTION(AIError, await(StudyAI::gradeBatch(quiz.items, nullptr, nullptr, nullptr)));
        QCOMPARE(mc.second->gradedBy(), QStringLiteral("local"));
        QCOMPARE(o1.second->gradedBy(), QString());
    }
};

QTEST_GUILESS_MAIN(GradingTest)
#include "test_grading.moc"
