#pragma once
// Cancels a request once the work it started is under way: polls `ready` on
// the event loop and, the first time it holds, cancels and starts the clock
// that measures how long the work takes to stop.
#include "model/cancellation.h"

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

class CancelWhen {
public:
    explicit CancelWhen(std::function<bool()> ready) : m_ready(std::move(ready))
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            if (!m_ready())
                return;
            m_poll.stop();
            clock.start();
            m_source.cancel();
        });
        m_poll.start(10);
    }
    CancelToken token() const { return m_source.token(); }
    // Started at the cancel.
    QElapsedTimer clock;

private:
    std::function<bool()> m_ready;
    CancellationSource m_source;
    QTimer m_poll;
};
