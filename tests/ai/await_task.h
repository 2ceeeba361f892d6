#pragma once
// Waits for a coroutine in a test, spinning the event loop, and passes on
// whatever it throws (QCoro::waitFor of this QCoro version would hang on an
// exception instead).
#include <QCoro/QCoroTask>
#include <QEventLoop>

#include <exception>
#include <optional>

namespace awaitdetail {
template<typename T>
QCoro::Task<> drive(QCoro::Task<T> task, std::optional<T>& result, std::exception_ptr& error, bool& done,
                    QEventLoop& loop)
{
    try {
        result.emplace(co_await std::move(task));
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}

inline QCoro::Task<> driveVoid(QCoro::Task<> task, std::exception_ptr& error, bool& done, QEventLoop& loop)
{
    try {
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}
} // namespace awaitdetail

template<typename T>
T awaitTask(QCoro::Task<T>&& task)
{
    QEventLoop loop;
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
    awaitdetail::drive<T>(std::move(task), result, error, done, loop);
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

inline void awaitTask(QCoro::Task<>&& task)
{
    QEventLoop loop;
    std::exception_ptr error;
    bool done = false;
    awaitdetail::driveVoid(std::move(task), error, done, loop);
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
}
