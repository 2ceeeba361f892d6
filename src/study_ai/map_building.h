#pragma once
// Study-map building: a subject's course files go to the model in batches that
// fit one request, and every answer is merged into the subject's topics,
// concepts and flashcards. Finished files are marked "mapped".
#include "model/cancellation.h"
#include "study_ai/frame.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class AppSettings;
class Material;
class ModelContext;
class Subject;

namespace StudyAI {

// Called before the first request of each batch: the batch's number from 1, the number of batches.
using MapProgress = std::function<void(qsizetype batch, qsizetype batches)>;

// The most characters of file text one request carries.
inline constexpr qsizetype kMapPartLength = 48000;

// Maps the materials into the subject. A batch is saved and its files marked
// once all its parts are merged; when a batch fails, its changes are undone
// and the error is rethrown (earlier batches stay saved). Throws AIError
// (badOutput when no file has text to map, or an answer is not an object).
QCoro::Task<void> buildStudyMap(QList<Material*> materials, Subject& subject, const AppSettings* settings,
                                ModelContext& context, MapProgress onProgress = {}, CancelToken cancel = {});

// The files of the input that have text to map (not course guides, not answer
// keys that travel with a linked exam of the input), in the given order,
// grouped so that the file blocks of a batch add up to at most kMapPartLength
// characters (a longer file forms a batch alone).
QList<QList<Material*>> mapBatches(const QList<Material*>& materials, const MaterialsByID& byID);

// Cuts the trimmed text into pieces of at most maxLength characters, ending a
// piece after the last blank line of its window when that lies past its middle.
QStringList splitText(const QString& text, qsizetype maxLength);

// Merges one answer's topic objects into the subject's map; the concepts it
// names remember `usageID`, the usage row of the answer (when known).
void applyMapTopics(const QList<QJsonObject>& topics, Subject& subject, const QString& sourceRef,
                    ModelContext& context, double meanWeight, qint64 usageID = 0);

// The answer's JSON schema.
const QString& mapSchema();

} // namespace StudyAI
