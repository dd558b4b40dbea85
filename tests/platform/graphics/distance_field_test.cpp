#include "platform/graphics/distance_field.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

TEST(DistanceField, MeasuresFromTheEdgeInsideAndOut) {
    // A 10 x 10 bitmap whose left half is covered, with a half-covered column on the edge.
    std::vector<std::uint8_t> coverage(100, 0);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 5; ++x) coverage[y * 10 + x] = 255;
        coverage[y * 10 + 5] = 128;
    }
    const int spread = 8;
    std::vector<std::uint8_t> field = DistanceField(coverage.data(), 10, 10, 10, spread);
    ASSERT_EQ(field.size(), 26u * 26u);
    auto at = [&](int x, int y) { return int(field[std::size_t(y + spread) * 26 + x + spread]); };
    EXPECT_NEAR(at(5, 5), 128, 2);         // on the edge
    EXPECT_NEAR(at(4, 5), 128 + 16, 10);   // a pixel inside
    EXPECT_NEAR(at(8, 5), 128 - 48, 10);   // three pixels outside
    EXPECT_GT(at(2, 5), at(4, 5));         // deeper inside, higher
    EXPECT_EQ(at(10 + spread - 1, 5), 0);  // the margin's far side is fully outside
    // Nothing covered: everything is far outside.
    std::vector<std::uint8_t> empty(16, 0);
    for (std::uint8_t value : DistanceField(empty.data(), 4, 4, 4, 2)) EXPECT_EQ(value, 0);
}

}  // namespace
}  // namespace vashtel
