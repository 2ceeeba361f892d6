#pragma once
// Cancellation shared by long work: AI calls, child processes, network replies
// and reading jobs on the thread pool.
//
// A CancellationSource belongs to whoever started the work (a job object, a
// view model); it hands out CancelTokens. Workers on any thread poll
// isCancelled(); code on an event loop asks to be called back with onCancel().
// A default token is never cancelled, so every API can take one with `= {}`.
#include <QMetaObject>
#include <QObject>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>

namespace detail {
class CancelState : public QObject {
    Q_OBJECT
public:
    std::atomic_bool cancelled{false};
signals:
    void cancelRequested();
};
} // namespace detail

class CancelToken {
public:
    CancelToken() = default;
    bool isCancelled() const { return m_state && m_state->cancelled.load(std::memory_order_acquire); }
    bool canBeCancelled() const { return m_state != nullptr; }
    // Calls `f` on `context`'s thread once cancellation is requested (at once,
    // queued, when it already was). The connection ends with `context`.
    QMetaObject::Connection onCancel(QObject* context, std::function<void()> f) const;

private:
    friend class CancellationSource;
    explicit CancelToken(std::shared_ptr<detail::CancelState> s) : m_state(std::move(s)) {}
    std::shared_ptr<detail::CancelState> m_state;
};

// Thrown by work below the AI layer (reading and importing files) that
// stopped because its token was cancelled; AI work throws AIError::cancelled.
class CancelledError : public std::exception {
public:
    const char* what() const noexcept override { return "Cancelled."; }
};

// Throws CancelledError when `token` is cancelled.
inline void throwIfCancelled(const CancelToken& token)
{
    if (token.isCancelled()) throw CancelledError();
}

class CancellationSource {
public:
    CancellationSource();
    CancelToken token() const { return CancelToken(m_state); }
    // Thread-safe; the callbacks run on their contexts' threads. Idempotent.
    void cancel();
    bool isCancelled() const { return m_state->cancelled.load(std::memory_order_acquire); }

private:
    std::shared_ptr<detail::CancelState> m_state;
};
