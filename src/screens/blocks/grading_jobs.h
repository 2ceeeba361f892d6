#pragma once
// Grading started from the question views, as jobs that belong to the
// window's context rather than to the view: a grade that arrives after its
// card or quiz is gone is still written, counted on its concepts and saved.
// The view that started a job follows it through its signals while it lives.
#include "study_ai/ai_access.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class Answer;
class Job;
class Question;
class ScreenContext;
class StudyProfile;
class Subject;

namespace GradingJobs {

// Grades one submitted answer (closed types on this computer, the others by
// the quick check or the AI), counts it on its concepts and saves. When the
// grading fails the answer, never graded, is deleted: no trace of the attempt
// stays. The job's error is the student's message.
Job* gradeSubmitted(ScreenContext* context, Question* question, Answer* answer, const Subject* subject,
                    const StudyProfile* profile);

// Re-grades an answer by the AI with the student's reason. On success the
// answer holds the new grade and notes the re-grade with the change of
// score; on failure it is left as it was. Saves.
Job* regrade(ScreenContext* context, Question* question, Answer* answer, const Subject* subject,
             const StudyProfile* profile, const QString& reason);

// Grades several answers in one request; every answer that comes back graded
// is counted on its concepts (also when a later part of the batch failed),
// the others stay ungraded. Saves.
Job* gradeBatch(ScreenContext* context, const QList<StudyAI::GradingPair>& pairs, const Subject* subject,
                const StudyProfile* profile);

// The note of a re-grade: the reason and " (old → new)".
QString regradeNote(const QString& reason, double oldScore, double newScore);

// Whether a grading started here is working on the answer now (an answer
// without a grade is being graded, or waits for nothing).
bool isBeingGraded(qint64 answerID);
// Tells when a grading starts or ends.
class GradingNotice : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void changed();
};
GradingNotice* gradingNotice();

} // namespace GradingJobs
