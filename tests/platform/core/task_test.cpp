/*
 * Drives coroutine tasks with a scheduler whose clocks move only when RunFrames is called, so
 * every wait is measured in frames of 1/60 s. The tests follow a task from its eager start through
 * waits, results and failures to its end, be it normal, by the death or deactivation of its owner,
 * or by shutdown. The scheduler is shared by all tests, so the checks that WaitingCount is zero
 * also depend on earlier tests leaving nothing waiting.
 */
#include "platform/core/task.h"
#include "platform/core/flag_up.h"
#include "platform/core/join.h"
#include "platform/core/log.h"
#include "platform/core/scheduler.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// Advances the clocks in steps of a frame at 60 per second.
void RunFrames(int frames, double timeScale = 1) {
    // The first argument moves game time and is scaled, the second moves real time and is not.
    for (int i = 0; i < frames; ++i) Scheduler::Advance(timeScale / 60.0, 1 / 60.0);
}

struct Owner : Trackable {
    int steps = 0;
    // The loop has no exit of its own; it ends only when the task is cancelled at a wait.
    Task<> Count(double interval) {
        for (;;) {
            co_await Wait(interval);
            ++steps;
        }
    }
    Task<int> Answer() {
        co_await NextFrame();
        co_return 42;
    }
    void Die() { MarkDead(); }
    void Deactivate() { MarkDeactivated(); }
};

TEST(Task, RunsAtOnceUpToItsFirstWait) {
    int stage = 0;
    // The state comes in as a parameter and not as a capture: the closure is a temporary that is
    // gone after this statement, while parameters live in the coroutine's own frame.
    auto task = [](int& stage) -> Task<> {
        stage = 1;
        co_await Wait(0.5);
        stage = 2;
    }(stage);
    EXPECT_EQ(stage, 1);
    // 29 frames are 0.483 s, just short of the wait; two more make 0.517 s.
    RunFrames(29);
    EXPECT_EQ(stage, 1);
    RunFrames(2);
    EXPECT_EQ(stage, 2);
    EXPECT_TRUE(task.IsDone());
}

TEST(Task, GameWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
    int game = 0, real = 0;
    auto a = [](int& done) -> Task<> {
        co_await Wait(1);
        done = 1;
    }(game);
    auto b = [](int& done) -> Task<> {
        co_await WaitRealtime(1);
        done = 1;
    }(real);
    // At half speed 61 frames are 1.017 s of real time but only 0.508 s of game time. The second
    // batch takes game time past 1 s too.
    RunFrames(61, 0.5);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    RunFrames(61, 0.5);
    EXPECT_EQ(game, 1);
}

TEST(Task, AwaitingGivesTheResultAndTheFailure) {
    auto child = []() -> Task<int> {
        co_await NextFrame();
        co_return 7;
    };
    auto failing = []() -> Task<int> {
        co_await NextFrame();
        throw std::runtime_error("broken");
    };
    int result = 0;
    std::string error;
    auto parent = [](auto child, auto failing, int& result, std::string& error) -> Task<> {
        result = co_await child();
        try {
            co_await failing();
        } catch (const std::runtime_error& failure) {
            error = failure.what();
        }
    }(child, failing, result, error);
    // The child and the failing task need a frame each, one after the other; the third is to
    // spare.
    RunFrames(3);
    EXPECT_EQ(result, 7);
    EXPECT_EQ(error, "broken");
    EXPECT_TRUE(parent.IsDone());
}

TEST(Task, AMemberTaskEndsWithItsObjectAndADroppedTaskRunsOn) {
    auto owner = std::make_unique<Owner>();
    Spawn(owner->Count(0.1));
    // 15 frames are 0.25 s, enough for two steps of 0.1 s. Spawn keeps no handle, so the steps
    // also show that the task runs on without one.
    RunFrames(15);
    EXPECT_EQ(owner->steps, 2);
    owner->Die();
    RunFrames(30);
    EXPECT_EQ(owner->steps, 2);
    EXPECT_EQ(Scheduler::WaitingCount(), 0u);
}

// A panel that is busy while it waits for an answer, as the account panels are.
struct BusyPanel : Trackable {
    bool busy = false;
    Task<> Ask(Completion<int>& answer) {
        // The guard lives in the task's frame, so the flag comes down however the task ends.
        FlagUp up(*this, busy);
        co_await answer.Wait();
    }
};

TEST(Task, ABusyFlagComesDownWithItsTaskButLeavesAGoneObjectAlone) {
    Completion<int> first, second;
    auto panel = std::make_unique<BusyPanel>();
    Spawn(panel->Ask(first));
    EXPECT_TRUE(panel->busy);
    first.Set(1);
    // No frame has run since Set: the waiter is resumed, and finishes, within that call.
    EXPECT_FALSE(panel->busy);

    // The object is freed while its task waits; the task unwinds when the answer comes, and its
    // guard must not write into the freed object (the sanitizers catch it if it does).
    Spawn(panel->Ask(second));
    EXPECT_TRUE(panel->busy);
    panel.reset();
    second.Set(2);
    RunFrames(2);
    EXPECT_EQ(Scheduler::WaitingCount(), 0u);
}

TEST(Task, ARoutineStopsWhenItsObjectIsDeactivated) {
    Owner owner;
    auto routine = owner.Count(0.1);
    // Deactivation ends only tasks that asked for it here. The handler, started on the same object
    // without this call, goes on until the object dies.
    routine.StopOnDeactivate();
    auto handler = owner.Count(0.1);
    RunFrames(7);
    owner.Deactivate();
    RunFrames(7);
    EXPECT_TRUE(routine.IsDone());
    EXPECT_FALSE(handler.IsDone());
    owner.Die();
    RunFrames(1);
    EXPECT_TRUE(handler.IsDone());
}

TEST(Task, ATaskAwaitingAnotherObjectsWorkEndsWhenItsOwnObjectGoesButTheWorkRunsOn) {
    bool workDone = false, ownerResumed = false;
    auto work = [](bool& done) -> Task<> {
        co_await Wait(1);
        done = true;
    };
    struct Screen : Trackable {
        Task<> Run(Task<> work, bool& resumed) {
            // The awaited task is held by this coroutine, but it does not belong to the screen, so
            // closing the screen leaves it running to its end.
            co_await work;
            resumed = true;
        }
        void Close() { MarkDead(); }
    } screen;
    auto running = screen.Run(work(workDone), ownerResumed);
    screen.Close();
    // 70 frames are 1.167 s, past the 1 s the work waits for.
    RunFrames(70);
    EXPECT_TRUE(workDone);
    EXPECT_FALSE(ownerResumed);
    EXPECT_TRUE(running.IsDone());
}

// A screen's task that handles failed calls must not take its own cancellation for one: the
// handler would go on working for a screen that is gone, as a search does when the lobby closes.
TEST(Task, ACancelledTaskPassesItsFailureHandlersAndUnwinds) {
    struct Screen : Trackable {
        bool handled = false, afterwards = false;
        Task<> Search() {
            // Cancellation unwinds from the wait without entering the handler below, and the line
            // after the handler is not reached either.
            try {
                co_await Wait(1);
            } catch (const std::exception&) {
                handled = true;
            }
            afterwards = true;
        }
        void Close() { MarkDead(); }
    };
    auto screen = std::make_unique<Screen>();
    auto search = screen->Search();
    screen->Close();
    RunFrames(70);
    EXPECT_TRUE(search.IsDone());
    EXPECT_FALSE(screen->handled);
    EXPECT_FALSE(screen->afterwards);
    // A cancelled task counts as done, but asking for its result throws.
    EXPECT_THROW(search.Result(), TaskCancelled);

    // The same holds when the whole scheduler shuts down.
    auto open = std::make_unique<Screen>();
    auto waiting = open->Search();
    Scheduler::Shutdown();
    EXPECT_TRUE(waiting.IsDone());
    EXPECT_FALSE(open->handled);
    EXPECT_FALSE(open->afterwards);
}

TEST(Task, JoinsWaitForAllOrTheFirst) {
    auto after = [](double seconds) -> Task<> { co_await Wait(seconds); };
    std::vector<Task<>> all;
    all.push_back(after(0.2));
    all.push_back(after(0.5));
    auto joined = WhenAll(std::move(all));
    std::vector<Task<>> race;
    race.push_back(after(0.5));
    race.push_back(after(0.2));
    auto first = WhenAny(std::move(race));
    // 20 frames are 0.333 s: the 0.2 s task is over and the 0.5 s one is not.
    RunFrames(20);
    EXPECT_FALSE(joined.IsDone());
    ASSERT_TRUE(first.IsDone());
    // The result of WhenAny is the position of the task that ended first, here the second in the
    // list.
    EXPECT_EQ(first.Result(), 1u);
    RunFrames(20);
    EXPECT_TRUE(joined.IsDone());
}

// Reads that fail side by side, as the house and the fighters do on a dead network: a join gives the
// first failure once every task has ended, and the later ones are awaited too instead of being logged
// as failures that nobody awaited.
TEST(Task, AJoinAwaitsEveryTaskAndGivesTheFirstFailure) {
    std::vector<std::string> errors;
    // The listener writes to a local vector, so it is removed before the test ends.
    Log::SetListener([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
    });
    auto failAfter = [](double seconds, std::string what) -> Task<> {
        co_await Wait(seconds);
        throw std::runtime_error(what);
    };
    auto failWith = [](double seconds, std::string what) -> Task<int> {
        co_await Wait(seconds);
        throw std::runtime_error(what);
        co_return 0;
    };
    auto ran = [](double seconds, bool& done) -> Task<> {
        co_await Wait(seconds);
        done = true;
    };
    bool lastRan = false;
    std::vector<Task<>> reads;
    reads.push_back(failAfter(0.1, "first"));
    reads.push_back(failAfter(0.3, "second"));
    reads.push_back(ran(0.5, lastRan));
    auto joined = WhenAll(std::move(reads));
    auto pair = WhenAll(failWith(0.2, "left"), failWith(0.4, "right"));
    // At 0.333 s "first" and "left" have already failed, yet neither join is done, because each
    // still waits for its slower tasks.
    RunFrames(20);
    EXPECT_FALSE(joined.IsDone());
    EXPECT_FALSE(pair.IsDone());
    RunFrames(20);
    ASSERT_TRUE(joined.IsDone());
    ASSERT_TRUE(pair.IsDone());
    // The failures did not stop the remaining task from finishing its work.
    EXPECT_TRUE(lastRan);
    auto failureOf = [](auto& task) -> std::string {
        try {
            task.Result();
        } catch (const std::runtime_error& failure) {
            return failure.what();
        }
        return "no failure";
    };
    EXPECT_EQ(failureOf(joined), "first");
    EXPECT_EQ(failureOf(pair), "left");
    Log::SetListener(nullptr);
    // The later failures, "second" and "right", were not reported as errors.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST(Task, CompletionResumesItsWaiters) {
    Completion<std::string> answer;
    std::string seen;
    // The task holds its own copy of the completion. Setting the original still reaches it, so
    // copies share one state.
    auto waiter = [](Completion<std::string> answer, std::string& seen) -> Task<> { seen = co_await answer.Wait(); }(
                                                                            answer, seen);
    EXPECT_TRUE(seen.empty());
    answer.Set("pong");
    EXPECT_EQ(seen, "pong");
}

TEST(Task, ShutdownUnwindsEveryWaitingTask) {
    bool unwound = false;
    struct Guard {
        bool& flag;
        ~Guard() { flag = true; }
    };
    Spawn([](bool& flag) -> Task<> {
        // The guard sits in the waiting task's frame, and its destructor shows that shutdown
        // unwinds that frame. The condition below never comes true, so nothing else could end the
        // task.
        Guard guard{flag};
        co_await WaitUntil([] { return false; });
    }(unwound));
    Scheduler::Shutdown();
    EXPECT_TRUE(unwound);
    EXPECT_EQ(Scheduler::WaitingCount(), 0u);
}

}  // namespace
}  // namespace vashtel
