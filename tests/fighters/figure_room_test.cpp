#include "fighters/figure_room.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// The room's tighter side decides, within the limits: a narrow panel shrinks the figure to its
// width, a wide one stops at the height, and neither passes the scales set.
TEST(FigureRoom, TheTighterSideDecidesWithinTheLimits) {
    FigureRoom room;
    room.room = {500, 500};
    room.minScale = 0.5f;
    room.maxScale = 0.8f;
    struct Case {
        Vec2 size;
        float scale;
    } cases[] = {
        {{300, 400}, 0.6f},   // narrow: the width decides
        {{2000, 350}, 0.7f},  // wide: the height decides
        {{100, 100}, 0.5f},   // too small: the least scale
        {{900, 900}, 0.8f},   // roomy: the greatest
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(room.ScaleFor(c.size), c.scale) << c.size.x << "x" << c.size.y;
}

}  // namespace
}  // namespace vashtel
