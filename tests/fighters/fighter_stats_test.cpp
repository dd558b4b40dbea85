/*
 * Puts two one-level spirits into the shared spirit table, equips them in turn on the shared
 * selected fighter, and checks the boost texts the panel gives after each Raise.
 */
#include "fighters/fighter_stats.h"
#include "backend/tables/spirits.h"
#include "backend/tables/table_cache.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

TEST(SelectedFighterStats, SpiritBoostsAreAssignedSoTheSecondOfOneStatStands) {
    auto& spirits = CacheableData<Spirits>::Instance();
    spirits.data.resize(2);
    spirits.data[0].ID = "str";
    spirits.data[0].Levels.resize(1);
    spirits.data[0].Levels[0].BoostA = static_cast<int>(Stat::STR);
    spirits.data[0].Levels[0].BoostValueA = 3;
    spirits.data[1].ID = "agi";
    spirits.data[1].Levels.resize(1);
    // Both boosts name agility, 2 first and 5 second; the panel then reads +5, not the sum of 7,
    // as the later boost overwrites the earlier.
    spirits.data[1].Levels[0].BoostA = spirits.data[1].Levels[0].BoostB = static_cast<int>(Stat::AGI);
    spirits.data[1].Levels[0].BoostValueA = 2;
    spirits.data[1].Levels[0].BoostValueB = 5;

    auto& fighter = SelectedFighterData::Instance();
    // Read back as 2: the fraction is dropped, where rounding would give 3.
    fighter.CharacterData.Color1Idx = 2.7f;
    fighter.EquippedSpirit = {"str", 1};
    UISelectedFighterStatsController panel;
    panel.Raise();
    EXPECT_TRUE(panel.IsBoosted<1>());
    EXPECT_EQ(panel.BoostedValue<1>(), "+3");
    EXPECT_FALSE(panel.IsBoosted<3>());
    EXPECT_EQ(panel.BoostedValue<3>(), "+0");
    EXPECT_EQ(panel.Color1Idx(), 2);

    fighter.EquippedSpirit = {"agi", 1};
    panel.Raise();
    EXPECT_EQ(panel.BoostedValue<3>(), "+5");
    EXPECT_FALSE(panel.IsBoosted<1>()) << "the boosts start from zero at every refresh";

    fighter.EquippedSpirit = {};
    panel.Raise();
    EXPECT_FALSE(panel.IsBoosted<3>());
    EXPECT_EQ(panel.Spirit(), "");
}

}  // namespace
}  // namespace vashtel
