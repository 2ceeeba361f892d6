#pragma once
// What a material's row says about it, and the rules of its menu and of the
// transcription editor: the details line, the status badge, the weights
// offered, and how a corrected text is stored.
#include "model/enums.h"

#include <QLocale>
#include <QString>
#include <QVariantList>

class Material;
class Subject;

namespace MaterialTexts {

// The badge of a row: its text (localized) and its tone ("neutralStrong",
// "success", "plain").
struct Badge {
    QString text;
    QString tone;
    bool operator==(const Badge&) const = default;
};
Badge statusBadge(const QString& status, bool busy);

// The kind's label in the interface language; a kind text that is no kind reads as "Other".
QString kindLabel(const QString& kindRaw);

// The number of characters (code points) of a text, as the details line counts them.
qsizetype characterCount(const QString& text);

// The details line: kind, then the partner ("linked to …") or the size in
// characters (none for a recording without text) and pages (two or more),
// then the weight when it is not 1. `characters` is the length of the
// material's working text; `partnerName` the linked partner's file name ("" for none).
QString detailLine(const QString& kindRaw, qsizetype characters, qint64 pageCount, double weight,
                   const QString& partnerName, const QLocale& locale = QLocale());
// The same for a material of a subject (its partner looked up among the subject's materials).
QString detailLine(const Material& material, qsizetype characters, const QLocale& locale = QLocale());
// The partner the material is linked to, or none.
Material* partnerOf(const Material& material);

// Whether a kind takes part in links (practice exams, answer keys, assignments).
bool isLinkKind(const QString& kindRaw);

// The weights offered in the menu, in order: [{ value, label }], labels "0.0" … "3.0".
QVariantList weightChoices();
// The kinds in their order: [{ value, label }].
QVariantList kindChoices();

// Storing an edited transcription: the correction kept ("" when the text is the
// extracted one), and a mapped or failed material back to "extracted".
void applyCorrection(Material& material, const QString& text);

} // namespace MaterialTexts
