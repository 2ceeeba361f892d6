/*
 * Compares the stored date with the clock's on each timer shot, then sets the single-shot timer
 * again.
 */
#include "shell/day_watch.h"

#include "model/clock.h"

#include <algorithm>

DayWatch::DayWatch(QObject* parent) : QObject(parent), m_day(Clock::now().date()) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &DayWatch::check);
    wait();
}

void DayWatch::check() {
    const QDate today = Clock::now().date();
    if (today != m_day) {
        m_day = today;
        emit newDay();
    }
    wait();
}

void DayWatch::wait() {
    // A timer's wait does not count the time a sleeping machine spent asleep.
    constexpr qint64 kMostMs = 10 * 60 * 1000;
    const QDateTime now = Clock::now();
    // At 23:55:00 this gives 300000 ms, so the timer runs 301000; at 14:00 the ten-minute limit of
    // 600000 wins.
    const qint64 toMidnight = std::max<qint64>(0, now.msecsTo(now.date().addDays(1).startOfDay()));
    m_timer.start(int(std::min(toMidnight + 1000, kMostMs)));
}
