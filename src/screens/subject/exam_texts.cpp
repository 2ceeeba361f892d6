/*
 * Formats a test's figures for display and turns a typed grade back into a number. The formatting
 * functions work from their arguments alone and replace numbers they can't show with a dash.
 * applyGradeText() is the one function here that changes a test, and gradeFieldText() gives the
 * text it can read back.
 */
#include "screens/subject/exam_texts.h"

#include "model/localization.h"
#include "model/subject.h"
#include "planning/planner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ExamTexts {

namespace {
const QString kNoValue = QStringLiteral("–");
} // namespace

QString formatGrade(double value, const QLocale& locale) {
    if (!std::isfinite(value)) return kNoValue;
    return locale.toString(value, 'f', 1);
}

QString scaleText(double scaleMax, const QLocale& locale) {
    if (!std::isfinite(scaleMax)) return kNoValue;
    return locale.toString(scaleMax, 'f', 0);
}

QString examDateLabel(const Exam& exam, const QLocale& locale) {
    const QDateTime when = exam.date();
    QString label;
    if (when.isValid()) {
        const QDate day = when.date();
        label = QStringList{locale.toString(day, QStringLiteral("ddd")), locale.toString(day, QStringLiteral("d")),
                            locale.toString(day, QStringLiteral("MMM")), locale.toString(day, QStringLiteral("yyyy"))}
                    .join(QLatin1Char(' '));
        const QTime time = when.time();
        // Midnight counts as "no time set", so a test that really starts at 00:00 shows its day
        // alone.
        if (!exam.realGrade() && (time.hour() != 0 || time.minute() != 0))
            label += QStringLiteral(", %1:%2")
                         .arg(time.hour(), 2, 10, QLatin1Char('0'))
                         .arg(time.minute(), 2, 10, QLatin1Char('0'));
    }
    const ExamType type = exam.type();
    label += QStringLiteral(" · ") + lowercaseLabel(type);
    if (type == ExamType::written) label += QStringLiteral(", ") + localizedText("open questions");
    return label;
}

QString inDaysText(qint64 days) {
    if (days == 0) return localizedText("today");
    return localizedText("%n days", days);
}

// 0.125 gives 12.5 and so "13%". The size is checked before the cast, since converting a double
// that doesn't fit an integer is undefined.
QString weightPercent(double weight) {
    const double percent = std::round(weight * 100);   // halves away from zero
    if (!std::isfinite(percent) || std::abs(percent) > double(std::numeric_limits<qint32>::max())) return kNoValue;
    return QString::number(qint64(percent)) + QLatin1Char('%');
}

// The target is tested before the pass grade. With pass 5.5 and target 7, a forecast of 7 is
// "success", 6.2 "warning" and 5.4 "danger".
QString forecastRole(std::optional<double> forecast, double passGrade, double targetGrade) {
    if (!forecast || !std::isfinite(*forecast)) return QStringLiteral("muted");
    if (*forecast >= targetGrade) return QStringLiteral("success");
    if (*forecast >= passGrade) return QStringLiteral("warning");
    return QStringLiteral("danger");
}

// A strict ordering, as std::stable_sort needs: two tests with the same graded state and date
// compare false both ways.
bool examBefore(const Exam& a, const Exam& b) {
    const bool aOpen = !a.realGrade(), bOpen = !b.realGrade();
    if (aOpen != bOpen) return aOpen;
    return a.date() < b.date();
}

QList<Exam*> sortExamsForPage(QList<Exam*> exams) {
    std::stable_sort(exams.begin(), exams.end(), [](const Exam* a, const Exam* b) { return examBefore(*a, *b); });
    return exams;
}

QString gradeFieldText(std::optional<double> grade) {
    if (!grade) return {};
    QString text = QString::number(*grade, 'g', QLocale::FloatingPointShortest);
    // 8 becomes "8.0", while "7.5" and an exponent form such as "1e+20" stay as they are; ".0"
    // after an exponent would not read back.
    if (std::isfinite(*grade) && !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

GradeReading applyGradeText(Exam& exam, const QString& text) {
    if (text.isEmpty()) {
        exam.setRealGrade(std::nullopt);
        return {};
    }
    QString number = text;
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const bool blank = std::any_of(number.cbegin(), number.cend(), [](QChar c) { return c.isSpace(); });
    const double value = blank ? 0 : QLocale::c().toDouble(number, &ok);
    if (!ok || !std::isfinite(value))
        return {false, localizedText("Enter the grade as a number, e.g. 7.5. The grade stays as it was.")};
    // Must come before setRealGrade(), which makes the test count as graded. Changing 7 to 8 keeps
    // the stored forecast; removing the grade and entering a new one takes a fresh forecast.
    if (!exam.realGrade()) exam.setForecastGrade(Planner::examForecast(exam));
    exam.setRealGrade(value);
    return {};
}

} // namespace ExamTexts
