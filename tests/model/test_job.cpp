// Jobs as screens see them: progress while the work runs, the result or the
// student's message at the end, cancelling, and a job that goes away first.
#include "model/job.h"

#include <QCoro/QCoroTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

namespace {

using namespace std::chrono_literals;

// Work that takes `steps` short pauses, reporting each, and stops when cancelled.
Job::Work steps(int count, bool* ended = nullptr)
{
    return [count, ended](JobControl control) -> QCoro::Task<QVariant> {
        for (int i = 0; i < count; ++i) {
            control.reportStep(i, count, QStringLiteral("Step %1").arg(i + 1));
            co_await QCoro::sleepFor(5ms);
            if (ended && control.isCancelled())
                *ended = true;
            throwIfCancelled(control.token());
        }
        co_return QVariant(count);
    };
}

} // namespace

class TestJob : public QObject {
    Q_OBJECT

private slots:
    void reportsProgressAndResult()
    {
        Job job;
        QSignalSpy running(&job, &Job::runningChanged);
        QSignalSpy progress(&job, &Job::progressChanged);
        QSignalSpy finished(&job, &Job::finished);
        QVERIFY(job.start(steps(4)));
        QVERIFY(job.isRunning());
        QVERIFY(!job.start(steps(1))); // a job runs once
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(running.size(), 2);
        QCOMPARE(progress.size(), 4);
        QCOMPARE(job.progressText(), QStringLiteral("Step 4"));
        QCOMPARE(job.progress(), 0.75);
        QVERIFY(job.succeeded() && !job.isRunning() && !job.isCancelled());
        QCOMPARE(job.result(), QVariant(4));
        // What QML binds to.
        QCOMPARE(job.property("running"), QVariant(false));
        QCOMPARE(job.property("result"), QVariant(4));
    }

    void failureCarriesTheMessage()
    {
        QPointer<Job> job = Job::run([](JobControl) -> QCoro::Task<QVariant> {
            co_await QCoro::sleepFor(1ms);
            throw std::runtime_error("The file couldn't be read.");
        });
        QSignalSpy finished(job.data(), &Job::finished);
        QVERIFY(finished.wait(5000));
        QCOMPARE(job->error(), QStringLiteral("The file couldn't be read."));
        QVERIFY(!job->succeeded() && !job->isCancelled());
        delete job;
    }

    void cancelEndsTheWorkAsCancelled()
    {
        Job job;
        QSignalSpy finished(&job, &Job::finished);
        job.start(steps(1000));
        QTimer::singleShot(20, &job, &Job::cancel);
        QVERIFY(finished.wait(5000));
        QVERIFY(job.isCancelled());
        QVERIFY(job.error().isEmpty());
        QVERIFY(!job.succeeded());
        QVERIFY(!job.result().isValid());
    }

    void jobThatGoesAwayCancelsItsWork()
    {
        bool ended = false;
        auto* job = new Job;
        job->start(steps(1000, &ended));
        QTest::qWait(20);
        delete job; // its view closed
        QTRY_VERIFY(ended);
        QTest::qWait(20); // the work's last report finds no job and does nothing
    }
};

QTEST_GUILESS_MAIN(TestJob)
#include "test_job.moc"
