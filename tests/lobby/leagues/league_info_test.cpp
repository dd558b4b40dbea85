/*
 * Checks the league badge, the panel of rewards and shares, and the list of league buttons against
 * the fixture's tier table. The badge follows the shared current fighter, while the panel opens on
 * that fighter's league and moves to another when a button's model is handed to it. The tests
 * change the tier table before the panel is added, so that it opens on the changed values.
 */
#include "lobby/leagues/league_info.h"
#include "league_fixture.h"

namespace vashtel::testing {
namespace {

class LeagueInfo : public LeagueTest {
protected:
    Object& screen = Engine::ActiveScene().CreateObject("Info");
};

TEST_F(LeagueInfo, AFighterWithoutALeagueShowsTheFirstEmblemsAndRank50) {
    auto& badge = screen.AddComponent<UILeagueInfoController>();
    EXPECT_TRUE(badge.isLeagueInactive());
    EXPECT_EQ(badge.ranking(), "50");
    EXPECT_EQ(badge.league(), "ui/league/0");
    EXPECT_EQ(badge.tier(), "ui/league/tier/0");

    // The badge is neither raised nor built again, so its accessors have to read the shared
    // fighter at each call.
    MakeCurrent(*Fighter(0, "Rennick", "L6T1_3", 4, 12));
    EXPECT_TRUE(badge.isLeagueActive());
    EXPECT_EQ(badge.ranking(), "12");
    EXPECT_EQ(badge.league(), "ui/league/6");
    EXPECT_EQ(badge.tier(), "ui/league/tier/1");
}

TEST_F(LeagueInfo, TheSharesAreTheMiddleTiersAndAButtonShowsItsLeague) {
    auto& tiers = CacheableData<Leagues>::Instance().data;
    for (auto& tier : tiers) {
        if (tier.ID == "L2T1") tier.Promote = 0.25f, tier.Descent = 0.1f;
        // The outer tiers get other shares, so reading the wrong tier would show 50% and 40%
        // instead of 25% and 10%. The fighter below is itself in tier 0, yet the middle tier
        // counts.
        if (tier.ID == "L2T0" || tier.ID == "L2T2") tier.Promote = 0.5f, tier.Descent = 0.4f;
        if (tier.ID == "L2T0") tier.T2RewardType = 26, tier.T2Amount = 40;  // repeated prisms
    }
    MakeCurrent(*Fighter(0, "Rennick", "L2T0_3", 4));
    auto& panel = screen.AddComponent<UILeaguePanelInfoController>();
    EXPECT_EQ(panel.currentLeagueIdx, 2);
    EXPECT_EQ(panel.promoteNumber(), "25%");
    EXPECT_EQ(panel.descendNumber(), "10%");
    // The first number picks the reward, the second the tier, both from zero: <1, 0> is the second
    // reward of L2T0, the 40 set above.
    EXPECT_EQ((panel.RewardIcon<1, 0>()), "ui/currency/prism");
    EXPECT_EQ((panel.RewardAmount<1, 0>()), "x40");
    EXPECT_EQ((panel.RewardIcon<0, 2>()), "items/chest/epic_closed");

    UILigueButtonDataModel seventh;
    seventh.idx = 7;
    panel.OnLeagueItemChanged(&seventh);
    EXPECT_EQ(panel.currentLeagueIdx, 7);
    EXPECT_EQ(panel.currentBronze->ID, "L7T0");
    EXPECT_EQ(panel.currentSilver->ID, "L7T1");
    EXPECT_EQ(panel.currentGold->ID, "L7T2");
    EXPECT_EQ((panel.RewardAmount<3, 2>()), "x8002");
    EXPECT_EQ(panel.promoteNumber(), "20%");

    // A league the table lacks leaves its rewards empty.
    tiers.clear();
    panel.ShowLeague(4);
    EXPECT_EQ((panel.RewardIcon<0, 0>()), "");
    EXPECT_EQ((panel.RewardAmount<0, 0>()), "");
    EXPECT_EQ(panel.promoteNumber(), "");
}

TEST_F(LeagueInfo, TheLeagueButtonsAreTenAndNoneIsChosen) {
    auto& buttons = screen.AddComponent<UILeaguesListController>();
    buttons.RefreshItems();
    auto items = buttons.GetEnumerator();
    // One button is chosen between the two refreshes to show that a refresh does not carry the
    // choice over.
    static_cast<UILigueButtonDataModel*>(items[3])->selected(true);
    buttons.RefreshItems();
    ASSERT_EQ(items.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        auto* button = static_cast<UILigueButtonDataModel*>(buttons.GetEnumerator()[std::size_t(i)]);
        EXPECT_EQ(button->idx, i);
        EXPECT_FALSE(button->selected());
    }
}

}  // namespace
}  // namespace vashtel::testing
