#include "lobby/house/house_hub.h"
#include "backend/models/table_lookups.h"
#include "lobby/house/house_claim.h"
#include "lobby/house/house_level_up.h"
#include "lobby/rewards/reward_names.h"
#include "lobby_scene.h"

namespace vashtel::testing {
namespace {

using HouseHub = LobbyScene;

void House(int level, int claimed, int xp) {
    auto& house = SharedDojo();
    house.Name = "Emberleaf";
    house.Level = level;
    house.ClaimedLevel = claimed;
    house.XP = xp;
    house.Raise();
}

TEST_F(HouseHub, TheHeaderShowsTheNextLevelsRewardAndMarksItWhileItWaits) {
    const auto& rows = CacheableData<DojoLevelUpRewards>::Instance().data;
    ASSERT_GT(rows.size(), 4u);
    House(5, 4, rows[3].XP + 10);
    auto& header = Control<DojoHeaderController>("Screens/Root/MainScreen/DojoHeader");
    EXPECT_TRUE(header.isReward());
    // Level 5 gives the fourth row's chest: its own picture, not that of chests in general.
    ASSERT_EQ(rows[3].RewardType, static_cast<int>(RewardType::Lootbox));
    EXPECT_EQ(header.RewardSprite(), CharacterManager::Instance().Data().lootboxesIcons[rows[3].Lootbox]);
    EXPECT_TRUE(Find("Screens/Root/MainScreen/DojoHeader/HouseProgress/RewardWaits").IsActiveSelf());

    House(5, 5, rows[3].XP + 10);
    Frames(1);
    EXPECT_FALSE(header.isReward());
    EXPECT_FALSE(Find("Screens/Root/MainScreen/DojoHeader/HouseProgress/RewardWaits").IsActiveSelf());

    House(1, 1, 0);
    EXPECT_FLOAT_EQ(header.DojoXpProgress(), 0);
    EXPECT_EQ(header.CurrentXp(), "0/" + std::to_string(rows[0].XP));
}

TEST_F(HouseHub, TheShortcutsOpenTheirTabsAndTheVaultClosesAlone) {
    House(2, 1, 70);
    Tap("Screens/Root/MainScreen/DojoHeader/HouseProgress");
    EXPECT_TRUE(Shown("House.Progression"));
    Tap("Screens/Root/MainScreen/DojoHeader/HouseBanner");
    EXPECT_TRUE(Shown("House.Edit"));
    // The chosen tab follows what shows, also when the header opened it.
    EXPECT_TRUE(Control<UIHousePanelController>("Screens/Root/House").BannerSelected());
    // This scene has no backend, as when the phone is offline: the log's read fails and says so, and
    // the tab that shows is the one lit.
    Tap("Screens/Root/MainScreen/DojoHeader/HouseBattleLog");
    EXPECT_TRUE(Shown("House.BattleLog"));
    EXPECT_TRUE(Control<UIHousePanelController>("Screens/Root/House").BattleLogSelected());
    EXPECT_FALSE(Control<UIHousePanelController>("Screens/Root/House").BannerSelected());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("GetBattleLog"), std::string::npos);
    problems.clear();
    Tap("Screens/Root/House/HouseTabs/RewardsTab");
    EXPECT_TRUE(Shown("House.Progression"));
    EXPECT_TRUE(Control<UIHousePanelController>("Screens/Root/House").ProgressionSelected());
    Tap("Screens/Root/House/VaultButton");
    ASSERT_TRUE(Shown("Vault"));
    Tap("Screens/Root/VaultPopup/Window/Content/VaultOk");
    Seconds(0.5);
    EXPECT_FALSE(Shown("Vault"));
    EXPECT_TRUE(Shown("House.Progression"));
    Tap("Screens/Root/House/HouseBack");
    EXPECT_TRUE(Shown("MainScreen"));
}

// The level-up screen opens before the lobby applies the match's answer, so it must announce the
// level that the answer brought rather than the one the house still holds.
TEST_F(HouseHub, TheHouseLevelUpAnnouncesTheLevelTheMatchBrought) {
    House(2, 2, 200);
    auto& result = LastCombatResult::Instance();
    result.hasData = true;
    DojoData after = SharedDojo();
    after.Level = 3;
    after.XP = 480;
    result.dojo = after;
    int finished = 0;
    auto finish = UIDojoLevelUpController::onDojoLevelUpFinish.Connect([&] { ++finished; });
    Show("HouseLevelUp");
    auto& panel = Control<UIDojoLevelUpController>("Screens/Root/HouseLevelUp");
    EXPECT_EQ(panel.nextLevel(), "3");
    EXPECT_EQ(panel.level(), "2");
    EXPECT_EQ(TextOf("Screens/Root/HouseLevelUp/LevelNew/Number"), "3");
    Seconds(4.5);
    ASSERT_TRUE(Find("Screens/Root/HouseLevelUp/Continue").IsActiveSelf());
    ASSERT_TRUE(panel.IsPlaying());
    // Closing before the fireworks are done stops them and still lets the lobby go on.
    Tap("Screens/Root/HouseLevelUp/Continue/HouseLevelUpDone");
    EXPECT_FALSE(panel.IsPlaying());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Shown("MainScreen"));
    result.hasData = false;
    result.dojo.reset();
}

// With two currencies in one answer, the coins' screen tells the coins' own amount, not that of the
// gems listed before them.
TEST_F(HouseHub, ACurrencyScreenTellsItsOwnAmount) {
    auto& answer = LastClaimDojoResult::Instance();
    answer.rewards =
        std::vector<Reward>{{.type = RewardType::Gems, .amount = 100}, {.type = RewardType::Coins, .amount = 50}};
    auto& claim = Control<UIMainOpenReward>("Screens/Root/OpenReward");
    claim.Raise();
    EXPECT_EQ(claim.Amount, "+50 coins");
    EXPECT_TRUE(Control<BaseShowBehaviour>("Screens/Root/OpenReward/CoinsReward").IsShown());
    EXPECT_FALSE(Control<BaseShowBehaviour>("Screens/Root/OpenReward/GemsReward").IsShown());
    answer.rewards.reset();
}

}  // namespace
}  // namespace vashtel::testing
