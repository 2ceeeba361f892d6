#pragma once
// Course setup from files: short excerpts of a new course's files go to the
// model, which answers with the course's details and its tests; the answer is
// then written into the subject and its new exams.
#include "model/cancellation.h"
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Material;
class ModelContext;
class Subject;

namespace StudyAI {

// Lower-case words that mark a course guide when its path contains one.
const QStringList& courseGuideKeywords();
// Kind courseGuide, pasted text (no stored file), or a keyword in the lower-cased display path.
bool isCourseGuide(const Material& material);
// Course guides first, then practice exams, then the rest.
bool setupOrder(const Material* a, const Material* b);
// The answer's JSON schema.
const QString& setupSchema();

// Asks for the course's details; returns the answer object. Throws AIError
// (badOutput "setup" when the answer is not an object). Changes no records.
QCoro::Task<QJsonObject> setUpCourse(QList<Material*> materials, QString courseName,
                                     std::optional<QDateTime> firstTestDate, CancelToken cancel = {});

// Writes the answer into the subject, adds one exam per item and saves. A name
// the student gave is kept; dates "YYYY-MM-DD" are local calendar days.
void applyCourseSetup(const QJsonObject& answer, Subject& subject, const QString& courseName,
                      std::optional<QDateTime> firstTestDate, ModelContext& context);

} // namespace StudyAI
