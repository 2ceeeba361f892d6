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
};

void TestOnboardingRoad::wholeFlowToTheSubjectPage() {
    OnboardingFixture f;
    ScopedMemoryKeyStore keys;
    FakeHttpServer server;
    const QJsonObject message{{"role", "assistant"}, {"content", QString::fromUtf8(kAnswer)}};
    server.setDefaultReply(FakeHttpServer::Reply::json(QJsonObject{
        {"data", QJsonArray{QJsonObject{{"id", "test-model"}}}},
        {"choices", QJsonArray{QJsonObject{{"index", 0}, {"message", message}, {"finish_reason", "stop"}}}},
        {"usage", QJsonObject{{"prompt_tokens", 100}, {"completion_tokens", 80}}}}));
    ProviderConfig provider{"loopback", ProviderKind::openAICompatible, "Loopback", true,
                            server.baseURL("/v1"), {ModelConfig{"test-model", "Test model", 9, 0, 0, false, 1, true}}, {}};
    f.router->setProviderFactory({}); // the program's own back-ends, over HTTP
    f.router->setProviders({provider});
    f.router->setContainer(f.store.get());
    RouterAccess access(f.router.get());
    StudyAI::setAIAccess(&access);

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

QTEST_MAIN(TestOnboardingRoad)
#include "test_onboarding_road.moc"
