#include "fighters/drag_rotator.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/screen.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// A drag of 100 to the right and 40 up turns the element by 70 degrees across a wide screen and by
// 30 across a tall one; let go, it spins on, slowing, until it is slower than the threshold.
TEST(DragRotator2D, TurnsByTheDragAndSpinsOnUntilItSlowsDown) {
    Types::Register<Component>("Component");
    Types::Register<DragRotator2D, Component>("DragRotator2D");
    Object& element = Engine::ActiveScene().CreateObject("Weapon");
    element.Local().rotation = -45;
    auto& rotator = element.AddComponent<DragRotator2D>();
    struct Case {
        Vec2 screen;
        float turned;
    } cases[] = {{{1920, 1080}, 70}, {{1080, 1920}, 30}};
    for (const Case& c : cases) {
        Screen::SetSize(c.screen);
        element.Local().rotation = -45;
        rotator.BeginDrag({500, 500});
        rotator.Drag({100, 40}, 0.1f);
        EXPECT_FLOAT_EQ(element.Local().rotation, -45 + c.turned) << c.screen.y;
        EXPECT_FLOAT_EQ(rotator.AngularVelocity(), c.turned / 0.1f);
        rotator.Spin(0.1f);
        EXPECT_FLOAT_EQ(element.Local().rotation, -45 + c.turned) << "a held element does not spin";
        PointerEvent release;
        rotator.OnEndDrag(release);
    }
    Screen::SetSize({1920, 1080});
    // Let go at 300 degrees a second: each frame turns it on and slows it by (1 - 0.15 t).
    const float before = element.Local().rotation;
    rotator.Spin(0.5f);
    EXPECT_FLOAT_EQ(element.Local().rotation, before + 150);
    EXPECT_FLOAT_EQ(rotator.AngularVelocity(), 300 * (1 - 0.15f * 0.5f));
    for (int frame = 0; frame < 400 && rotator.AngularVelocity() >= rotator.stopThreshold; ++frame) rotator.Spin(1);
    const float stopped = element.Local().rotation;
    ASSERT_LT(rotator.AngularVelocity(), rotator.stopThreshold);
    rotator.Spin(1);
    EXPECT_FLOAT_EQ(element.Local().rotation, stopped);
}

}  // namespace
}  // namespace vashtel
