#pragma once
// A worked problem: an exam-style problem on the block's first concept,
// solved step by step, and a similar one under "Your turn" without its
// solution, written by the block preparer into the block (ahead of the
// student, or when the block opens). The student types an attempt and can
// have the tutor check it, which points out the first mistake. Neither the
// attempt nor the feedback is stored.
#include "model/job.h"
#include "model/value_records.h"
#include "screens/blocks/block_model.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class StudyBlock;

class WorkedProblemModel : public BlockModel {
    Q_OBJECT
    QML_ELEMENT
    // The worked problem (Markdown), empty until it is written.
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged FINAL)
    Q_PROPERTY(QString attempt READ attempt WRITE setAttempt NOTIFY attemptChanged FINAL)
    Q_PROPERTY(QString feedback READ feedback NOTIFY stateChanged FINAL)
    // The problem is being written; the attempt is being checked.
    Q_PROPERTY(bool preparing READ preparing NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool checking READ checking NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool canCheck READ canCheck NOTIFY stateChanged FINAL)
    // Why the problem could not be written.
    Q_PROPERTY(QString error READ error NOTIFY stateChanged FINAL)

public:
    explicit WorkedProblemModel(QObject* parent = nullptr) : BlockModel(parent) {}
    ~WorkedProblemModel() override;


    QString problem() const;
    QString attempt() const { return m_attempt; }
    void setAttempt(const QString& attempt);
    QString feedback() const { return m_feedback; }
    bool preparing() const { return m_prepareJob != nullptr; }
    bool checking() const { return m_checkJob != nullptr; }
    // Any text, spaces too; one check at a time.
    bool canCheck() const { return !m_attempt.isEmpty() && !preparing() && !checking(); }
    QString error() const { return m_error; }

    // Has the preparer write the problem (the error line's retry, and the
    // view's start when the block has none).
    Q_INVOKABLE void prepareProblem();
    // "Check my answer".
    Q_INVOKABLE void checkAttempt();
    // Stops waiting for the problem or the check.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void finish() { emit done(); }

    // What the tutor is sent: the worked problem as its own turn, then the attempt.
    static QList<ChatTurn> attemptChat(const QString& problem, const QString& attempt);

signals:
    void problemChanged();
    void attemptChanged();
    void stateChanged();
    void done();

protected:
    void start() override;

private:
    void prepareEnded();
    void checkEnded();

    QString m_attempt;
    QString m_feedback;
    QString m_error;
    QPointer<Job> m_prepareJob;
    QPointer<Job> m_checkJob;
};
