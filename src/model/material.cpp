#include "material.h"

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
