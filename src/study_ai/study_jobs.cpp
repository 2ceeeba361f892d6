/*
 * Wraps each study AI coroutine in a Job: Job::run gets a lambda that starts the operation with
 * the job's cancel token, awaits it and packs the outcome in a QVariant. textJob serves the
 * operations that yield a text and recordJob those that yield nothing to the reader; the others
 * have a typed result or a step after the wait and call Job::run themselves. The lambdas copy
 * their arguments, but for records that copies only the pointer, so the concepts, subject, profile
 * and settings passed in must exist for as long as the work uses them.
 */
#include "study_ai/study_jobs.h"

#include "model/localization.h"
#include "model/question.h"
#include "study_ai/course_setup.h"
#include "study_ai/documents.h"
#include "study_ai/explain.h"
#include "study_ai/grading.h"
#include "study_ai/map_building.h"
#include "study_ai/questions.h"
#include "study_ai/tutor.h"

namespace StudyJobs {
namespace {

// A job whose work yields a text.
template<typename Start>
Job* textJob(Start start, QObject* parent)
{
    // The captures live in the lambda object and not in the coroutine frame, so that object must
    // exist until the coroutine ends. `start` only creates the task, which is held in a named
    // local while it is awaited.
    return Job::run(
        [start](JobControl control) -> QCoro::Task<QVariant> {
            auto running = start(control.token());
            const QString text = co_await running;
            co_return QVariant(text);
        },
        parent);
}

// A job whose work writes records and yields nothing.
template<typename Start>
Job* recordJob(Start start, QObject* parent)
{
    // `start` gets the whole control and not just the token, because map building also reports its
    // progress through it. The result is an empty QVariant, so what was written has to be read
    // from the records.
    return Job::run(
        [start](JobControl control) -> QCoro::Task<QVariant> {
            auto running = start(control);
            co_await running;
            co_return QVariant();
        },
        parent);
}

} // namespace

Job* setUpCourse(QList<Material*> materials, Subject* subject, QString courseName,
                 std::optional<QDateTime> firstTestDate, ModelContext* context, QObject* parent)
{
    return Job::run(
        [=](JobControl control) -> QCoro::Task<QVariant> {
            auto asking = StudyAI::setUpCourse(materials, courseName, firstTestDate, control.token());
            const QJsonObject answer = co_await asking;
            StudyAI::applyCourseSetup(answer, *subject, courseName, firstTestDate, *context);
            co_return QVariant();
        },
        parent);
}

Job* buildStudyMap(QList<Material*> materials, Subject* subject, const AppSettings* settings, ModelContext* context,
                   QObject* parent)
{
    return recordJob(
        [=](const JobControl& control) {
            // The step passed is one behind the part named in the text: batch 3 of 4 reports 2 and
            // 4 while the text names part 3, so the part still being built is not counted.
            // `control` is captured by copy because the callback is used after this lambda has
            // returned its task.
            auto progress = [control](qsizetype batch, qsizetype batches) {
                control.reportStep(int(batch - 1), int(batches),
                                   localizedText("Building the map: part %1 of %2")
                                       .arg(QString::number(batch), QString::number(batches)));
            };
            return StudyAI::buildStudyMap(materials, *subject, settings, *context, progress, control.token());
        },
        parent);
}

Job* generateQuestions(QList<Concept*> concepts, qint64 count, QList<QuestionType> types, qint64 difficulty,
                       QString extra, const StudyProfile* profile, const AppSettings* settings, AITask task,
                       QObject* parent)
{
    return Job::run(
        [=](JobControl control) -> QCoro::Task<QVariant> {
            auto asking = StudyAI::generateQuestions(concepts, count, types, difficulty, extra, profile, settings,
                                                     task, control.token());
            // The list holds plain pointers, and a QVariant does not delete what they point to, so
            // whoever reads the result has to take charge of the questions.
            const QList<Question*> questions = co_await asking;
            co_return QVariant::fromValue(questions);
        },
        parent);
}

Job* generatePracticeExam(Subject* subject, const Exam* exam, qint64 count, const StudyProfile* profile,
                          const AppSettings* settings, QObject* parent)
{
    return Job::run(
        [=](JobControl control) -> QCoro::Task<QVariant> {
            auto asking = StudyAI::generatePracticeExam(subject, exam, count, profile, settings, control.token());
            const QList<Question*> questions = co_await asking;
            co_return QVariant::fromValue(questions);
        },
        parent);
}

Job* gradeAnswer(Question* question, Answer* answer, const Subject* subject, const StudyProfile* profile,
                 const AppSettings* settings, std::optional<QString> regradeReason, QObject* parent)
{
    // The reason is passed on as an optional, so no reason and an empty one stay distinct.
    return recordJob(
        [=](const JobControl& control) {
            return StudyAI::gradeAnswer(question, answer, subject, profile, settings, regradeReason, control.token());
        },
        parent);
}

Job* gradeBatch(QList<StudyAI::GradingPair> pairs, const Subject* subject, const StudyProfile* profile,
                const AppSettings* settings, QObject* parent)
{
    return recordJob(
        [=](const JobControl& control) {
            return StudyAI::gradeBatch(pairs, subject, profile, settings, control.token());
        },
        parent);
}

Job* explainConcept(Concept* concept_, const StudyProfile* profile, const AppSettings* settings, bool differently,
                    QObject* parent)
{
    return textJob(
        [=](const CancelToken& cancel) {
            return StudyAI::explainConcept(concept_, profile, settings, differently, cancel);
        },
        parent);
}

Job* workedProblem(Concept* concept_, const StudyProfile* profile, const AppSettings* settings, QObject* parent)
{
    return textJob(
        [=](const CancelToken& cancel) { return StudyAI::workedProblem(concept_, profile, settings, cancel); },
        parent);
}

Job* compareConcepts(Concept* first, Concept* second, const StudyProfile* profile, const AppSettings* settings,
                     QObject* parent)
{
    return textJob(
        [=](const CancelToken& cancel) { return StudyAI::compareConcepts(first, second, profile, settings, cancel); },
        parent);
}

Job* checkRecall(QList<Concept*> concepts, QString text, bool spoken, const StudyProfile* profile,
                 const AppSettings* settings, AITask task, QObject* parent)
{
    return Job::run(
        [=](JobControl control) -> QCoro::Task<QVariant> {
            auto checking = StudyAI::checkRecall(concepts, text, spoken, profile, settings, task, control.token());
            // A GapResult holds only strings and a number, no record pointers, so it can still be
            // read after the concepts are gone. Packing it in a QVariant relies on the metatype
            // declared in the header.
            const StudyAI::GapResult result = co_await checking;
            co_return QVariant::fromValue(result);
        },
        parent);
}

Job* tutorReply(QList<Concept*> concepts, QList<ChatTurn> chat, const StudyProfile* profile,
                const AppSettings* settings, QObject* parent)
{
    // `onText` is left at its default, so the reply arrives whole when the job ends and not piece
    // by piece.
    return textJob(
        [=](const CancelToken& cancel) { return StudyAI::tutorReply(concepts, chat, profile, settings, cancel); },
        parent);
}

Job* generateDocument(GeneratedKind kind, Subject* subject, QList<Topic*> topics, const StudyProfile* profile,
                      const AppSettings* settings, QObject* parent)
{
    return textJob(
        [=](const CancelToken& cancel) {
            return StudyAI::generateDocument(kind, subject, topics, profile, settings, cancel);
        },
        parent);
}

} // namespace StudyJobs
