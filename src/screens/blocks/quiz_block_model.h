#pragma once
// A quiz or practice-exam block. It has the block preparer write the
// block's questions when there are none, then:
// - a quiz shows one question at a time; open answers wait in `pending` and
//   are graded by AI in the background, in one batch once three wait, one
//   batch at a time, the next one chained when the running one ends; after
//   the last question the summary grades whatever is still ungraded and
//   shows the score;
// - a practice exam shows every question at once, keeps drafts, counts down
//   the block's minutes and grades everything together at hand-in.
// The side panel lists the questions with their state.
#include "model/job.h"
#include "screens/blocks/answer_records.h"
#include "shell/screen_model.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Answer;

class Question;
class StudyBlock;
class Subject;

class QuizBlockModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double blockID READ blockIDNumber WRITE setBlockID NOTIFY inputsChanged FINAL)
    Q_PROPERTY(bool exam READ exam WRITE setExam NOTIFY inputsChanged FINAL)
    // The question a quiz opens on (a preview session opens mid-way).
    Q_PROPERTY(int startIndex READ startIndex WRITE setStartIndex NOTIFY inputsChanged FINAL)

    Q_PROPERTY(QVariantList questionIDs READ questionIDs NOTIFY questionsChanged FINAL)
    Q_PROPERTY(int questionCount READ questionCount NOTIFY questionsChanged FINAL)
    Q_PROPERTY(double subjectID READ subjectIDNumber NOTIFY questionsChanged FINAL)
    Q_PROPERTY(int index READ index NOTIFY currentChanged FINAL)
    Q_PROPERTY(double currentQuestionID READ currentQuestionID NOTIFY currentChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString loadingLabel READ loadingLabel NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool examSubmitted READ examSubmitted NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool grading READ grading NOTIFY stateChanged FINAL)
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString gradeError READ gradeError NOTIFY stateChanged FINAL)
    // A handed-in exam with answers its grading could not grade.
    Q_PROPERTY(bool ungradedLeft READ ungradedLeft NOTIFY answersChanged FINAL)
    Q_PROPERTY(bool showSummary READ showSummary NOTIFY currentChanged FINAL)
    // The summary: the score ("87%" or "–"), the count line and the answered
    // questions ({ questionID, answerID, prompt, graded }).
    Q_PROPERTY(QString scoreText READ scoreText NOTIFY answersChanged FINAL)
    Q_PROPERTY(QString countText READ countText NOTIFY answersChanged FINAL)
    Q_PROPERTY(QVariantList summaryRows READ summaryRows NOTIFY summaryChanged FINAL)
    // The side panel: one map per question ({ number, label, current,
    // answered, status, tone: "success", "warning", "danger" or "muted" }).
    Q_PROPERTY(QVariantList panelRows READ panelRows NOTIFY answersChanged FINAL)
    Q_PROPERTY(QString panelTitle READ panelTitle NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString panelNote READ panelNote NOTIFY inputsChanged FINAL)
    // The practice exam's countdown and whether it is in its last five minutes.
    Q_PROPERTY(QString timerText READ timerText NOTIFY tick FINAL)
    Q_PROPERTY(bool timerWarning READ timerWarning NOTIFY tick FINAL)

public:
    explicit QuizBlockModel(QObject* parent = nullptr);
    ~QuizBlockModel() override;

    double blockIDNumber() const { return double(m_blockID); }
    void setBlockID(double id);
    bool exam() const { return m_exam; }
    void setExam(bool exam);
    int startIndex() const { return m_startIndex; }
    void setStartIndex(int index);
    // The clock of the countdown (tests give their own before start).
    void setClock(BlockAnswers::Clock clock) { m_clock = std::move(clock); }

    StudyBlock* block() const;
    QList<Question*> questions() const;
    QVariantList questionIDs() const { return m_questionIDs; }
    int questionCount() const { return int(questions().size()); }
    Subject* subject() const;
    double subjectIDNumber() const;
    int index() const { return m_index; }
    double currentQuestionID() const { return m_currentID; }
    bool loading() const { return m_loadJob != nullptr; }
    QString loadingLabel() const;
    QString error() const { return m_error; }
    bool examSubmitted() const { return m_examSubmitted; }
    bool grading() const { return m_gradeJob != nullptr; }
    int pendingCount() const { return int(m_pending.size()); }
    QList<qint64> pending() const { return m_pending; }
    QString gradeError() const { return m_gradeError; }
    bool showSummary() const { return m_showSummary; }
    bool ungradedLeft() const;
    QString scoreText() const;
    QString countText() const;
    QVariantList summaryRows() const { return m_summaryRows; }
    QVariantList panelRows() const;
    QString panelTitle() const;
    QString panelNote() const;
    QString timerText() const;
    bool timerWarning() const;
    // Seconds left of the exam (negative once over).
    qint64 secondsLeft() const;

    Q_INVOKABLE void loadQuestions();
    Q_INVOKABLE void enqueueForGrading(double answerID);
    Q_INVOKABLE void gradePending(bool all);
    Q_INVOKABLE void nextQuestion();
    Q_INVOKABLE void jumpToQuestion(int offset);
    Q_INVOKABLE void handInAndGrade();
    Q_INVOKABLE void finish() { emit done(); }
    // Redraws the countdown (its timer calls it every second).
    Q_INVOKABLE void refreshTimer() { emit tick(); }

signals:
    void inputsChanged();
    // The lists and the shown question change only when their values do, so
    // the cards made for them keep their state.
    void questionsChanged();
    void currentChanged();
    void summaryChanged();
    void stateChanged();
    void answersChanged();
    void tick();
    // The block is over ("Continue").
    void done();

protected:
    void start() override;

private:
    // Takes the lists afresh and tells what changed.
    void refresh();
    QVariantList computeSummaryRows() const;
    void loadEnded();
    void batchEnded();
    void handInEnded();

    qint64 m_blockID = 0;
    bool m_exam = false;
    int m_startIndex = 0;
    BlockAnswers::Clock m_clock = BlockAnswers::systemClock();
    int m_index = 0;
    QString m_error;
    bool m_examSubmitted = false;
    QDateTime m_examStart;
    QList<qint64> m_pending;
    QString m_gradeError;
    bool m_showSummary = false;
    QPointer<Job> m_loadJob;
    QPointer<Job> m_gradeJob;
    QTimer m_timer;
    QVariantList m_questionIDs;
    double m_currentID = 0;
    bool m_currentSummary = false;
    int m_currentIndex = -1;
    QVariantList m_summaryRows;
};
