#pragma once
// What the study tasks use of the AI layer: the router, for free-text and JSON
// answers, and the quick check of short typed answers. The program's access
// goes to the shared router and the quick-check provider; a test installs a
// scripted stand-in with setAIAccess.
#include "ai/ai_types.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QList>

#include <utility>

class Question;
class Answer;

namespace StudyAI {

// A question with one of its answers, as the graders take them.
using GradingPair = std::pair<Question*, Answer*>;

// The JSON value of an answer together with the response that carried it.
struct JSONAnswer {
    QJsonValue json;
    AIResponse response;
};

class AIAccess {
public:
    virtual ~AIAccess() = default;
    // The router's run: the response, or the last candidate's AIError.
    virtual QCoro::Task<AIResponse> run(AIRequest request) = 0;
    // The router's runJSON: the parsed JSON of the answer, or AIError::badOutput
    // with the answer's text when it holds none.
    virtual QCoro::Task<JSONAnswer> runJSON(AIRequest request) = 0;
    // Whether a quick-check provider is enabled and has a key.
    virtual QCoro::Task<bool> quickCheckUsable() = 0;
    // Whether the quick check takes this pair (short typed answers only).
    virtual bool canQuickCheck(const Question& question, const Answer& answer) = 0;
    // Grades the pairs the quick check can decide; returns the others in order.
    // Never throws.
    virtual QCoro::Task<QList<GradingPair>> quickCheck(QList<GradingPair> pairs) = 0;
};

// The access in force.
AIAccess& aiAccess();
// Installs `access` (not owned) for every later call; nullptr restores the
// program's own access.
void setAIAccess(AIAccess* access);

} // namespace StudyAI
