#pragma once
// Preview sessions: a study session of the demo course "Lineaire Algebra" in
// mid-flight, so that "--open=quiz", "--open=learn" and "--open=report" open
// the session screens at once in a telling state:
// - quiz: the fifth block, a quiz on the dot product, is under way, with
//   four of its eight questions answered (two at full marks, one at half
//   marks with comments, one waiting for its grade), opened on the third;
// - learn: the seventh block, the determinant as an area factor, is under way;
// - report: every block is done, every answer graded, the session ended.
// Dutch like the demo library; "--demo-site" makes it English. No AI is asked.
#include <QHash>
#include <QString>

class Concept;
class ModelContext;
class StudySession;
class Subject;

namespace PreviewSession {

// Builds, inserts and saves the session of `kind`; none without the demo
// course (nothing changes then). English when `english`.
StudySession* seed(ModelContext& context, const QString& kind, bool english);
// The same, English under the launch argument "--demo-site".
StudySession* seed(ModelContext& context, const QString& kind);

// The first concept of the subject in map order named `name` or its English
// demo name.
Concept* findDemoConcept(const QString& name, const Subject& subject);

// The Dutch texts of the preview's questions, marking points and answers
// with their English versions.
QHash<QString, QString> previewTranslations();
// Turns the session's questions, marks and answers, and the area concept's
// key points and explanation, into English.
void translate(StudySession& session, Concept* areaConcept);

// The question a demo quiz opens on: 2 after a "quiz" preview, else 0.
int quizStartIndex();

} // namespace PreviewSession
