#pragma once
// A stand-in for the AI layer: records every request, replays canned answers
// or errors in order, and grades quick checks by a scripted rule.
#include "../ai/await_task.h"
#include "study_ai/ai_access.h"

#include "model/question.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QTest>

#include <exception>
#include <functional>
#include <optional>

// Waits for a task on a nested event loop and returns its result or rethrows
// its exception (QCoro::waitFor would wait forever on a task that throws).
template <class T>
T await(QCoro::Task<T> task)
{
    return awaitTask(std::move(task));
}

class ScriptedAI : public StudyAI::AIAccess {
public:
    struct Reply {
        QString text;
        std::optional<QJsonValue> json;
        std::optional<AIError> error;
    };

    ScriptedAI() { StudyAI::setAIAccess(this); }
    ~ScriptedAI() override { StudyAI::setAIAccess(nullptr); }

    // Queues an answer whose text is `raw`, with its parsed JSON when it parses.
    void answerJSON(const QByteArray& raw)
    {
        const QJsonDocument doc = QJsonDocument::fromJson(raw);
        std::optional<QJsonValue> json;
        if (doc.isObject()) json = doc.object();
        else if (doc.isArray()) json = doc.array();
        replies << Reply{QString::fromUtf8(raw), json, {}};
    }
    void answerText(const QString& text) { replies << Reply{text, {}, {}}; }
    void fail(const AIError& error) { replies << Reply{{}, {}, error}; }

    QCoro::Task<AIResponse> run(AIRequest request) override
    {
        const Reply reply = next(request);
        co_return response(reply);
    }

    QCoro::Task<StudyAI::JSONAnswer> runJSON(AIRequest request) override
    {
        const Reply reply = next(request);
        const std::optional<QJsonValue> json = reply.json ? reply.json : parseJSONLoosely(reply.text);
        if (!json) throw AIError::badOutput(reply.text);
        co_return StudyAI::JSONAnswer{*json, response(reply)};
    }

    QCoro::Task<bool> quickCheckUsable() override { co_return quickCheckConnected; }
    bool canQuickCheck(const Question& q, const Answer& a) override
    {
        return (q.type() == QuestionType::fillBlank || q.type() == QuestionType::shortAnswer) && !a.text().isEmpty()
               && !q.answer().isEmpty();
    }
    QCoro::Task<QList<StudyAI::GradingPair>> quickCheck(QList<StudyAI::GradingPair> pairs) override
    {
        quickCheckCalls << pairs;
        QList<StudyAI::GradingPair> left;
        for (const auto& [q, a] : pairs) {
            const std::optional<bool> right = canQuickCheck(*q, *a) && quickVerdict ? quickVerdict(*a) : std::nullopt;
            if (!right) {
                left << std::pair{q, a};
                continue;
            }
            a->setMaxScore(q->maxPoints());
            a->setScore(*right ? q->maxPoints() : 0);
            a->setGradedBy(QStringLiteral("oru/oru-latest"));
        }
        co_return left;
    }

    QList<AIRequest> requests;
    QList<Reply> replies;
    // Called with each request before its reply is taken.
    std::function<void(const AIRequest&)> onRequest;
    QString providerID = QStringLiteral("prov");
    QString model = QStringLiteral("model-1");
    // The usage row the router would have written for the next answers.
    qint64 usageID = 0;

    bool quickCheckConnected = false;
    // Right, wrong, or undecided (none) for an answer the quick check takes.
    std::function<std::optional<bool>(const Answer&)> quickVerdict;
    QList<QList<StudyAI::GradingPair>> quickCheckCalls;

private:
    Reply next(const AIRequest& request)
    {
        requests << request;
        if (onRequest) onRequest(request);
        // As every provider does with a request the student cancelled.
        if (request.cancel.isCancelled()) throw AIError::cancelled();
        if (replies.isEmpty()) throw AIError::process(QStringLiteral("no scripted reply"));
        const Reply reply = replies.takeFirst();
        if (reply.error) throw *reply.error;
        return reply;
    }
    AIResponse response(const Reply& reply) const
    {
        AIResponse r;
        r.text = reply.text;
        r.json = reply.json;
        r.providerID = providerID;
        r.model = model;
        r.usageID = usageID;
        return r;
    }
};
