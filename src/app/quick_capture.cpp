/*
 * Stores a typed note as a Capture and finds the subject it belongs to. A picked subject wins;
 * otherwise the unarchived subjects are searched for a mention.
 */
#include "quick_capture.h"

#include "model/search_index.h"

#include "model/generated.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/subject.h"

namespace capture {

QString trimmedNote(const QString& text) { return text.trimmed(); }

QList<Subject*> chipSubjects(ModelContext& store) {
    FetchDescriptor<Subject> d;
    d.predicate = [](const Subject& s) { return !s.archived(); };
    d.sortBy = [](const Subject& a, const Subject& b) { return a.createdAt() < b.createdAt(); };
    return store.fetch(d);
}

Subject* mentionedSubject(const QString& note, const QList<Subject*>& subjects) {
    for (Subject* s : subjects) {
        // A name longer than the note cannot be in it (and is not folded to find that out).
        const auto mentions = [&note](const QString& text) {
            // An empty course code must not match, since every text contains the empty string.
            return !text.isEmpty() && text.size() <= note.size() && search::containsText(note, text);
        };
        // Name and code are both tried before the next subject, so an older subject's code beats a
        // newer one's name.
        if (mentions(s->name()) || mentions(s->courseCode())) return s;
    }
    return nullptr;
}

SaveResult saveCapture(ModelContext& store, const QString& text, Subject* picked, Capture* pending) {
    SaveResult result;
    const QString note = trimmedNote(text);
    // A blank note returns no capture and no error, and ok() is still false.
    if (note.isEmpty()) return result;
    Subject* subject = picked ? picked : mentionedSubject(note, chipSubjects(store));
    // On a retry the text and subject are set again, as both may have been edited since the
    // failure.
    if (pending) {
        pending->setText(note);
        pending->setSubject(subject);
        result.capture = pending;
    } else {
        result.capture = store.insert(new Capture(note, subject));
    }
    // ok() judges by the error text, so a failure without a reason needs one here or it would pass
    // for success.
    if (!store.trySave(&result.error) && result.error.isEmpty())
        result.error = localizedText("The study store could not be saved.");
    return result;
}

} // namespace capture
