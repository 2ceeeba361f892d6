// Tutor replies: the turns sent and how they are labelled, and the hints rule.
#include "study_ai/frame.h"
#include "study_ai/tutor.h"

#include "scripted_ai.h"
#include "teaching_fixture.h"

#include <QTest>

namespace {

// Builds turns that alternate from a student start, odd numbers being "user", and numbers the
// texts from one, so conversation(3) gives user t1, assistant t2, user t3. The numbered texts let
// an expected string show exactly which turns were kept.
QList<ChatTurn> conversation(int turns)
{
    QList<ChatTurn> chat;
    for (int i = 1; i <= turns; ++i)
        chat << ChatTurn{i % 2 ? QStringLiteral("user") : QStringLiteral("assistant"), QStringLiteral("t%1").arg(i)};
    return chat;
}

} // namespace

class TutorTest : public QObject {
    Q_OBJECT
private slots:
    void conversationCut_data()
    {
        QTest::addColumn<QList<ChatTurn>>("chat");
        QTest::addColumn<QString>("lines");
        // Twelve turns exceed the window by four, so t1 to t4 drop out and the first line kept is
        // t5, still a student turn because five is odd.
        QTest::newRow("twelve turns: last eight")
            << conversation(12)
            << "Student: t5\nTutor: t6\nStudent: t7\nTutor: t8\nStudent: t9\nTutor: t10\nStudent: t11\nTutor: t12";
        // Exactly eight turns is the boundary: nothing may be cut yet.
        QTest::newRow("eight turns: all") << conversation(8)
                                          << "Student: t1\nTutor: t2\nStudent: t3\nTutor: t4\nStudent: t5\nTutor: "
                                             "t6\nStudent: t7\nTutor: t8";
        QTest::newRow("three turns: all") << conversation(3) << "Student: t1\nTutor: t2\nStudent: t3";
        // Only the exact role "user" is the student.
        QTest::newRow("other roles are the tutor")
            << QList<ChatTurn>{{"system", "a"}, {"User", "b"}, {"", "c"}, {"user", "d"}}
            << "Tutor: a\nTutor: b\nTutor: c\nStudent: d";
        QTest::newRow("no turns") << QList<ChatTurn>{} << "";
    }
    void conversationCut()
    {
        QFETCH(QList<ChatTurn>, chat);
        QFETCH(QString, lines);
        QCOMPARE(StudyAI::conversationLines(chat), lines);
    }

    void request_data()
    {
        QTest::addColumn<QString>("hints"); // empty: no profile
        QTest::addColumn<QString>("rule");
        // The leading space belongs to the rule, because request() appends it straight after the
        // full stop of the task sentence.
        const QString noHints = QStringLiteral(" Don't give hints or answers to practice questions.");
        QTest::newRow("hints none") << "none" << noHints;
        QTest::newRow("on request") << "onRequest" << "";
        QTest::newRow("automatic") << "automatic" << "";
        // A value outside the known settings must add no rule, just like the values that allow
        // hints.
        QTest::newRow("unknown value") << "never" << "";
        QTest::newRow("no profile") << "" << "";
    }
    void request()
    {
        QFETCH(QString, hints);
        QFETCH(QString, rule);
        TeachingFixture f;
        StudyProfile* profile = nullptr;
        // An empty cell leaves the profile null, which covers a tutor request made without any
        // study profile.
        if (!hints.isEmpty()) {
            profile = f.profile();
            profile->setHints(hints);
        }
        ScriptedAI ai;
        ai.answerText("Mitosis gives two cells.");
        const QList<ChatTurn> chat{{"user", "What is mitosis?"}, {"assistant", "A division."}, {"user", "And then?"}};
        QCOMPARE(awaitTask(StudyAI::tutorReply({f.meiosis, f.mitosis}, chat, profile, f.settings)),
                 "Mitosis gives two cells.");
        // QCOMPARE leaves the test function on failure, so first() is reached only after the reply
        // has come back as scripted.
        const AIRequest& r = ai.requests.first();
        QCOMPARE(r.task, AITask::tutorChat);
        // The whole prompt is compared, so order and line breaks count: notes follow the order in
        // which the concepts were passed, and the text ends in an open "Tutor:" for the model to
        // continue.
        QCOMPARE(r.prompt, "Task: You are a patient tutor. Answer the last student message; keep it short." + rule
                               + "\nTopic notes:\n" + f.meiosisLine + "\n" + f.mitosisLine
                               + "\n\nConversation:\nStudent: What is mitosis?\nTutor: A division.\nStudent: And "
                                 "then?\nTutor:");
        // With concepts given, "nl" is expected, while the test without concepts expects "de" from
        // the same fixture's settings; the differing codes show which source was used.
        QCOMPARE(r.system, StudyAI::systemPrompt(profile, "nl"));
        QVERIFY(!r.schema && r.images.isEmpty() && !r.maxOutputTokens && !r.pinnedModel);
    }

    void withoutConceptsUsesSettingsLanguage()
    {
        TeachingFixture f;
        ScriptedAI ai;
        ai.answerText("ok");
        awaitTask(StudyAI::tutorReply({}, {{"user", "hi"}}, nullptr, f.settings));
        QCOMPARE(ai.requests.first().system, StudyAI::systemPrompt(nullptr, "de"));
        // With no concepts the notes between the two line breaks are empty, which leaves three
        // breaks in a row before "Conversation:".
        QVERIFY(ai.requests.first().prompt.contains("\nTopic notes:\n\n\nConversation:\nStudent: hi\nTutor:"));
    }
};

QTEST_GUILESS_MAIN(TutorTest)
#include "test_tutor.moc"
