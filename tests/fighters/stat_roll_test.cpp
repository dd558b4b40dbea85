/*
 * Checks the strip of numbers a stat roll runs through, feeding it scripted draws so that repeated
 * neighbours can be forced. A strip is expected to have 32 entries: 30 drawn ones, then a closing
 * pair that ends on the gain.
 */
#include "fighters/stat_roll.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// Draws in order from a fixed list, so a test chooses where neighbours repeat.
struct ScriptedRandom : RandomSource {
    std::vector<int> draws;
    std::size_t next = 0;
    // The upper bound is exclusive, so Range(3, 6) turns a scripted 9 into 5 and a 0 into 3; the
    // list starts over when it runs out.
    int Range(int min, int max) override { return std::clamp(draws[next++ % draws.size()], min, max - 1); }
    float Range(float min, float) override { return min; }
    double Unit() override { return 0; }
};

TEST(StatRollStrip, NeighboursDifferAndTheStripStopsOnTheGain) {
    ScriptedRandom random;
    random.draws = {3, 3, 4, 4, 4, 5, 3, 9, 0};
    std::vector<int> strip = StatRollStrip({3, 5, 1}, 4, random);
    ASSERT_EQ(strip.size(), 32u);
    for (std::size_t i = 0; i < 30; ++i) {
        EXPECT_GE(strip[i], 3);
        EXPECT_LE(strip[i], 5);
        if (i > 0) EXPECT_NE(strip[i], strip[i - 1]) << "at " << i;
    }
    EXPECT_EQ(strip[30], 3);
    EXPECT_EQ(strip[31], 4);

    // The third number scales the range: 3 to 5 times 7 gives 21 to 35.
    random.draws = {21, 21, 40, 28, 0};
    std::vector<int> health = StatRollStrip({3, 5, 7}, 28, random);
    EXPECT_GE(*std::min_element(health.begin(), health.begin() + 30), 21);
    EXPECT_LE(*std::max_element(health.begin(), health.begin() + 30), 35);
}

// With a single possible value neighbours cannot differ, so redrawing until they do would not end.
TEST(StatRollStrip, ARangeOfOneValueStillFinishes) {
    ScriptedRandom random;
    random.draws = {2};
    std::vector<int> strip = StatRollStrip({2, 2, 1}, 2, random);
    EXPECT_EQ(strip.size(), 32u);
    EXPECT_EQ(strip[0], 2);
    EXPECT_EQ(strip[29], 2);
}

}  // namespace
}  // namespace vashtel
