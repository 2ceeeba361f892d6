// Study documents: the instruction of each kind, the concepts the notes
// carry (skipped ones left out, given topics only) and the exact request.
#include "study_ai/documents.h"
#include "study_ai/frame.h"

#include "scripted_ai.h"
#include "teaching_fixture.h"

#include <QTest>

// Checks how a study document is requested: which concepts are chosen, how their note lines are
// ordered, and the exact prompt and system text around them. TeachingFixture supplies a course
// with fixed concept ids, so the note lines can be written out literally. ScriptedAI returns a
// canned text and records the request, which the tests then compare.
class DocumentsTest : public QObject {
    Q_OBJECT
private slots:
    // Each instruction is the sentence expected between the course name and the notes. It is
    // compared literally, so a change of wording in the prompt must be repeated here.
    void kinds_data()
    {
        QTest::addColumn<GeneratedKind>("kind");
        QTest::addColumn<QString>("instruction");
        QTest::newRow("summary") << GeneratedKind::summary << "A structured summary per topic (headings + bullets).";
        QTest::newRow("cheatSheet") << GeneratedKind::cheatSheet
                                    << "A one-page cheat sheet: the densest possible notes, formulas and must-knows.";
        QTest::newRow("studyList")
            << GeneratedKind::studyList
            << "A checklist of everything to know, grouped by topic, must-knows first (Markdown task list).";
        QTest::newRow("mindMap")
            << GeneratedKind::mindMap
            << "A mind map as nested Markdown bullets (root = course, then topics, concepts, key facts).";
        QTest::newRow("glossary") << GeneratedKind::glossary
                                  << "An alphabetical glossary of every term with a one-line definition.";
        QTest::newRow("formulaSheet") << GeneratedKind::formulaSheet
                                      << "Every formula with what each symbol means and when to use it.";
        QTest::newRow("timeline") << GeneratedKind::timeline
                                  << "A chronological timeline of events/steps as a Markdown table.";
        QTest::newRow("comparisonTable") << GeneratedKind::comparisonTable
                                         << "Tables comparing concepts that are easy to confuse.";
    }
    void kinds()
    {
        QFETCH(GeneratedKind, kind);
        QFETCH(QString, instruction);
        TeachingFixture f;
        StudyProfile* profile = f.profile();
        ScriptedAI ai;
        ai.answerText("# Doc");
        // An empty topic list means the whole subject, so both concepts of the fixture appear in
        // the notes. The answer's text comes back unchanged.
        QCOMPARE(awaitTask(StudyAI::generateDocument(kind, f.biology, {}, profile, f.settings)), "# Doc");
        const AIRequest& r = ai.requests.first();
        QCOMPARE(r.task, AITask::generateDoc);
        QCOMPARE(r.prompt, "Task: You write study material from concept notes.\nCourse: Biology. " + instruction
                               + " Use only these notes:\n" + f.mitosisLine + "\n" + f.meiosisLine);
        // The subject's Dutch takes precedence over the German study language in the settings.
        QCOMPARE(r.system, StudyAI::systemPrompt(profile, "nl"));
        QVERIFY(!r.schema && r.images.isEmpty() && !r.maxOutputTokens && !r.pinnedModel);
    }

    // Topics in the order given (or the subject's order), concepts by their
    // order, skipped ones (by their own or their topic's priority) left out.
    void notesOfTheDocument()
    {
        TeachingFixture f;
        Topic* genetics = f.topic(f.biology, "Genetics", 1);
        Topic* ecology = f.topic(f.biology, "Ecology", 2);
        f.fixedConcept(genetics, "55555555-0000-4000-8000-000000000005", "DNA", {"helix"}, 1); // skipped with its topic
        // Inserted after "DNA" but with the lower order, so it would come first in its topic by
        // order, not by insertion.
        Concept* gene = f.fixedConcept(genetics, "66666666-0000-4000-8000-000000000006", "Gene", {"unit"}, 0);
        Concept* niche = f.fixedConcept(ecology, "77777777-0000-4000-8000-000000000007", "Niche", {"role"});
        f.meiosis->setPriority(Priority::skip);
        niche->setPriority(Priority::mustKnow);
        genetics->setPriority(Priority::skip);
        gene->setPriority(Priority::high); // its own priority outranks the topic's skip

        // Mitosis has no priority set and stays. Meiosis is skipped by its own priority, DNA by
        // its topic's, and Gene survives because its own priority is high.
        QCOMPARE(StudyAI::documentConcepts(*f.biology, {}), (QList<Concept*>{f.mitosis, gene, niche}));
        // Cells is not in the list, so Mitosis drops out, and the topics follow the caller's order
        // instead of the subject's.
        QCOMPARE(StudyAI::documentConcepts(*f.biology, {ecology, genetics}), (QList<Concept*>{niche, gene}));

        ScriptedAI ai;
        ai.answerText("doc");
        awaitTask(StudyAI::generateDocument(GeneratedKind::glossary, f.biology, {ecology, genetics}, nullptr, nullptr));
        // The request must use the same choice and order as documentConcepts. A note line carries
        // only the first eight characters of the concept's id.
        QVERIFY(ai.requests.first().prompt.endsWith(
            " Use only these notes:\n- (Ecology) [77777777] Niche: role\n- (Genetics) [66666666] Gene: unit"));
    }

    // When nothing is left to write about, the request is still sent, and its prompt ends right
    // after the heading of the notes. Neither concept has a priority of its own, so skipping the
    // topic is enough to drop both.
    void everythingSkippedSendsEmptyNotes()
    {
        TeachingFixture f;
        f.cells->setPriority(Priority::skip);
        ScriptedAI ai;
        ai.answerText("doc");
        awaitTask(StudyAI::generateDocument(GeneratedKind::summary, f.biology, {}, nullptr, nullptr));
        QVERIFY(ai.requests.first().prompt.endsWith(" Use only these notes:\n"));
        // Without settings and with the subject's language the answer is in Dutch.
        QCOMPARE(ai.requests.first().system, StudyAI::systemPrompt(nullptr, "nl"));
    }
};

QTEST_GUILESS_MAIN(DocumentsTest)
#include "test_documents.moc"
