/*
 * Builds three kinds of teaching prompt around concept notes and sends each as a plain text
 * request. They share one path: conceptsBlock supplies the notes, systemFor the system prompt, and
 * run the reply. Only explainConcept writes to a record; the other two just hand the text back.
 */
#include "study_ai/explain.h"

#include "study_ai/frame.h"

#include "model/study_map.h"

namespace StudyAI {

Subject* subjectOf(const Concept* concept_)
{
    // Checks the concept and its topic before following them, so systemFor can pass the result
    // straight to studyLanguage, which accepts a null subject and falls back to the settings.
    if (!concept_ || !concept_->topic()) return nullptr;
    return concept_->topic()->subject();
}

QString systemFor(const Concept* first, const StudyProfile* profile, const AppSettings* settings)
{
    return systemPrompt(profile, studyLanguage(subjectOf(first), settings));
}

QCoro::Task<QString> explainConcept(Concept* concept_, const StudyProfile* profile, const AppSettings* settings,
                                    bool differently, CancelToken cancel)
{
    // A concept outside a subject leaves the course name blank. The concept itself must not be
    // null, because conceptsBlock dereferences it.
    const Subject* subject = subjectOf(concept_);
    QString prompt = QStringLiteral("Task: Explain one concept so it sticks.\nCourse: ");
    if (subject) prompt += subject->name();
    prompt += QStringLiteral(". Explain this concept using the key points as ground truth. Markdown, max ~250 words.");
    if (differently)
        prompt += QStringLiteral(" The student didn't get the usual explanation: use a different angle and a different "
                                 "example.");
    prompt += QLatin1Char('\n') + conceptsBlock({concept_});

    const AIResponse response =
        co_await run(makeRequest(AITask::explain, systemFor(concept_, profile, settings), prompt), cancel);
    // The explanation on screen stays until the answer has arrived; an empty
    // answer is stored as it came.
    concept_->setExplanation(response.text);
    // Set together with the text so that the stored usage id belongs to the stored explanation.
    // Both are written after the co_await, so the concept has to stay alive until the reply
    // arrives.
    concept_->setExplanationUsageID(response.usageID);
    co_return response.text;
}

QCoro::Task<QString> workedProblem(Concept* concept_, const StudyProfile* profile, const AppSettings* settings,
                                   CancelToken cancel)
{
    const QString prompt =
        QStringLiteral("Task: You show worked examples step by step.\n"
                       "Give one exam-style problem on this concept, solved step by step with the reasoning for each "
                       "step (Markdown). Then give a similar problem for the student under the heading 'Your turn', "
                       "without the solution.\n")
        + conceptsBlock({concept_});
    const AIResponse response =
        co_await run(makeRequest(AITask::workedProblem, systemFor(concept_, profile, settings), prompt), cancel);
    co_return response.text;
}

QCoro::Task<QString> compareConcepts(Concept* first, Concept* second, const StudyProfile* profile,
                                     const AppSettings* settings, CancelToken cancel)
{
    const QString prompt =
        QStringLiteral("Task: Compare concepts students mix up.\n"
                       "Compare these two: what they share, how they differ, and how to tell them apart on an exam. "
                       "Markdown table + 3 bullets.\n")
        + conceptsBlock({first, second});
    // The system prompt is built from first alone, so swapping the arguments can change the answer
    // language when the concepts belong to different subjects.
    const AIResponse response =
        co_await run(makeRequest(AITask::compare, systemFor(first, profile, settings), prompt), cancel);
    co_return response.text;
}

} // namespace StudyAI
