/*
 * Checks how LeagueDesc splits a text of the form bucket|score|wins|losses, where a bucket such as
 * L2T1_7 also carries the league and tier numbers.
 */
#include "backend/records/league_desc.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

TEST(LeagueDesc, ParsesBucketCodes) {
    struct Case {
        const char* raw;  // null for a missing text
        std::string bucket, league;
        int leagueId, tierId, score, wins, losses;
    };
    // A part that is absent or not a number becomes 0 without stopping the parts after it:
    // L1T2_3|x|5 gives score 0, then 5 wins and 0 losses.
    const Case cases[] = {
        {"L2T1_7|150|12|4", "L2T1_7", "L2T1", 2, 1, 150, 12, 4},
        {nullptr, "L0T0", "L0T0", 0, 0, 0, 0, 0},
        {"Unranked", "Unranked", "Unranked", 0, 0, 0, 0, 0},
        {"L1T2_3|x|5", "L1T2_3", "L1T2", 1, 2, 0, 5, 0},
        {"L10T0", "L10T0", "L10T0", 10, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::string raw = c.raw ? c.raw : "";
        // Position and zone come from these arguments and not from the text.
        LeagueDesc desc(c.raw ? &raw : nullptr, 3, 1);
        SCOPED_TRACE(c.raw ? c.raw : "null");
        EXPECT_EQ(desc.Bucket, c.bucket);
        EXPECT_EQ(desc.League, c.league);
        EXPECT_EQ(desc.leagueId, c.leagueId);
        EXPECT_EQ(desc.tierId, c.tierId);
        EXPECT_EQ(desc.score, c.score);
        EXPECT_EQ(desc.wins, c.wins);
        EXPECT_EQ(desc.losses, c.losses);
        EXPECT_EQ(desc.position, 3);
        EXPECT_EQ(desc.zone, 1);
    }
    EXPECT_EQ(LeagueDesc().position, -1);
}

}  // namespace
}  // namespace vashtel
