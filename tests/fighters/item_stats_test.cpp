/*
 * Checks the panels that show one spirit's or weapon's numbers beside the gain the next level
 * brings. A panel takes an item by id, finds the level to show from what the selected fighter
 * owns, or from the rarity when the item is not owned, and turns the table's figures into texts
 * and colours. SetItemID refreshes the panel at once, while a change to the owned level or the
 * shared weapon id is followed by Raise before the values are read.
 */
#include "fighters/item_stats.h"

#include "backend/tables/table_cache.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

using SpiritLevel = Spirits::Spirit::Level;
using WeaponLevel = Weapons::Weapon::Level;

// Five spirit levels whose damage climbs by 2 and whose boost A (agility) climbs by 1; the last
// two levels hold still, so the last step shows no gain. One rare spirit carries no boost at all.
struct SpiritStats : ::testing::Test {
    void SetUp() override {
        std::vector<SpiritLevel> levels;
        for (int i = 0; i < 5; ++i) {
            // Damage runs 10, 12, 14, 16, 18 and boost A 2, 3, 4, 5, 5, so damage still gains in
            // the last step. A boost of -1 means none.
            levels.push_back({.BoostA = 3, .BoostB = -1, .BoostValueA = 2 + std::min(i, 3), .Damage = 10 + 2 * i});
        }
        SpiritLevel plain{.BoostA = -1, .BoostB = -1, .Damage = 7};
        CacheableData<Spirits>::Instance().data = {
            {.ID = "owned", .Rarity = Rarity::Common, .Levels = levels},
            {.ID = "rare", .Rarity = Rarity::Rare, .Levels = {plain, plain, plain, plain}}};
        // Levels count from 1 and the table from 0: level 3 is entry 2, with damage 14 and boost
        // 4.
        SelectedFighterData::Instance().Spirits = {{"owned", 3}};
    }
    template <class Panel>
    void Show(Panel& panel, const std::string& id) {
        panel.SetItemID(id);
    }
};

TEST_F(SpiritStats, ShowsTheOwnedLevelWithTheGainOfTheNext) {
    UISelectedSpiritStatsController panel;
    Show(panel, "owned");
    EXPECT_EQ(panel.Value<&SpiritLevel::Damage>(), "14");
    EXPECT_EQ(panel.Next<&SpiritLevel::Damage>(), "+2");
    EXPECT_TRUE(panel.IsBoost<0>());
    EXPECT_EQ(panel.BoostValue<0>(), "+4");
    EXPECT_EQ(panel.BoostValueNext<0>(), "+1");
    EXPECT_FALSE(panel.IsBoost<1>());
    EXPECT_EQ(panel.BoostValue<1>(), "-");
    EXPECT_EQ(panel.BoostValueNext<1>(), "");

    SelectedFighterData::Instance().Spirits = {{"owned", 5}};
    panel.Raise();
    EXPECT_EQ(panel.Value<&SpiritLevel::Damage>(), "18");
    EXPECT_EQ(panel.Next<&SpiritLevel::Damage>(), " ") << "the last level has nothing after it";
    // A boost without a gain gives empty text, where a plain stat gives a single space.
    EXPECT_EQ(panel.BoostValueNext<0>(), "");

    Show(panel, "rare");
    EXPECT_EQ(panel.Value<&SpiritLevel::Damage>(), "7") << "a spirit not owned shows the level its rarity starts at";
    EXPECT_FALSE(panel.IsBoost<0>());
    EXPECT_EQ(panel.BoostName<0>(), "-");
    EXPECT_EQ(panel.BoostIcon<0>(), "");
}

TEST_F(SpiritStats, TheTwoSidesOfAnUpgradeShowTheLevelBeforeAndTheRaisedValues) {
    UISpiritPreviousStatsController before;
    UISpiritAfterStatsController after;
    // The two colours must differ, or the checks could not tell a raised value from an unchanged
    // one.
    after.upgradedColor = {0, 1, 0, 1};
    after.defaultColor = {1, 1, 1, 1};
    Show(before, "owned");
    Show(after, "owned");
    // For an item owned at level 3 the before side shows level 2 and the after side level 3
    // itself, so the panels describe an upgrade already made.
    EXPECT_EQ(before.Value<&SpiritLevel::Damage>(), "12");
    EXPECT_EQ(before.Next<&SpiritLevel::Damage>(), "+2");
    EXPECT_EQ(after.Value<&SpiritLevel::Damage>(), "14");
    EXPECT_EQ(after.Upgraded<&SpiritLevel::Damage>(), after.upgradedColor);

    // At the first level the level before does not exist: the earlier rows stay, and the after
    // side compares the level with itself.
    SelectedFighterData::Instance().Spirits = {{"owned", 1}};
    before.Raise();
    after.Raise();
    EXPECT_EQ(before.Value<&SpiritLevel::Damage>(), "12");
    EXPECT_EQ(after.Value<&SpiritLevel::Damage>(), "10");
    EXPECT_EQ(after.Upgraded<&SpiritLevel::Damage>(), after.defaultColor);
    EXPECT_EQ(after.BoostUpgraded<0>(), after.defaultColor);
}

TEST(WeaponStats, NumbersMasteryAndTheBrowsedLevels) {
    std::vector<WeaponLevel> levels;
    // Weight goes 9, 8, 9 and so on, so the first step is a loss.
    for (int i = 0; i < 10; ++i) levels.push_back({.Damage = 10 + i, .Weight = 9 - (i % 2)});
    CacheableData<Weapons>::Instance().data = {{.ID = "owned", .Rarity = Rarity::Common, .Power = 10, .Levels = levels},
                                               {.ID = "rare", .Rarity = Rarity::Rare, .Power = 10, .Levels = levels}};
    SelectedFighterData::Instance().Weapons = {{"owned", 1}};

    UISelectedWeaponStatsController panel;
    panel.SetItemID("owned");
    EXPECT_EQ(panel.Value<&WeaponLevel::Damage>(), "10");
    EXPECT_EQ(panel.Next<&WeaponLevel::Damage>(), "+1");
    EXPECT_EQ(panel.Next<&WeaponLevel::Weight>(), " ") << "a lighter next level shows no minus sign";
    EXPECT_EQ(panel.Mastery(), "10");
    panel.SetItemID("missing");
    EXPECT_EQ(panel.Value<&WeaponLevel::Damage>(), "10") << "an id the table lacks changes nothing";

    // Browsing a rare weapon runs from the level it is found at to the last one.
    SelectedFighterData::currentWeaponID = "rare";
    UIWeaponInfoStatsController info;
    info.Raise();
    EXPECT_EQ(info.LevelText(), "3");
    EXPECT_FALSE(info.LeftButtonActive());
    info.OnLeftButtonClick();
    EXPECT_EQ(info.LevelText(), "3");
    // From level 3 seven clicks reach level 10 and the rest do nothing; entry 9 then gives damage
    // 10 + 9 = 19.
    for (int i = 0; i < 12; ++i) info.OnRightButtonClick();
    EXPECT_EQ(info.LevelText(), "10");
    EXPECT_FALSE(info.RightButtonActive());
    EXPECT_TRUE(info.LeftButtonActive());
    EXPECT_EQ(info.Mastery(), "32") << "3.25 times 10 is truncated";
    EXPECT_EQ(info.Value<&WeaponLevel::Damage>(), "19");
}

// The filler is one space, not empty text, so a check for emptiness would miss it.
TEST(StatDiff, RisesShowTheirGainAndEverythingElseASpace) {
    EXPECT_EQ(Diff(10, 12), "+2");
    EXPECT_EQ(Diff(10, 10), " ");
    EXPECT_EQ(Diff(10, 8), " ");
}

}  // namespace
}  // namespace vashtel
