#pragma once
// Tutor chat about the block's concepts. The conversation is the block's own
// (`StudyBlock.chat`): the student's message is added and saved when it is
// sent, the tutor's reply when it has arrived (also after the view is gone).
// While a reply is being read it shows as it comes, where the provider sends
// it piece by piece. One message at a time: nothing can be sent while a reply
// is awaited. A failed reply says why in an error line and is not made part of
// the conversation, so the tutor never reads it back as its own words.
#include "model/job.h"
#include "model/value_records.h"
#include "screens/blocks/block_model.h"

#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class StudyBlock;

class TutorModel : public BlockModel {
    Q_OBJECT
    QML_ELEMENT
    // The conversation: { role, text, student } per turn, in order.
    Q_PROPERTY(QVariantList turns READ turns NOTIFY turnsChanged FINAL)
    // The reply read so far while one is awaited (empty when the provider
    // sends it whole).
    Q_PROPERTY(QString partialReply READ partialReply NOTIFY partialReplyChanged FINAL)
    Q_PROPERTY(QString input READ input WRITE setInput NOTIFY inputChanged FINAL)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY inputsChanged FINAL)
    Q_PROPERTY(bool canSend READ canSend NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool working READ working NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged FINAL)

public:
    explicit TutorModel(QObject* parent = nullptr) : BlockModel(parent) {}
    ~TutorModel() override;


    QList<ChatTurn> chat() const;
    QVariantList turns() const;
    QString partialReply() const { return m_partial; }
    QString input() const { return m_input; }
    void setInput(const QString& input);
    QString placeholder() const;
    // Any text (blank text too: sending it does nothing); not while a reply is awaited.
    bool canSend() const { return !m_input.isEmpty() && !working(); }
    bool working() const { return m_job != nullptr; }
    QString error() const { return m_error; }

    // "Send", and Return in the field: the message, trimmed, as the
    // student's turn, and the tutor's reply after it.
    Q_INVOKABLE void send();
    // The error line's "Try again": asks again for the reply to the last message.
    Q_INVOKABLE void retry();
    // Stops waiting for the reply; the message stays in the conversation.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void finish() { emit done(); }

signals:
    void turnsChanged();
    void partialReplyChanged();
    void inputChanged();
    void stateChanged();
    void done();

protected:
    void start() override;

private:
    void askForReply();
    void replyEnded();
    void setPartial(const QString& text);

    QString m_input;
    QString m_partial;
    QString m_error;
    QPointer<Job> m_job;
};
