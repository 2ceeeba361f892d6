/*
 * Estimates a test's grade from how well the topics it covers are mastered. The covered topics are
 * gathered first, then the study done on their concepts is counted, and too little of it ends in
 * no estimate. Otherwise topic mastery, weighted by exam weight, is mapped onto the subject's
 * grade scale.
 */
#include "planner.h"

#include "model/study_map.h"
#include "model/subject.h"

#include <algorithm>

namespace Planner {

namespace {

// The topics a test covers that have concepts: all of the subject's, or those listed.
QList<Topic*> coveredTopics(const Exam& exam, const Subject& subject) {
    const QStringList& listed = exam.topicIDs();
    QList<Topic*> out;
    for (Topic* t : subject.topics()) {
        if (t->concepts().isEmpty()) continue;
        if (listed.isEmpty() || listed.contains(uuidText(t->id()))) out << t;
    }
    return out;
}

// Graded attempts plus cards reviewed at least once.
qint64 evidenceOf(const QList<Topic*>& topics, qint64& conceptCount) {
    qint64 evidence = 0;
    conceptCount = 0;
    for (const Topic* t : topics)
        for (const Concept* c : t->concepts()) {
            ++conceptCount;
            evidence += c->attempts();
            evidence += std::count_if(c->cards().cbegin(), c->cards().cend(), [](const Flashcard* f) { return f->reps() > 0; });
        }
    return evidence;
}

} // namespace

std::optional<double> examForecast(const Exam& exam) {
    const Subject* subject = exam.subject();
    if (!subject) return std::nullopt;
    const QList<Topic*> topics = coveredTopics(exam, *subject);
    if (topics.isEmpty()) return std::nullopt;

    qint64 n = 0;
    const qint64 evidence = evidenceOf(topics, n);
    // Up to 15 concepts ask for 8 pieces of evidence, more ask for half their number rounded down:
    // 31 need 15.
    const qint64 needed = n <= 15 ? 8 : n / 2;
    if (evidence < needed) return std::nullopt;

    double weighted = 0, weights = 0;
    for (const Topic* t : topics) {
        // The added 0.1 lets a topic of exam weight 0 still count and keeps the divisor below
        // above zero.
        const double w = t->examWeight() + 0.1;
        weighted += t->mastery() * w;
        weights += w;
    }
    const double readiness = weighted / weights;
    const double top = subject->gradeScaleMax();
    const double low = top <= 10 ? 1.0 : 0.0;
    // Readiness 0.8 on a scale from 1 to 10 gives 1 + 9 × 0.84 = 8.56.
    return std::min(low + (top - low) * std::min(1.05 * readiness, 1.0), top);
}

} // namespace Planner
