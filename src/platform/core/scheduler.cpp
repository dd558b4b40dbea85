#include "platform/core/scheduler.h"

#include "platform/core/log.h"

#include <vector>

namespace vashtel {
namespace {

struct SchedulerState {
    std::vector<Scheduler::Entry> waiting;
    double gameTime = 0;
    double realTime = 0;
    std::uint64_t frame = 0;
    bool shuttingDown = false;
};

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

bool IsDue(const Scheduler::Entry& entry, const SchedulerState& state) {
    if (state.shuttingDown || entry.promise->binding.IsBroken()) return true;
    if (entry.until) return entry.until();
    if (entry.frame) return state.frame >= entry.frame;
    return (entry.clock == Scheduler::Clock::Game ? state.gameTime : state.realTime) >= entry.due;
}

}  // namespace

namespace detail {

bool TaskBinding::IsBroken() const {
    if (!bound) return false;
    auto state = life.lock();
    if (!state || !state->alive) return true;
    return stopOnDeactivate && state->activation != activation;
}

void ThrowIfCancelled(const PromiseBase& promise) {
    if (State().shuttingDown || promise.binding.IsBroken()) throw TaskCancelled();
}

void PromiseBase::ReportUnobserved() const {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const TaskCancelled&) {
    } catch (const std::exception& failure) {
        Log::Error("A task failed and nobody awaited it: {}", failure.what());
    } catch (...) {
        Log::Error("A task failed with an unknown error and nobody awaited it");
    }
}

}  // namespace detail

void Scheduler::Advance(double gameSeconds, double realSeconds) {
    SchedulerState& state = State();
    state.gameTime += gameSeconds;
    state.realTime += realSeconds;
    ++state.frame;

    // Tasks resumed now may queue new waits; those start counting from this frame on.
    std::vector<Entry> due;
    std::vector<Entry> pending;
    for (auto& entry : state.waiting) (IsDue(entry, state) ? due : pending).push_back(std::move(entry));
    state.waiting = std::move(pending);
    for (auto& entry : due) entry.handle.resume();
}

void Scheduler::Shutdown() {
    SchedulerState& state = State();
    state.shuttingDown = true;
    while (!state.waiting.empty()) {
        auto waiting = std::move(state.waiting);
        state.waiting.clear();
        for (auto& entry : waiting) entry.handle.resume();
    }
    state.shuttingDown = false;
}

void Scheduler::Enqueue(Entry entry) { State().waiting.push_back(std::move(entry)); }
double Scheduler::GameTime() { return State().gameTime; }
double Scheduler::RealTime() { return State().realTime; }
std::uint64_t Scheduler::Frame() { return State().frame; }
std::size_t Scheduler::WaitingCount() { return State().waiting.size(); }
bool Scheduler::IsShuttingDown() { return State().shuttingDown; }

detail::ScheduledWait Wait(double seconds) {
    return {Scheduler::Entry{.clock = Scheduler::Clock::Game, .due = Scheduler::GameTime() + seconds}};
}

detail::ScheduledWait WaitRealtime(double seconds) {
    return {Scheduler::Entry{.clock = Scheduler::Clock::Real, .due = Scheduler::RealTime() + seconds}};
}

detail::ScheduledWait NextFrame() { return {Scheduler::Entry{.frame = Scheduler::Frame() + 1}}; }

detail::ScheduledWait WaitUntil(std::function<bool()> condition) {
    return {Scheduler::Entry{.until = std::move(condition)}};
}

}  // namespace vashtel
