/*
 * Converts between the stored values of a test and the text shown or typed for it. The functions
 * keep no state and take the locale as a parameter where numbers or dates are involved. Those that
 * read typed text return nothing when it cannot be read, so the caller can leave the stored value
 * alone.
 */
#include "screens/onboarding/exam_fields.h"

#include "model/enums.h"
#include "model/localization.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace ExamFields {

QString dateLabel(const QDateTime& date, const QLocale& locale) {
    if (!date.isValid()) return {};
    const QDate day = date.date();
    return QStringList{locale.dayName(day.dayOfWeek(), QLocale::ShortFormat), QString::number(day.day()),
                       locale.monthName(day.month(), QLocale::ShortFormat), QString::number(day.year())}
        .join(QLatin1Char(' '));
}

// An unknown raw value gets the same label as a written test, so the row is never blank.
QString typeLabel(const QString& typeRaw) {
    const std::optional<ExamType> type = parseEnum<ExamType>(typeRaw);
    if (!type || *type == ExamType::written) return localizedText("Written, open questions");
    return Enums::label(*type);
}

QVariantList typeOptions() {
    QVariantList out;
    for (ExamType type : allCases<ExamType>())
        out.append(QVariantMap{{QStringLiteral("value"), Enums::rawValue(type)},
                               {QStringLiteral("label"), Enums::label(type)}});
    return out;
}

// A weight of 0.125 gives 12.5 and rounds to 13. The range check has to come before the cast to
// qint64.
std::optional<qint64> weightPercent(double weight) {
    const double percent = std::round(weight * 100);
    // Beyond the range of whole numbers a conversion would be undefined.
    if (!std::isfinite(percent) || std::abs(percent) >= 9.0e18) return std::nullopt;
    return qint64(percent);
}

// "130" is clamped to 100 and stored as 1.0, and "-5" becomes 0. Text such as "abc" gives nothing
// rather than 0.
std::optional<double> weightFromEntry(const QString& text, const QLocale& locale) {
    bool ok = false;
    const qint64 value = locale.toLongLong(text.trimmed(), &ok);
    if (!ok) return std::nullopt;
    return double(std::clamp<qint64>(value, 0, 100)) / 100.0;
}

// The shortest form that reads back as the same number is used, so 5.5 shows without trailing
// zeros.
QString passMarkText(double passGrade, const QLocale& locale) {
    if (!std::isfinite(passGrade)) return {};
    return locale.toString(passGrade, 'g', QLocale::FloatingPointShortest);
}

std::optional<double> passMarkFromEntry(const QString& text, const QLocale& locale) {
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

QString scaleLabel(double gradeScaleMax) {
    if (gradeScaleMax == 100) return localizedText("0–100");
    if (gradeScaleMax == 4) return localizedText("A–F");
    return localizedText("1–10");
}

// QT_TRID_NOOP only marks the texts for translation; the lookup happens in the lambda, each time
// the menu is built.
QVariantList scaleOptions() {
    const auto item = [](double value, const char* label) {
        return QVariantMap{{QStringLiteral("value"), value}, {QStringLiteral("label"), localizedText(label)}};
    };
    return {item(10, QT_TRID_NOOP("1–10")), item(100, QT_TRID_NOOP("0–100")), item(4, QT_TRID_NOOP("A–F (0–4)"))};
}

} // namespace ExamFields
