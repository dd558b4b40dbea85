#include "app/drive/frame_times.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace vashtel {
namespace {

// The counted quantiles are those of the sorted durations, within the counts' step, for frames that
// fall among the counts and for the slow ones past them.
TEST(FrameTimes, GivesTheQuantilesOfTheSortedDurations) {
    std::mt19937 random(5);
    std::lognormal_distribution<double> duration(0.0, 1.2);
    FrameTimes counted;
    std::vector<double> all;
    for (int i = 0; i < 50000; ++i) {
        double ms = duration(random);
        if (i % 997 == 0) ms = 250 + i / 100.0;  // a scene loading now and then
        counted.Add(ms);
        all.push_back(ms);
    }
    std::sort(all.begin(), all.end());
    for (double fraction : {0.0, 0.5, 0.9, 0.99, 0.999, 1.0}) {
        double exact = all[std::size_t(fraction * double(all.size() - 1))];
        EXPECT_NEAR(counted.Quantile(fraction), exact, 0.01) << fraction;
    }
    EXPECT_EQ(counted.Count(), all.size());
    EXPECT_EQ(FrameTimes().Quantile(0.5), 0);
}

}  // namespace
}  // namespace vashtel
