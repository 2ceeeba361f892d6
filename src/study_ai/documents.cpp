/*
 * Turns a subject's concept notes into one Markdown document through a single model call.
 * documentConcepts picks the notes, documentInstruction supplies the sentence for the requested
 * kind, and generateDocument joins both into the prompt and returns the reply's text unchanged.
 * The subject and its concepts are only read.
 */
#include "study_ai/documents.h"

#include "study_ai/frame.h"

#include "model/ordering.h"
#include "model/study_map.h"

namespace StudyAI {

QString documentInstruction(GeneratedKind kind)
{
    switch (kind) {
    case GeneratedKind::summary:
        return QStringLiteral("A structured summary per topic (headings + bullets).");
    case GeneratedKind::cheatSheet:
        return QStringLiteral("A one-page cheat sheet: the densest possible notes, formulas and must-knows.");
    case GeneratedKind::studyList:
        return QStringLiteral(
            "A checklist of everything to know, grouped by topic, must-knows first (Markdown task list).");
    case GeneratedKind::mindMap:
        return QStringLiteral(
            "A mind map as nested Markdown bullets (root = course, then topics, concepts, key facts).");
    case GeneratedKind::glossary:
        return QStringLiteral("An alphabetical glossary of every term with a one-line definition.");
    case GeneratedKind::formulaSheet:
        return QStringLiteral("Every formula with what each symbol means and when to use it.");
    case GeneratedKind::timeline:
        return QStringLiteral("A chronological timeline of events/steps as a Markdown table.");
    case GeneratedKind::comparisonTable:
        return QStringLiteral("Tables comparing concepts that are easy to confuse.");
    }
    // The switch has no default, so a compiler can warn when a new GeneratedKind lacks a case; a
    // value outside the cases ends here with an empty instruction.
    return {};
}

QList<Concept*> documentConcepts(const Subject& subject, const QList<Topic*>& topics)
{
    QList<Concept*> concepts = allConcepts(topics.isEmpty() ? subject.sortedTopics() : topics);
    // Filters the local list only; the topics keep their skipped concepts.
    concepts.removeIf([](const Concept* c) { return c->effectivePriority() == Priority::skip; });
    return concepts;
}

QCoro::Task<QString> generateDocument(GeneratedKind kind, Subject* subject, QList<Topic*> topics,
                                      const StudyProfile* profile, const AppSettings* settings, CancelToken cancel)
{
    const QString prompt = QStringLiteral("Task: You write study material from concept notes.\nCourse: ")
                           + subject->name() + QStringLiteral(". ") + documentInstruction(kind)
                           + QStringLiteral(" Use only these notes:\n")
                           + conceptsBlock(documentConcepts(*subject, topics));
    // conceptsBlock may have shortened the notes to ids that point into sessionNotes, and
    // systemPrompt is what carries those notes. Both are therefore built before the first
    // co_await, while sessionNotes is the same for the two.
    const QString system = systemPrompt(profile, studyLanguage(subject, settings));
    const AIResponse response = co_await run(makeRequest(AITask::generateDoc, system, prompt), cancel);
    co_return response.text;
}

} // namespace StudyAI
