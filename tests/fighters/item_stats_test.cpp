#include "fighters/item_stats.h"
#include "backend/tables/table_cache.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

TEST(SelectedWeaponStats, ShowsTheOwnedLevelOrTheRarityLevelWithWhatTheNextAdds) {
    Weapons::Weapon::Level low, high;
    low.Damage = 10;
    low.Weight = 9;
    high.Damage = 12;
    high.Weight = 7;
    CacheableData<Weapons>::Instance().data = {
        {.ID = "owned", .Rarity = Rarity::Common, .Power = 10, .Levels = {low, high}},
        {.ID = "rare", .Rarity = Rarity::Uncommon, .Power = 10, .Levels = {low, high}}};
    SelectedFighterData::Instance().Weapons = {{"owned", 1}};
    UISelectedWeaponStatsController panel;
    using Row = Weapons::Weapon::Level;

    panel.SetWeaponID("owned");
    EXPECT_EQ(panel.Value<&Row::Damage>(), "10");
    EXPECT_EQ(panel.Next<&Row::Damage>(), "+2");
    EXPECT_EQ(panel.Next<&Row::Weight>(), " ") << "a lighter next level shows no minus sign";
    EXPECT_EQ(panel.Mastery(), "10");

    panel.SetWeaponID("rare");
    EXPECT_EQ(panel.LevelText(), "2") << "a weapon not owned shows the level its rarity starts at";
    EXPECT_EQ(panel.Value<&Row::Damage>(), "12");
    EXPECT_EQ(panel.Next<&Row::Damage>(), " ") << "the last level has no next one";
    EXPECT_EQ(panel.Mastery(), "12");

    panel.SetWeaponID("missing");
    EXPECT_EQ(panel.Value<&Row::Damage>(), "-");
    EXPECT_EQ(panel.Mastery(), "-");
}

}  // namespace
}  // namespace vashtel
