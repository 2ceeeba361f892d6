/*
 * Turns a material's fields into the texts and choices its row, menu and editor use, and stores an
 * edited transcription. The functions share no state. Those that take a Material pick out its
 * values and hand them to the ones working on plain values, so a line can be made without a
 * record. applyCorrection is the one that changes a record, and it leaves saving to the caller.
 */
#include "screens/subject/material_texts.h"

#include "model/localization.h"
#include "model/material.h"
#include "model/subject.h"

#include <QStringList>
#include <QVariantMap>

namespace MaterialTexts {

// Busy wins over the status: a failed file being mapped again reads "Reading…". A status matching
// none of the three reads as "Extracting".
Badge statusBadge(const QString& status, bool busy) {
    if (busy) return {localizedText("Reading…"), QStringLiteral("neutralStrong")};
    if (status == u"extracted") return {localizedText("Not mapped yet"), QStringLiteral("neutralStrong")};
    if (status == u"mapped") return {localizedText("Mapped"), QStringLiteral("success")};
    if (status == u"failed") return {localizedText("Failed"), QStringLiteral("plain")};
    return {localizedText("Extracting"), QStringLiteral("neutralStrong")};
}

QString kindLabel(const QString& kindRaw) { return localizedText(Enums::label(readMaterialKind(kindRaw))); }

qsizetype characterCount(const QString& text) {
    qsizetype n = text.size();
    // A character beyond 16 bits takes two QChars; skipping its low half counts it once, so "a"
    // plus one such character has size 3 and counts 2.
    for (const QChar c : text)
        if (c.isLowSurrogate()) --n;
    return n;
}

QString detailLine(const QString& kindRaw, qsizetype characters, qint64 pageCount, double weight,
                   const QString& partnerName, const QLocale& locale) {
    QStringList parts{kindLabel(kindRaw)};
    if (!partnerName.isEmpty()) {
        parts << localizedText("linked to %1").arg(partnerName);
    } else {
        const MaterialKind kind = readMaterialKind(kindRaw);
        const bool silentRecording = (kind == MaterialKind::audio || kind == MaterialKind::video) && characters == 0;
        // The division drops the rest: 999 gives "999 characters", 1999 gives "1k characters".
        if (!silentRecording)
            parts << (characters < 1000 ? localizedText("%n characters", characters)
                                        : localizedText("%1k characters").arg(characters / 1000));
        if (pageCount >= 2) parts << localizedText("%n pages", pageCount);
    }
    if (weight != 1.0) parts << localizedText("weight %1").arg(locale.toString(weight, 'f', 1));
    return parts.join(QStringLiteral(" · "));
}

Material* partnerOf(const Material& material) {
    if (material.linkedMaterialID().isEmpty() || !material.subject()) return nullptr;
    for (Material* other : material.subject()->materials())
        if (other != &material && other->idText() == material.linkedMaterialID()) return other;
    // A link whose target is not in the subject counts as no partner, so the details line shows
    // the size instead.
    return nullptr;
}

QString detailLine(const Material& material, qsizetype characters, const QLocale& locale) {
    const Material* partner = partnerOf(material);
    return detailLine(material.kindRaw(), characters, material.pageCount(), material.weight(),
                      partner ? partner->filename() : QString(), locale);
}

bool isLinkKind(const QString& kindRaw) {
    const auto kind = parseEnum<MaterialKind>(kindRaw);
    return kind == MaterialKind::practiceExam || kind == MaterialKind::answerKey || kind == MaterialKind::assignment;
}

QVariantList weightChoices() {
    QVariantList out;
    for (double w : {0.0, 0.5, 0.8, 1.0, 1.5, 2.0, 3.0})
        out << QVariantMap{{QStringLiteral("value"), w}, {QStringLiteral("label"), QString::number(w, 'f', 1)}};
    return out;
}

QVariantList kindChoices() {
    QVariantList out;
    for (MaterialKind kind : allCases<MaterialKind>())
        out << QVariantMap{{QStringLiteral("value"), Enums::rawValue(kind)},
                           {QStringLiteral("label"), localizedText(Enums::label(kind))}};
    return out;
}

void applyCorrection(Material& material, const QString& text) {
    material.setCorrectedText(text == material.extractedText() ? QString() : text);
    // The map was built from the former text, so the material has to be mapped again.
    if (material.status() == u"mapped" || material.status() == u"failed")
        material.setStatus(QStringLiteral("extracted"));
}

} // namespace MaterialTexts
