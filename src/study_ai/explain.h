#pragma once
// Teaching one concept or a pair: an explanation (the usual one, or one from
// a different angle), a worked problem with a problem for the student, and a
// comparison of two concepts that are easily confused. Each asks for Markdown
// text without a schema.
#include "model/cancellation.h"
#include <QCoro/QCoroTask>
#include <QString>

class AppSettings;
class Concept;
class StudyProfile;
class Subject;

namespace StudyAI {

// The subject of the concept's topic; none without a concept, topic or subject.
Subject* subjectOf(const Concept* concept_);
// The system prompt for a task about `first` and the concepts after it: the
// profile's style in the answer language of first's subject.
QString systemFor(const Concept* first, const StudyProfile* profile, const AppSettings* settings);

// About 250 words on the concept, grounded in its key points; `differently`
// asks for another angle and another example. The answer becomes the
// concept's stored explanation once it has arrived: a failed call, or an empty
// answer where an explanation is already stored (AIError::badOutput), leaves
// the stored one as it was. The caller saves.
QCoro::Task<QString> explainConcept(Concept* concept_, const StudyProfile* profile, const AppSettings* settings,
                                    bool differently = false, CancelToken cancel = {});

// One exam-style problem solved step by step, then a similar one under
// "Your turn" without its solution. Stores nothing.
QCoro::Task<QString> workedProblem(Concept* concept_, const StudyProfile* profile, const AppSettings* settings,
                                   CancelToken cancel = {});

// What the two share, how they differ and how to tell them apart on an exam.
// The answer language is that of the first concept's subject. Stores nothing.
QCoro::Task<QString> compareConcepts(Concept* first, Concept* second, const StudyProfile* profile,
                                     const AppSettings* settings, CancelToken cancel = {});

} // namespace StudyAI
