#pragma once
// Importing dropped or picked course files into one subject: each file is
// copied into the material folder, its text read on this computer, and a
// material record made with its kind, weight and content hash. Files whose
// text the subject already has are left out; afterwards practice exams are
// paired with their answer keys and the study language is guessed when the
// subject has none.

#include "model/cancellation.h"
#include "model/enums.h"

#include <QCoroTask>
#include <QObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class Job;
class Material;
class ModelContext;
class Subject;

// Called before each file is copied: its 1-based number, the number of files
// found (duplicates included) and its file name.
using ImportProgress = std::function<void(int number, int total, const QString& fileName)>;

// Imports the files and folders at `urls` into `subject`. Folder walks, copies
// and reading run on the thread pool. A file that cannot be copied or read
// becomes a material with status "failed" and the reason in its error.
// Returns the inserted materials in import order, failed ones included,
// duplicates left out. Saves the context at the end. Throws only
// CancelledError: a cancelled import stops reading the file it is on (which
// is left out) and keeps, pairs and saves every file finished until then.
QCoro::Task<QList<Material*>> importMaterials(QList<QUrl> urls, Subject& subject, ModelContext& context,
                                              ImportProgress progress = {}, CancelToken cancel = {});

// importMaterials as a job a view can show, await and cancel, owned by
// `parent`; its progress text is "Reading %1 of %2: %3" and its result the
// number of materials imported.
Job* importJob(QList<QUrl> urls, Subject* subject, ModelContext* context, QObject* parent);

// The kind guessed from the material's file name, extracted text and folder.
MaterialKind guessMaterialKind(const Material& material);

// The study language of the materials' texts (corrected text where there is
// one), or nothing when it cannot be told.
std::optional<QString> detectStudyLanguage(const QList<Material*>& materials);
