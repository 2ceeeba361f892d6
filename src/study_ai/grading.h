#pragma once
// Grading of answers: closed questions on this computer, short typed answers by
// the quick check, everything else (and every re-grade) by an AI model per
// point of the question's marking scheme, one answer at a time or several in
// one request. Grades are written into the Answer records; the caller saves.
#include "model/cancellation.h"
#include "study_ai/ai_access.h"

#include "model/value_records.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

class AppSettings;
class StudyProfile;
class Subject;

namespace StudyAI {

// An answer as the local grader compares it: lower-cased, with blanks, line
// breaks and punctuation taken off both ends.
QString normalisedAnswer(const QString& text);

// An accepted or given answer of `question` as the local grader compares it:
// normalised, and for a true-or-false question without options of its own
// (shown with the interface's "True" and "False") the words of either
// language, the interface's and English, stand for the same answer.
QString comparableAnswer(const Question& question, const QString& text);

// Grades a closed question from the chosen options (or the typed text) against
// the accepted answers: a fraction from 0 to 1 by the question's type.
void gradeLocally(const Question& question, Answer& answer);

// Grades one answer by the cheapest grader that can decide: locally for a
// closed type, the quick check for a short typed answer, else the AI. A
// re-grade (with the student's reason) always goes to the AI. Throws AIError;
// on failure the answer keeps what it held.
QCoro::Task<void> gradeAnswer(Question* question, Answer* answer, const Subject* subject, const StudyProfile* profile,
                              const AppSettings* settings, std::optional<QString> regradeReason = std::nullopt,
                              CancelToken cancel = {});

// Grades closed answers locally, then offers the rest to the quick check, then
// grades what is left with one AI request (or gradeAnswer for a single one).
// Throws AIError; grades written before the failing call stay.
QCoro::Task<void> gradeBatch(QList<GradingPair> pairs, const Subject* subject, const StudyProfile* profile,
                             const AppSettings* settings, CancelToken cancel = {});

// The JSON schemas of one grade and of a batch of grades.
const QString& gradeSchema();
const QString& batchGradeSchema();

// One award of an AI grade; an award below 0 counts as 0.
PointAward decodeAward(const QJsonObject& object);

// The text of one answer in a batch request, numbered n.
QString batchAnswerBlock(qsizetype n, const Question& question, const Answer& answer);

} // namespace StudyAI
