/*
 * Forwards study tasks to a router that the caller owns and must keep alive, while quick checks
 * are reported as unavailable.
 */
#pragma once
// The study tasks' access to one router of a test's own (no quick check).
#include "ai/router.h"
#include "study_ai/ai_access.h"

class RouterAccess final : public StudyAI::AIAccess {
public:
    explicit RouterAccess(AIRouter* router) : m_router(router) {}
    QCoro::Task<AIResponse> run(AIRequest request) override { co_return co_await m_router->run(std::move(request)); }
    QCoro::Task<StudyAI::JSONAnswer> runJSON(AIRequest request) override
    {
        // The router's pair is unpacked and moved into the study tasks' own answer type.
        auto [json, response] = co_await m_router->runJSON(std::move(request));
        co_return StudyAI::JSONAnswer{std::move(json), std::move(response)};
    }
    QCoro::Task<bool> quickCheckUsable() override { co_return false; }
    bool canQuickCheck(const Question&, const Answer&) override { return false; }
    QCoro::Task<QList<StudyAI::GradingPair>> quickCheck(QList<StudyAI::GradingPair> pairs) override
    {
        // The pairs go back unchanged, so a caller that asks anyway gets no grading from here.
        co_return pairs;
    }

private:
    AIRouter* m_router;
};
