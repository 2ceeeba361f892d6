#pragma once
// The study AI operations as jobs a screen can start, show and cancel: each
// starter runs the operation with the job's cancel token and progress, and
// hands back a Job owned by `parent` (the view model that started it). When
// the parent goes away first, the operation is cancelled and nothing of it
// touches the screen again.
//
// Results (Job::result): the text for explanations, worked problems,
// comparisons, tutor replies and documents; the QList<Question*> of new,
// not yet inserted questions; the GapResult of a recall check; nothing for
// course setup, map building and grading, which write the records.
#include "model/enums.h"
#include "model/job.h"
#include "model/value_records.h"
#include "study_ai/ai_access.h"
#include "study_ai/recall_check.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class AppSettings;
class Answer;
class Concept;
class Exam;
class Material;
class ModelContext;
class Question;
class StudyProfile;
class Subject;
class Topic;

Q_DECLARE_METATYPE(StudyAI::GapResult)

namespace StudyJobs {

// Sets the course up from its files and writes the answer into the subject.
Job* setUpCourse(QList<Material*> materials, Subject* subject, QString courseName,
                 std::optional<QDateTime> firstTestDate, ModelContext* context, QObject* parent);
// Builds the subject's map; progress is "Building the map: part %1 of %2".
Job* buildStudyMap(QList<Material*> materials, Subject* subject, const AppSettings* settings, ModelContext* context,
                   QObject* parent);
Job* generateQuestions(QList<Concept*> concepts, qint64 count, QList<QuestionType> types, qint64 difficulty,
                       QString extra, const StudyProfile* profile, const AppSettings* settings, AITask task,
                       QObject* parent);
Job* generatePracticeExam(Subject* subject, const Exam* exam, qint64 count, const StudyProfile* profile,
                          const AppSettings* settings, QObject* parent);
Job* gradeAnswer(Question* question, Answer* answer, const Subject* subject, const StudyProfile* profile,
                 const AppSettings* settings, std::optional<QString> regradeReason, QObject* parent);
Job* gradeBatch(QList<StudyAI::GradingPair> pairs, const Subject* subject, const StudyProfile* profile,
                const AppSettings* settings, QObject* parent);
Job* explainConcept(Concept* concept_, const StudyProfile* profile, const AppSettings* settings, bool differently,
                    QObject* parent);
Job* workedProblem(Concept* concept_, const StudyProfile* profile, const AppSettings* settings, QObject* parent);
Job* compareConcepts(Concept* first, Concept* second, const StudyProfile* profile, const AppSettings* settings,
                     QObject* parent);
Job* checkRecall(QList<Concept*> concepts, QString text, bool spoken, const StudyProfile* profile,
                 const AppSettings* settings, AITask task, QObject* parent);
Job* tutorReply(QList<Concept*> concepts, QList<ChatTurn> chat, const StudyProfile* profile,
                const AppSettings* settings, QObject* parent);
Job* generateDocument(GeneratedKind kind, Subject* subject, QList<Topic*> topics, const StudyProfile* profile,
                      const AppSettings* settings, QObject* parent);

} // namespace StudyJobs
