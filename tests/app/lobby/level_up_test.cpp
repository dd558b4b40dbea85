#include "backend/models/table_lookups.h"
#include "lobby/rewards/level_up_steps.h"
#include "lobby/rewards/level_up_widgets.h"
#include "lobby/rewards/lootbox_model.h"
#include "lobby_scene.h"
#include "platform/core/type.h"

namespace vashtel::testing {
namespace {

// A fight's answer that raised the fighter from its current level to `level`, with its experience.
void Answer(int level, int xp, std::vector<Reward> rewards, std::vector<Reward> lootbox = {}) {
    auto& result = LastCombatResult::Instance();
    result.hasData = true;
    FighterData after;
    after.Name = "Rennick";
    after.Level = level;
    after.XP = xp;
    after.Stats = SharedFighter().Stats;
    after.Stats[1] += 2;
    result.fighter = after;
    result.rewards = std::move(rewards);
    result.lootbox = std::move(lootbox);
    result.Raise();
}

class LevelUp : public LobbyScene {
protected:
    void SetUp() override {
        LobbyScene::SetUp();
        if (HasFatalFailure()) return;
        auto& fighter = SharedFighter();
        fighter.Name = "Rennick";
        fighter.Level = 1;
        fighter.XP = 10;
        fighter.Stats = {60, 10, 10, 10, 10, 10, 4, 4, 4, 4, 4, 4, 4, 4};
    }
};

TEST_F(LevelUp, TheBarFillsThroughEveryLevelGainedAndTheSkipFinishesAtOnce) {
    // Level 2 starts at 12 experience and level 3 at 27.
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "watched");
        Answer(3, 30, {{.type = RewardType::XP, .amount = 20}});
        Show("LevelUp");
        auto& bar = Control<ProgressiveLevelController>("Screens/Root/LevelUp/Step1/Growth/Content/Progress");
        int levels = 0;
        auto counting = bar.OnLevelUp.Connect([&] { ++levels; });
        if (skip) {
            Tap("Screens/Root/LevelUp/Step1/Growth/Content/Progress/Skip");
        } else {
            Seconds(1.8);
        }
        EXPECT_EQ(levels, 2);
        EXPECT_EQ(bar.level, 3);
        EXPECT_EQ(TextOf("Screens/Root/LevelUp/Step1/Growth/Content/Progress/Badge/Text"), "3");
        EXPECT_EQ(TextOf("Screens/Root/LevelUp/Step1/Growth/Content/Progress/Bar/Value"),
                  "30 / " + std::to_string(LevelUpRewards::GetFighterNextLevelXP([] {
                      FighterData f;
                      f.Level = 3;
                      return f;
                  }())));
        EXPECT_FALSE(Find("Screens/Root/LevelUp/Step1/Growth/Content/Progress/Skip").IsActiveSelf());
        // The bar fills once a scene: the second round starts in a fresh one.
        Engine::LoadScene("SC_Lobby");
        Frames(3);
    }
}

TEST_F(LevelUp, TheNextStepIsTheChestOnlyWhenTheLevelBroughtOne) {
    Answer(2, 14, {{.type = RewardType::AttributePoints, .amount = 1}});
    Show("LevelUp");
    Tap("Screens/Root/LevelUp/Step1/LevelUpNext");
    EXPECT_TRUE(Shown("LevelUp.Step4"));

    Answer(2, 14, {{.type = RewardType::Lootbox, .amount = 6}}, {{.type = RewardType::Metals, .amount = 30}});
    Show("LevelUp.Step1");
    Tap("Screens/Root/LevelUp/Step1/LevelUpNext");
    EXPECT_TRUE(Shown("LevelUp.Step3"));

    // The summary leaves for the main screen with nothing to go back to.
    Show("LevelUp.Step4");
    Tap("Screens/Root/LevelUp/Step4/LevelUpDone");
    EXPECT_TRUE(Shown("MainScreen"));
    EXPECT_EQ(BaseShowBehaviour::screenStack().size(), 1u);
}

TEST_F(LevelUp, TheSummaryTellsAnItemFromTheCurrencyPaidForADuplicate) {
    struct Case {
        std::vector<Reward> rewards, lootbox;
        bool coins, repeated, weapon, skill;
        const char* gems;
    } cases[] = {
        {{{.type = RewardType::Gems, .amount = 30}, {.type = RewardType::AttributePoints, .amount = 1}},
         {{.type = RewardType::Weapon, .id = "m85qfguw", .amount = 1, .repeated = true},
          {.type = RewardType::RepeatedCoins, .amount = 50}},
         true,
         true,
         false,
         false,
         "30"},
        {{{.type = RewardType::AttributePoints, .amount = 1}},
         {{.type = RewardType::Weapon, .id = "m85qfguw", .amount = 1}},
         false,
         false,
         true,
         false,
         "0"},
        // The item the chest showed first, not the coins that came with it.
        {{},
         {{.type = RewardType::SkillGral, .id = "Beverage", .amount = 1}, {.type = RewardType::Coins, .amount = 100}},
         false,
         false,
         false,
         true,
         "0"},
    };
    for (const auto& c : cases) {
        Answer(2, 14, c.rewards, c.lootbox);
        LevelUpStep4Controller summary;
        summary.Raise();
        EXPECT_EQ(summary.isCoins, c.coins);
        EXPECT_EQ(summary.isRepeated(), c.repeated);
        EXPECT_EQ(summary.isWeapon(), c.weapon);
        EXPECT_EQ(summary.isSkill(), c.skill);
        EXPECT_EQ(summary.hardCoins, c.gems);
        EXPECT_EQ(summary.skillName(), c.skill ? Localization::Get("Skill_Beverage") : "");
        if (c.coins) EXPECT_EQ(summary.repeatedAmount(), "+50");
    }
}

// The summary hands the chest's item to its reward cell and shows the fighter's stats after the level.
TEST_F(LevelUp, TheSummaryFeedsItsRewardCellAndShowsTheRaisedStats) {
    // The summary listens from the moment it is shown; the answer comes in while it does.
    Show("LevelUp");
    Show("LevelUp.Step4");
    Answer(2, 14, {{.type = RewardType::Lootbox, .amount = 4}},
           {{.type = RewardType::Weapon, .id = "m85qfguw", .amount = 1}});
    Frames(2);
    const std::string summary = "Screens/Root/LevelUp/Step4/Summary/Content/";
    auto& cell = Control<UILevelUpRewardController>(summary + "Item/Picture");
    ASSERT_TRUE(cell.reward1.has_value());
    EXPECT_EQ(cell.reward1->id, "m85qfguw");
    EXPECT_TRUE(Find(summary + "Item/Picture/Icon").IsActiveSelf());
    EXPECT_TRUE(Find(summary + "Item/Picture/Frame").IsActiveSelf());
    EXPECT_EQ(Control<UILevelUpStatsController>(summary + "Stats").StatAt<1>(), "12");
}

// A second level-up in the same lobby finds the summary built already; what it shows is the later
// answer alone, with nothing carried over from the first.
TEST_F(LevelUp, ASummaryShownAgainAfterALaterLevelShowsOnlyThatLevelsRewards) {
    const std::string summary = "Screens/Root/LevelUp/Step4/Summary/Content/";
    Answer(2, 14,
           {{.type = RewardType::Gems, .amount = 30},
            {.type = RewardType::AttributePoints, .amount = 1},
            {.type = RewardType::Lootbox, .amount = 4}},
           {{.type = RewardType::Weapon, .id = "m85qfguw", .amount = 1, .repeated = true},
            {.type = RewardType::RepeatedCoins, .amount = 50}});
    Show("LevelUp");
    Show("LevelUp.Step4");
    auto& step = Control<LevelUpStep4Controller>("Screens/Root/LevelUp/Step4");
    ASSERT_EQ(step.hardCoins, "30");
    ASSERT_TRUE(Find(summary + "Item").IsActiveSelf());
    // The summary is put away, as it is when the player goes on.
    Show("LevelUp.Step1");
    ASSERT_FALSE(Shown("LevelUp.Step4"));

    // The next level brings points only: no gems, no chest.
    SharedFighter().Level = 2;
    Answer(3, 30, {{.type = RewardType::AttributePoints, .amount = 2}});
    Show("LevelUp");
    Tap("Screens/Root/LevelUp/Step1/LevelUpNext");
    ASSERT_TRUE(Shown("LevelUp.Step4"));
    EXPECT_EQ(step.attributePoints, "2");
    EXPECT_EQ(step.hardCoins, "0");
    EXPECT_FALSE(step.lootboxReward.has_value());
    EXPECT_FALSE(step.isRepeated());
    EXPECT_EQ(step.repeatedAmount(), "");
    EXPECT_EQ(step.coins, "0");
    EXPECT_FALSE(Find(summary + "Item").IsActiveSelf());
    EXPECT_FALSE(Control<UILevelUpRewardController>(summary + "Item/Picture").isActiveReward1());
    EXPECT_EQ(TextOf(summary + "Fighter"), "Rennick");
    EXPECT_EQ(step.FighterLevel(), "3");
    EXPECT_EQ(Control<UILevelUpStatsController>(summary + "Stats").StatAt<1>(),
              std::to_string(LastCombatResult::Instance().fighter->Stats[1]));
}

// The scene hands the reward cells their rewards through bindings, as text; an empty text clears one,
// and a text that is no reward is refused.
TEST_F(LevelUp, ARewardCellTakesItsRewardsFromTheSceneAndShowsTheirIcons) {
    Object& holder = Engine::ActiveScene().CreateObject("Rewards");
    auto& cell = holder.AddComponent<UILevelUpRewardController>();
    const TypeInfo& info = Types::Of<UILevelUpRewardController>();
    Reward weapon{.type = RewardType::Weapon, .id = "m85qfguw", .amount = 1};
    ASSERT_TRUE(info.FindProperty("reward1")->set(cell, Value(ToJson(weapon).dump())));
    EXPECT_TRUE(cell.isActiveReward1());
    EXPECT_FALSE(cell.iconReward1().empty());
    EXPECT_FALSE(cell.frameReward1().empty());
    EXPECT_FALSE(cell.isActiveReward2());
    EXPECT_EQ(std::get<std::string>(info.FindProperty("reward1")->get(cell)), ToJson(weapon).dump());
    ASSERT_TRUE(info.FindProperty("reward1")->set(cell, Value(std::string())));
    EXPECT_FALSE(cell.isActiveReward1());
    EXPECT_FALSE(info.FindProperty("reward2")->set(cell, Value(std::string("not a reward"))));
    EXPECT_FALSE(cell.isActiveReward2());
}

TEST_F(LevelUp, AStatThatRoseCountsUpAndOneThatDidNotShowsNoGain) {
    Answer(2, 14, {});
    Show("LevelUp");
    Seconds(1);
    EXPECT_EQ(TextOf("Screens/Root/LevelUp/Step1/Growth/Content/Stats/Stat1/Value"), "12");
    EXPECT_EQ(TextOf("Screens/Root/LevelUp/Step1/Growth/Content/Stats/Stat1/Gain"), "+2");
    EXPECT_TRUE(Find("Screens/Root/LevelUp/Step1/Growth/Content/Stats/Stat1/Gain").IsActiveSelf());
    EXPECT_EQ(TextOf("Screens/Root/LevelUp/Step1/Growth/Content/Stats/Stat2/Value"), "10");
    EXPECT_FALSE(Find("Screens/Root/LevelUp/Step1/Growth/Content/Stats/Stat2/Gain").IsActiveSelf());
}

}  // namespace
}  // namespace vashtel::testing
