/*
 * Has a model write exam questions about given concepts and decodes its JSON answer into Question
 * objects. generatePracticeExam picks concepts and question types to suit an exam, then hands over
 * to generateQuestions, which sends one request and passes each item to decodeQuestion. Concepts
 * travel as 8-character ids: the prompt shows them, the answer repeats them, and shortIDTable
 * leads back to the full ids. The table must therefore be built from the same concept list as the
 * prompt. Nothing is stored here; the questions go to the caller.
 */
#include "study_ai/questions.h"

#include "study_ai/explain.h"
#include "study_ai/frame.h"

#include "model/text_length.h"
#include "model/ordering.h"
#include "model/question.h"
#include "model/study_map.h"
#include "model/subject.h"

#include <QSet>

namespace StudyAI {
namespace {

// Bounds the length of the prompt, as each chosen concept adds its own text to it.
constexpr qsizetype kPracticeExamConcepts = 60;

// The count is only a request to the model: generateQuestions neither trims a longer answer nor
// asks again after a shorter one. An empty `extra` simply leaves the rules to follow the
// difficulty.
QString questionsPrompt(const QList<Concept*>& concepts, qint64 count, const QList<QuestionType>& types,
                        qint64 difficulty, const QString& extra)
{
    QStringList typeNames;
    for (QuestionType t : types) typeNames << Enums::rawValue(t);
    return withBreaks(R"(Task: You write fair exam questions. No visuals.\n)") + QStringLiteral("Write ")
           + QString::number(count) + QStringLiteral(" exam questions about these concepts. Allowed types: ")
           + typeNames.join(QStringLiteral(", ")) + QStringLiteral(". Difficulty ") + QString::number(difficulty)
           + QStringLiteral("/3. ") + extra
           + withBreaks(
               R"(\nRules: multipleChoice/multiSelect/trueFalse/ordering/matching put the correct option text(s) in "answer" (ordering: answer is the correct order; matching: options are "left => right" pairs, answer is the same list correctly paired). findTheMistake: show a short worked answer or statement with exactly one error; answer = the error and fix. Open types: answer = model answer, scheme = marking points (criterion + points). Closed types: scheme = one point. conceptIds = the 8-char ids in brackets.\nConcepts:\n)")
           + conceptsBlock(concepts);
}

// Without an exam the result is empty and the prompt names no format, length or aids. An exam with
// no aids entered is described as allowing "none".
QString practiceExamExtra(const Exam* exam)
{
    if (!exam) return {};
    return QStringLiteral("Match the real exam: ") + Enums::label(exam->type()) + QStringLiteral(", ")
           + QString::number(exam->durationMinutes()) + QStringLiteral(" minutes. Allowed aids: ")
           + (exam->allowedAids().isEmpty() ? QStringLiteral("none") : exam->allowedAids())
           + QStringLiteral(". Weight topics by how often they're examined.");
}

} // namespace

const QString& questionsSchema()
{
    // Built once, on first use. "hint" and "difficulty" are not required, so decodeQuestion has a
    // fallback for both.
    static const QString schema =
        withBreaks(R"({"type":"object","additionalProperties":false,"required":["questions"],"properties":{"questions":{"type":"array","items":{\n  "type":"object","additionalProperties":false,"required":["type","prompt","options","answer","scheme","explanation","conceptIds"],"properties":{\n    "type":{"type":"string","enum":[)")
        + quotedCases<QuestionType>()
        + withBreaks(R"(]},\n    "prompt":{"type":"string"},\n    "options":{"type":"array","items":{"type":"string"}},\n    "answer":{"type":"array","items":{"type":"string"}},\n    "scheme":{"type":"array","items":{"type":"object","additionalProperties":false,"required":["criterion","points"],"properties":{"criterion":{"type":"string"},"points":{"type":"number"}}}},\n    "explanation":{"type":"string"},\n    "hint":{"type":"string"},\n    "difficulty":{"type":"integer"},\n    "conceptIds":{"type":"array","items":{"type":"string"}}\n  }}}}})");
    return schema;
}

QHash<QString, QString> shortIDTable(const QList<Concept*>& concepts)
{
    QHash<QString, QString> table;
    for (const Concept* c : concepts) {
        const QString key = shortID(c->id());
        // If two concepts share a short id, the first in the list keeps it; a plain insert would
        // let the later one replace it.
        if (!table.contains(key)) table.insert(key, c->idText());
    }
    return table;
}

// Only a missing prompt makes the result null. Other absent fields fall back to empty values, a
// marking point without points counts 1, and a missing difficulty becomes the one that was asked
// for.
std::unique_ptr<Question> decodeQuestion(qint64 order, const QJsonObject& object, qint64 defaultDifficulty,
                                         const QHash<QString, QString>& shortIDs)
{
    const auto prompt = stringField(object, QStringLiteral("prompt"));
    if (!prompt) return nullptr;
    const QuestionType type = readQuestionType(stringField(object, QStringLiteral("type")).value_or(QString()));
    auto q = std::make_unique<Question>(type, *prompt, order);
    q->setOptions(stringListField(object, QStringLiteral("options")).value_or(QStringList{}));
    q->setAnswer(stringListField(object, QStringLiteral("answer")).value_or(QStringList{}));
    QList<SchemePoint> scheme;
    for (const QJsonObject& point : objectListField(object, QStringLiteral("scheme")).value_or(QList<QJsonObject>{})) {
        SchemePoint p;
        p.criterion = stringField(point, QStringLiteral("criterion")).value_or(QString());
        p.points = numberField(point, QStringLiteral("points")).value_or(1.0);
        scheme << p;
    }
    q->setMarkingScheme(scheme);
    q->setExplanation(stringField(object, QStringLiteral("explanation")).value_or(QString()));
    q->setHint(stringField(object, QStringLiteral("hint")).value_or(QString()));
    q->setDifficulty(integerField(object, QStringLiteral("difficulty")).value_or(defaultDifficulty));
    QStringList ids;
    for (const QString& id : stringListField(object, QStringLiteral("conceptIds")).value_or(QStringList{})) {
        // Cutting to 8 characters lets a full id in the answer match as well as a short one. Ids
        // that belong to none of the given concepts are dropped, so the question may end up with
        // no concepts.
        const auto hit = shortIDs.constFind(firstCharacters(id, 8));
        if (hit != shortIDs.constEnd()) ids << *hit;
    }
    q->setConceptIDs(ids);
    return q;
}

// The returned questions are bare pointers that the caller has to take over. An answer without a
// "questions" list gives an empty result rather than an error.
QCoro::Task<QList<Question*>> generateQuestions(QList<Concept*> concepts, qint64 count, QList<QuestionType> types,
                                                qint64 difficulty, QString extra, const StudyProfile* profile,
                                                const AppSettings* settings, AITask task, CancelToken cancel)
{
    // value(0) gives null for an empty list, where at(0) would be out of range.
    const Subject* subject = subjectOf(concepts.value(0));
    const JSONAnswer answer = co_await runJSON(
        makeRequest(task, systemPrompt(profile, studyLanguage(subject, settings)),
                    questionsPrompt(concepts, count, types, difficulty, extra), questionsSchema()),
        cancel);

    const auto items = objectListField(answer.json.toObject(), QStringLiteral("questions"));
    QList<Question*> questions;
    if (!items) co_return questions;
    const QHash<QString, QString> shortIDs = shortIDTable(concepts);
    // The order is the item's place in the answer, so a skipped item leaves a gap: if the second
    // of three has no prompt, the questions get orders 0 and 2.
    for (qsizetype k = 0; k < items->size(); ++k)
        if (std::unique_ptr<Question> q = decodeQuestion(k, items->at(k), difficulty, shortIDs))
            questions << q.release();
    co_return questions;
}

// The exam may be null, the subject may not. The difficulty is fixed at 3, the top of the prompt's
// scale.
QCoro::Task<QList<Question*>> generatePracticeExam(Subject* subject, const Exam* exam, qint64 count,
                                                   const StudyProfile* profile, const AppSettings* settings,
                                                   CancelToken cancel)
{
    // An empty filter means no restriction, whether there is no exam or the exam names no topics.
    QSet<QString> topicFilter;
    if (exam)
        for (const QString& id : exam->topicIDs()) topicFilter.insert(id);

    QList<Concept*> used;
    for (Concept* c : allConcepts(subject->sortedTopics())) {
        const Topic* topic = c->topic();
        // A concept without a topic passes any filter. The filter holds ids as text, so the
        // topic's id is turned into text before the lookup.
        const bool covered = !topic || topicFilter.isEmpty() || topicFilter.contains(uuidText(topic->id()));
        if (covered && c->effectivePriority() != Priority::skip) used << c;
        // Skipped concepts don't count towards the limit: with 80 that qualify, the first 60 in
        // topic order are used and later topics may be missing.
        if (used.size() == kPracticeExamConcepts) break;
    }

    // A multiple-choice exam gets only types answered by choosing; any other exam, or none, gets
    // the mix with written answers.
    const QList<QuestionType> types =
        exam && exam->typeRaw() == QLatin1String("multipleChoice")
            ? QList<QuestionType>{QuestionType::multipleChoice, QuestionType::multiSelect, QuestionType::trueFalse}
            : QList<QuestionType>{QuestionType::multipleChoice, QuestionType::shortAnswer,     QuestionType::open,
                                  QuestionType::calculation,    QuestionType::findTheMistake, QuestionType::caseStudy};
    co_return co_await generateQuestions(used, count, types, 3, practiceExamExtra(exam), profile, settings,
                                         AITask::practiceExam, cancel);
}

} // namespace StudyAI
