/*
 * Turns a student's recall into a GapResult: the concepts' notes and the student's text go into
 * one prompt, the model is asked to answer in the shape of recallSchema, and decodeGapResult reads
 * that JSON field by field. The schema and the decoder share their field names only as string
 * literals, so a field renamed in one must be renamed in the other.
 */
#include "study_ai/recall_check.h"

#include "study_ai/explain.h"
#include "study_ai/frame.h"

#include "model/study_profile.h"

#include <QJsonObject>

namespace StudyAI {

const QString& recallSchema()
{
    // In a raw literal \n stays a backslash and an n, so the text goes through withBreaks before
    // it is kept. As a static local it is built on the first call, and the returned reference
    // stays valid afterwards.
    static const QString schema = withBreaks(
        R"({"type":"object","additionalProperties":false,"required":["covered","missed","wrong","score"],"properties":{\n  "covered":{"type":"array","items":{"type":"string"}},\n  "missed":{"type":"array","items":{"type":"object","additionalProperties":false,"required":["point","explanation"],"properties":{"point":{"type":"string"},"explanation":{"type":"string"},"conceptId":{"type":"string"}}}},\n  "wrong":{"type":"array","items":{"type":"object","additionalProperties":false,"required":["claim","correction"],"properties":{"claim":{"type":"string"},"correction":{"type":"string"}}}},\n  "score":{"type":"number"}\n}})");
    return schema;
}

GapResult decodeGapResult(const QJsonValue& answer)
{
    // toObject gives an empty object for any other kind of value, and below each field falls back
    // by itself: {"score":0.5} gives three empty lists and score 0.5.
    const QJsonObject object = answer.toObject();
    GapResult result;
    result.covered = stringListField(object, QStringLiteral("covered")).value_or(QStringList{});
    // An item without a point or explanation is kept with an empty string there, while conceptId
    // stays an optional so that a reader can tell an absent id from an empty one.
    for (const QJsonObject& item : objectListField(object, QStringLiteral("missed")).value_or(QList<QJsonObject>{}))
        result.missed << GapResult::Missed{stringField(item, QStringLiteral("point")).value_or(QString()),
                                           stringField(item, QStringLiteral("explanation")).value_or(QString()),
                                           stringField(item, QStringLiteral("conceptId"))};
    for (const QJsonObject& item : objectListField(object, QStringLiteral("wrong")).value_or(QList<QJsonObject>{}))
        result.wrong << GapResult::Wrong{stringField(item, QStringLiteral("claim")).value_or(QString()),
                                         stringField(item, QStringLiteral("correction")).value_or(QString())};
    result.score = numberField(object, QStringLiteral("score")).value_or(0);
    return result;
}

int voiceTolerancePercent(const StudyProfile* profile)
{
    return profile ? static_cast<int>(profile->voiceTolerance() * 100) : 60;
}

QCoro::Task<GapResult> checkRecall(QList<Concept*> concepts, QString text, bool spoken, const StudyProfile* profile,
                                   const AppSettings* settings, AITask task, CancelToken cancel)
{
    const QString triple = QStringLiteral("\"\"\"");
    QString prompt = QStringLiteral("Task: You check free recall against key points.\n"
                                    "Key points (ground truth, with concept ids):\n")
                     + conceptsBlock(concepts) + QStringLiteral("\n\nWhat the student ")
                     + (spoken ? QStringLiteral("said") : QStringLiteral("wrote"))
                     + QStringLiteral(" from memory:\n") + triple + text + triple
                     + QStringLiteral("\n\nList key points they covered (short), the ones they missed with a 1-3 "
                                      "sentence explanation each (only those!), claims that are wrong with the "
                                      "correction, and score 0-1 = share of key points recalled.");
    // arg runs on this sentence alone, before it joins the prompt, so a %1 in the student's text
    // stays as typed. Without a profile the sentence reads "tolerance 60%".
    if (spoken)
        prompt += QStringLiteral(" This was spoken and transcribed: ignore filler, word order and misheard terms "
                                 "(tolerance %1%).")
                      .arg(voiceTolerancePercent(profile));
    prompt += QStringLiteral(" At most one visual in total, in the explanation of the most important missed point.");

    // first() must not be called on an empty list, so without concepts the system text is built
    // from a null concept.
    const Concept* first = concepts.isEmpty() ? nullptr : concepts.first();
    const JSONAnswer answer = co_await runJSON(makeRequest(task, systemFor(first, profile, settings), prompt,
                                                           recallSchema()),
                                               cancel);
    co_return decodeGapResult(answer.json);
}

} // namespace StudyAI
