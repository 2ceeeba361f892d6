// The study tasks reach the program's shared router when no stand-in is
// installed: a map is built and an answer graded through a back-end made by
// the router's factory, and every call leaves a usage row.
#include "study_ai/grading.h"
#include "study_ai/map_building.h"

#include "scripted_ai.h"
#include "study_fixture.h"

#include "ai/router.h"
#include "model/ai_records.h"
#include "model/question.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTest>

namespace {

// Answers each request with the next scripted text (parsed, as back-ends do
// for a request with a schema) and keeps what it was asked.
struct Backend {
    // Requests in the order they arrived, which the test uses to check which task came first.
    QList<AIRequest> asked;
    // Taken from the front, so answers must be queued in call order. Once the list is empty,
    // further requests get an empty text.
    QStringList answers;
};

// Providers are made by the router's factory and owned there, so the script and the record live in
// a Backend outside them. The pointer is not owned, and the Backend must outlive each provider
// that uses it.
class ScriptedProvider : public AIProvider {
public:
    ScriptedProvider(ProviderConfig config, Backend* backend) : m_config(std::move(config)), m_backend(backend) {}
    const ProviderConfig& config() const override { return m_config; }
    QCoro::Task<ProviderStatus> status() const override { co_return ProviderStatus{true, QStringLiteral("ready"), true}; }
    // Request and model are taken by value, so the coroutine holds its own copies. The method is
    // const but can still record requests, because the Backend is reached through a pointer.
    QCoro::Task<AIResponse> complete(AIRequest request, ModelConfig model) const override
    {
        m_backend->asked << request;
        AIResponse response;
        response.text = m_backend->answers.isEmpty() ? QString() : m_backend->answers.takeFirst();
        if (request.schema) response.json = parseJSONLoosely(response.text);
        response.model = model.name;
        co_return response;
    }

private:
    ProviderConfig m_config;
    Backend* m_backend;
};

} // namespace

// Covers the path the other tests replace: a study task calls the shared router, the router asks
// the factory for a provider, and the provider answers from the Backend.
class RouterWiringTest : public QObject {
    Q_OBJECT
private slots:
    // Must run before the router is first used, so that paths taken from QStandardPaths lead to
    // test locations and not to the user's own data.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("tolvi-study-ai-tests"));
    }

    void tasksGoThroughTheSharedRouter()
    {
        StudyFixture f;
        f.context->currentSettings();
        Backend backend;
        // The shared router outlives this test while the Backend and the store are local, so
        // everything lent to it here has to be taken back at the end.
        AIRouter& router = AIRouter::shared();
        ProviderConfig provider;
        provider.id = QStringLiteral("local");
        provider.kind = ProviderKind::openAICompatible;
        provider.name = QStringLiteral("Local");
        provider.baseURL = QStringLiteral("http://127.0.0.1:9/v1");
        provider.models = {ModelConfig{"tiny", "Tiny", 10, 0, 0, false, 1, true}};
        router.setProviders({provider});
        // The status is keyed by the provider's id and marks it ready up front.
        router.setStatuses({{provider.id, ProviderStatus{true, QStringLiteral("ready"), true}}});
        router.setContainer(f.context.get());
        router.setProviderFactory([&backend](const ProviderConfig& c) -> std::unique_ptr<AIProvider> {
            return std::make_unique<ScriptedProvider>(c, &backend);
        });

        Subject* s = f.subject();
        Material* m = f.material(s, "w1.txt", MaterialKind::lectureNotes, "Cells divide.");
        // The first answer serves the map and the second the grading, matching the order of the
        // two calls below.
        backend.answers << R"({"kind":"lectureNotes","topics":[{"name":"Cells","examWeight":0.5,"concepts":[]}]})"
                        << R"({"awards":[{"criterion":"Correct and complete","awarded":1}],"mistakes":[],"feedback":"Yes."})";
        await(StudyAI::buildStudyMap({m}, *s, nullptr, *f.context));
        QCOMPARE(s->topics().size(), 1);

        auto* q = f.context->insert(new Question(QuestionType::open, "Why?", 0));
        auto* a = f.context->insert(new Answer("Because."));
        a->setQuestion(q);
        await(StudyAI::gradeAnswer(q, a, s, nullptr, nullptr));
        // The provider id "local" and the model "tiny", joined by a slash, show that the grade
        // came through the configured provider.
        QCOMPARE(a->gradedBy(), QStringLiteral("local/tiny"));
        QCOMPARE(a->score(), 1.0);

        QCOMPARE(backend.asked.size(), 2);
        QCOMPARE(backend.asked[0].task, AITask::mapConcepts);
        QCOMPARE(backend.asked[1].task, AITask::gradeAnswer);
        // One usage row for each of the two requests, written to the store given to setContainer.
        QCOMPARE(f.context->count<AIUsage>(), 2);
        // The factory holds a reference to the local Backend, and the container pointer refers to
        // the local store. Both would dangle in the shared router after this function returns.
        router.setProviderFactory({});
        router.setContainer(nullptr);
    }
};

QTEST_GUILESS_MAIN(RouterWiringTest)
#include "test_router_wiring.moc"
