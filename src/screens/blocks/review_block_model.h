#pragma once
// The review of earlier mistakes: the questions answered wrongly before,
// from every answer in the store, newest mistake first, each question once,
// one question per minute of the block. The list is taken when the block
// starts and held while it runs, so answering a question never moves
// another one under the student. Each question is asked again in an
// ordinary card, graded at once.
#include "shell/screen_model.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

class Question;

class ReviewBlockModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double blockID READ blockIDNumber WRITE setBlockID NOTIFY inputsChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY listChanged FINAL)
    Q_PROPERTY(int index READ index NOTIFY indexChanged FINAL)
    Q_PROPERTY(double currentQuestionID READ currentQuestionID NOTIFY indexChanged FINAL)
    Q_PROPERTY(double subjectID READ subjectIDNumber NOTIFY indexChanged FINAL)
    // "You got this wrong 3× before. Try again."
    Q_PROPERTY(QString wrongLine READ wrongLine NOTIFY answersChanged FINAL)

public:
    explicit ReviewBlockModel(QObject* parent = nullptr) : ScreenModel(parent) {}

    double blockIDNumber() const { return double(m_blockID); }
    void setBlockID(double id);

    // The review list as the store holds it now.
    static QList<qint64> reviewQuestions(ModelContext& store, qint64 minutes);
    QList<qint64> list() const { return m_list; }
    int count() const { return int(m_list.size()); }
    int index() const { return m_index; }
    Question* current() const;
    double currentQuestionID() const;
    double subjectIDNumber() const;
    QString wrongLine() const;

    // The card's next action: the next question, or the end after the last.
    Q_INVOKABLE void next();
    Q_INVOKABLE void finish() { emit done(); }

signals:
    void inputsChanged();
    void listChanged();
    void indexChanged();
    void answersChanged();
    void done();

protected:
    void start() override;

private:
    qint64 m_blockID = 0;
    QList<qint64> m_list;
    int m_index = 0;
};
