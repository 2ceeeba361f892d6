#pragma once
// Tells when the local date moves on while the window stays open (over
// midnight, or after the machine slept through it): a second past midnight,
// and at least every ten minutes, the date is looked at again.
#include <QDate>
#include <QObject>
#include <QTimer>

class DayWatch : public QObject {
    Q_OBJECT
public:
    explicit DayWatch(QObject* parent = nullptr);

    // Looks at the date now: `newDay` when it is not the one seen last.
    void check();

signals:
    void newDay();

private:
    void wait();

    QDate m_day;
    QTimer m_timer;
};
