/*
 * Checks the rules for equipping, replacing, swapping and removing weapons under a fighter's
 * mastery cap. The loadout is given a fighter and a table and edits that fighter's own list, so
 * the tests read each result there. Each operation reports what it did by kind, and a refused one
 * leaves the list as it was.
 */
#include "fighters/loadout.h"
#include "fighters/item_stats.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// A level-1 fighter (cap 20) who owns five weapons of powers 7, 7, 6, 5 and 12.
struct LoadoutFixture : ::testing::Test {
    Weapons table;
    FighterData fighter;
    void SetUp() override {
        table.data = {{.ID = "a", .Power = 7},
                      {.ID = "b", .Power = 7},
                      {.ID = "c", .Power = 6},
                      {.ID = "d", .Power = 5},
                      {.ID = "e", .Power = 12}};
        fighter.Level = 1;
        // Masteries at these levels are 8, 8, 6, 5 and 12, since power 7 at level 2 is 8.75, cut
        // to 8.
        fighter.Weapons = {{"a", 2}, {"b", 2}, {"c", 1}, {"d", 1}, {"e", 1}};
    }
    // Joins the ids in slot order, so with one-letter ids the whole loadout is one short text; an
    // entry without an id shows as a question mark.
    std::string Ids() const {
        std::string ids;
        for (const auto& item : fighter.EquippedWeapons) ids += item.id.value_or("?");
        return ids;
    }
};

TEST(WeaponMastery, TruncatesEachWeaponBeforeTheSum) {
    // Each level past the first adds a quarter of the power: 12 at level 3 is 12 * 1.5 = 18, and
    // 10 at level 10 is 32.5, cut to 32.
    struct Case {
        int power, lvl, mastery;
    } cases[] = {{7, 1, 7}, {7, 2, 8}, {10, 10, 32}, {12, 3, 18}, {0, 5, 0}};
    for (const Case& c : cases) EXPECT_EQ(WeaponMastery(c.power, c.lvl), c.mastery) << c.power << " at " << c.lvl;

    Weapons table;
    table.data = {{.ID = "a", .Power = 7}};
    FighterData fighter;
    fighter.EquippedWeapons = {{"a", 2}, {"a", 2}};
    EXPECT_EQ(EquippedMastery(table, fighter), 16) << "8.75 twice is 16, not 17";
    // An id the table lacks adds nothing to the sum.
    fighter.EquippedWeapons.push_back({"missing", 1});
    EXPECT_EQ(EquippedMastery(table, fighter), 16);
}

TEST_F(LoadoutFixture, EquipsUpToTheCapExactlyAndRefusesPastIt) {
    Loadout loadout(fighter, table);
    std::optional<std::string> waiting;
    EXPECT_EQ(loadout.Equip("a", waiting).kind, LoadoutChange::Equipped);
    EXPECT_EQ(loadout.Equip("e", waiting).kind, LoadoutChange::Equipped) << "8 + 12 reaches the cap of 20";
    EXPECT_EQ(fighter.GetMastery(), 20);
    LoadoutChange refused = loadout.Equip("d", waiting);
    EXPECT_EQ(refused.kind, LoadoutChange::Refused);
    EXPECT_EQ(refused.total + refused.refused, 25);
    EXPECT_EQ(refused.cap, 20);
    EXPECT_EQ(Ids(), "ae") << "the refused weapon is taken out again";
    EXPECT_FALSE(waiting);
    EXPECT_EQ(loadout.Equip("nobody owns this", waiting).kind, LoadoutChange::Nothing);
}

TEST_F(LoadoutFixture, WithThreeEquippedAWeaponWaitsForASlot) {
    fighter.EquippedWeapons = {{"c", 1}, {"d", 1}, {"a", 2}};  // 6 + 5 + 8 = 19
    Loadout loadout(fighter, table);
    std::optional<std::string> waiting;
    EXPECT_EQ(loadout.Equip("b", waiting).kind, LoadoutChange::Waiting);
    EXPECT_EQ(waiting, "b");
    EXPECT_EQ(Ids(), "cda") << "nothing is equipped before a slot is chosen";

    LoadoutChange refused = loadout.Replace(0, "e");  // 5 + 8 + 12 = 25
    EXPECT_EQ(refused.kind, LoadoutChange::Refused);
    // That is 19 worn, the outgoing weapon included, plus 12, while the cap is tested against 25.
    EXPECT_EQ(refused.total + refused.refused, 31) << "the red number counts the weapon that stays";
    EXPECT_EQ(Ids(), "cda");

    EXPECT_EQ(loadout.Replace(1, "b").kind, LoadoutChange::Refused);  // 6 + 8 + 8 = 22 > 20
    EXPECT_EQ(Ids(), "cda") << "the cap holds for a replacement too";
    // The same weapon may stand in two slots: 6 + 5 + 6 = 17 fits the cap.
    EXPECT_EQ(loadout.Replace(2, "c").kind, LoadoutChange::Equipped);
    EXPECT_EQ(Ids(), "cdc");
    EXPECT_EQ(loadout.Replace(3, "a").kind, LoadoutChange::Nothing) << "a slot without a weapon takes nothing";
}

TEST_F(LoadoutFixture, SwapsLowerTheTargetToTheLastWeapon) {
    fighter.EquippedWeapons = {{"c", 1}, {"d", 1}};
    Loadout loadout(fighter, table);
    EXPECT_EQ(loadout.Swap(1, 2).kind, LoadoutChange::Nothing) << "the second onto the third is the second itself";
    // Target 2 is lowered to 1. A source past the end is not lowered, as the swap from slot 2
    // below shows.
    EXPECT_EQ(loadout.Swap(0, 2).kind, LoadoutChange::Swapped);
    EXPECT_EQ(Ids(), "dc");
    EXPECT_EQ(loadout.Swap(2, 0).kind, LoadoutChange::Nothing) << "an empty slot is never dragged";

    EXPECT_EQ(loadout.Remove("a").kind, LoadoutChange::Nothing);
    fighter.EquippedWeapons = {{"c", 1}, {"d", 1}, {"c", 1}};
    EXPECT_EQ(loadout.Remove("c").kind, LoadoutChange::Removed);
    EXPECT_EQ(Ids(), "d") << "every entry of the weapon goes";
}

TEST(ItemStats, DiffNeverShowsALossAndTheShownLevelFollowsOwnership) {
    EXPECT_EQ(Diff(3, 5), "+2");
    EXPECT_EQ(Diff(5, 5), " ");
    EXPECT_EQ(Diff(5, 3), " ");
    std::vector<LeveledItem> owned = {{"a", 4}};
    // The third argument is an index, used as it stands when the item is not owned; here level 4
    // is owned, which is index 3.
    EXPECT_EQ(ShownLevelIndex(owned, "a", 2), 3);
    EXPECT_EQ(ShownLevelIndex(owned, "b", 4), 4) << "a legendary not owned shows its fifth level";
}

}  // namespace
}  // namespace vashtel
