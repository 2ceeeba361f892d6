/*
 * Grades answers by the cheapest route that fits and writes the result into the Answer record.
 * Closed question types are compared locally, others are first offered to the quick check, and
 * what remains goes to the model with a JSON schema. gradeAnswer handles one pair and re-grades,
 * while gradeBatch sorts many pairs and sends the rest in one numbered prompt. Both model routes
 * end in writeAIGrade, which recomputes the total from the same scheme the prompt showed.
 * Questions and answers are passed as plain pointers and written after suspension points, so they
 * must outlive the task.
 */
#include "study_ai/grading.h"

#include "study_ai/frame.h"

#include "model/localization.h"
#include "model/question.h"
#include "model/study_profile.h"

#include <QSet>

#include <algorithm>

namespace StudyAI {

// Lower-cases the text and trims spaces and punctuation from both ends, leaving the inside alone:
// " New York. " becomes "new york". Text made only of such characters becomes empty.
QString normalisedAnswer(const QString& text)
{
    const QString lower = text.toLower();
    const auto loose = [](QChar c) { return c.isSpace() || c.isPunct(); };
    qsizetype start = 0, end = lower.size();
    while (start < end && loose(lower[start])) ++start;
    while (end > start && loose(lower[end - 1])) --end;
    return lower.mid(start, end - start);
}

QString comparableAnswer(const Question& question, const QString& text)
{
    const QString normalised = normalisedAnswer(text);
    // A true/false question with its own options is compared by those option texts, so the
    // built-in words are mapped only when it has none.
    if (question.type() != QuestionType::trueFalse || !question.options().isEmpty())
        return normalised;
    for (const char* word : {"True", "False"}) {
        const QString english = QString::fromLatin1(word);
        // Accepts the English word and its localized form and reduces both to "true" or "false".
        // An answer stored in one interface language therefore still matches after the language
        // changes.
        if (normalised == normalisedAnswer(english) || normalised == normalisedAnswer(localizedText(word)))
            return english.toLower();
    }
    return normalised;
}

namespace {

QStringList comparableAll(const Question& question, const QStringList& texts)
{
    QStringList out;
    for (const QString& t : texts) out << comparableAnswer(question, t);
    return out;
}

// Returns the share of the question that is right, from 0 to 1. Accepted and given texts both pass
// through comparableAnswer, so case and outer punctuation do not count on either side.
double localFraction(const Question& question, const Answer& answer)
{
    const QStringList accepted = comparableAll(question, question.answer());
    const QString typed = comparableAnswer(question, answer.text());
    // Selections win over typed text. With none selected the list holds the typed text, possibly
    // empty, so given always has a first element to read below.
    const QStringList given = answer.selected().isEmpty() ? QStringList{typed} : comparableAll(question, answer.selected());
    const std::optional<QuestionType> type = parseEnum<QuestionType>(question.typeRaw());
    // A type text that does not parse is compared like a short answer, through the default case.
    switch (type.value_or(QuestionType::shortAnswer)) {
    case QuestionType::multipleChoice:
    case QuestionType::trueFalse:
        return accepted.contains(given.first()) ? 1 : 0;
    case QuestionType::multiSelect: {
        const QSet<QString> a(accepted.begin(), accepted.end());
        const QSet<QString> g(given.begin(), given.end());
        if (a.isEmpty()) return 0;
        // Wrong picks cancel right ones, so ticking everything does not earn full marks. With a, b
        // and c accepted and a, b and d given, right is 2 and wrong is 1, which yields 1/3; the
        // floor at 0 stops a negative score. Sets make repeated picks count once.
        const double right = QSet<QString>(g).intersect(a).size();
        const double wrong = QSet<QString>(g).subtract(a).size();
        return std::max(0.0, (right - wrong) / a.size());
    }
    case QuestionType::matching:
    case QuestionType::ordering: {
        if (accepted.isEmpty()) return 0;
        qsizetype same = 0;
        // Compares position by position, up to the shorter list, but divides by the accepted
        // length. Three correct entries out of four accepted give 0.75, and a missing entry counts
        // as wrong.
        for (qsizetype i = 0; i < std::min(accepted.size(), given.size()); ++i)
            if (given[i] == accepted[i]) ++same;
        return double(same) / accepted.size();
    }
    default:
        return accepted.contains(typed) ? 1 : 0;
    }
}

QString strictnessLabel(const StudyProfile* profile)
{
    const QString raw = profile ? profile->strictnessRaw() : QString();
    if (raw == QLatin1String("lenient")) return QStringLiteral("Lenient");
    if (raw == QLatin1String("examiner")) return QStringLiteral("Like the real examiner");
    return QStringLiteral("Fair");
}

// The question's marking scheme, or the one point an unscored question is graded on.
QList<SchemePoint> gradingScheme(const Question& question)
{
    // The prompts and writeAIGrade both take the scheme from here, so the points offered to the
    // model and the maximum stored afterwards agree.
    if (!question.markingScheme().isEmpty()) return question.markingScheme();
    SchemePoint whole;
    whole.criterion = QStringLiteral("Correct and complete");
    whole.points = 1;
    return {whole};
}

QString schemeText(const QList<SchemePoint>& scheme)
{
    QStringList items;
    for (const SchemePoint& p : scheme) items << p.criterion + QStringLiteral(" [") + pointsText(p.points) + QLatin1Char(']');
    return items.join(QStringLiteral("; "));
}

QString studentText(const Answer& answer)
{
    // Typed text wins here and selections are the fallback. The triple quotes show the model where
    // the student's words begin and end, also when the answer is empty.
    const QString body = answer.text().isEmpty() ? answer.selected().join(QStringLiteral(", ")) : answer.text();
    return QStringLiteral("\"\"\"") + body + QStringLiteral("\"\"\"");
}

QString modelAnswer(const Question& question)
{
    return question.answer().join(QStringLiteral(" | "));
}

// Writes an AI grade: the awards, the score capped at the scheme's total, the
// mistakes, the feedback and who graded.
void writeAIGrade(const QJsonObject& grade, const Question& question, Answer& answer, const AIResponse& response)
{
    QList<PointAward> awards;
    for (const QJsonObject& o : objectListField(grade, QStringLiteral("awards")).value_or(QList<QJsonObject>{}))
        awards << decodeAward(o);
    // The maximum comes from the question's scheme, not from the max values in the reply, so the
    // model cannot change what a question is worth.
    double maxScore = 0;
    for (const SchemePoint& p : gradingScheme(question)) maxScore += p.points;
    double awarded = 0;
    for (const PointAward& a : awards) awarded += a.awarded;

    answer.setAwards(awards);
    answer.setMaxScore(maxScore);
    // For a scheme of 2 and 1 points, awards of 2 and 2 add up to 4 and are stored as 3. A reply
    // without a usable awards list scores 0.
    answer.setScore(std::min(maxScore, awarded));
    answer.setMistakeTypes(stringListField(grade, QStringLiteral("mistakes")).value_or(QStringList{}));
    answer.setFeedback(stringField(grade, QStringLiteral("feedback")).value_or(QString()));
    answer.setGradedBy(response.providerID + QLatin1Char('/') + response.model);
    answer.setGradingUsageID(response.usageID);
}

QString gradingSystem(const Subject* subject, const AppSettings* settings)
{
    // The null profile leaves out tone, study aids and visuals. Strictness still applies because
    // the user prompts carry it.
    return systemPrompt(nullptr, studyLanguage(subject, settings));
}

const QString& awardsAndMistakesSchema()
{
    // Both grading schemas embed this fragment, which lists two properties and feedback without
    // the enclosing braces. The mistake names come from the enumeration, so a new MistakeType
    // enters the schema by itself.
    static const QString piece =
        withBreaks(R"(  "awards":{"type":"array","items":{"type":"object","additionalProperties":false,"required":["criterion","awarded","max","comment"],"properties":{"criterion":{"type":"string"},"awarded":{"type":"number"},"max":{"type":"number"},"comment":{"type":"string"}}}},\n  "mistakes":{"type":"array","items":{"type":"string","enum":[)")
        + quotedCases<MistakeType>() + withBreaks(R"(]}},\n  "feedback":{"type":"string"}\n)");
    return piece;
}

QString gradePrompt(const Question& question, const Answer& answer, const StudyProfile* profile,
                    const std::optional<QString>& regradeReason)
{
    QString prompt = withBreaks(R"(Task: You grade exam answers like a fair examiner. No visuals.\n)")
                     + QStringLiteral("Question (") + localizedText(Enums::label(readQuestionType(question.typeRaw()))) + QStringLiteral("): ")
                     + question.prompt() + QStringLiteral("\nModel answer: ") + modelAnswer(question)
                     + QStringLiteral("\nMarking scheme: ") + schemeText(gradingScheme(question))
                     + QStringLiteral("\nStudent answer: ") + studentText(answer) + QStringLiteral("\nStrictness: ")
                     + strictnessLabel(profile)
                     + QStringLiteral(". Award points per scheme item (partial allowed), say why in a few words each, "
                                      "tag mistake types, then 1-3 sentences of feedback that tell them how to get full "
                                      "marks.");
    // The student's reason goes after the complete grading task, so a re-grade sees the same
    // question, scheme and strictness as a first grading.
    if (regradeReason)
        prompt += QStringLiteral("\nThe student asks for a re-grade: \"") + *regradeReason
                  + QStringLiteral("\". Look again honestly; change points only if they're right.");
    return prompt;
}

QString batchPrompt(const QList<GradingPair>& left, const StudyProfile* profile)
{
    QStringList blocks;
    // Numbers start at 1 and follow the order of left; gradeBatch subtracts 1 from the n in each
    // result to find the pair again, so the order must not change in between.
    for (qsizetype i = 0; i < left.size(); ++i) blocks << batchAnswerBlock(i + 1, *left[i].first, *left[i].second);
    return withBreaks(R"(Task: You grade exam answers like a fair examiner. No visuals.\nStrictness: )")
           + strictnessLabel(profile)
           + withBreaks(R"(. For each answer (n = its number): points per scheme item (partial allowed) with a few words why, mistake types, and 1-2 sentences on how to get full marks.\n\n)")
           + blocks.join(QStringLiteral("\n\n"));
}

} // namespace

void gradeLocally(const Question& question, Answer& answer)
{
    const double fraction = localFraction(question, answer);
    // The exact comparison works because a fully right answer yields exactly 1, either directly or
    // as n divided by n.
    const bool right = fraction == 1;
    const double maxScore = question.maxPoints();
    // With 4 points and a fraction of 0.75 the score is 3. Anything short of fully right is still
    // handled as a mistake below: it shows the expected answer and the explanation and is tagged
    // "factual".
    const double score = right ? maxScore : maxScore * fraction;
    answer.setMaxScore(maxScore);
    answer.setScore(score);
    // A question without accepted answers has nothing to name after "Expected: ".
    const QString comment = right                      ? QStringLiteral("Correct")
                            : question.answer().isEmpty() ? QStringLiteral("This question has no accepted answer to compare with.")
                                                          : QStringLiteral("Expected: ") + question.answer().join(QStringLiteral(", "));
    answer.setAwards({PointAward{QStringLiteral("Correct answer"), score, maxScore, comment}});
    answer.setFeedback(right ? QString() : question.explanation());
    answer.setMistakeTypes(right ? QStringList{} : QStringList{QStringLiteral("factual")});
    answer.setGradedBy(QStringLiteral("local"));
    answer.setGradingUsageID(0);
}

PointAward decodeAward(const QJsonObject& object)
{
    PointAward award;
    award.criterion = stringField(object, QStringLiteral("criterion")).value_or(QString());
    // A negative award would take points from other scheme items when writeAIGrade adds them up,
    // so it counts as 0, as does a missing one.
    award.awarded = std::max(0.0, numberField(object, QStringLiteral("awarded")).value_or(0.0));
    award.max = numberField(object, QStringLiteral("max")).value_or(1.0);
    award.comment = stringField(object, QStringLiteral("comment")).value_or(QString());
    return award;
}

const QString& gradeSchema()
{
    static const QString schema =
        withBreaks(R"({"type":"object","additionalProperties":false,"required":["awards","mistakes","feedback"],"properties":{\n)")
        + awardsAndMistakesSchema() + QStringLiteral("}}");
    return schema;
}

const QString& batchGradeSchema()
{
    static const QString schema =
        withBreaks(R"({"type":"object","additionalProperties":false,"required":["results"],"properties":{"results":{"type":"array","items":{\n  "type":"object","additionalProperties":false,"required":["n","awards","mistakes","feedback"],"properties":{\n  "n":{"type":"integer"},\n)")
        + awardsAndMistakesSchema() + QStringLiteral("}}}}}");
    return schema;
}

QCoro::Task<void> gradeAnswer(Question* question, Answer* answer, const Subject* subject, const StudyProfile* profile,
                              const AppSettings* settings, std::optional<QString> regradeReason, CancelToken cancel)
{
    const QuestionType type = readQuestionType(question->typeRaw());
    // A re-grade skips the local comparison and the quick check, since the student's reason can
    // only be weighed by the model.
    if (!regradeReason) {
        if (isClosedType(type)) {
            gradeLocally(*question, *answer);
            co_return;
        }
        AIAccess& access = aiAccess();
        const bool quickCheck = co_await access.quickCheckUsable();
        if (quickCheck && access.canQuickCheck(*question, *answer)) {
            QList<GradingPair> one;
            one << GradingPair(question, answer);
            // quickCheck hands back the pairs that still need grading, so an empty list means this
            // answer is finished.
            const QList<GradingPair> left = co_await access.quickCheck(std::move(one));
            if (left.isEmpty()) co_return;
        }
    }

    const QString prompt = gradePrompt(*question, *answer, profile, regradeReason);
    const JSONAnswer reply = co_await runJSON(makeRequest(regradeReason ? AITask::regrade : AITask::gradeAnswer,
                                                          gradingSystem(subject, settings), prompt, gradeSchema()),
                                              cancel);
    // A reply that is not an object reads as an empty one here, which gives no awards and empty
    // feedback.
    writeAIGrade(reply.json.toObject(), *question, *answer, reply.response);
}

QString batchAnswerBlock(qsizetype n, const Question& question, const Answer& answer)
{
    return QLatin1Char('#') + QString::number(n) + QStringLiteral(" (") + Enums::rawValue(readQuestionType(question.typeRaw()))
           + QStringLiteral("): ") + question.prompt() + QStringLiteral("\nModel answer: ") + modelAnswer(question)
           + QStringLiteral("\nScheme: ") + schemeText(gradingScheme(question)) + QStringLiteral("\nStudent: ")
           + studentText(answer);
}

QCoro::Task<void> gradeBatch(QList<GradingPair> pairs, const Subject* subject, const StudyProfile* profile,
                             const AppSettings* settings, CancelToken cancel)
{
    QList<GradingPair> left;
    for (const GradingPair& pair : pairs) {
        // Only a type that parses and is closed is graded locally; an unreadable type text joins
        // the pairs left for the later stages.
        const auto type = parseEnum<QuestionType>(pair.first->typeRaw());
        if (type && isClosedType(*type))
            gradeLocally(*pair.first, *pair.second);
        else
            left << pair;
    }
    AIAccess& access = aiAccess();
    if (!left.isEmpty()) {
        const bool quickCheck = co_await access.quickCheckUsable();
        // left shrinks to the pairs the quick check did not settle. The numbering in the prompt is
        // made after this step and refers to the reduced list.
        if (quickCheck) left = co_await access.quickCheck(left);
    }
    if (left.isEmpty()) co_return;
    // A single remaining answer needs no numbering, so it takes the one-answer route with its own
    // prompt and schema.
    if (left.size() == 1) {
        co_await gradeAnswer(left.first().first, left.first().second, subject, profile, settings, std::nullopt,
                             cancel);
        co_return;
    }

    const QString prompt = batchPrompt(left, profile);
    const JSONAnswer reply = co_await runJSON(
        makeRequest(AITask::gradeAnswer, gradingSystem(subject, settings), prompt, batchGradeSchema()), cancel);
    for (const QJsonObject& result :
         objectListField(reply.json.toObject(), QStringLiteral("results")).value_or(QList<QJsonObject>{})) {
        const std::optional<qint64> n = integerField(result, QStringLiteral("n"));
        // n comes from the model, so it is checked before it becomes an index: with three pairs
        // left, 1 to 3 are used and 0 or 4 is skipped. If a number appears twice the later result
        // overwrites the earlier one, and a pair without a result is not written.
        if (!n || *n < 1 || *n > left.size()) continue;
        writeAIGrade(result, *left[*n - 1].first, *left[*n - 1].second, reply.response);
    }
}

} // namespace StudyAI
