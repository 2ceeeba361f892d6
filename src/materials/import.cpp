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
#include "model/user_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <deque>
#include <unistd.h>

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

// Copies and reads one entry into a new material (not yet in the store).
// Throws CancelledError, leaving no copy, when `cancel` stops its reading.
QCoro::Task<std::unique_ptr<Material>> importEntry(FileEntry entry, CancelToken cancel)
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

    co_return material;
}

// How many files are read at once: one per core, fewer when memory is short
// (recognising a page of a photo takes a few hundred megabytes at most).
int filesReadAtOnce()
{
    constexpr qint64 kPerFileBytes = 400LL << 20;
    const qint64 available = qint64(sysconf(_SC_AVPHYS_PAGES)) * sysconf(_SC_PAGESIZE);
    const int byMemory = available > 0 ? int(std::max<qint64>(1, available / kPerFileBytes)) : 1;
    return std::clamp(std::min(QThread::idealThreadCount(), byMemory), 1, 16);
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

    // Several files are read at once; their results are taken in the order
    // the files were found, so what is kept (and which of two copies of a
    // text) is what reading them one after the other keeps.
    QList<Material*> imported;
    const int total = int(entries.size());
    const int atOnce = filesReadAtOnce();
    std::deque<QCoro::Task<std::unique_ptr<Material>>> reading;
    int started = 0;
    int done = 0;
    while (done < total) {
        while (started < total && int(reading.size()) < atOnce && !cancel.isCancelled()) {
            if (progress)
                progress(started + 1, total, entries[started].url.fileName());
            reading.push_back(importEntry(entries[started], cancel));
            ++started;
        }
        if (reading.empty())
            break;  // cancelled before the next file started
        auto next = std::move(reading.front());
        reading.pop_front();
        std::unique_ptr<Material> material;
        bool stopped = false;
        try {
            material = co_await next;
        } catch (const CancelledError&) {
            stopped = true;  // the file being read when cancelled is left out
        }
        if (stopped)
            break;
        ++done;
        const QString hash = material->contentHash();
        if (!hash.isEmpty() && knownHashes.contains(hash)) {
            co_await removeOffThread(material->storedPath());
            continue;
        }
        if (!hash.isEmpty())
            knownHashes.insert(hash);
        Material* record = context.insert(material.release());
        record->setSubject(&subject);
        const MaterialKind kind = guessMaterialKind(*record);
        record->setKind(kind);
        record->setWeight(defaultMaterialWeight(kind));
        imported.append(record);
    }
    // Files still being read when the import was cancelled end on their own;
    // one that finished all the same is left out like them.
    for (auto& rest : reading) {
        std::unique_ptr<Material> material;
        try {
            material = co_await rest;
        } catch (const CancelledError&) {
        }
        if (material)
            co_await removeOffThread(material->storedPath());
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
                                       .arg(QString::number(number), QString::number(total), isolated(shownFileName(fileName))));
            };
            auto importing = importMaterials(urls, *subject, *context, progress, control.token());
            const QList<Material*> imported = co_await importing;
            co_return QVariant(qlonglong(imported.size()));
        },
        parent);
}
