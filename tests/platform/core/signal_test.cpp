#include "platform/core/signal.h"
#include "platform/core/handle.h"

#include <gtest/gtest.h>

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
