#include "lobby/house/house_track.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

DojoLevelUpRewards Table() {
    DojoLevelUpRewards table;
    for (int xp : {100, 300, 600, 1000}) table.data.push_back({0, 0, 50, xp});
    return table;
}

DojoData House(int xp, int level, int claimed) {
    DojoData house;
    house.XP = xp;
    house.Level = level;
    house.ClaimedLevel = claimed;
    return house;
}

TEST(HouseTrack, RowsShowLevelsTwoToTheLastButOneWithTheirStates) {
    // Level 4 reached, level 2 claimed: 3 is next, 4 waits for it, 5 is out of reach.
    const auto rows = BuildHouseTrack(Table(), House(650, 4, 2));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].level, 2);
    EXPECT_EQ(rows[0].state, HouseRowState::Claimed);
    EXPECT_EQ(rows[1].state, HouseRowState::Ready);
    EXPECT_EQ(rows[2].state, HouseRowState::Waiting);
    EXPECT_FALSE(CanClaim(rows[0]));
    EXPECT_TRUE(CanClaim(rows[1]));
    EXPECT_FALSE(CanClaim(rows[2]));
    // The track brings the next level to claim into view, not the one just claimed.
    EXPECT_EQ(HouseTrackFocus(rows, House(650, 4, 2)), 1u);

    const auto fresh = BuildHouseTrack(Table(), House(0, 1, 1));
    EXPECT_EQ(fresh[0].state, HouseRowState::Locked);
    EXPECT_EQ(HouseTrackFocus(fresh, House(0, 1, 1)), 0u);
    EXPECT_EQ(HouseTrackFocus(fresh, House(2000, 5, 4)), 2u);  // all claimed: the last row
    EXPECT_EQ(HouseTrackFocus({}, House(0, 1, 1)), std::nullopt);
}

TEST(HouseTrack, EachBarRunsBetweenTheMidpointsAroundItsLevel) {
    struct Case {
        int xp;
        float row0, row1;
    };
    // Row 0 (level 2 at 100 XP) runs from 0 to 200, row 1 (level 3 at 300) from 200 to 450.
    const Case cases[] = {{0, 0, 0},       {50, 0.25f, 0}, {100, 0.5f, 0},  {150, 0.75f, 0}, {200, 1, 0},
                          {250, 1, 0.25f}, {300, 1, 0.5f}, {375, 1, 0.75f}, {450, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xp);
        const auto rows = BuildHouseTrack(Table(), House(c.xp, 2, 1));
        EXPECT_FLOAT_EQ(rows[0].progress, c.row0);
        EXPECT_FLOAT_EQ(rows[1].progress, c.row1);
    }
}

}  // namespace
}  // namespace vashtel
