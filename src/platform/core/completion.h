/*
 * Lets tasks wait for a result that is set once. Copies of a completion share one state, so the
 * side that sets it and the tasks in Wait may hold separate copies. Finish publishes the result
 * and resumes the waiting handles inside the Set or Fail call.
 */
#pragma once

#include "platform/core/task.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace vashtel {

// A result that arrives from outside the task world (an answered request, a closed dialog); tasks
// await it and resume on the main thread when it is set.
template <class T = void>
class Completion {
public:
    Completion() : state_(std::make_shared<State>()) {}

    bool IsSet() const { return state_->set; }

    template <class... V>
    void Set(V&&... value) {
        // The first outcome wins: a later Set or Fail changes nothing and resumes nobody.
        if (state_->set) return;
        if constexpr (!std::is_void_v<T>) state_->value.emplace(std::forward<V>(value)...);
        Finish();
    }
    void Fail(std::exception_ptr error) {
        if (state_->set) return;
        state_->error = std::move(error);
        Finish();
    }

    Task<T> Wait() const {
        // The frame holds the state itself, since the completion may be destroyed while the task
        // waits.
        auto state = state_;
        co_await Awaiter{state};
        if (state->error) std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>) co_return *state->value;
    }

private:
    struct State {
        bool set = false;
        std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> waiting;
    };
    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->set; }
        void await_suspend(std::coroutine_handle<> handle) { state->waiting.push_back(handle); }
        void await_resume() const noexcept {}
    };

    void Finish() {
        auto state = state_;
        // Set before resuming, so that a resumed task that waits again passes straight through.
        state->set = true;
        auto waiting = std::move(state->waiting);
        for (auto handle : waiting) handle.resume();
    }

    std::shared_ptr<State> state_;
};

}  // namespace vashtel
