#pragma once
// Runs blocking reading work (PDF rendering, text recognition, decoding and
// transcription) on a thread of the global pool and resumes the awaiting
// coroutine on its own thread with the result or the exception.

#include <QCoroFuture>
#include <QCoroTask>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace MaterialReading::detail {

template <class F>
auto runInWorker(F work) -> QCoro::Task<std::invoke_result_t<F&>> {
    using Result = std::invoke_result_t<F&>;
    struct Outcome {
        std::optional<Result> value;
        std::exception_ptr error;
    };
    Outcome outcome = co_await QtConcurrent::run([work = std::move(work)]() mutable {
        Outcome out;
        try {
            out.value.emplace(work());
        } catch (...) {
            out.error = std::current_exception();
        }
        return out;
    });
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    co_return std::move(*outcome.value);
}

}  // namespace MaterialReading::detail
