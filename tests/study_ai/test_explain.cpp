// Explanations, worked problems and comparisons: the exact requests, the
// explanation stored on the concept, and what a failed or empty "explain
// differently" leaves behind.
#include "study_ai/explain.h"
#include "study_ai/frame.h"

#include "scripted_ai.h"
#include "teaching_fixture.h"

#include <QTest>

namespace {

// The course name goes between this head and kExplainBody. With no topic nothing is put there, so
// the prompt reads "Course: . Explain this concept".
const QString kExplainHead = QStringLiteral("Task: Explain one concept so it sticks.\nCourse: ");
const QString kExplainBody = QStringLiteral(
    ". Explain this concept using the key points as ground truth. Markdown, max ~250 words.");
// Starts with a space because it follows kExplainBody directly, still in front of the line break
// and the note line.
const QString kDifferently = QStringLiteral(
    " The student didn't get the usual explanation: use a different angle and a different example.");
// Unlike kExplainBody, this text and kCompare end in a line break, so the note line follows
// without one being added.
const QString kWorked = QStringLiteral(
    "Task: You show worked examples step by step.\nGive one exam-style problem on this concept, solved step by step "
    "with the reasoning for each step (Markdown). Then give a similar problem for the student under the heading 'Your "
    "turn', without the solution.\n");
const QString kCompare = QStringLiteral(
    "Task: Compare concepts students mix up.\nCompare these two: what they share, how they differ, and how to tell "
    "them apart on an exam. Markdown table + 3 bullets.\n");

enum class Op { explain, differently, explainWithoutTopic, worked, compare, compareAcrossSubjects };

} // namespace
// Lets addColumn and QFETCH carry an Op in a data row. The macro has to stand at global scope,
// hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Op)

class ExplainTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each function and each data row, also when a check failed.
    // sessionNotes is global: if it still held mitosis and meiosis, later prompts would name them
    // by id instead of listing their key points.
    void cleanup() { StudyAI::sessionNotes.clear(); }

    void requests_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<AITask>("task");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("prompt");
        // A note line is the topic in parentheses, the first eight characters of the concept's id
        // in brackets, the name, and the key points joined by "; ".
        const QString mitosis = QStringLiteral("- (Cells) [11111111] Mitosis: one division; two equal cells");
        const QString meiosis = QStringLiteral("- (Cells) [22222222] Meiosis: two divisions");
        // "nl" has to come from the subject of the concept: the row without a topic uses the same
        // settings and gets "de".
        QTest::newRow("explain") << Op::explain << AITask::explain << "nl"
                                 << kExplainHead + "Biology" + kExplainBody + "\n" + mitosis;
        QTest::newRow("differently") << Op::differently << AITask::explain << "nl"
                                     << kExplainHead + "Biology" + kExplainBody + kDifferently + "\n" + mitosis;
        // No topic: no course name, and the settings' study language.
        QTest::newRow("no topic") << Op::explainWithoutTopic << AITask::explain << "de"
                                  << kExplainHead + kExplainBody + "\n- [33333333] Osmosis: water moves";
        QTest::newRow("worked problem") << Op::worked << AITask::workedProblem << "nl" << kWorked + mitosis;
        // Meiosis is passed first and listed first, so the prompt keeps the order of the
        // arguments.
        QTest::newRow("compare") << Op::compare << AITask::compare << "nl" << kCompare + meiosis + "\n" + mitosis;
        // The first concept's subject gives the language.
        QTest::newRow("compare across subjects") << Op::compareAcrossSubjects << AITask::compare << "fr"
                                                 << kCompare + "- (Acids) [44444444] pH: log scale\n" + mitosis;
    }
    void requests()
    {
        QFETCH(Op, op);
        QFETCH(AITask, task);
        QFETCH(QString, language);
        QFETCH(QString, prompt);
        TeachingFixture f;
        Concept* osmosis = f.fixedConcept(nullptr, "33333333-0000-4000-8000-000000000003", "Osmosis", {"water moves"});
        Subject* chemistry = f.subject("Chemistry");
        // French differs from both the "nl" of mitosis and the "de" of the settings, so the
        // comparison across subjects shows which source was used.
        chemistry->setLanguage("fr");
        Concept* ph = f.fixedConcept(f.topic(chemistry, "Acids"), "44444444-0000-4000-8000-000000000004", "pH",
                                     {"log scale"});
        StudyProfile* profile = f.profile();
        // A profile adds a tone sentence to the system prompt. A call that dropped the profile
        // would therefore fail the comparison of r.system below.
        profile->setToneRaw("coach");

        ScriptedAI ai;
        ai.answerText("**text**");
        QString text;
        // An Op without a case here would leave text empty and fail the first check after the
        // switch.
        switch (op) {
        case Op::explain: text = awaitTask(StudyAI::explainConcept(f.mitosis, profile, f.settings)); break;
        case Op::differently: text = awaitTask(StudyAI::explainConcept(f.mitosis, profile, f.settings, true)); break;
        case Op::explainWithoutTopic: text = awaitTask(StudyAI::explainConcept(osmosis, profile, f.settings)); break;
        case Op::worked: text = awaitTask(StudyAI::workedProblem(f.mitosis, profile, f.settings)); break;
        case Op::compare: text = awaitTask(StudyAI::compareConcepts(f.meiosis, f.mitosis, profile, f.settings)); break;
        case Op::compareAcrossSubjects:
            text = awaitTask(StudyAI::compareConcepts(ph, f.mitosis, profile, f.settings));
            break;
        }
        QCOMPARE(text, "**text**");
        // QCOMPARE leaves the function on a mismatch, so first() isn't reached with an empty list.
        QCOMPARE(ai.requests.size(), 1);
        const AIRequest& r = ai.requests.first();
        QCOMPARE(r.task, task);
        QCOMPARE(r.prompt, prompt);
        // The expected value comes from systemPrompt itself, so this checks which profile and
        // language were passed on. The wording has its own tests in test_frame.cpp.
        QCOMPARE(r.system, StudyAI::systemPrompt(profile, language));
        QVERIFY(!r.schema);
        QVERIFY(r.images.isEmpty());
        QVERIFY(!r.maxOutputTokens);
        QVERIFY(!r.pinnedModel);
    }

    // When the concepts asked about are in sessionNotes, their key points already stand in the
    // system prompt. The task prompt then ends with ids and names alone, in argument order.
    void sessionNotesAreReferredTo()
    {
        TeachingFixture f;
        StudyAI::sessionNotes = {f.mitosis, f.meiosis};
        ScriptedAI ai;
        ai.answerText("x");
        awaitTask(StudyAI::compareConcepts(f.mitosis, f.meiosis, nullptr, nullptr));
        QVERIFY(ai.requests.first().prompt.endsWith(
            "\nConcepts (see COURSE NOTES): [11111111] Mitosis, [22222222] Meiosis"));
    }

    void explanationIsStoredOnlyByExplain()
    {
        TeachingFixture f;
        ScriptedAI ai;
        // The answers are queued up front and used in order: one for explain, one for "explain
        // differently" and one for the worked problem.
        ai.answerText("first");
        ai.answerText("second angle");
        ai.answerText("worked");
        awaitTask(StudyAI::explainConcept(f.mitosis, nullptr, nullptr));
        QCOMPARE(f.mitosis->explanation(), "first");
        QCOMPARE(awaitTask(StudyAI::explainConcept(f.mitosis, nullptr, nullptr, true)), "second angle");
        QCOMPARE(f.mitosis->explanation(), "second angle");
        awaitTask(StudyAI::workedProblem(f.mitosis, nullptr, nullptr));
        // The worked problem was answered with "worked", yet the stored explanation is still the
        // one from the call before.
        QCOMPARE(f.mitosis->explanation(), "second angle");
        // An empty answer where nothing is stored is kept as it came.
        ai.answerText("");
        QCOMPARE(awaitTask(StudyAI::explainConcept(f.meiosis, nullptr, nullptr)), QString());
        QCOMPARE(f.meiosis->explanation(), QString());
    }

    // "Explain differently" shows the old explanation until the answer has
    // arrived and keeps it when the call fails; an answer that did arrive,
    // even an empty or blank one, replaces it as it came.
    void differentlyKeepsOldExplanation_data()
    {
        QTest::addColumn<bool>("routerFails");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("stored");
        // The answer column plays no part in this row, because awaiting the task throws before
        // anything is compared with it.
        QTest::newRow("router error") << true << QString() << "old";
        QTest::newRow("empty answer") << false << QString() << QString();
        QTest::newRow("blank answer") << false << QString("\n  ") << "\n  ";
    }
    void differentlyKeepsOldExplanation()
    {
        QFETCH(bool, routerFails);
        QFETCH(QString, answer);
        QFETCH(QString, stored);
        TeachingFixture f;
        f.mitosis->setExplanation("old");
        ScriptedAI ai;
        QString seenWhileAsking;
        // Runs while the request is being made and notes what the concept holds at that moment.
        // Clearing the old explanation before asking would show up here as an empty text.
        ai.onRequest = [&](const AIRequest&) { seenWhileAsking = f.mitosis->explanation(); };
        if (routerFails) ai.fail(AIError::process("no provider answered"));
        else ai.answerText(answer);
        try {
            QCOMPARE(awaitTask(StudyAI::explainConcept(f.mitosis, nullptr, nullptr, true)), answer);
            // Together with the check in the catch block this ties the outcome to the row:
            // returning normally when the router fails is an error, and so is throwing when it
            // answers.
            QVERIFY(!routerFails);
        } catch (const AIError& e) {
            QVERIFY(routerFails);
            QCOMPARE(e.errorDescription(), "no provider answered");
        }
        // seenWhileAsking starts out empty, so this also proves that a request was made.
        QCOMPARE(seenWhileAsking, "old");
        QCOMPARE(f.mitosis->explanation(), stored);
    }
};

// Runs the tests on a QCoreApplication, without a GUI. The .moc include after it is needed because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(ExplainTest)
#include "test_explain.moc"
