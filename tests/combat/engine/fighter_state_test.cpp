/*
 * Checks the state a fighter carries into a fight and the refusal of bad data before a fight
 * starts. Each test builds an Arena, whose Make wraps shared FighterData in a
 * SerializedCombatCharacter bound to the arena's host. Building that state also changes the
 * FighterData, so the spirit test looks at both objects. The host's small tree is needed for
 * construction but is not ticked directly here, and the one Fight call is expected to throw.
 */
#include "combat_fixture.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

using namespace vashtel::testing;

struct Arena {
    SkillManager skills = Registry(nlohmann::json::array());
    std::unique_ptr<SerializedCombatBehaviour> host;

    // The host is created in the body because RegisterCombatTypes has to come before LoadText,
    // whose tree names a combat node.
    Arena() {
        RegisterCombatTypes();
        host = std::make_unique<SerializedCombatBehaviour>(Tables(), skills,
                                                           BehaviorTree::LoadText("<Tree><SetMaxInterval/></Tree>"));
        host->LogRecords = false;
    }
    SerializedCombatCharacter Make(std::shared_ptr<FighterData> fighter) {
        return SerializedCombatCharacter(std::move(fighter), Tables(), *host);
    }
};

TEST(FighterState, WeaponsWearBreakAreLostAndComeBack) {
    Arena arena;
    auto fighter = Fighter("a", Stats(100), {{"W_Sword01", 1}, {"W_Axe01", 1}, {"W_Missing", 1}});
    auto state = arena.Make(fighter);
    ASSERT_EQ(state.EquippedWeapons.size(), 2u);  // a weapon the table lacks is skipped
    EXPECT_FALSE(state.HoldsRealWeapon());
    EXPECT_FALSE(state.CheckWeaponDurability());  // bare hands never wear

    // Durability is set before the weapon is taken because the hand gets its copy at that moment.
    // The list entry stays while the weapon is held and goes when it breaks, so the size drops to
    // 1 below.
    state.EquippedWeapons[0].Durability = 3;
    EXPECT_TRUE(state.CheckAndTakeNewWeapon());
    EXPECT_FALSE(state.CheckAndTakeNewWeapon());
    EXPECT_FALSE(state.CheckWeaponDurability());
    EXPECT_FALSE(state.CheckWeaponDurability());
    EXPECT_TRUE(state.CheckWeaponDurability());  // the third strike breaks it
    EXPECT_EQ(state.EquippedWeapons.size(), 1u);
    EXPECT_FALSE(state.HoldsRealWeapon());

    state.EquippedWeapons[0].Durability = 5;
    state.CheckAndTakeNewWeapon();
    EXPECT_TRUE(state.Disarmament());
    EXPECT_TRUE(state.isFirstDisarmedWeapon());
    EXPECT_FALSE(state.Disarmament());  // bare hands cannot be disarmed
    state.RecyclingWeapon();
    EXPECT_FALSE(state.isFirstDisarmedWeapon());
    // The axe was lost with 5 and comes back with 2, half rounded down.
    ASSERT_TRUE(state.CheckAndTakeNewWeapon());
    EXPECT_EQ(state.currentWeaponLevel().ID, "W_Axe01");
    EXPECT_EQ(state.currentWeaponLevel().Durability, 2);

    state.AddWeaponsDurability(-10);
    EXPECT_EQ(state.EquippedWeapons[0].Durability, 0);
    EXPECT_EQ(state.currentWeaponLevel().Durability, 2);  // the weapon in hand is a copy of its own
}

TEST(FighterState, SpiritBoostsAreAlwaysThoseOfThisFight) {
    Arena arena;
    auto fighter = Fighter("a", Stats(100, 20));
    // If this leftover were applied, agility would read 24 instead of 15.
    fighter->BoostedStats = {{Stat::AGI, 9}};
    auto plain = arena.Make(fighter);
    EXPECT_TRUE(fighter->BoostedStats.empty());  // a fighter without a spirit keeps no old boosts
    EXPECT_EQ(plain.CurrentAgility, 15);

    fighter->EquippedSpirit = {"S_Spirit3", 1};  // both boosts on speed
    auto boosted = arena.Make(fighter);
    EXPECT_EQ(boosted.CurrentSpeed, 15 + 2 + 1);
    ASSERT_EQ(fighter->BoostedStats.size(), 2u);
    // The boosts go into the state's CurrentSpeed, 18, and the base stat keeps its 15. Otherwise a
    // fighter used for several fights would grow faster with each one.
    EXPECT_EQ(fighter->Stats[static_cast<int>(Stat::SPE)], 15);
    ASSERT_TRUE(boosted.EquippedSpirit);

    fighter->EquippedSpirit = {"S_Spirit4", 1};  // no boosts at all
    arena.Make(fighter);
    EXPECT_TRUE(fighter->BoostedStats.empty());
}

TEST(FighterState, GaugeThresholdFollowsTheSpeedGap) {
    Arena arena;
    auto state = arena.Make(Fighter("a", Stats(100, 15, 15, 15, 15, 30)));
    // The cases fit 100 minus four fifths of the gap, with this fighter at speed 30. A gap of 20
    // gives 84, 61 gives 51.2 and so 51, 62 gives 50.4 and so 50.
    for (auto [other, threshold] : {std::pair{10, 84}, {30, 100}, {-32, 50}, {-31, 51}}) {
        state.CalculateMaxInterval(other);
        EXPECT_EQ(arena.host->maxInterval, threshold) << other;
    }
}

TEST(FighterState, InvalidFightersAreRefusedBeforeTheFight) {
    Arena arena;
    auto badBoost = Fighter("a", Stats(100));
    badBoost->EquippedSpirit = {"S_Spirit1", 1};
    auto noId = Fighter("", Stats(100));
    auto noHealth = Fighter("b", Stats(0));
    EXPECT_NO_THROW(arena.Make(badBoost));
    EXPECT_THROW(arena.Make(noId), CombatDataError);
    EXPECT_THROW(arena.Make(noHealth), CombatDataError);
    EXPECT_THROW(arena.host->Fight(Fighter("same", Stats(100)), Fighter("same", Stats(100))), CombatDataError);

    // The same fighter passed above, so the refusal comes from the altered table. It is a local
    // copy, declared before the host that is built on it.
    CombatTables broken = Tables();
    broken.spirits.data[0].Levels[0].BoostA = 9;
    SerializedCombatBehaviour host(broken, arena.skills, BehaviorTree::LoadText("<Tree><SetMaxInterval/></Tree>"));
    try {
        SerializedCombatCharacter state(badBoost, broken, host);
        ADD_FAILURE() << "a boost of stat 9 was accepted";
    } catch (const CombatDataError& error) {
        EXPECT_NE(std::string(error.what()).find("boosts stat 9"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace vashtel
