#include "cancellation.h"

#include <QTimer>

QMetaObject::Connection CancelToken::onCancel(QObject* context, std::function<void()> f) const {
    if (!m_state) return {};
    // A cancel racing with the connect below could deliver both the signal and
    // our own call; the flag lets only the first through.
    auto once = std::make_shared<std::atomic_bool>(false);
    auto call = [once, f = std::move(f)] {
        if (!once->exchange(true)) f();
    };
    auto conn = QObject::connect(m_state.get(), &detail::CancelState::cancelRequested, context, call,
                                 Qt::QueuedConnection);
    // Cancelled before we connected: the signal may have gone, so call back ourselves.
    if (isCancelled()) QTimer::singleShot(0, context, call);
    return conn;
}

CancellationSource::CancellationSource() : m_state(std::make_shared<detail::CancelState>()) {}

void CancellationSource::cancel() {
    if (m_state->cancelled.exchange(true, std::memory_order_acq_rel)) return;
    emit m_state->cancelRequested();
}
