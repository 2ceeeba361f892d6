#pragma once
// The frame every study AI task stands on: the common system prompt, the
// answer language, the course notes of a running session, the file blocks that
// carry course files to the model, the natural order of course files, and the
// small pieces an operation needs to build its request and read its answer.
#include "study_ai/ai_access.h"

#include "ai/ai_types.h"
#include "model/enums.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

class AppSettings;
class Concept;
class Material;
class StudyProfile;
class Subject;

namespace StudyAI {

// The concepts of the study session on screen (main thread only). While it is
// not empty every system prompt carries them as course notes, and
// conceptsBlock refers to them by short id.
extern QList<Concept*> sessionNotes;

// The system prompt for a study profile (may be null) in the language `language`.
QString systemPrompt(const StudyProfile* profile, const QString& language);
// The subject's language, else the settings' study language, else "en".
QString studyLanguage(const Subject* subject, const AppSettings* settings);
// The English name of a language code; "English" for an empty or unknown code.
QString languageName(const QString& code);

// The first eight characters of the upper-case UUID text.
QString shortID(const QUuid& id);
// "- [SHORTID] name: points", or "- (Topic) [SHORTID] name: points" inside a topic.
QString noteLine(const Concept& c);
// The note lines of the concepts, joined by line breaks.
QString notesBlock(const QList<Concept*>& concepts);
// A short reference into the session's course notes when all the concepts are
// among them, else their full note lines.
QString conceptsBlock(const QList<Concept*>& concepts);

// A subject's materials by the upper-case text of their id; the first wins.
using MaterialsByID = QHash<QString, Material*>;
MaterialsByID materialsByID(const Subject* subject);
// "=== FILE: path (kind) ===" and the file's text, followed by the first
// 20,000 characters of its answer key for a linked practice exam or assignment.
QString fileBlock(const Material& material, const MaterialsByID& byID);
// The material's kind text, "other" when it names no kind.
QString kindText(const Material& material);
// Sorts by display path as a file manager does: case-insensitive, numbers by value; stable.
void sortByDisplayPath(QList<Material*>& materials);

// ---- requests and answers ----

// A request as every study task sends it: no images, no output limit, no pinned model.
AIRequest makeRequest(AITask task, const QString& system, const QString& prompt,
                      std::optional<QString> schema = std::nullopt);
// The access's run and runJSON; `cancel` stops the request.
QCoro::Task<AIResponse> run(AIRequest request, CancelToken cancel = {});
QCoro::Task<JSONAnswer> runJSON(AIRequest request, CancelToken cancel = {});

// Answer fields, read leniently: a missing key or a value of another type is absent.
std::optional<QString> stringField(const QJsonObject& object, const QString& key);
std::optional<double> numberField(const QJsonObject& object, const QString& key);
std::optional<qint64> integerField(const QJsonObject& object, const QString& key);
std::optional<bool> boolField(const QJsonObject& object, const QString& key);
// An array whose elements are all strings.
std::optional<QStringList> stringListField(const QJsonObject& object, const QString& key);
// An array whose elements are all objects.
std::optional<QList<QJsonObject>> objectListField(const QJsonObject& object, const QString& key);

// The raw values of an enumeration, each in double quotes, joined by "," (for schemas).
template <class E>
QString quotedCases()
{
    QStringList out;
    for (E e : allCases<E>())
        out << QLatin1Char('"') + Enums::rawValue(e) + QLatin1Char('"');
    return out.join(QLatin1Char(','));
}

// Turns each two-character sequence backslash-n of a literal into a line break.
QString withBreaks(const char* text);

// A number as the shortest decimal that reads back exactly, with at least one
// decimal: "1.0", "2.5", "0.1".
QString pointsText(double value);

} // namespace StudyAI
