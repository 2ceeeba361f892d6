#pragma once
// Study documents written from a subject's concept notes: summary, cheat
// sheet, study list, mind map, glossary, formula sheet, timeline and
// comparison table.
#include "model/cancellation.h"
#include "model/enums.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

class AppSettings;
class Concept;
class StudyProfile;
class Subject;
class Topic;

namespace StudyAI {

// The fixed English instruction for a kind of document.
QString documentInstruction(GeneratedKind kind);
// The concepts a document covers: those of `topics`, or of all the subject's
// topics in order when the list is empty, without skipped ones.
QList<Concept*> documentConcepts(const Subject& subject, const QList<Topic*>& topics);

// The document's Markdown text. Stores nothing: the caller keeps it as a
// generated document. Throws AIError.
QCoro::Task<QString> generateDocument(GeneratedKind kind, Subject* subject, QList<Topic*> topics,
                                      const StudyProfile* profile, const AppSettings* settings,
                                      CancelToken cancel = {});

} // namespace StudyAI
