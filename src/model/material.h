#pragma once
// One course file of a subject (or one pasted text or web page): where its
// copy lies, what kind it is, the text read from it and the student's
// correction, its weight in the study map and its progress to "mapped".
#include "clock.h"
#include "enums.h"
#include "record.h"
#include "cancellation.h"
#include "subject.h"

#include <QHash>

class ModelContext;
class StoreSnapshot;

// The weight a new material of this kind gets (course guides 0, exams and keys 1.5).
double defaultMaterialWeight(MaterialKind kind);
// The same for a stored kind text; a text that is no kind weighs like "other".
double defaultMaterialWeight(const QString& kindRaw);

class Material : public Record {
    TL_FIELD(QString, filename, setFilename)
    TL_FIELD(QString, folderPath, setFolderPath)
    TL_FIELD(QString, kindRaw, setKindRaw, QStringLiteral("other"))
    TL_FIELD(bool, kindDetectedAutomatically, setKindDetectedAutomatically, true)
    TL_FIELD(QString, status, setStatus, QStringLiteral("imported"))
    TL_FIELD(QString, storedPath, setStoredPath)
    TL_LAZY_FIELD(QString, extractedText, setExtractedText)
    TL_LAZY_FIELD(QString, correctedText, setCorrectedText)
    TL_FIELD(double, weight, setWeight, 1.0)
    TL_FIELD(qint64, pageCount, setPageCount, 0)
    TL_FIELD(QDateTime, importedAt, setImportedAt, Clock::now())
    TL_FIELD(std::optional<QDateTime>, mappedAt, setMappedAt)
    TL_FIELD(QString, error, setError)
    TL_FIELD(QString, linkedMaterialID, setLinkedMaterialID)
    TL_FIELD(QString, contentHash, setContentHash)
    TL_FIELD(QUuid, id, setId, newIdentifier())
    TL_TO_ONE(Subject, subject, setSubject, materials)
public:
    Material() = default;
    explicit Material(const QString& filename) { m_filename = filename; }
    static const EntityType& entityType();
    const EntityType& entity() const override { return entityType(); }

    QString idText() const { return uuidText(m_id); }
    MaterialKind kind() const { return readMaterialKind(m_kindRaw); }
    void setKind(MaterialKind k) { setKindRaw(Enums::rawValue(k)); }

    // The corrected text when there is one (blanks count), else the extracted text.
    QString effectiveText() const { return correctedText().isEmpty() ? extractedText() : correctedText(); }
    // "folder/filename", or the filename alone outside a folder.
    QString displayPath() const {
        return m_folderPath.isEmpty() ? m_filename : m_folderPath + QLatin1Char('/') + m_filename;
    }
};

// A material's texts as the store file holds them, read without loading the
// records' texts (a subject's files may hold hundreds of pages each).
namespace StoredMaterialTexts {
// The length in characters of the text of each material of a subject (the
// student's version when it is not empty, else the extracted one), by the
// material's persistent identifier; what the file holds, not unsaved changes.
QHash<qint64, qsizetype> lengths(const ModelContext& store, qint64 subjectID);

// One material's two texts; `found` is false when the file holds no such row.
struct Texts {
    bool found = false;
    QString corrected;
    QString extracted;
};
// Read through a snapshot, on any thread; throws StoreError.
Texts read(StoreSnapshot& snapshot, qint64 materialID, const CancelToken& cancel = {});
} // namespace StoredMaterialTexts
