/*
 * Drives the league reward screens from a hand-filled season claim and checks what they show. Most
 * tests write into the one shared claim, add a controller to a scene object, call Raise or
 * RefreshItems and read its properties back. The claim is reached through a shared instance rather
 * than passed in, so it has to be filled before the call that reads it. The last test leaves the
 * claim alone and feeds a single reward cell with models of its own.
 */
#include "lobby/leagues/season_rewards.h"
#include "league_fixture.h"
#include "lobby/leagues/ranking_lists.h"
#include "lobby/rewards/lootbox_model.h"

namespace vashtel::testing {
namespace {

// An empty id leaves reward.id as Reward builds it, so currency rewards carry none; the weapon
// case passes "blade", the key its icon and rarity are stored under.
Reward Of(RewardType type, int amount, std::string id = "", bool repeated = false) {
    Reward reward;
    reward.type = type;
    reward.amount = amount;
    if (!id.empty()) reward.id = id;
    reward.repeated = repeated;
    return reward;
}

class SeasonRewards : public LeagueTest {
protected:
    Object& screen = Engine::ActiveScene().CreateObject("LeagueRewards");
    ClaimSeasonResponse& claim = LastSeasonResult::Instance();

    void SetUp() override {
        LeagueTest::SetUp();
        // The claim outlives a test, so values written by one would reach the next. Emptying it
        // and then setting hasData gives a claim that is present but blank.
        static_cast<ClaimSeasonResponse&>(claim) = {};
        claim.hasData = true;
    }
};

TEST_F(SeasonRewards, TheEndedLeagueComparedWithTheNewOneTellsTheChange) {
    auto& step = screen.AddComponent<RewardsStep1Controller>();
    struct Case {
        std::string ended, now;
        bool promoted, remained, descended;
    };
    // The number after L decides first: L2T2 to L3T0 is a promotion although the T number falls
    // from 2 to 0, and L3T0 to L2T2 is a descent although it rises. L3T1 against L3T1_4 counts as
    // staying, so the part after the underscore makes no difference.
    for (const Case& c : {Case{"L2T2", "L3T0_4", true, false, false}, Case{"L3T1", "L3T1_4", false, true, false},
                          Case{"L3T0", "L2T2_4", false, false, true}}) {
        claim.league = c.ended;
        MakeCurrent(*Fighter(0, "Rennick", c.now, 4));
        // The same controller is raised for each case, so Raise must also clear the flag that the
        // case before it set.
        step.Raise();
        EXPECT_EQ(step.isPromote(), c.promoted) << c.ended;
        EXPECT_EQ(step.isRemain(), c.remained) << c.ended;
        EXPECT_EQ(step.isDescending(), c.descended) << c.ended;
    }
    // The last case, L3T0 to L2T2_4, still stands here; the image paths end in its two L numbers,
    // 3 and 2.
    EXPECT_EQ(step.prevLeague(), "ui/league/3");
    EXPECT_EQ(step.currentLeague(), "ui/league/2");

    // Without a league now, none of the three holds.
    MakeCurrent(*Fighter(0, "Rennick", "", 4));
    step.Raise();
    EXPECT_FALSE(step.isPromote() || step.isRemain() || step.isDescending());
    EXPECT_EQ(step.currentLeague(), "");
}

TEST_F(SeasonRewards, TheFinalRowCountsFromOneAndShowsTheSeason) {
    MakeCurrent(*Fighter(0, "Rennick", "L1T0_4", 4));
    claim.league = "L1T0";
    claim.position = 0;
    claim.win = 7, claim.lose = 2, claim.score = 116, claim.zone = 0;
    // The test gives this cell no model, so what it shows later comes from the step; the row
    // therefore has to exist before Raise.
    Object& row = screen.CreateChild("FinalRow");
    auto& cell = row.AddComponent<UIRankingItemController>();
    auto& step = screen.AddComponent<RewardsStep1Controller>();
    step.Raise();
    // Position 0 in the claim becomes rank 1, which the cell prints as "1" and treats as first
    // place.
    EXPECT_EQ(step.rankingEntry.rank, 1);
    EXPECT_EQ(cell.rank(), "1");
    EXPECT_EQ(cell.wins(), "7");
    EXPECT_EQ(cell.score(), "116");
    EXPECT_TRUE(cell.isFirst());
    EXPECT_FALSE(step.isRewards());
}

TEST_F(SeasonRewards, ASeasonLootboxIsHandedToTheOpeningAndItsContentsListed) {
    claim.rewards = std::vector<Reward>{Of(RewardType::Lootbox, 9)};
    claim.lootbox = std::vector<Reward>{Of(RewardType::Coins, 1500), Of(RewardType::Gems, 1)};
    claim.dojo = DojoData{};
    claim.dojo->Name = "House Emberleaf";
    auto& last = LastLootbox::Instance();
    // Cleared so that finding rewards here after Raise proves the step put them there.
    last.rewards.reset();
    auto& list = screen.AddComponent<UILeagueRewardsListController>();
    list.RefreshItems();
    // Two rows are the two entries of claim.lootbox; the lootbox reward itself gets no row.
    ASSERT_EQ(list.GetEnumerator().size(), 2u);
    EXPECT_EQ(static_cast<UILeagueRewardDataModel*>(list.GetEnumerator()[0])->item.amount, 1500);

    auto& step = screen.AddComponent<RewardsStep2Controller>();
    step.Raise();
    ASSERT_TRUE(last.lootbox);
    EXPECT_EQ(last.lootbox->size(), 2u);
    ASSERT_TRUE(last.rewards);
    EXPECT_EQ(last.rewards->front().type, RewardType::Lootbox);
    EXPECT_EQ(last.dojo->Name.value_or(""), "House Emberleaf");
    // The 9 is the amount of the lootbox reward, not the number of things inside it, which is 2.
    EXPECT_EQ(step.amount, "9");
}

TEST_F(SeasonRewards, RewardCellsShowAmountsAboveOneAndTheRarityOfItems) {
    auto weapons = std::make_shared<WeaponsScriptableData>();
    weapons->frames = {{"Epic", "ui/rarity/epic/front"}};
    WeaponItem blade;
    blade.weaponID = "blade";
    blade.weaponIcon = "items/weapons/blade";
    weapons->AddWeapon(blade);
    // A weapon cell draws on two sources joined by the id "blade": this asset gives the icon and
    // the frame for each rarity name, and the Weapons table below says the blade is Epic. Together
    // they lead to "ui/rarity/epic/front".
    WeaponManager::Instance().SetAsset(weapons);
    Weapons::Weapon row;
    row.ID = "blade";
    row.Rarity = Rarity::Epic;
    CacheableData<Weapons>::Instance().data = {row};

    auto& cell = screen.AddComponent<UILeagueRewardItemController>();
    UILeagueRewardDataModel item;
    struct Case {
        Reward reward;
        bool hasAmount;
        std::string amount, icon, frame;
        bool repeated;
    };
    // The text is built even when it is not to be shown: one coin gives "x1" with hasAmount false,
    // while 1500 gives "x1,500" with it true. A lootbox hides its amount although 9 is above one.
    for (const Case& c : {Case{Of(RewardType::Coins, 1), false, "x1", "ui/currency/coin", "", false},
                          Case{Of(RewardType::Coins, 1500), true, "x1,500", "ui/currency/coin", "", false},
                          Case{Of(RewardType::RepeatedPrisms, 30), true, "x30", "ui/currency/prism", "", false},
                          Case{Of(RewardType::Lootbox, 9), false, "x9", "icons/rewards/lootbox", "", false},
                          Case{Of(RewardType::Weapon, 1, "blade", true), false, "x1", "items/weapons/blade",
                               "ui/rarity/epic/front", true}}) {
        item.item = c.reward;
        cell.SetModel(&item);
        EXPECT_EQ(cell.hasAmount(), c.hasAmount) << c.amount;
        EXPECT_EQ(cell.amount(), c.amount);
        EXPECT_EQ(cell.icon(), c.icon) << c.amount;
        EXPECT_EQ(cell.frame(), c.frame) << c.amount;
        EXPECT_EQ(cell.hasFrame(), !c.frame.empty());
        EXPECT_EQ(cell.isRepeated(), c.repeated);
    }
    // The model is a local of this test while the cell belongs to the scene, so the cell lets go
    // of it before it is destroyed.
    cell.SetModel(nullptr);
}

}  // namespace
}  // namespace vashtel::testing
