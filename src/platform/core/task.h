#pragma once

#include "platform/core/handle.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace vashtel {

// Thrown inside a task whose object has gone (or, for a routine, has been deactivated), so that the
// task unwinds through its own destructors. Nobody reports it. It is no std::exception: a task's
// handler for failed calls would otherwise take it for one and go on working for an object that is
// no longer there.
struct TaskCancelled {
    const char* what() const noexcept { return "task cancelled"; }
};

namespace detail {

// What a task's frame is tied to: a member coroutine of a Trackable object ends with the object.
struct TaskBinding {
    std::weak_ptr<LifeState> life;
    bool bound = false;
    bool stopOnDeactivate = false;
    std::uint32_t activation = 0;

    bool IsBroken() const;
};

struct PromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    TaskBinding binding;
    bool detached = false;
    bool observed = false;

    template <class Self, class... Rest>
    void Bind(Self& self) {
        if constexpr (std::is_base_of_v<Trackable, std::remove_cvref_t<Self>>) {
            binding.life = self.Life();
            binding.bound = true;
        }
    }
    void ReportUnobserved() const;
};

// Resumes the awaiting task, or frees a finished task that nobody holds.
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
        PromiseBase& promise = handle.promise();
        if (promise.continuation) return promise.continuation;
        if (promise.detached) {
            promise.ReportUnobserved();
            handle.destroy();
        }
        return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

// Throws TaskCancelled when the resuming task's object is gone or the scheduler shuts down.
void ThrowIfCancelled(const PromiseBase& promise);

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    template <class V>
    void return_value(V&& result) {
        value.emplace(std::forward<V>(result));
    }
    T TakeValue() { return std::move(*value); }
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
    void TakeValue() {}
};

}  // namespace detail

// A coroutine that runs at once up to its first wait and resumes on the main thread. Dropping the
// Task lets it run on to its end; a member coroutine of a Trackable object ends with that object.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<T> {
        promise_type() = default;
        template <class Self, class... Rest>
        explicit promise_type(Self& self, Rest&...) {
            this->Bind(self);
        }
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        detail::FinalAwaiter final_suspend() noexcept { return {}; }
        void unhandled_exception() { this->error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool IsValid() const { return bool(handle_); }
    bool IsDone() const { return !handle_ || handle_.done(); }
    bool HasFailed() const { return handle_ && handle_.done() && handle_.promise().error; }

    // Makes the task stop when its object is deactivated, as a timed routine does.
    Task& StopOnDeactivate() {
        if (handle_ && handle_.promise().binding.bound) {
            auto& binding = handle_.promise().binding;
            binding.stopOnDeactivate = true;
            if (auto life = binding.life.lock()) binding.activation = life->activation;
        }
        return *this;
    }

    // The result of a finished task; rethrows its failure.
    T Result() {
        auto& promise = handle_.promise();
        promise.observed = true;
        if (promise.error) std::rethrow_exception(promise.error);
        return promise.TakeValue();
    }

    auto operator co_await() && { return Awaiter{handle_}; }
    auto operator co_await() & { return Awaiter{handle_}; }

private:
    struct Awaiter {
        Handle child;
        detail::PromiseBase* parent = nullptr;

        bool await_ready() const noexcept { return false; }
        // Always "suspends" so that the awaiting task is known, and is checked, even when the child
        // finished at once (it may have destroyed the awaiting object on the way).
        template <class ParentPromise>
        bool await_suspend(std::coroutine_handle<ParentPromise> awaiting) noexcept {
            parent = &awaiting.promise();
            if (child.done()) return false;
            child.promise().continuation = awaiting;
            return true;
        }
        T await_resume() {
            child.promise().continuation = {};
            child.promise().observed = true;
            if (parent) detail::ThrowIfCancelled(*parent);
            if (child.promise().error) std::rethrow_exception(child.promise().error);
            return child.promise().TakeValue();
        }
    };

    explicit Task(Handle handle) : handle_(handle) {}

    void Release() {
        if (!handle_) return;
        if (handle_.done()) {
            if (!handle_.promise().observed) handle_.promise().ReportUnobserved();
            handle_.destroy();
        } else {
            handle_.promise().detached = true;
        }
        handle_ = {};
    }

    Handle handle_;
};

// Starts a task and lets it run to its end on its own.
template <class T>
void Spawn(Task<T> task) {
    (void)task;
}

}  // namespace vashtel
