#include "materials/import.h"

#include "materials/kind_guessing.h"
#include "materials/material_error.h"
#include "materials/material_folder.h"
#include "materials/material_pairing.h"
#include "materials/text_extraction.h"
#include "materials/worker.h"
#include "model/errors.h"
#include "model/material.h"
#include "model/job.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/private_files.h"
#include "model/subject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <memory>

namespace {

// Copies a file, or a document package folder with everything in it, to a
// path that does not exist yet. Gives the system's reason on failure.
bool copyItem(const QString& from, const QString& to, QString& reason)
{
    const QFileInfo source(from);
    if (!source.isDir()) {
        QFile file(from);
        if (file.copy(to))
            return true;
        reason = file.errorString();
        return false;
    }
    if (!QDir().mkdir(to)) {
        reason = localizedText("The folder couldn't be created.");
        return false;
    }
    const QFileInfoList items =
        QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& item : items)
        if (!item.isSymLink() && !copyItem(item.filePath(), to + QLatin1Char('/') + item.fileName(), reason))
            return false;
    return true;
}

void removeItem(const QString& path)
{
    if (QFileInfo(path).isDir())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

struct CopyOutcome {
    bool copied = false;
    QString reason;
};

// Copies one dropped item into the material folder on the thread pool; a
// copy that fails half-way leaves nothing behind.
QCoro::Task<CopyOutcome> copyOffThread(QString from, QString to)
{
    auto copying = MaterialReading::detail::offThread([from, to] {
        CopyOutcome outcome;
        outcome.copied = copyItem(from, to, outcome.reason);
        if (!outcome.copied)
            removeItem(to);
        return outcome;
    });
    co_return co_await copying;
}

QCoro::Task<> removeOffThread(QString path)
{
    auto removing = MaterialReading::detail::offThread([path] {
        removeItem(path);
        return true;
    });
    co_await removing;
}

// Reads the copy's text into the material; a failure marks it "failed".
// Throws CancelledError when `cancel` stops the reading.
QCoro::Task<> readInto(Material& material, CancelToken cancel)
{
    QString failure;
    try {
        ReadingOptions options;
        options.cancel = cancel;
        auto reading = extractText(material.storedPath(), options);
        const ExtractedText read = co_await reading;
        material.setExtractedText(read.text);
        material.setPageCount(read.pageCount);
        material.setStatus(QStringLiteral("extracted"));
        // Empty texts are all alike, so they get no hash and are never taken for copies.
        if (!read.text.trimmed().isEmpty())
            material.setContentHash(sha256Hex(read.text));
        co_return;
    } catch (const CancelledError&) {
        throw;
    } catch (const std::exception& error) {
        failure = userMessage(error);
    } catch (...) {
        failure = localizedText("This file couldn't be read.");
    }
    material.setStatus(QStringLiteral("failed"));
    material.setError(failure);
}

}  // namespace

MaterialKind guessMaterialKind(const Material& material)
{
    return guessMaterialKind(material.filename(), material.extractedText(), material.folderPath());
}

std::optional<QString> detectStudyLanguage(const QList<Material*>& materials)
{
    QStringList texts;
    for (const Material* material : materials)
        texts.append(material->effectiveText());
    return detectStudyLanguage(texts);
}

namespace {

// Copies and reads one entry into a new material; none when its text is
// one the subject (or this run) already has, and then its copy is gone too.
// Throws CancelledError, leaving no copy, when `cancel` stops its reading.
QCoro::Task<std::unique_ptr<Material>> importEntry(FileEntry entry, QSet<QString>& knownHashes, CancelToken cancel)
{
    const QString fileName = entry.url.fileName();
    auto material = std::make_unique<Material>(fileName);
    material->setFolderPath(entry.folder);
    const QString copy = materialFolder() + QLatin1Char('/') + storedFileName(material->id(), fileName);
    material->setStoredPath(copy);

    // A link could bring in a file from anywhere: it is refused, never followed.
    const bool link = QFileInfo(entry.url.toLocalFile()).isSymLink();
    CopyOutcome copied;
    if (!link) {
        auto copying = copyOffThread(entry.url.toLocalFile(), copy);
        copied = co_await copying;
    }
    if (link) {
        material->setStatus(QStringLiteral("failed"));
        material->setError(linkRefusal());
    } else if (copied.copied) {
        bool cancelled = false;
        try {
            co_await readInto(*material, cancel);
        } catch (const CancelledError&) {
            cancelled = true;
        }
        if (cancelled) {
            co_await removeOffThread(copy);
            throw CancelledError();
        }
    } else {
        // Reading a copy that is not there could pass for an empty file.
        material->setStatus(QStringLiteral("failed"));
        material->setError(localizedText("The file couldn't be copied into the material folder: ") + copied.reason);
    }

    const QString hash = material->contentHash();
    if (!hash.isEmpty() && knownHashes.contains(hash)) {
        co_await removeOffThread(copy);
        co_return std::unique_ptr<Material>();
    }
    if (!hash.isEmpty())
        knownHashes.insert(hash);
    co_return material;
}

} // namespace

QCoro::Task<QList<Material*>> importMaterials(QList<QUrl> urls, Subject& subject, ModelContext& context,
                                              ImportProgress progress, CancelToken cancel)
{
    // Walking dropped folders touches the disk: keep it off the caller's thread.
    auto walking = MaterialReading::detail::offThread([urls] { return expandFolders(urls); });
    const QList<FileEntry> entries = co_await walking;

    QSet<QString> knownHashes;
    for (const Material* material : subject.materials())
        if (!material->contentHash().isEmpty())
            knownHashes.insert(material->contentHash());

    QList<Material*> imported;
    const int total = int(entries.size());
    int done = 0;
    for (; done < total && !cancel.isCancelled(); ++done) {
        if (progress)
            progress(done + 1, total, entries[done].url.fileName());
        auto importing = importEntry(entries[done], knownHashes, cancel);
        std::unique_ptr<Material> material;
        bool stopped = false;
        try {
            material = co_await importing;
        } catch (const CancelledError&) {
            stopped = true;  // the file being read when cancelled is left out
        }
        if (stopped)
            break;
        if (!material)
            continue;
        Material* record = context.insert(material.release());
        record->setSubject(&subject);
        const MaterialKind kind = guessMaterialKind(*record);
        record->setKind(kind);
        record->setWeight(defaultMaterialWeight(kind));
        imported.append(record);
    }

    // A cancelled import keeps every file it finished, paired and saved.
    for (Material* material : imported)
        linkRelatedMaterials(*material, subject);

    if (subject.language().isEmpty()) {
        if (const auto language = detectStudyLanguage(imported))
            subject.setLanguage(*language);
    }

    context.save();
    if (done < total)
        throw CancelledError();
    co_return imported;
}

Job* importJob(QList<QUrl> urls, Subject* subject, ModelContext* context, QObject* parent)
{
    return Job::run(
        [urls, subject, context](JobControl control) -> QCoro::Task<QVariant> {
            const ImportProgress progress = [control](int number, int total, const QString& fileName) {
                control.reportStep(number - 1, total,
                                   localizedText("Reading %1 of %2: %3")
                                       .arg(QString::number(number), QString::number(total), fileName));
            };
            auto importing = importMaterials(urls, *subject, *context, progress, control.token());
            const QList<Material*> imported = co_await importing;
            co_return QVariant(qlonglong(imported.size()));
        },
        parent);
}
