// "--selftest-explain <file>": two explanations with the same course notes in
// the prompt; the first is written to the file, and the lines show the time,
// route and token figures of both calls and what the explanations carry.
#include "self_test.h"
#include "self_test_lines.h"

#include "ai/router.h"
#include "model/ai_records.h"
#include "model/app_settings.h"
#include "model/model_context.h"
#include "model/private_files.h"
#include "model/study_map.h"
#include "model/subject.h"
#include "study_ai/explain.h"
#include "study_ai/frame.h"

#include <QElapsedTimer>

namespace {

const char* const kPrefix = "EXPLAIN FAILED: ";

// The concept goes into the context before it is linked to its topic. The pointer that insert
// returns is used from then on, and this code never deletes it.
Concept* addConcept(ModelContext& ctx, Topic& topic, const QString& name, const QStringList& keyPoints) {
    auto* c = ctx.insert(new Concept(name, 0));
    c->setKeyPoints(keyPoints);
    c->setTopic(&topic);
    return c;
}

// A missing row is allowed: null gives "in 0 cached 0 out 0", so the log line keeps its shape when
// a call left no usage record.
QString tokenFigures(const AIUsage* row) {
    return QStringLiteral("in %1 cached %2 out %3")
        .arg(row ? row->inputTokens() : 0)
        .arg(row ? row->cachedTokens() : 0)
        .arg(row ? row->outputTokens() : 0);
}

} // namespace

// The path is taken by value because the coroutine needs it after its first suspension, when a
// caller's string could be gone.
QCoro::Task<int> runExplainSelfTest(QString outputPath) {
    try {
        // The store stays a local of the coroutine until the end, since ctx is only a reference to
        // the context it holds.
        SelfTestStore store = co_await openSelfTestStore();
        ModelContext& ctx = *store.context;
        AIRouter& router = AIRouter::shared();

        auto* subject = ctx.insert(new Subject(QStringLiteral("Lineaire Algebra")));
        subject->setLanguage(QStringLiteral("nl"));
        auto* topic = ctx.insert(new Topic(QStringLiteral("Matrices en lineaire transformaties"), 0));
        topic->setSubject(subject);
        Concept* first = addConcept(ctx, *topic, QStringLiteral("Lineaire transformatie"),
                                    {QStringLiteral("T(u+v) = T(u) + T(v) en T(cu) = cT(u)"),
                                     QStringLiteral("Elke lineaire transformatie van R² naar R² is te schrijven als x ↦ Ax"),
                                     QStringLiteral("De kolommen van A zijn de beelden van e₁ en e₂")});
        Concept* second = addConcept(ctx, *topic, QStringLiteral("Rotatiematrix"),
                                     {QStringLiteral("Rotatie over hoek θ: [[cos θ, −sin θ], [sin θ, cos θ]]"),
                                      QStringLiteral("Lengtes en hoeken blijven gelijk")});

        // Both calls now begin with the same system prompt.
        StudyAI::sessionNotes = {first, second};

        QElapsedTimer clock;
        clock.start();
        const QString explanation = co_await StudyAI::explainConcept(first, store.profile, store.settings, false);
        replaceFile(outputPath, explanation.toUtf8(), QStringLiteral("Couldn't write %1").arg(outputPath),
                    MissingFolder::fail);
        // Fetched only after the awaited call has finished, so that its usage row can be among the
        // results.
        const QList<AIUsage*> rows = ctx.fetch<AIUsage>();
        selfTestLog(QStringLiteral("explain: %1s · %2 · %3")
                        .arg(secondsText(clock), router.lastDecision(),
                             tokenFigures(rows.isEmpty() ? nullptr : rows.last())));
        // These are plain text searches, so a single dollar sign counts as math. The answers are
        // only logged: a "no" does not make the test fail.
        selfTestLog(QStringLiteral("has plot: %1 · has mermaid: %2 · has math: %3")
                        .arg(boolText(explanation.contains(QLatin1String("```plot"))),
                             boolText(explanation.contains(QLatin1String("```mermaid"))),
                             boolText(explanation.contains(QLatin1Char('$')))));

        const QString secondText = co_await StudyAI::explainConcept(second, store.profile, ctx.currentSettings(), false);
        // Sorting by ascending date puts the newest row last, which is the one wanted for the
        // second call. Its cached figure, set beside that of the first call, shows how much of the
        // shared prompt start was reused.
        const QList<AIUsage*> byDate = ctx.fetch<AIUsage>(
            {{}, [](const AIUsage& a, const AIUsage& b) { return a.date() < b.date(); }, {}});
        // Here one code fence of whatever kind counts as a visual, a wider test than the one for
        // the first text.
        selfTestLog(QStringLiteral("second explain: %1 · visual: %2")
                        .arg(tokenFigures(byDate.isEmpty() ? nullptr : byDate.last()),
                             boolText(secondText.contains(QLatin1String("```")))));
        // Zero means that no exception reached the handler below, not that the explanations were
        // good.
        co_return 0;
    } catch (const std::exception& e) {
        selfTestLog(QLatin1String(kPrefix) + selfTestErrorText(e));
        co_return 1;
    }
}
