#pragma once
// How one graded answer scored: the total, "Hint used", the mistake types,
// one row per marking point, the feedback and, when the answer fell short,
// the question's explanation; and the one re-grade the student may ask for,
// with a reason. A re-grade that fails says why and can be asked again: the
// answer keeps its grade and its one re-grade. Asking rates the AI call that
// graded this very answer as bad.
#include "model/job.h"
#include "shell/screen_model.h"

#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Answer;

class Question;

class GradeViewModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double answerID READ answerIDNumber WRITE setAnswerID NOTIFY inputsChanged FINAL)
    Q_PROPERTY(double subjectID READ subjectIDNumber WRITE setSubjectID NOTIFY inputsChanged FINAL)

    Q_PROPERTY(bool exists READ exists NOTIFY changed FINAL)
    Q_PROPERTY(QString scoreText READ scoreText NOTIFY changed FINAL)
    Q_PROPERTY(QString maxText READ maxText NOTIFY changed FINAL)
    Q_PROPERTY(bool usedHint READ usedHint NOTIFY changed FINAL)
    Q_PROPERTY(QStringList mistakeLabels READ mistakeLabels NOTIFY changed FINAL)
    Q_PROPERTY(bool skipped READ skipped NOTIFY changed FINAL)
    Q_PROPERTY(bool regraded READ regraded NOTIFY changed FINAL)
    Q_PROPERTY(QString regradeNote READ regradeNote NOTIFY changed FINAL)
    // "Ask for a re-grade" is offered (the panel is closed, none was done).
    Q_PROPERTY(bool regradeOffered READ regradeOffered NOTIFY changed FINAL)
    Q_PROPERTY(bool panelOpen READ panelOpen NOTIFY changed FINAL)
    Q_PROPERTY(QString reason READ reason WRITE setReason NOTIFY changed FINAL)
    Q_PROPERTY(bool working READ working NOTIFY changed FINAL)
    Q_PROPERTY(QString error READ error NOTIFY changed FINAL)
    Q_PROPERTY(bool canAsk READ canAsk NOTIFY changed FINAL)
    // One map per marking point: criterion, comment, points, mark
    // ("check", "xmark" or "minus").
    Q_PROPERTY(QVariantList awards READ awards NOTIFY changed FINAL)
    Q_PROPERTY(QString feedback READ feedback NOTIFY changed FINAL)
    Q_PROPERTY(QString explanation READ explanation NOTIFY changed FINAL)

public:
    explicit GradeViewModel(QObject* parent = nullptr) : ScreenModel(parent) {}

    double answerIDNumber() const { return double(m_answerID); }
    void setAnswerID(double id);
    double subjectIDNumber() const { return double(m_subjectID); }
    void setSubjectID(double id);

    Answer* answer() const;
    bool exists() const { return answer() != nullptr; }
    QString scoreText() const;
    QString maxText() const;
    bool usedHint() const;
    QStringList mistakeLabels() const;
    bool skipped() const;
    bool regraded() const;
    QString regradeNote() const;
    bool regradeOffered() const { return exists() && !skipped() && !regraded() && !m_panelOpen; }
    bool panelOpen() const { return m_panelOpen && exists() && !regraded(); }
    QString reason() const { return m_reason; }
    void setReason(const QString& reason);
    bool working() const { return m_job != nullptr; }
    QString error() const { return m_error; }
    bool canAsk() const { return panelOpen() && !m_reason.isEmpty() && !working(); }
    QVariantList awards() const;
    QString feedback() const;
    QString explanation() const;

    Q_INVOKABLE void openRegrade();
    Q_INVOKABLE void requestRegrade();

signals:
    void inputsChanged();
    void changed();

protected:
    void start() override;

private:
    void regradeEnded();

    qint64 m_answerID = 0;
    qint64 m_subjectID = 0;
    bool m_panelOpen = false;
    QString m_reason;
    QString m_error;
    QPointer<Job> m_job;
};
