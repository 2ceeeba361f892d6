#pragma once
// Question generation: exam questions of allowed types over a list of
// concepts, and a practice exam shaped like a subject's real test. The
// questions come back new and not inserted; the caller inserts them, attaches
// them to its block and saves.
#include "model/cancellation.h"
#include "ai/ai_types.h"
#include "model/enums.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

class AppSettings;
class Concept;
class Exam;
class Question;
class StudyProfile;
class Subject;

namespace StudyAI {

// The answer's JSON schema.
const QString& questionsSchema();

// `count` questions of the given types at `difficulty` (1 to 3) about the
// concepts, run as `task`; `extra` is added to the instruction. Throws AIError;
// an answer of the wrong shape gives no questions.
QCoro::Task<QList<Question*>> generateQuestions(QList<Concept*> concepts, qint64 count, QList<QuestionType> types,
                                                qint64 difficulty, QString extra, const StudyProfile* profile,
                                                const AppSettings* settings, AITask task, CancelToken cancel = {});

// Questions at difficulty 3 over the subject's concepts that the exam covers
// (at most 60, none that are skipped), in the exam's format. Throws AIError.
QCoro::Task<QList<Question*>> generatePracticeExam(Subject* subject, const Exam* exam, qint64 count,
                                                   const StudyProfile* profile, const AppSettings* settings,
                                                   CancelToken cancel = {});

// Full concept ids by their first eight characters; the first concept keeps a shared key.
QHash<QString, QString> shortIDTable(const QList<Concept*>& concepts);

// One question from one item of the answer, or null when it has no text
// "prompt".
std::unique_ptr<Question> decodeQuestion(qint64 order, const QJsonObject& object, qint64 defaultDifficulty,
                                         const QHash<QString, QString>& shortIDs);

} // namespace StudyAI
