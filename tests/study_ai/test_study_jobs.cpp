// Study operations started as jobs: progress and outcome as a screen sees
// them, the job's token on every request, and a cancel that ends the job as
// cancelled with the store as it was before the unfinished part.
#include "study_ai/study_jobs.h"

#include "scripted_ai.h"
#include "study_fixture.h"

#include "model/app_settings.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Runs study operations as jobs and checks what a screen would read from them: progress texts,
// result, error and cancelled state. The tests queue scripted answers or a failure, start the job,
// let waitFor run the event loop until it ends, then look at the job and the store. The map tests
// use two files that need two requests, so that one part can finish before the other. %1 in the
// answer below stands for the topic name, which tells the parts apart.
const QByteArray kMapAnswer = R"({"kind":"lectureNotes","topics":[
    {"name":"%1","summary":"","examWeight":0.5,"concepts":[{"name":"C","keyPoints":["p"],"cards":[]}]}]})";

// The placeholder is filled on a QString because QByteArray has no arg(), then turned back into
// the bytes the script expects.
QByteArray mapAnswer(const char* topic) { return QString::fromUtf8(kMapAnswer).arg(QLatin1String(topic)).toUtf8(); }

// Two files too long to share a request: the map is built in two parts.
QList<Material*> twoBatches(StudyFixture& f, Subject* s)
{
    return {f.material(s, "a.txt", MaterialKind::lectureNotes, QString(30000, QLatin1Char('a'))),
            f.material(s, "b.txt", MaterialKind::lectureNotes, QString(30000, QLatin1Char('b')))};
}

void waitFor(Job* job)
{
    // The spy is connected before the state is checked. A job that has already finished will not
    // send the signal again, so it is accepted straight away; any other job gets five seconds.
    QSignalSpy finished(job, &Job::finished);
    QVERIFY(job->isFinished() || finished.wait(5000));
}

} // namespace

class StudyJobsTest : public QObject {
    Q_OBJECT
private slots:
    void mapJobReportsItsParts()
    {
        StudyFixture f;
        ScriptedAI ai;
        Subject* s = f.subject();
        ai.answerJSON(mapAnswer("First"));
        ai.answerJSON(mapAnswer("Second"));
        QObject view;
        Job* job = StudyJobs::buildStudyMap(twoBatches(f, s), s, nullptr, f.context.get(), &view);
        QStringList steps;
        // Connecting after the job was created still catches "part 1 of 2", so the first report
        // has to come after buildStudyMap returns.
        connect(job, &Job::progressChanged, [&] { steps << job->progressText(); });
        waitFor(job);
        QVERIFY2(job->succeeded(), qPrintable(job->error()));
        QCOMPARE(steps, (QStringList{"Building the map: part 1 of 2", "Building the map: part 2 of 2"}));
        QCOMPARE(s->topics().size(), 2);
        QVERIFY(ai.requests.first().cancel.canBeCancelled()); // the job's token rides on each request
    }

    // Parts are stored one by one. A cancel during the second keeps the topic and status of the
    // first and leaves the second file as it was.
    void cancelledMapJobKeepsFinishedPartsOnly()
    {
        StudyFixture f;
        ScriptedAI ai;
        Subject* s = f.subject();
        const QList<Material*> files = twoBatches(f, s);
        ai.answerJSON(mapAnswer("First"));
        ai.answerJSON(mapAnswer("Second"));
        QObject view;
        Job* job = StudyJobs::buildStudyMap(files, s, nullptr, f.context.get(), &view);
        // The handler needs the job pointer, so it is set after the job is created and before the
        // event loop runs. The current request is already counted when it is called: size 2 means
        // that part 1 is done and part 2 has just been asked.
        ai.onRequest = [&](const AIRequest&) {
            if (ai.requests.size() == 2) job->cancel();
        };
        waitFor(job);
        QVERIFY(job->isCancelled());
        // Cancelling is not a failure, so there is no message to show.
        QVERIFY(job->error().isEmpty());
        QCOMPARE(s->topics().size(), 1);
        QCOMPARE(files[0]->status(), QStringLiteral("mapped"));
        QCOMPARE(files[1]->status(), QStringLiteral("extracted"));
    }

    void failedJobShowsTheMessage()
    {
        StudyFixture f;
        ScriptedAI ai;
        Topic* t = f.topic(f.subject(), "Cells");
        Concept* c = f.concept_(t, "Osmosis", {"water"});
        ai.fail(AIError::noProvider());
        QObject view;
        Job* job = StudyJobs::explainConcept(c, nullptr, nullptr, false, &view);
        waitFor(job);
        // The job carries the error's own description, so a screen can show it without knowing
        // about AIError.
        QCOMPARE(job->error(), AIError::noProvider().errorDescription());
        QVERIFY(!job->isCancelled());

        // A new job for the same concept succeeds after the failed one: the scripted failure was
        // used up and the first job's error does not carry over.
        ai.answerText("Water moves.");
        Job* again = StudyJobs::explainConcept(c, nullptr, nullptr, false, &view);
        waitFor(again);
        QCOMPARE(again->result(), QVariant("Water moves."));
    }
};

QTEST_GUILESS_MAIN(StudyJobsTest)
#include "test_study_jobs.moc"
