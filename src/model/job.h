#pragma once
// A long operation as a screen sees it: started once, observable while it
// runs (running, progress, the text of the step it is on), ending with a
// result or an error, and cancellable at any moment.
//
// The work is a coroutine that receives a JobControl: its cancel token (to
// pass down to every AI request, child process, network reply and reading
// job) and a way to report progress. The job object may go away while the
// work runs (its view closed): it then cancels the work, and the work's
// JobControl quietly stops reporting, so nothing is left pointing at it.
#include "model/cancellation.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <exception>
#include <functional>

class Job;

// What the running work holds of its job.
class JobControl {
public:
    JobControl() = default;
    JobControl(Job* job, CancelToken token) : m_job(job), m_token(std::move(token)) {}
    const CancelToken& token() const { return m_token; }
    bool isCancelled() const { return m_token.isCancelled(); }
    // `fraction` from 0 to 1 (negative: not known); `text` the step shown.
    void report(double fraction, const QString& text = {}) const;
    // Step `number` of `total`, with its text.
    void reportStep(int number, int total, const QString& text = {}) const;

private:
    QPointer<Job> m_job;
    CancelToken m_token;
};

class Job : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressChanged)
    Q_PROPERTY(QString error READ error NOTIFY finished)
    Q_PROPERTY(bool cancelled READ isCancelled NOTIFY finished)
    Q_PROPERTY(bool succeeded READ succeeded NOTIFY finished)
    Q_PROPERTY(QVariant result READ result NOTIFY finished)

public:
    using Work = std::function<QCoro::Task<QVariant>(JobControl)>;

    explicit Job(QObject* parent = nullptr);
    // A job that is still running is cancelled.
    ~Job() override;

    // Starts `work` on the event loop (running at once, the work's first step
    // when control returns there); a job runs once, so a second start is
    // refused (false).
    bool start(Work work);
    // A job made and started in one step, owned by `parent`.
    static Job* run(Work work, QObject* parent = nullptr);

    bool isRunning() const { return m_running; }
    // From 0 to 1, or -1 while the share done is not known.
    double progress() const { return m_progress; }
    QString progressText() const { return m_progressText; }
    // The student's message of the failure; empty while running, after success
    // and after a cancel.
    QString error() const { return m_error; }
    bool isCancelled() const { return m_cancelled; }
    bool succeeded() const { return m_finished && m_error.isEmpty() && !m_cancelled; }
    bool isFinished() const { return m_finished; }
    QVariant result() const { return m_result; }
    CancelToken token() const { return m_source.token(); }

    // Stops the work: it ends soon after, as cancelled. Quiet when it is not running.
    Q_INVOKABLE void cancel();

signals:
    void runningChanged();
    void progressChanged();
    // Once, when the work has ended (successfully, failed or cancelled).
    void finished();

private:
    friend class JobControl;
    static QCoro::Task<> drive(QPointer<Job> job, Work work, JobControl control);
    void setProgress(double fraction, const QString& text);
    void end(QVariant result, const QString& error, bool cancelled);

    CancellationSource m_source;
    bool m_started = false;
    bool m_running = false;
    bool m_finished = false;
    bool m_cancelled = false;
    double m_progress = -1;
    QString m_progressText;
    QString m_error;
    QVariant m_result;
};
