// The free-recall and explain-back check: the request for typed and spoken
// texts, the schema, and the gap result read from well and badly shaped answers.
#include "study_ai/frame.h"
#include "study_ai/recall_check.h"

#include "scripted_ai.h"
#include "teaching_fixture.h"

#include <QTest>

namespace {

// Checks how a recalled text becomes a request and how the AI's answer becomes a GapResult. Both
// data-driven tests go through checkRecall with one scripted answer: request looks at what was
// sent, decoding at what came back. The expected prompt is assembled here from the three parts
// that vary: the verb for typed or spoken, the student's text, and an optional note on
// transcription. Its two key-point lines match the fixture's Mitosis and Meiosis concepts, so a
// change to those concepts changes the expected text too.
QString prompt(const QString& verb, const QString& text, const QString& note)
{
    return QStringLiteral("Task: You check free recall against key points.\n"
                          "Key points (ground truth, with concept ids):\n"
                          "- (Cells) [11111111] Mitosis: one division; two equal cells\n"
                          "- (Cells) [22222222] Meiosis: two divisions\n\nWhat the student ")
           + verb + QStringLiteral(" from memory:\n\"\"\"") + text
           + QStringLiteral("\"\"\"\n\nList key points they covered (short), the ones they missed with a 1-3 sentence "
                            "explanation each (only those!), claims that are wrong with the correction, and score 0-1 "
                            "= share of key points recalled.")
           + note
           + QStringLiteral(" At most one visual in total, in the explanation of the most important missed point.");
}

// The leading space joins the note to the sentence before it. Typed rows pass an empty note
// instead, which leaves no gap in the prompt.
QString spokenNote(int percent)
{
    return QStringLiteral(" This was spoken and transcribed: ignore filler, word order and misheard terms (tolerance ")
           + QString::number(percent) + QStringLiteral("%).");
}

using Missed = StudyAI::GapResult::Missed;
using Wrong = StudyAI::GapResult::Wrong;

} // namespace

// QTest columns carry their values as meta types, so GapResult has to be declared as one before
// decoding_data uses it. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(StudyAI::GapResult)

class RecallTest : public QObject {
    Q_OBJECT
private slots:
    void request_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("spoken");
        QTest::addColumn<double>("tolerance"); // negative: no profile
        QTest::addColumn<AITask>("task");
        QTest::addColumn<QString>("expected");
        // The profile has a tolerance of 0.75, but the prompt does not mention it: tolerance
        // matters for spoken text alone.
        QTest::newRow("typed recall") << "cells split" << false << 0.75 << AITask::recallGaps
                                      << prompt("wrote", "cells split", {});
        QTest::newRow("spoken explain-back") << "uh, cells split" << true << 0.75 << AITask::explainBackCheck
                                             << prompt("said", "uh, cells split", spokenNote(75));
        // The tolerance is cut, not rounded: 0.57 × 100 is a little below 57.
        QTest::newRow("cut tolerance") << "x" << true << 0.57 << AITask::recallGaps << prompt("said", "x", spokenNote(56));
        QTest::newRow("default tolerance") << "x" << true << 0.6 << AITask::recallGaps
                                           << prompt("said", "x", spokenNote(60));
        // Without a profile the note says 60%, the same as a profile set to 0.6.
        QTest::newRow("no profile") << "x" << true << -1.0 << AITask::recallGaps << prompt("said", "x", spokenNote(60));
        // An empty text is still checked; quotes inside it stay as they are.
        QTest::newRow("empty text") << "" << false << 0.6 << AITask::recallGaps << prompt("wrote", "", {});
        QTest::newRow("quotes kept") << "a \"b\"\n" << false << 0.6 << AITask::recallGaps
                                     << prompt("wrote", "a \"b\"\n", {});
    }
    void request()
    {
        QFETCH(QString, text);
        QFETCH(bool, spoken);
        QFETCH(double, tolerance);
        QFETCH(AITask, task);
        QFETCH(QString, expected);
        TeachingFixture f;
        // The profile stays null for negative tolerances, and the same pointer goes to checkRecall
        // and to the expected system prompt, so both sides cover the missing profile.
        StudyProfile* profile = nullptr;
        if (tolerance >= 0) {
            profile = f.profile();
            profile->setVoiceTolerance(tolerance);
        }
        ScriptedAI ai;
        ai.answerJSON(R"({"covered":[],"missed":[],"wrong":[],"score":0.5})");
        // The concepts are passed in the order in which the expected prompt lists them.
        const StudyAI::GapResult result =
            awaitTask(StudyAI::checkRecall({f.mitosis, f.meiosis}, text, spoken, profile, f.settings, task));
        QCOMPARE(result.score, 0.5);
        const AIRequest& r = ai.requests.first();
        QCOMPARE(r.task, task);
        QCOMPARE(r.prompt, expected);
        QCOMPARE(r.system, StudyAI::systemPrompt(profile, "nl"));
        QCOMPARE(r.schema, std::optional<QString>(StudyAI::recallSchema()));
        QVERIFY(r.images.isEmpty() && !r.maxOutputTokens && !r.pinnedModel);
    }

    // The schema travels as text, so line breaks and indents are compared too. conceptId is
    // described but not required, which agrees with the decoder accepting missed points without
    // one.
    void schemaText()
    {
        QCOMPARE(StudyAI::recallSchema(),
                 QStringLiteral(
                     R"({"type":"object","additionalProperties":false,"required":["covered","missed","wrong","score"],"properties":{)"
                     "\n"
                     R"(  "covered":{"type":"array","items":{"type":"string"}},)"
                     "\n"
                     R"(  "missed":{"type":"array","items":{"type":"object","additionalProperties":false,"required":["point","explanation"],"properties":{"point":{"type":"string"},"explanation":{"type":"string"},"conceptId":{"type":"string"}}}},)"
                     "\n"
                     R"(  "wrong":{"type":"array","items":{"type":"object","additionalProperties":false,"required":["claim","correction"],"properties":{"claim":{"type":"string"},"correction":{"type":"string"}}}},)"
                     "\n"
                     R"(  "score":{"type":"number"})"
                     "\n}}"));
    }

    void decoding_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<StudyAI::GapResult>("expected");
        // DEADBEEF belongs to no concept passed in, yet it comes back unchanged: ids are not
        // looked up at this stage, so whoever uses them must expect unknown ones.
        QTest::newRow("full") << QByteArray(R"({"covered":["one division"],
            "missed":[{"point":"two cells","explanation":"Equal halves.","conceptId":"11111111"},
                      {"point":"two divisions","explanation":"Twice.","conceptId":"DEADBEEF"}],
            "wrong":[{"claim":"four cells","correction":"two cells"}],"score":0.4})")
                              << StudyAI::GapResult{{"one division"},
                                                    {Missed{"two cells", "Equal halves.", QString("11111111")},
                                                     Missed{"two divisions", "Twice.", QString("DEADBEEF")}},
                                                    {Wrong{"four cells", "two cells"}},
                                                    0.4};
        // Absent and mistyped fields are treated alike. Texts become empty, a conceptId of 7
        // becomes no id, and a missing score becomes 0; the entry itself stays in its list.
        QTest::newRow("fields absent or mistyped")
            << QByteArray(R"({"missed":[{"point":"p","conceptId":7},{"explanation":"e"}],"wrong":[{"claim":1}]})")
            << StudyAI::GapResult{{}, {Missed{"p", "", std::nullopt}, Missed{"", "e", std::nullopt}}, {Wrong{"", ""}}, 0};
        // The 0-1 range is asked for in the prompt but not enforced on the answer, so 1.2 comes
        // through as it is.
        QTest::newRow("score not clamped") << QByteArray(R"({"score":1.2})") << StudyAI::GapResult{{}, {}, {}, 1.2};
        // One bad element empties its whole list: 1 removes "a", and "q" removes the point "p". An
        // object in place of the wrong list gives an empty list, and a score written as text
        // counts as 0.
        QTest::newRow("lists of the wrong shape")
            << QByteArray(R"({"covered":["a",1],"missed":[{"point":"p"},"q"],"wrong":{"claim":"c"},"score":"0.9"})")
            << StudyAI::GapResult{};
        // A top-level array gives a default result, not an exception, so it looks the same as an
        // answer with empty lists and a score of 0.
        QTest::newRow("not an object") << QByteArray(R"(["a","b"])") << StudyAI::GapResult{};
    }
    void decoding()
    {
        QFETCH(QByteArray, answer);
        QFETCH(StudyAI::GapResult, expected);
        TeachingFixture f;
        ScriptedAI ai;
        ai.answerJSON(answer);
        // Profile and settings are both null here, so decoding has to work without either.
        const StudyAI::GapResult result =
            awaitTask(StudyAI::checkRecall({f.mitosis}, "text", false, nullptr, nullptr, AITask::recallGaps));
        // Comparing field by field makes a failure name the part that differs.
        QCOMPARE(result.covered, expected.covered);
        QCOMPARE(result.missed, expected.missed);
        QCOMPARE(result.wrong, expected.wrong);
        QCOMPARE(result.score, expected.score);
    }

    // Covers two sources of AIError: an answer without JSON, then a failure raised in place of an
    // answer. Each is queued just before the call that uses it up.
    void routerErrorReachesCaller()
    {
        TeachingFixture f;
        ScriptedAI ai;
        ai.answerText("no json here");
        QVERIFY_THROWS_EXCEPTION(AIError, awaitTask(StudyAI::checkRecall({f.mitosis}, "t", false, nullptr, nullptr,
                                                                         AITask::recallGaps)));
        ai.fail(AIError::overBudget());
        QVERIFY_THROWS_EXCEPTION(AIError, awaitTask(StudyAI::checkRecall({f.mitosis}, "t", false, nullptr, nullptr,
                                                                         AITask::recallGaps)));
    }
};

QTEST_GUILESS_MAIN(RecallTest)
#include "test_recall.moc"
