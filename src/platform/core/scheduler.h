#pragma once

#include "platform/core/task.h"

#include <coroutine>
#include <cstddef>
#include <functional>

namespace vashtel {

// The main thread's queue of waiting tasks, advanced once a frame by whoever owns the clock.
class Scheduler {
public:
    // Moves both clocks on and resumes every task whose wait is over.
    static void Advance(double gameSeconds, double realSeconds);
    // Resumes every waiting task with TaskCancelled, so that all of them unwind and free their frames.
    static void Shutdown();

    static double GameTime();
    static double RealTime();
    static std::uint64_t Frame();
    static std::size_t WaitingCount();
    static bool IsShuttingDown();

    enum class Clock { Game, Real };
    struct Entry {
        std::coroutine_handle<> handle;
        const detail::PromiseBase* promise = nullptr;
        Clock clock = Clock::Game;
        double due = 0;
        std::uint64_t frame = 0;
        std::function<bool()> until;
    };
    static void Enqueue(Entry entry);
};

namespace detail {

// The awaiter of every scheduled wait; it checks the waiting task on the way back.
struct ScheduledWait {
    Scheduler::Entry entry;
    const PromiseBase* promise = nullptr;

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        promise = &handle.promise();
        entry.handle = handle;
        entry.promise = promise;
        Scheduler::Enqueue(std::move(entry));
    }
    void await_resume() const { ThrowIfCancelled(*promise); }
};

}  // namespace detail

// Waits this many seconds of game time, which follows the time scale.
detail::ScheduledWait Wait(double seconds);
// Waits this many seconds of real time, whatever the time scale.
detail::ScheduledWait WaitRealtime(double seconds);
// Waits until the next frame.
detail::ScheduledWait NextFrame();
// Waits until the condition holds, testing it once a frame.
detail::ScheduledWait WaitUntil(std::function<bool()> condition);

}  // namespace vashtel
