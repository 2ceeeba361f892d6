// The whole first run against a loopback AI server: from the welcome through
// the questions and the connect step, a folder of real course files (a PDF
// with a text layer, a scanned page, a word-processor document), the setup
// run, to the subject page with its map and tests in the store file.
#include "../../ai/fake_http_server.h"
#include "../../ai/memory_key_store.h"
#include "../../materials/fixtures.h"
#include "../../materials/samples.h"
#include "onboarding_fixture.h"
#include "support/router_access.h"

#include "model/app_settings.h"
#include "model/material.h"
#include "model/study_map.h"
#include "model/subject.h"
#include "shell/screen_slots.h"
#include "study_ai/ai_access.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
// One answer for every request: the course setup reads its fields, the map
// its topics.
const QByteArray kAnswer = R"({"name":"Lineaire Algebra","courseCode":"LA1","language":"nl","term":"","gradeScaleMax":10,
 "passGrade":5.5,"summary":"","exams":[{"title":"Tentamen","type":"written","date":"2027-01-20","weight":1,
 "durationMinutes":180,"allowedAids":"","passRule":"","isRetake":false}],
 "kind":"lectureNotes","topics":[{"name":"Vectors","summary":"","examWeight":0.6,"concepts":[
  {"name":"Dot product","keyPoints":["Sum of products of components","Zero for perpendicular vectors"],
   "cards":[{"front":"u·v for perpendicular vectors?","back":"0"}]},
  {"name":"Norm","keyPoints":["Square root of v·v"],"cards":[{"front":"Norm of v?","back":"the root of v·v"}]}]}]})";
} // namespace

class TestOnboardingRoad : public QObject {
    Q_OBJECT
private slots:
    void wholeFlowToTheSubjectPage();
    void connectStepAsksAgainAfterTheSettings();
    void tooWeakForTheMapThenRaisedAndRetried();
};

namespace {
// The loopback server's one reply: a models list and a chat answer of `answer`.
QJsonObject loopbackReply(const QByteArray& answer) {
    const QJsonObject message{{"role", "assistant"}, {"content", QString::fromUtf8(answer)}};
    return QJsonObject{
        {"data", QJsonArray{QJsonObject{{"id", "test-model"}}}},
        {"choices", QJsonArray{QJsonObject{{"index", 0}, {"message", message}, {"finish_reason", "stop"}}}},
        {"usage", QJsonObject{{"prompt_tokens", 100}, {"completion_tokens", 80}}}};
}

// The program's own back-ends (over HTTP) for the router of `f`, which holds
// just `provider`; the study tasks go through that router.
std::unique_ptr<RouterAccess> routeToLoopback(OnboardingFixture& f, const ProviderConfig& provider) {
    f.router->setProviderFactory({});
    f.router->setProviders({provider});
    f.router->setContainer(f.store.get());
    auto access = std::make_unique<RouterAccess>(f.router.get());
    StudyAI::setAIAccess(access.get());
    return access;
}

// The requests the loopback server got at `path`.
qsizetype requestsTo(const FakeHttpServer& server, const QString& path) {
    qsizetype n = 0;
    for (const auto& r : server.requests()) n += r.path == path;
    return n;
}
} // namespace

void TestOnboardingRoad::wholeFlowToTheSubjectPage() {
    OnboardingFixture f;
    ScopedMemoryKeyStore keys;
    FakeHttpServer server;
    server.setDefaultReply(FakeHttpServer::Reply::json(loopbackReply(kAnswer)));
    ProviderConfig provider{"loopback", ProviderKind::openAICompatible, "Loopback", true,
                            server.baseURL("/v1"), {ModelConfig{"test-model", "Test model", 9, 0, 0, false, 1, true}}, {}};
    const auto access = routeToLoopback(f, provider);

    const QString course = f.dir.filePath("Lineaire Algebra");
    QDir().mkpath(course);
    Fixtures::writePdf(course + "/week 1 vectors.pdf",
                       {{{"Vectors and the dot product.", "The dot product of perpendicular vectors is zero."}, false}});
    Fixtures::writePdf(course + "/scanned notes.pdf", {{{"The norm of a vector", "is the root of v dot v"}, true}});
    QVERIFY(Fixtures::writeZip(course + "/summary.docx", {{"[Content_Types].xml", "<Types/>"},
                                                          {"word/document.xml", Samples::kDocumentXml}}));

    auto model = f.makeModel(0);
    for (int step = 0; step < 4; ++step) model->primary();
    QCOMPARE(model->step(), 4);
    // The connect step asks the loopback server for its status.
    QTRY_VERIFY_WITH_TIMEOUT(model->aiReady(), 10000);
    QCOMPARE(model->primaryTitle(), QStringLiteral("Continue"));
    model->primary();
    QCOMPARE(model->step(), 5);

    model->addDroppedUrls({QUrl::fromLocalFile(course)});
    QTRY_COMPARE(model->fileCount(), 3);
    model->primary();
    QCOMPARE(model->step(), 6);
    QTRY_VERIFY_WITH_TIMEOUT(!model->setupRunning(), 60000);
    QCOMPARE(model->error(), QString());
    QCOMPARE(model->phase(), 5);
    QCOMPARE(model->reviewFolder(), QStringLiteral("Lineaire Algebra"));
    const qint64 id = model->subject()->persistentID();
    model->primary(); // "Start studying"
    QCOMPARE(f.state.route(), Route::subject(id));
    StudyAI::setAIAccess(nullptr);

    auto stored = ModelContext::open(f.dir.filePath("study.store"));
    QVERIFY(stored->currentSettings()->onboarded());
    Subject* subject = stored->byID<Subject>(id);
    QVERIFY(subject);
    QCOMPARE(subject->materials().size(), 3);
    for (const Material* m : subject->materials())
        QVERIFY2(m->status() == QLatin1String("mapped"), qPrintable(m->filename() + ": " + m->status() + " " + m->error()));
    QCOMPARE(subject->topics().size(), 1);
    QCOMPARE(subject->topics().first()->concepts().size(), 2);
    QCOMPARE(subject->exams().size(), 1);
    QCOMPARE(subject->exams().first()->title(), QStringLiteral("Tentamen"));
    QCOMPARE(subject->exams().first()->date().date(), QDate(2027, 1, 20));
}

// The settings open over the flow: once they close, the connect step asks the
// providers again (a key may have been added there); nothing else asks.
void TestOnboardingRoad::connectStepAsksAgainAfterTheSettings() {
    OnboardingFixture f;
    f.readyProvider();
    auto model = f.makeModel(4);
    QTRY_COMPARE(f.backends->statusAsked, QStringList{"prov"});
    f.state.openSheet(ScreenSlots::settings);
    f.state.openSheet(ScreenSlots::newSubject);
    f.state.closeSheet(ScreenSlots::newSubject);
    f.state.closeSheet(ScreenSlots::settings);
    QTRY_COMPARE(f.backends->statusAsked, (QStringList{"prov", "prov"}));

    model->primary();
    QCOMPARE(model->step(), 5);
    f.state.openSheet(ScreenSlots::settings);
    f.state.closeSheet(ScreenSlots::settings);
    QTest::qWait(0);
    QCOMPARE(f.backends->statusAsked.size(), 2);
}

// A local server whose model is good enough to find the course (6.5) but not
// to build the map (8), as the "Other OpenAI-compatible" preset's is: the run
// says which task needs which quality and where to change it; once the
// student raises the model's quality, "Try again" builds the map.
void TestOnboardingRoad::tooWeakForTheMapThenRaisedAndRetried() {
    OnboardingFixture f;
    ScopedMemoryKeyStore keys;
    FakeHttpServer server;
    server.setDefaultReply(FakeHttpServer::Reply::json(loopbackReply(kAnswer)));
    ProviderConfig provider{"custom", ProviderKind::openAICompatible, "Other OpenAI-compatible", true,
                            server.baseURL("/v1"), {ModelConfig{"test-model", "Model", 7.0, 0, 0, false, 4, true}}, {}};
    const auto access = routeToLoopback(f, provider);
    awaitTask(f.router->refreshStatuses());

    auto model = f.makeModel(5);
    model->setPasted("Vectors and the dot product. The dot product of perpendicular vectors is zero.");
    model->primary();
    QTRY_VERIFY_WITH_TIMEOUT(!model->setupRunning(), 30000);
    QCOMPARE(model->phase(), 3);
    QCOMPARE(model->error(), QStringLiteral("No connected model is good enough for “Build concept map”: it needs a quality "
                                            "of 8 or more. Raise a model's quality in Settings → AI providers, or add a "
                                            "stronger model."));
    const QString chat = QStringLiteral("/v1/chat/completions");
    QCOMPARE(requestsTo(server, chat), 1); // the course setup; the map was not asked

    provider.models.first().quality = 8;
    f.router->setProviders({provider});
    model->retrySetup();
    QTRY_VERIFY_WITH_TIMEOUT(!model->setupRunning(), 30000);
    QCOMPARE(model->error(), QString());
    QCOMPARE(model->phase(), 5);
    QCOMPARE(requestsTo(server, chat), 2);
    QCOMPARE(model->subject()->topics().size(), 1);
    StudyAI::setAIAccess(nullptr);
}

QTEST_MAIN(TestOnboardingRoad)
#include "test_onboarding_road.moc"
