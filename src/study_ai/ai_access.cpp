/*
 * Carries the study tasks' AI requests to the shared router, and translates between the records
 * and the quick check's plain values. A pair goes out through checkItem and its verdict comes back
 * through writeVerdict. aiAccess() chooses between this access and an installed one at each call.
 */
#include "study_ai/ai_access.h"

#include "ai/oru_provider.h"
#include "ai/router.h"
#include "model/question.h"

namespace StudyAI {
namespace {

QuickCheckItem checkItem(const Question& q, const Answer& a)
{
    QuickCheckItem item;
    item.questionType = q.typeRaw();
    item.prompt = q.prompt();
    item.acceptedAnswers = q.answer();
    item.maxPoints = q.maxPoints();
    item.hasScheme = !q.markingScheme().isEmpty();
    // first() needs a non-empty list, hence the guard; further criteria are not passed on.
    if (item.hasScheme) item.firstCriterion = q.markingScheme().first().criterion;
    item.explanation = q.explanation();
    item.answerText = a.text();
    return item;
}

void writeVerdict(Answer& a, const QuickCheckVerdict& v)
{
    a.setMaxScore(v.maxScore);
    a.setScore(v.score);
    // The whole score becomes one award, replacing the awards set before.
    a.setAwards({PointAward{v.criterion, v.score, v.maxScore, QString()}});
    a.setFeedback(v.feedback);
    a.setMistakeTypes(v.mistakeTypes);
    a.setGradedBy(v.gradedBy);
}

// The program's access: the shared router and the Oru quick check.
class ProgramAccess final : public AIAccess {
public:
    QCoro::Task<AIResponse> run(AIRequest request) override
    {
        co_return co_await AIRouter::shared().run(std::move(request));
    }
    QCoro::Task<JSONAnswer> runJSON(AIRequest request) override
    {
        auto [json, response] = co_await AIRouter::shared().runJSON(std::move(request));
        co_return JSONAnswer{std::move(json), std::move(response)};
    }
    QCoro::Task<bool> quickCheckUsable() override { co_return co_await OruProvider::isUsable(); }
    bool canQuickCheck(const Question& q, const Answer& a) override
    {
        return OruProvider::canQuickCheck(q.typeRaw(), a.text(), q.answer());
    }
    QCoro::Task<QList<GradingPair>> quickCheck(QList<GradingPair> pairs) override
    {
        // Items keep the order of `pairs`, so an index in the outcome is a position in `pairs`.
        // The records behind the pointers must outlive the wait below, as verdicts are written
        // into them after it.
        QList<QuickCheckItem> items;
        for (const auto& [q, a] : pairs) items << checkItem(*q, *a);
        const QuickCheckOutcome outcome = co_await OruProvider::quickCheck(std::move(items));
        // With three pairs, index 1 writes to the second answer, while -1 or 3 is skipped.
        for (const QuickCheckVerdict& v : outcome.verdicts)
            if (v.index >= 0 && v.index < pairs.size()) writeVerdict(*pairs[v.index].second, v);
        QList<GradingPair> left;
        for (int i : outcome.unsettled)
            if (i >= 0 && i < pairs.size()) left << pairs[i];
        co_return left;
    }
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
    // Only the pointer is kept: `access` must live until another one or nullptr is installed.
    g_installed = access;
}

} // namespace StudyAI
