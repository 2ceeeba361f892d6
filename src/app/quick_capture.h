#pragma once
// Quick capture: a short note stored at once as a Capture, about the subject
// the student picked or, when none is picked, the first subject (oldest
// first) whose name or course code the note mentions. No AI is involved.
#include <QList>
#include <QString>

class Capture;
class ModelContext;
class Subject;

namespace capture {

// The note as it is stored: white space and line breaks trimmed at both ends.
QString trimmedNote(const QString& text);
// The subjects offered as chips: not archived, oldest first.
QList<Subject*> chipSubjects(ModelContext& store);
// The first of `subjects` whose name, else whose non-empty course code, the
// note contains (case-insensitive); none when no subject is mentioned.
Subject* mentionedSubject(const QString& note, const QList<Subject*>& subjects);

struct SaveResult {
    Capture* capture = nullptr;  // null when the note was blank
    QString error;               // the store's reason when saving failed
    bool ok() const { return capture && error.isEmpty(); }
};
// Inserts the capture for `text` about `picked` (or the mentioned subject)
// and saves. A failed save leaves the capture inserted for the next save and
// says why; trying again passes that capture as `pending`, so it is updated
// rather than stored twice.
SaveResult saveCapture(ModelContext& store, const QString& text, Subject* picked, Capture* pending = nullptr);

} // namespace capture
