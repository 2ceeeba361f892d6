#pragma once
// The texts of a subject's tests as the page's cards and the test editor show
// them: grades with one decimal, the one-line date label, the "In" countdown,
// weights as percentages, the forecast's colour, the cards' order, and
// reading a typed grade into a test.
#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

class Exam;

namespace ExamTexts {

// A grade with exactly one fraction digit in `locale` ("7.5", "8.0"; "7,5" in
// German); "–" for a value that is not a finite number.
QString formatGrade(double value, const QLocale& locale = QLocale());
// A subject's grade scale with no fraction digits ("10", "100", "4").
QString scaleText(double scaleMax, const QLocale& locale = QLocale());
// The test's date, time and format in one line: "Tue 3 Jun 2025, 09:00 ·
// written, open questions". The time is left out at 00:00 and once graded.
QString examDateLabel(const Exam& exam, const QLocale& locale = QLocale());
// The "In" figure: "today", "1 day", else "%1 days" (negative after the day).
QString inDaysText(qint64 days);
// A weight (0 to 1) as a whole percentage, halves away from zero: "13%";
// "–" for a value that is not a finite number in range.
QString weightPercent(double weight);

// The colour role of a forecast: "success" at or above the target, "warning"
// at or above the pass grade, else "danger"; "muted" without a forecast.
QString forecastRole(std::optional<double> forecast, double passGrade, double targetGrade);

// The page's order of tests: ungraded before graded, each group by date;
// equal keys keep their order (stable).
bool examBefore(const Exam& a, const Exam& b);
QList<Exam*> sortExamsForPage(QList<Exam*> exams);

// The grade field's text for a stored grade: the shortest text that reads back
// as the same number, whole numbers with ".0" ("7.5", "8.0"); empty for none.
QString gradeFieldText(std::optional<double> grade);

// What reading a grade text did.
struct GradeReading {
    bool ok = true;
    QString error;   // why the text was refused, in the student's words
};
// Reads the grade field into the test: "," counts as ".", the whole text must
// be a finite decimal number (no blanks, nothing else). The empty text removes
// the grade. The first grade of a test freezes the forecast of that moment in
// forecastGrade (none when there is no forecast); later edits keep it. A text
// that is not a number changes nothing and says why.
GradeReading applyGradeText(Exam& exam, const QString& text);

} // namespace ExamTexts
