/*
 * Checks that a seeded source repeats its sequence exactly, that the ranges keep their bounds, and
 * that the shared source can be exchanged. All three kinds of draw take from one sequence, so the
 * order of calls is part of what a seed fixes.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace vashtel {
namespace {

TEST(Random, SeededSourcesRepeatAndDiffer) {
    auto draws = [](std::uint64_t seed) {
        SeededRandom random(seed);
        std::vector<double> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(random.Range(0, 100));
            out.push_back(random.Range(-1.5f, 2.5f));
            out.push_back(random.Unit());
        }
        return out;
    };
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
    // The values are fixed by the seed on every machine, so a recorded run stays valid.
    SeededRandom pinned(42);
    std::vector<int> first;
    for (int i = 0; i < 5; ++i) first.push_back(pinned.Range(0, 1000));
    // Changing the generator, or the way it maps to a range, breaks these numbers and with them
    // any recorded run.
    EXPECT_EQ(first, (std::vector<int>{406, 824, 450, 662, 381}));
    EXPECT_FLOAT_EQ(pinned.Range(0.0f, 1.0f), 0.0940682963f);
}

TEST(Random, RangesStayInsideTheirBoundsAndCoverThem) {
    SeededRandom random(1);
    std::vector<int> seen(5);
    for (int i = 0; i < 5000; ++i) {
        int value = random.Range(-2, 3);
        ASSERT_GE(value, -2);
        // The upper bound is left out for integers, while a float may reach it.
        ASSERT_LT(value, 3);
        ++seen[value + 2];
        float f = random.Range(0.5f, 0.75f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 0.75f);
        double unit = random.Unit();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
    }
    // Five values share 5000 draws, about 1000 each. The seed is fixed, so the outcome does not
    // vary between runs.
    for (int count : seen) EXPECT_GT(count, 800);
    EXPECT_EQ(random.Range(4, 4), 4);
    // An empty or reversed range gives its lower argument.
    EXPECT_EQ(random.Range(4, 1), 4);
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
    // This width does not fit in an int, so a plain subtraction of the bounds would overflow.
    int wide = random.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(Random, TheSharedSourceCanBeReplaced) {
    Random::SetShared(std::make_unique<SeededRandom>(3));
    int a = Random::Range(0, 1 << 30);
    Random::SetShared(std::make_unique<SeededRandom>(3));
    EXPECT_EQ(Random::Range(0, 1 << 30), a);
    // After null, the shared source still gives numbers.
    Random::SetShared(nullptr);
    float f = Random::Range(0.0f, 1.0f);
    EXPECT_GE(f, 0.0f);
}

}  // namespace
}  // namespace vashtel
