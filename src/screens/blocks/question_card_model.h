#pragma once
// One question inside a study block: the input that fits its type, the hint
// and model answer, Submit (graded at once: closed types on this computer,
// open ones by the quick check or the AI), "I don't know", and, in a quiz,
// open answers handed to the host for grading in a batch. During a practice
// exam the input is kept as a draft answer that the host grades at hand-in.
//
// The card's state follows the question's latest answer: unanswered, working,
// awaiting the host's grade, graded or skipped. Submit, "I don't know" and
// the keyboard's Ctrl+Return do nothing while a grading runs, so one attempt
// is never counted twice.
#include "model/job.h"
#include "shell/screen_model.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class Answer;

class Question;
class StudyProfile;
class Subject;

class QuestionCardModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    // Inputs from the host.
    Q_PROPERTY(double questionID READ questionIDNumber WRITE setQuestionID NOTIFY inputsChanged FINAL)
    Q_PROPERTY(double subjectID READ subjectIDNumber WRITE setSubjectID NOTIFY inputsChanged FINAL)
    Q_PROPERTY(int number READ number WRITE setNumber NOTIFY inputsChanged FINAL)
    Q_PROPERTY(int total READ total WRITE setTotal NOTIFY inputsChanged FINAL)
    // A practice exam before hand-in: no grade, no footer, the input is a draft.
    Q_PROPERTY(bool deferGrading READ deferGrading WRITE setDeferGrading NOTIFY inputsChanged FINAL)
    // Open answers go to the host (queued()) instead of being graded here.
    Q_PROPERTY(bool queueOpen READ queueOpen WRITE setQueueOpen NOTIFY inputsChanged FINAL)
    // A handed-in exam: an answer the hand-in could not grade waits for the
    // host's next try instead of taking input again.
    Q_PROPERTY(bool holdUngraded READ holdUngraded WRITE setHoldUngraded NOTIFY inputsChanged FINAL)
    // A question asked again (the review): only answers given in this card
    // count, so an earlier grade neither shows nor closes the input.
    Q_PROPERTY(bool freshAttempt READ freshAttempt WRITE setFreshAttempt NOTIFY inputsChanged FINAL)
    // The host moves on from an answered question (a quiz, the review); a
    // practice exam shows every question at once and has no next one.
    Q_PROPERTY(bool offersNext READ offersNext WRITE setOffersNext NOTIFY inputsChanged FINAL)

    // What the card shows of its question.
    Q_PROPERTY(bool exists READ exists NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString inputKind READ inputKind NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool closedType READ closedType NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString typeLabel READ typeLabel NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString positionText READ positionText NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString pointsText READ pointsText NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString prompt READ prompt NOTIFY stateChanged FINAL)
    Q_PROPERTY(QStringList optionLabels READ optionLabels NOTIFY contentChanged FINAL)
    Q_PROPERTY(QStringList optionStates READ optionStates NOTIFY stateChanged FINAL)
    Q_PROPERTY(QStringList matchLefts READ matchLefts NOTIFY contentChanged FINAL)
    Q_PROPERTY(QStringList rightSides READ rightSides NOTIFY contentChanged FINAL)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY stateChanged FINAL)
    Q_PROPERTY(int editorMinHeight READ editorMinHeight NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString hint READ hint NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString modelAnswerText READ modelAnswerText NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString explanation READ explanation NOTIFY stateChanged FINAL)

    // The student's input.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY inputChanged FINAL)
    Q_PROPERTY(QStringList selected READ selected NOTIFY inputChanged FINAL)
    Q_PROPERTY(QStringList order READ order NOTIFY inputChanged FINAL)
    Q_PROPERTY(QStringList matchChoices READ matchChoices NOTIFY inputChanged FINAL)
    // Per option row: whether the student chose it.
    Q_PROPERTY(QVariantList optionChosen READ optionChosen NOTIFY inputChanged FINAL)

    // Where the card stands.
    Q_PROPERTY(bool working READ working NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool graded READ isGraded NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool skipped READ isSkipped NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool awaiting READ isAwaitingGrade NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool held READ isHeld NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool answered READ answered NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool inputEnabled READ inputEnabled NOTIFY stateChanged FINAL)
    // The input of the type shows (else the "Your answer" box of an open answer).
    Q_PROPERTY(bool showsInput READ showsInput NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool showsYourAnswer READ showsYourAnswer NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString yourAnswerText READ yourAnswerText NOTIFY stateChanged FINAL)
    Q_PROPERTY(double latestAnswerID READ latestAnswerIDNumber NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool showHint READ showHint NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool hintOffered READ hintOffered NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool modelAnswerShown READ modelAnswerShown NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool modelToggleOffered READ modelToggleOffered NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool showModel READ showModel NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool canSkip READ canSkip NOTIFY stateChanged FINAL)
    // An answer written or chosen but not handed in yet.
    Q_PROPERTY(bool unsentWork READ unsentWork NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString nextLabel READ nextLabel NOTIFY inputsChanged FINAL)
    // The next button shows: the question is answered and the host has a next step.
    Q_PROPERTY(bool nextShown READ nextShown NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString conceptLine READ conceptLine NOTIFY stateChanged FINAL)

public:
    explicit QuestionCardModel(QObject* parent = nullptr);
    ~QuestionCardModel() override;

    // Inputs.
    double questionIDNumber() const { return double(m_questionID); }
    void setQuestionID(double id);
    double subjectIDNumber() const { return double(m_subjectID); }
    void setSubjectID(double id);
    int number() const { return m_number; }
    void setNumber(int n);
    int total() const { return m_total; }
    void setTotal(int n);
    bool deferGrading() const { return m_deferGrading; }
    void setDeferGrading(bool on);
    bool queueOpen() const { return m_queueOpen; }
    void setQueueOpen(bool on);
    bool holdUngraded() const { return m_holdUngraded; }
    void setHoldUngraded(bool on);
    bool freshAttempt() const { return m_freshAttempt; }
    void setFreshAttempt(bool on);
    bool offersNext() const { return m_offersNext; }
    void setOffersNext(bool on);
    // The shuffle of an ordering question (tests make it predictable).
    void setShuffle(std::function<void(QStringList&)> shuffle) { m_shuffle = std::move(shuffle); }

    Question* question() const;
    Answer* latestAnswer() const;

    bool exists() const { return question() != nullptr; }
    QString inputKind() const;
    bool closedType() const;
    QString typeLabel() const;
    QString positionText() const;
    QString pointsText() const;
    QString prompt() const;
    QStringList optionLabels() const { return m_optionLabels; }
    QStringList optionStates() const;
    QStringList matchLefts() const { return m_matchLefts; }
    QStringList rightSides() const { return m_rightSides; }
    QString placeholder() const;
    int editorMinHeight() const;
    QString hint() const;
    QString modelAnswerText() const;
    QString explanation() const;

    QString text() const { return m_text; }
    void setText(const QString& text);
    QStringList selected() const { return m_selected; }
    QStringList order() const { return m_order; }
    QStringList matchChoices() const;
    QVariantList optionChosen() const;

    bool working() const { return m_job != nullptr; }
    QString error() const { return m_error; }
    bool isGraded() const;
    bool isSkipped() const;
    bool isAwaitingGrade() const;
    bool isHeld() const;
    bool answered() const { return isGraded() || isAwaitingGrade() || isSkipped() || isHeld(); }
    bool inputEnabled() const;
    bool showsInput() const;
    bool showsYourAnswer() const;
    QString yourAnswerText() const;
    double latestAnswerIDNumber() const;
    bool showHint() const { return m_showHint; }
    bool hintOffered() const;
    bool showModel() const { return m_showModel; }
    bool modelAnswerShown() const;
    bool modelToggleOffered() const;
    bool canSubmit() const;
    bool canSkip() const { return exists() && !answered() && !working() && !m_deferGrading; }
    bool unsentWork() const;
    QString nextLabel() const;
    bool nextShown() const { return answered() && m_offersNext; }
    QString conceptLine() const;

    Q_INVOKABLE void submit();
    Q_INVOKABLE void skip();
    Q_INVOKABLE void revealHint();
    Q_INVOKABLE void toggleModelAnswer();
    Q_INVOKABLE void chooseOption(int index);
    Q_INVOKABLE void toggleSelection(int index);
    Q_INVOKABLE void setMatchChoice(int pair, const QString& right);
    Q_INVOKABLE void moveItem(int index, int by);
    // Ctrl+Return: Submit while unanswered, else the next question (when there is one).
    Q_INVOKABLE void primaryAction();
    Q_INVOKABLE void next() {
        if (m_offersNext) emit nextRequested();
    }

signals:
    void inputsChanged();
    // The option lists, only when the question's options change (the rows
    // made for them keep their state).
    void contentChanged();
    void stateChanged();
    void inputChanged();
    // An open answer was saved for the host to grade.
    void queued(double answerID);
    void nextRequested();

protected:
    void start() override;

private:
    QStringList choiceOptions() const;
    void refreshContent();
    void restoreInput();
    void inputEdited();
    void saveDraft();
    void setSelectedList(const QStringList& list);
    void restoreChosenRows();
    void setChosenRows(const QList<int>& rows);
    void gradingEnded();
    Subject* subject() const;
    StudyProfile* profile() const;

    qint64 m_questionID = 0;
    qint64 m_subjectID = 0;
    int m_number = 1;
    int m_total = 1;
    bool m_deferGrading = false;
    bool m_queueOpen = false;
    bool m_holdUngraded = false;
    bool m_freshAttempt = false;
    bool m_offersNext = true;
    QDateTime m_startedAt;
    std::function<void(QStringList&)> m_shuffle;

    QString m_text;
    QStringList m_selected;
    QList<int> m_chosenRows;  // the option rows chosen, in the order chosen
    QStringList m_order;
    bool m_showHint = false;
    bool m_showModel = false;
    QString m_error;
    QPointer<Job> m_job;
    QStringList m_optionLabels;
    QStringList m_matchLefts;
    QStringList m_rightSides;
};
