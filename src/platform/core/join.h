#pragma once

#include "platform/core/completion.h"
#include "platform/core/task.h"

#include <memory>
#include <tuple>
#include <vector>

namespace vashtel {

// Waits for every task; tasks already run side by side, since each starts at once.
inline Task<> WhenAll(std::vector<Task<>> tasks) {
    for (auto& task : tasks) co_await task;
}

// Waits for both tasks and gives both results.
template <class A, class B>
Task<std::tuple<A, B>> WhenAll(Task<A> first, Task<B> second) {
    A a = co_await first;
    B b = co_await second;
    co_return std::tuple<A, B>{std::move(a), std::move(b)};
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
