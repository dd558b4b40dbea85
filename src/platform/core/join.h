#pragma once

#include "platform/core/completion.h"
#include "platform/core/task.h"

#include <exception>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace vashtel {

// Waits for every task, then gives the first failure; tasks already run side by side, since each
// starts at once. A task after a failed one is still awaited, so its own failure is not left to be
// reported as one that nobody awaited.
inline Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr failure;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (const TaskCancelled&) {
            throw;
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

// Waits for both tasks and gives both results, or the first failure once both have ended.
template <class A, class B>
Task<std::tuple<A, B>> WhenAll(Task<A> first, Task<B> second) {
    std::optional<A> a;
    std::optional<B> b;
    std::exception_ptr failure;
    try {
        a.emplace(co_await first);
    } catch (const TaskCancelled&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        b.emplace(co_await second);
    } catch (const TaskCancelled&) {
        throw;
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    if (failure) std::rethrow_exception(failure);
    co_return std::tuple<A, B>{std::move(*a), std::move(*b)};
}

// Waits for the first of the tasks to end and gives its index; the others run on to their own end.
inline Task<std::size_t> WhenAny(std::vector<Task<>> tasks) {
    Completion<std::size_t> first;
    std::vector<Task<>> watchers;
    watchers.reserve(tasks.size());
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        watchers.push_back([](Task<> task, Completion<std::size_t> done, std::size_t i) -> Task<> {
            try {
                co_await task;
            } catch (...) {
                done.Set(i);
                throw;
            }
            done.Set(i);
        }(std::move(tasks[index]), first, index));
    }
    co_return co_await first.Wait();
}

}  // namespace vashtel
