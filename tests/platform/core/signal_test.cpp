#include "platform/core/signal.h"
#include "platform/core/handle.h"

#include <gtest/gtest.h>

#include <memory>

namespace vashtel {
namespace {

TEST(Signal, ASubscriptionEndsWithItsConnection) {
    Signal<int> changed;
    int sum = 0;
    {
        Connection connection = changed.Connect([&](int v) { sum += v; });
        changed(2);
    }
    changed(5);
    EXPECT_EQ(sum, 2);
    EXPECT_TRUE(changed.IsEmpty());
}

TEST(Signal, ListenersMayDisconnectAndDestroyTheSignalWhileItFires) {
    auto signal = std::make_unique<Signal<>>();
    Connection first, second;
    int calls = 0;
    first = signal->Connect([&] {
        ++calls;
        second.Disconnect();
    });
    second = signal->Connect([&] { ++calls; });
    auto* raw = signal.get();
    Connection third = raw->Connect([&] { signal.reset(); });
    raw->Emit();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(signal, nullptr);
}

// A signal that never fires, as the language change does during a run, lets go of the subscribers
// that have gone: each scene builds thousands of them, and their callbacks hold what they captured.
TEST(Signal, LetsGoOfEndedSubscriptionsWithoutFiring) {
    Signal<> seldom;
    auto held = std::make_shared<int>(0);
    Connection kept = seldom.Connect([held] { ++*held; });
    for (int i = 0; i < 10000; ++i) {
        Connection gone = seldom.Connect([held] { ++*held; });
    }
    EXPECT_LT(held.use_count(), 40);
    seldom();
    EXPECT_EQ(*held, 1);
}

TEST(Handle, ReadsAsEmptyOnceItsObjectIsGone) {
    struct Thing : Trackable {
        int value = 3;
    };
    Handle<Thing> handle;
    {
        Thing thing;
        handle = Handle<Thing>(thing);
        EXPECT_EQ(handle->value, 3);
    }
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.Get(), nullptr);
}

}  // namespace
}  // namespace vashtel
