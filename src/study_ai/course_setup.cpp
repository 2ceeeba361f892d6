/*
 * Builds a prompt from a course's files, asks the AI for the course details as JSON, and writes
 * that answer into a subject and its exams. setUpCourse does the asking and touches no subject;
 * its result is then handed to applyCourseSetup, which checks the fields and saves. The student's
 * own course name and first test date go to both steps, because the prompt only informs the model
 * while the second step makes them win.
 */
#include "study_ai/course_setup.h"

#include "study_ai/frame.h"

#include "model/text_length.h"
#include "model/clock.h"
#include "model/localization.h"
#include "model/material.h"
#include "model/model_context.h"
#include "model/subject.h"

#include <QRegularExpression>

#include <algorithm>

namespace StudyAI {
namespace {

// Characters shared by all excerpts, then the most one material may take by its kind. Three full
// guides use 24000, a fourth gets the remaining 6000, and whatever follows gets no text.
constexpr qsizetype kExcerptBudget = 30000;
constexpr qsizetype kGuideCap = 8000;
constexpr qsizetype kExamCap = 2000;
constexpr qsizetype kOtherCap = 500;

// A lower rank is placed earlier in the prompt and so draws on the budget first.
int setupRank(const Material& m)
{
    if (isCourseGuide(m)) return 0;
    return m.kindRaw() == QLatin1String("practiceExam") ? 1 : 2;
}

QString dayText(const QDateTime& moment)
{
    // The day is the local one: 23:30 UTC is already the next date in a zone an hour ahead.
    return moment.toLocalTime().date().toString(Qt::ISODate);
}

// A full date "YYYY-MM-DD" as the local midnight that starts that day.
std::optional<QDateTime> readDay(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!form.match(text).hasMatch()) return std::nullopt;
    const QDate day = QDate::fromString(text, Qt::ISODate);
    // The pattern checks the shape only: 2025-02-30 passes it but is no day. An empty text, the
    // schema's way to say the date is unknown, has already failed the pattern.
    if (!day.isValid()) return std::nullopt;
    return day.startOfDay();
}

} // namespace

const QStringList& courseGuideKeywords()
{
    // These are looked for anywhere in a lower-cased path, so each entry must be lower case;
    // "info" also matches "information.pdf".
    static const QStringList words{"handleiding", "manual",   "syllabus", "guide",    "studiewijzer",
                                   "course info", "outline",  "info",     "planning", "rooster",
                                   "schedule",    "overview", "intro"};
    return words;
}

bool isCourseGuide(const Material& material)
{
    if (material.kindRaw() == QLatin1String("courseGuide")) return true;
    // A material without a stored path counts as a guide whatever its name, and so gets the first
    // rank and the largest cap.
    if (material.storedPath().isEmpty()) return true;
    const QString path = material.displayPath().toLower();
    return std::any_of(courseGuideKeywords().begin(), courseGuideKeywords().end(),
                       [&](const QString& word) { return path.contains(word); });
}

bool setupOrder(const Material* a, const Material* b)
{
    // Materials of equal rank compare as equivalent; the stable sort in setUpCourse then leaves
    // them in the caller's order.
    return setupRank(*a) < setupRank(*b);
}

const QString& setupSchema()
{
    // The allowed exam types are generated from ExamType, the same enum applyCourseSetup parses
    // them with, so a new case reaches both.
    static const QString schema =
        withBreaks(R"({"type":"object","additionalProperties":false,"required":["name","courseCode","language","term","gradeScaleMax","passGrade","summary","exams"],"properties":{\n  "name":{"type":"string"},"courseCode":{"type":"string"},\n  "language":{"type":"string","description":"ISO 639-1 code of the material's language"},\n  "term":{"type":"string"},"gradeScaleMax":{"type":"number"},"passGrade":{"type":"number"},"summary":{"type":"string"},\n  "exams":{"type":"array","items":{"type":"object","additionalProperties":false,\n    "required":["title","type","date","weight","durationMinutes","allowedAids","passRule","isRetake"],"properties":{\n    "title":{"type":"string"},\n    "type":{"type":"string","enum":[)")
        + quotedCases<ExamType>()
        + withBreaks(R"(]},\n    "date":{"type":"string","description":"YYYY-MM-DD or empty if not in the material"},\n    "weight":{"type":"number"},"durationMinutes":{"type":"integer"},"allowedAids":{"type":"string"},"passRule":{"type":"string"},"isRetake":{"type":"boolean"}\n  }}}\n}})");
    return schema;
}

QCoro::Task<QJsonObject> setUpCourse(QList<Material*> materials, QString courseName,
                                     std::optional<QDateTime> firstTestDate, CancelToken cancel)
{
    // Must come before the loop below, which hands out the budget in list order.
    std::stable_sort(materials.begin(), materials.end(), setupOrder);

    qsizetype remaining = kExcerptBudget;
    QStringList blocks;
    for (const Material* m : materials) {
        const qsizetype cap = isCourseGuide(*m) ? kGuideCap
                              : m->kindRaw() == QLatin1String("practiceExam") ? kExamCap
                                                                              : kOtherCap;
        // Once the budget is spent the excerpt is empty, but the heading still tells the model
        // that the file exists. Headings are not counted against the budget.
        const QString excerpt = firstCharacters(m->effectiveText(), std::max<qsizetype>(0, std::min(remaining, cap)));
        // Only what was really taken is charged: a guide of 1200 characters leaves 28800, not
        // 22000.
        remaining -= characterCount(excerpt);
        blocks << QStringLiteral("=== ") + m->displayPath() + QStringLiteral(" (") + kindText(*m)
                      + QStringLiteral(") ===\n") + excerpt;
    }

    QString prompt = QStringLiteral("Today is ") + dayText(Clock::now()) + QLatin1Char('.');
    if (!courseName.isEmpty())
        prompt += QStringLiteral(" The student calls this course \"") + courseName + QStringLiteral("\".");
    if (firstTestDate)
        prompt += QStringLiteral(" The student says the first test is on ") + dayText(*firstTestDate)
                  + QLatin1Char('.');
    prompt += withBreaks(
        R"(\nFrom these course files, set up the course: its name, code, the language of the material (ISO code), term, grade scale (10 for the Dutch 1-10 scale, 100 for percentages, 4 for GPA) and pass grade, a one-sentence summary, and every test or exam that counts (title, type, date if stated, share of the final grade 0-1, duration, allowed aids, pass rule, retake). If nothing is said about tests, give one final exam with weight 1 and an empty date. Use the student's date for the first test if given.\n\n)");
    prompt += blocks.join(QStringLiteral("\n\n"));

    // The materials are read in full before this wait and not touched after it.
    const JSONAnswer answer = co_await runJSON(makeRequest(
        AITask::setupSubject,
        QStringLiteral("You read course material and fill in course and exam details. Only state what the "
                       "material supports; leave unknown fields empty."),
        prompt, setupSchema()), cancel);
    // An array or a bare number is valid JSON too, but holds no fields to apply.
    if (!answer.json.isObject()) throw AIError::badOutput(QStringLiteral("setup"));
    co_return answer.json.toObject();
}

void applyCourseSetup(const QJsonObject& answer, Subject& subject, const QString& courseName,
                      std::optional<QDateTime> firstTestDate, ModelContext& context)
{
    // A name the student chose is kept; otherwise the model's name is taken unless it is empty.
    if (courseName.isEmpty())
        if (const auto name = stringField(answer, QStringLiteral("name")); name && !name->isEmpty())
            subject.setName(*name);
    if (const auto code = stringField(answer, QStringLiteral("courseCode"))) subject.setCourseCode(*code);
    if (const auto language = stringField(answer, QStringLiteral("language"))) {
        // Two letters drop a region: "nl-NL" becomes "nl". A code outside the study languages
        // leaves the subject's language as it was.
        const QString code = firstCharacters(*language, 2).toLower();
        if (studyLanguageCodes().contains(code)) subject.setLanguage(code);
    }
    if (const auto term = stringField(answer, QStringLiteral("term"))) subject.setTerm(*term);
    // Zero or less is refused, so the subject keeps its earlier scale; the pass grade below is
    // treated alike.
    if (const auto scale = numberField(answer, QStringLiteral("gradeScaleMax")); scale && *scale > 0)
        subject.setGradeScaleMax(*scale);
    if (const auto pass = numberField(answer, QStringLiteral("passGrade")); pass && *pass > 0)
        subject.setPassGrade(*pass);
    if (const auto summary = stringField(answer, QStringLiteral("summary"))) subject.setNotes(*summary);

    // Read back from the subject, so that an answer without a usable scale still gives a target. A
    // scale of 10 gives 7.5, 100 gives 75, and 4 gives 4, as 7.5 is cut to the scale. A higher
    // pass grade raises the target: 80 out of 100 gives 80.
    const double scale = subject.gradeScaleMax();
    const double target = std::min(scale <= 10 ? 7.5 : 0.75 * scale, scale);
    subject.setTargetGrade(std::max(subject.passGrade(), target));

    // A missing list counts as an empty one: no exam is made, but the subject's fields are still
    // saved.
    const QList<QJsonObject> items = objectListField(answer, QStringLiteral("exams")).value_or(QList<QJsonObject>{});
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QJsonObject& item = items[i];
        std::optional<QDateTime> date;
        if (const auto text = stringField(item, QStringLiteral("date"))) date = readDay(*text);
        // A day already past is most likely last year's schedule: it is kept
        // for the student to check, not taken as confirmed.
        bool confirmed = date && date->date() >= Clock::now().toLocalTime().date();
        // The student's date goes to the first exam in the answer's order, not the earliest by
        // date, and counts as confirmed.
        if (i == 0 && firstTestDate) {
            date = firstTestDate;
            confirmed = true;
        }
        QString title = stringField(item, QStringLiteral("title")).value_or(QString());
        if (title.isEmpty()) title = localizedText("Exam");

        // Exams without a readable date are spread out from now by their place in the list: 28
        // days for the first, 42 for the second, 56 for the third. They stay unconfirmed.
        auto* exam = new Exam(title, date.value_or(Clock::now().addDays(28 + 14 * i)));
        const QString type = stringField(item, QStringLiteral("type")).value_or(QString());
        // An unknown or missing type falls back to "written".
        exam->setTypeRaw(parseEnum<ExamType>(type) ? type : QStringLiteral("written"));
        exam->setWeight(std::clamp(numberField(item, QStringLiteral("weight")).value_or(1.0), 0.0, 1.0));
        // A missing duration becomes 120 minutes, and anything under 10, such as 0, becomes 10.
        exam->setDurationMinutes(
            std::max<qint64>(10, integerField(item, QStringLiteral("durationMinutes")).value_or(120)));
        exam->setAllowedAids(stringField(item, QStringLiteral("allowedAids")).value_or(QString()));
        exam->setPassRule(stringField(item, QStringLiteral("passRule")).value_or(QString()));
        exam->setIsRetake(boolField(item, QStringLiteral("isRetake")).value_or(false));
        exam->setDateConfirmed(confirmed);
        context.insert(exam);
        exam->setSubject(&subject);
    }
    // One save after the loop covers the subject and its exams together.
    context.save();
}

} // namespace StudyAI
