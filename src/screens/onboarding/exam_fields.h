#pragma once
// The conversions of the test row of the review: the date, type and scale
// labels, the weight as a whole percentage and back, and the pass mark.
// A value that is not a finite number is never converted: it shows as
// empty, and an entry that does not read as one changes nothing.
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariantList>

#include <optional>

namespace ExamFields {

// "Tue 12 May 2026" in the locale's words.
QString dateLabel(const QDateTime& date, const QLocale& locale = QLocale());

// "Written, open questions" for a written test or an unknown type, else the type's label.
QString typeLabel(const QString& typeRaw);
// The types for the menu: maps with "value" and "label", in declared order.
QVariantList typeOptions();

// The weight (a fraction) as a whole percentage, halves away from zero;
// nothing for a weight that is not finite.
std::optional<qint64> weightPercent(double weight);
// The weight an entered percentage stores: clamped to 0…100, then ÷ 100;
// nothing when the text is not a whole number in the locale's format.
std::optional<double> weightFromEntry(const QString& text, const QLocale& locale = QLocale());

// The pass mark as shown and as read back (finite numbers only).
QString passMarkText(double passGrade, const QLocale& locale = QLocale());
std::optional<double> passMarkFromEntry(const QString& text, const QLocale& locale = QLocale());

// "0–100" for 100, "A–F" for 4, "1–10" for anything else.
QString scaleLabel(double gradeScaleMax);
// The scale menu: maps with "value" and "label" ("1–10", "0–100", "A–F (0–4)").
QVariantList scaleOptions();

} // namespace ExamFields
