/*
 * Gives course files their default weights, ties their fields to table columns, and reads their
 * long texts straight from the store file. The column description is built on first use and handed
 * out by reference; the context tells record types apart by that address. The two text readers go
 * around the loaded records: one measures texts through an open context, the other fetches them
 * through a snapshot and can be cancelled.
 */
#include "material.h"

#include "model_context.h"
#include "store_snapshot.h"

#include <cmath>

// The kinds that only break share the 0.6 at the end. With no default label, a compiler can point
// out a kind added to the enumeration but not here.
double defaultMaterialWeight(MaterialKind kind) {
    switch (kind) {
    case MaterialKind::slides:
    case MaterialKind::lectureNotes:
    case MaterialKind::assignment: return 1.0;
    case MaterialKind::textbook: return 0.8;
    case MaterialKind::summary:
    case MaterialKind::ownNotes: return 0.7;
    case MaterialKind::practiceExam:
    case MaterialKind::answerKey: return 1.5;
    case MaterialKind::courseGuide: return 0.0;
    case MaterialKind::image:
    case MaterialKind::audio:
    case MaterialKind::video:
    case MaterialKind::webPage:
    case MaterialKind::other: break;
    }
    return 0.6;
}

double defaultMaterialWeight(const QString& kindRaw) { return defaultMaterialWeight(readMaterialKind(kindRaw)); }

// The strings are the column names in the file, so they can differ from the member ("kind" holds
// m_kindRaw). Renaming one makes the schema check add a new, empty column and leaves the old
// values behind under the old name.
const EntityType& Material::entityType() {
    static const EntityType type =
        EntityBuilder<Material>(QStringLiteral("Material"))
            .field(QStringLiteral("filename"), &Material::m_filename)
            .field(QStringLiteral("folderPath"), &Material::m_folderPath)
            .field(QStringLiteral("kind"), &Material::m_kindRaw)
            .field(QStringLiteral("kindDetectedAutomatically"), &Material::m_kindDetectedAutomatically)
            .field(QStringLiteral("status"), &Material::m_status)
            .field(QStringLiteral("storedPath"), &Material::m_storedPath)
            .lazyField(QStringLiteral("extractedText"), &Material::m_extractedText)
            .lazyField(QStringLiteral("correctedText"), &Material::m_correctedText)
            .field(QStringLiteral("weight"), &Material::m_weight)
            .field(QStringLiteral("pageCount"), &Material::m_pageCount)
            .field(QStringLiteral("importedAt"), &Material::m_importedAt)
            .field(QStringLiteral("mappedAt"), &Material::m_mappedAt)
            .field(QStringLiteral("error"), &Material::m_error)
            .field(QStringLiteral("linkedMaterialID"), &Material::m_linkedMaterialID)
            .field(QStringLiteral("contentHash"), &Material::m_contentHash)
            .field(QStringLiteral("id"), &Material::m_id)
            .toOne(QStringLiteral("subject"), &Material::m_subject, &Subject::m_materials, DeleteRule::Cascade)
            // Read with its subject's list: the file keeps each row's texts before
            // its later columns, so reading every row at open would read every text.
            .onDemand()
            .build();
    return type;
}

namespace StoredMaterialTexts {

// A correction that is NULL or empty falls to the ELSE branch, because NULL > 0 is not true in
// SQL: an empty correction beside the extracted text "abc" gives 3.
QHash<qint64, qsizetype> lengths(const ModelContext& store, qint64 subjectID) {
    QHash<qint64, qsizetype> out;
    store.readNumbers(QStringLiteral("SELECT _pk, CASE WHEN length(correctedText) > 0 THEN length(correctedText) "
                                     "ELSE length(extractedText) END FROM Material WHERE subject = ?"),
                      {subjectID}, [&out](const double* v) {
                          // NaN stands for a missing number here and has no defined conversion to
                          // an integer, so it is turned into 0 first.
                          out.insert(qint64(v[0]), std::isnan(v[1]) ? 0 : qsizetype(v[1]));
                      });
    return out;
}

// The callback runs for a row only, so `found` stays false when the key matches none, and two
// empty texts can be told from a missing material.
Texts read(StoreSnapshot& snapshot, qint64 materialID, const CancelToken& cancel) {
    Texts texts;
    snapshot.readValues(QStringLiteral("SELECT correctedText, extractedText FROM Material WHERE _pk = ?"), {materialID},
                        [&texts](const QVariant* v) {
                            texts.found = true;
                            texts.corrected = v[0].toString();
                            texts.extracted = v[1].toString();
                        },
                        cancel);
    return texts;
}

} // namespace StoredMaterialTexts
