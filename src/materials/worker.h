#pragma once
// Runs blocking reading work (PDF rendering, text recognition, decoding and
// transcription) on a thread of the global pool. A coroutine co_awaits the
// returned future, which resumes it on its own thread, and then calls take(),
// which gives the result or rethrows what the work threw; offThread does both.
//
// Keep the future in a named variable and co_await that: GCC 12 destroys a
// temporary argument of a call inside a co_await expression twice. For the
// same reason the exception is rethrown in a statement of its own.

#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace MaterialReading::detail {

template <class T>
struct WorkOutcome {
    std::optional<T> value;
    std::exception_ptr error;

    T take()
    {
        if (error)
            std::rethrow_exception(error);
        return std::move(*value);
    }
};

template <class F>
auto runInWorker(F work) -> QFuture<WorkOutcome<std::invoke_result_t<F&>>>
{
    using Outcome = WorkOutcome<std::invoke_result_t<F&>>;
    return QtConcurrent::run([work = std::move(work)]() mutable {
        Outcome out;
        try {
            out.value.emplace(work());
        } catch (...) {
            out.error = std::current_exception();
        }
        return out;
    });
}

// The coroutine form: awaits the work and gives its result or rethrows.
template <class F>
auto offThread(F work) -> QCoro::Task<std::invoke_result_t<F&>>
{
    auto future = runInWorker(std::move(work));
    auto outcome = co_await future;
    co_return outcome.take();
}

}  // namespace MaterialReading::detail
