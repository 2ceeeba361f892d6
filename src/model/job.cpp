#include "model/job.h"

#include "model/log.h"

void JobControl::report(double fraction, const QString& text) const
{
    if (m_job)
        m_job->setProgress(fraction, text);
}

void JobControl::reportStep(int number, int total, const QString& text) const
{
    report(total > 0 ? double(number) / double(total) : -1, text);
}

Job::Job(QObject* parent) : QObject(parent) {}

Job::~Job()
{
    if (m_running)
        m_source.cancel();
}

bool Job::start(Work work)
{
    if (m_started || !work)
        return false;
    m_started = true;
    m_running = true;
    emit runningChanged();
    // The work begins on the event loop, so that whoever started the job has
    // connected to it before the first report, even from work that never waits.
    QMetaObject::invokeMethod(
        this, [this, work = std::move(work)] { drive(QPointer<Job>(this), work, JobControl(this, m_source.token())); },
        Qt::QueuedConnection);
    return true;
}

Job* Job::run(Work work, QObject* parent)
{
    auto* job = new Job(parent);
    job->start(std::move(work));
    return job;
}

void Job::cancel()
{
    if (m_running)
        m_source.cancel();
}

QCoro::Task<> Job::drive(QPointer<Job> job, Work work, JobControl control)
{
    QVariant result;
    QString error;
    bool threw = true;
    try {
        auto running = work(control);
        result = co_await running;
        threw = false;
    } catch (const CancelledError&) {
    } catch (const std::exception& failure) {
        // Every error of the program carries the student's message as what().
        error = QString::fromUtf8(failure.what());
    } catch (...) {
        error = QStringLiteral("Something went wrong.");
    }
    // However a cancelled job ends its failure, the student asked for it to stop.
    const bool cancelled = threw && control.isCancelled();
    if (threw && !cancelled)
        qCWarning(lcModel).noquote() << "A job failed:" << error;
    if (job)
        job->end(std::move(result), cancelled ? QString() : error, cancelled);
}

void Job::setProgress(double fraction, const QString& text)
{
    const double clamped = fraction < 0 ? -1 : std::min(fraction, 1.0);
    if (clamped == m_progress && text == m_progressText)
        return;
    m_progress = clamped;
    m_progressText = text;
    emit progressChanged();
}

void Job::end(QVariant result, const QString& error, bool cancelled)
{
    m_result = std::move(result);
    m_error = error;
    m_cancelled = cancelled;
    m_running = false;
    m_finished = true;
    emit runningChanged();
    emit finished();
}
