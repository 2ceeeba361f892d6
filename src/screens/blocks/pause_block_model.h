#pragma once
// A break between focus spans: the block's minutes count down from the
// moment the view is made, once a second, with the share that passed and a
// line of advice. The break never ends by itself; "Back to it" ends it.
#include "screens/blocks/answer_records.h"
#include "shell/screen_model.h"

#include <QDateTime>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class PauseBlockModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double blockID READ blockIDNumber WRITE setBlockID NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY tick FINAL)
    // The share of the break that has passed (0 for a break of no minutes).
    Q_PROPERTY(double passed READ passed NOTIFY tick FINAL)
    Q_PROPERTY(bool over READ over NOTIFY tick FINAL)
    Q_PROPERTY(QString advice READ advice NOTIFY tick FINAL)

public:
    explicit PauseBlockModel(QObject* parent = nullptr);

    double blockIDNumber() const { return double(m_blockID); }
    void setBlockID(double id);
    void setClock(BlockAnswers::Clock clock) { m_clock = std::move(clock); }

    // Seconds left, never below 0.
    double remaining() const;
    QString countdownText() const;
    double passed() const;
    bool over() const { return remaining() <= 0; }
    QString advice() const;

    Q_INVOKABLE void finish() { emit done(); }
    Q_INVOKABLE void refresh() { emit tick(); }

signals:
    void inputsChanged();
    void tick();
    void done();

protected:
    void start() override;

private:
    double totalSeconds() const;

    qint64 m_blockID = 0;
    BlockAnswers::Clock m_clock = BlockAnswers::systemClock();
    QDateTime m_start;
    QTimer m_timer;
};
