#include "study_ai/ai_access.h"

namespace StudyAI {
namespace {

// The program's access. Until a router is connected every run fails as with
// no provider, and no quick check is offered.
class ProgramAccess final : public AIAccess {
public:
    QCoro::Task<AIResponse> run(AIRequest) override
    {
        throw AIError::noProvider();
        co_return AIResponse{};
    }
    QCoro::Task<JSONAnswer> runJSON(AIRequest) override
    {
        throw AIError::noProvider();
        co_return JSONAnswer{};
    }
    bool quickCheckUsable() override { return false; }
    bool canQuickCheck(const Question&, const Answer&) override { return false; }
    QCoro::Task<QList<GradingPair>> quickCheck(QList<GradingPair> pairs) override { co_return pairs; }
};

AIAccess* g_installed = nullptr;

} // namespace

AIAccess& aiAccess()
{
    static ProgramAccess program;
    return g_installed ? *g_installed : program;
}

void setAIAccess(AIAccess* access)
{
    g_installed = access;
}

} // namespace StudyAI
