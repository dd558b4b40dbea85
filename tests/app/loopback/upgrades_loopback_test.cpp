/*
 * Checks that the stat roll and weapon upgrade screens recover when the server refuses a purchase.
 * Each test starts a press, starts a second while the first is pending, then waits for the first
 * to settle and looks at the screen's flags and the fighter.
 */
#include "fighters/item_upgrades.h"
#include "fighters/stat_roll.h"

#include "stand_in_backend.h"

namespace vashtel {
namespace {

// A new guest's house and first fighter on a stand-in backend over loopback: a level-1 fighter with
// no attribute point and a house without metal, so every purchase is refused by the server.
struct UpgradesLoopback : StandInBackend {
    void SetUp() override {
        StandInBackend::SetUp();
        ASSERT_NO_FATAL_FAILURE(SignIn());
        ASSERT_NO_FATAL_FAILURE(FoundHouse("Tovrin"));
        // The upgrade screens work on the selected fighter, so it has to be filled after the house
        // and fighter exist.
        SelectedFighterData::Instance().Override(*FighterData::fighters.front());
    }
};

TEST_F(UpgradesLoopback, ARefusedRollLeavesTheScreenReadyAndASecondPressSpendsNothing) {
    LastUpgradeStatResult::stat = static_cast<int>(Stat::STR);
    UIUpgradeStatsController roll;
    // The task runs up to its first wait inside the call itself, which is why the screen is
    // already locked on the next line.
    Task<> first = roll.PlaySlotRoll();
    EXPECT_FALSE(roll.CanClose()) << "closing waits while the roll is under way";
    Task<> second = roll.PlaySlotRoll();
    EXPECT_TRUE(second.IsDone()) << "a second press while rolling is ignored";
    Settle([&] { return first.IsDone(); });
    ASSERT_TRUE(first.IsDone());
    EXPECT_FALSE(LastUpgradeStatResult::Instance().hasData);
    EXPECT_FALSE(roll.isRullete);
    EXPECT_TRUE(roll.CanClose()) << "a roll the server refused can be closed or tried again";
}

TEST_F(UpgradesLoopback, AnUpgradeTheHouseCannotPayStaysOnItsMainPage) {
    const auto& fighter = SelectedFighterData::Instance();
    ASSERT_FALSE(fighter.Weapons.empty());
    SelectedFighterData::currentWeaponID = *fighter.Weapons.front().id;
    // Taken before the press, so the last check can tell that the refused purchase left the
    // weapon's level alone.
    int level = fighter.Weapons.front().lvl;
    UIWeaponUpgradeController upgrade;
    Task<> press = upgrade.OnUpgradeConfirmed();
    EXPECT_TRUE(upgrade.upgrading);
    Task<> again = upgrade.OnUpgradeConfirmed();
    EXPECT_TRUE(again.IsDone()) << "a second press while buying buys nothing";
    Settle([&] { return press.IsDone(); });
    EXPECT_TRUE(CloudFunctions::IsError);
    EXPECT_FALSE(upgrade.upgrading);
    EXPECT_EQ(SelectedFighterData::Instance().Weapons.front().lvl, level);
}

}  // namespace
}  // namespace vashtel
