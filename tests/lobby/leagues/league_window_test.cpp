/*
 * Runs the league window and its lists from a fighter's league through the leaderboard request to
 * the rows shown. Activating the screen starts a load for the current fighter's bucket; the answer
 * fills the shared ranking rows, which the top, middle and low lists divide by zone. Picking
 * another fighter during a load leads to a second request once the first is answered. The other
 * tests set the shared rows or fighters themselves and check rewards, names, the fighter strip and
 * single row cells.
 */
#include "lobby/leagues/league_window.h"
#include "league_fixture.h"
#include "lobby/leagues/ranking_lists.h"

namespace vashtel::testing {
namespace {

class LeagueWindow : public LeagueTest {
protected:
    Object& screen = Engine::ActiveScene().CreateObject("League");

    void SetUp() override {
        LeagueTest::SetUp();
        // Held inactive so that a test can add the window and finish its setup before
        // SetActive(true) starts the load.
        screen.SetActive(false);
    }

    // Builds a board with the player's own row at index 4. With 27 rows the zones are 0, 1 and 2
    // for the first three, 3 for indexes 3 to 5, 4 for 6 to 22 and 5 for the last four.
    nlohmann::json Bucket(const std::string& owner, int ownIdx, const std::string& ownName, int rows) {
        nlohmann::json all = nlohmann::json::array();
        for (int i = 0; i < rows; ++i) {
            int zone = i < 3 ? i : i < 6 ? 3 : i >= rows - 4 ? 5 : 4;
            bool own = i == 4;
            all.push_back(Row(own ? owner : "bot-" + std::to_string(i), own ? ownIdx : i, i, zone,
                              own ? ownName : "Bot" + std::to_string(i)));
        }
        return all;
    }
};

TEST_F(LeagueWindow, AFighterPickedWhileALeaderboardLoadsIsTheOneLoadedAndShown) {
    auto first = Fighter(0, "Rennick", "L3T0_1", 4);
    auto second = Fighter(1, "Sabra", "L5T2_8", 4);
    FighterData::fighters = {first, second};
    MakeCurrent(*first);
    rest.buckets["L3T0_1"] = Bucket(me, 0, "Rennick", 27);
    rest.buckets["L5T2_8"] = Bucket(me, 1, "Sabra", 27);
    // Set before the screen is activated, so the first load is still waiting when the second
    // fighter is picked.
    rest.hold = true;

    auto& window = screen.AddComponent<UILeagueWindowController>();
    screen.SetActive(true);
    ASSERT_TRUE(window.isLoadingRanking);
    UIFightersDataModel pick;
    pick.item = *second;
    // A leaderboard id is the player id, an underscore and the fighter's index.
    pick.id = me + "_1";
    window.OnFighterChangeItem(&pick);
    EXPECT_EQ(window.selected, me + "_1");

    rest.ReleaseOne();
    // The first answer is in, but the second fighter was picked: its bucket is asked for next.
    ASSERT_EQ(rest.asked, (std::vector<std::string>{"L3T0_1", "L5T2_8"}));
    EXPECT_TRUE(window.isLoadingRanking);
    // Only this answer ends the load; the first one belonged to a fighter no longer picked.
    rest.ReleaseOne();

    EXPECT_FALSE(window.isLoadingRanking);
    EXPECT_EQ(window.fighter->Name.value_or(""), "Sabra");
    EXPECT_EQ(CurrentRankingData::currentFighter.Id, me + "_1");
    EXPECT_EQ(window.currentFighter().fighterName, "Sabra");
    // League 5 has no text in the fixture, so its key stands in for the name. Tier 2 is the
    // highest of the three and reads I.
    EXPECT_EQ(window.leagueName(), "Leagues_5 I");
}

TEST_F(LeagueWindow, TheBoardSplitsInThreeOnlyAbove24Rows) {
    auto& top = screen.AddComponent<UIRankingTopController>();
    auto& mid = screen.AddComponent<UIRankingMidController>();
    auto& low = screen.AddComponent<UIRankingLowController>();
    auto& window = screen.AddComponent<UILeagueWindowController>();
    auto& rows = CurrentRankingData::Instance().items;
    auto sizes = [&] {
        // The lists do not follow the shared rows by themselves here, so each is refreshed before
        // it is counted.
        for (UIRankingPart* part : std::initializer_list<UIRankingPart*>{&top, &mid, &low}) part->RefreshItems();
        return std::vector<std::size_t>{top.GetEnumerator().size(), mid.GetEnumerator().size(),
                                        low.GetEnumerator().size()};
    };
    for (int count : {24, 25}) {
        rows.clear();
        for (int i = 0; i < count; ++i) {
            RankingData::RankingEntry row;
            // Zones 0, 1, 2, 3, 3, 3 come first, the last three rows are zone 5 and the rest zone
            // 4. With 25 rows that makes 6, 16 and 3; with 24 the middle list takes them all.
            row.zone = static_cast<RankingData::Zone>(i < 6 ? std::min(i, 3) : i >= count - 3 ? 5 : 4);
            rows.push_back(row);
        }
        if (count == 24) {
            EXPECT_EQ(sizes(), (std::vector<std::size_t>{0, 24, 0}));
            EXPECT_FALSE(window.enoughPlayers());
        } else {
            EXPECT_EQ(sizes(), (std::vector<std::size_t>{6, 16, 3}));
            EXPECT_TRUE(window.enoughPlayers());
        }
    }
}

TEST_F(LeagueWindow, TheZoneDecidesTheNextRewardAndNamesFollowTheTier) {
    // Zone 0 is the first place, and position 0 means that no position is known yet, so the
    // ranking text stays empty.
    auto fighter = Fighter(0, "Rennick", "L3T0_1", 0, 0);
    FighterData::fighters = {fighter};
    MakeCurrent(*fighter);
    auto& window = screen.AddComponent<UILeagueWindowController>();
    screen.SetActive(true);

    EXPECT_TRUE(window.isNextReward);
    EXPECT_EQ(window.nextReward, "items/chest/epic_closed");  // the lootbox of the first place
    EXPECT_EQ(window.nextRewardAmount, "x1");
    EXPECT_EQ(window.ranking(), "");  // no position yet
    EXPECT_EQ(window.leagueName(), "Bronze III");
    EXPECT_EQ(window.league(), "ui/league/3");

    struct Case {
        int zone;
        bool reward;
        std::string icon, amount;
    };
    // In L3T0, zone 2 earns the third reward, 300, and zone 3 the last one, 1000 * (3 + 1) + 0 =
    // 4000. Zone 5 earns nothing, so only the flag is checked there.
    for (const Case& c : {Case{2, true, "ui/currency/coin", "x300"},  // repeated coins show the coin
                          Case{3, true, "ui/currency/coin", "x4000"}, Case{5, false, "", ""}}) {
        window.fighter->league->zone = c.zone;
        // The reward is kept in fields that are worked out on a raise, so a changed zone shows
        // only after this call.
        window.Raise();
        EXPECT_EQ(window.isNextReward, c.reward) << c.zone;
        if (c.reward) EXPECT_EQ(window.nextReward, c.icon) << c.zone;
        if (c.reward) EXPECT_EQ(window.nextRewardAmount, c.amount) << c.zone;
    }
    window.fighter->league->tierId = 2;
    // No raise is needed here, as the name is put together from the league at each call.
    EXPECT_EQ(window.leagueName(), "Bronze I");
    EXPECT_FALSE(window.remainingTime.empty());
}

TEST_F(LeagueWindow, AFailedLoadKeepsTheRowsAndEndsTheLoad) {
    auto fighter = Fighter(0, "Rennick", "L3T0_1", 4);
    FighterData::fighters = {fighter};
    MakeCurrent(*fighter);
    RankingData::RankingEntry kept;
    kept.fighterName = "Kept";
    CurrentRankingData::Instance().items = {kept};
    rest.unreachable = true;
    auto& window = screen.AddComponent<UILeagueWindowController>();
    screen.SetActive(true);
    // The failure may need scheduler time to come through. The loop gives it at most 400 steps of
    // 0.05, 20 in all, so a load that never ends fails the check below instead of hanging the
    // test.
    for (int i = 0; i < 400 && window.isLoadingRanking; ++i) Scheduler::Advance(0.05, 0.05);

    EXPECT_FALSE(window.isLoadingRanking);
    ASSERT_EQ(CurrentRankingData::Instance().items.size(), 1u);
    EXPECT_EQ(CurrentRankingData::Instance().items[0].fighterName, "Kept");
    // Without a row of its own the window shows one made from the fighter.
    EXPECT_EQ(window.currentFighter().fighterName, "Rennick");
    EXPECT_EQ(window.currentFighter().Id, me + "_0");
}

TEST_F(LeagueWindow, TheStripListsFightersWithALeagueCurrentFirstAndEmptySlots) {
    // Builds a new strip for each call and returns the names in its cells, with a dash for an
    // empty slot, along with the id it selected.
    auto list = [&](std::vector<std::shared_ptr<FighterData>> fighters, const FighterData& current) {
        FighterData::fighters = std::move(fighters);
        MakeCurrent(current);
        Object& holder = Engine::ActiveScene().CreateObject("Strip");
        auto& strip = holder.AddComponent<UIFightersListController>();
        strip.RefreshItems();
        std::vector<std::string> names;
        for (IDataModel* item : strip.GetEnumerator()) {
            auto& cell = static_cast<UIFightersDataModel&>(*item);
            names.push_back(cell.item ? cell.item->Name.value_or("") : "-");
        }
        return std::pair{names, strip.selected};
    };
    // B has an empty bucket and so no league, which keeps it out of the strip.
    auto a = Fighter(0, "A", "L1T0_1", 4), b = Fighter(1, "B", "", 4), c = Fighter(2, "C", "L1T0_1", 4),
         d = Fighter(3, "D", "L1T0_2", 4);
    auto [four, picked] = list({a, b, c, d}, *c);
    // The current fighter moves to the front and the others keep their order. No empty slot
    // follows here, although only three of the four fighters are listed; the lone fighter below is
    // followed by three.
    EXPECT_EQ(four, (std::vector<std::string>{"C", "A", "D"}));
    EXPECT_EQ(picked, me + "_2");
    auto [one, alone] = list({a}, *a);
    EXPECT_EQ(one, (std::vector<std::string>{"A", "-", "-", "-"}));
}

TEST_F(LeagueWindow, OnlyThePlayersOwnRowsShowTheFightersCurrentNameAndLevel) {
    auto fighter = Fighter(1, "Rennick", "L1T0_1", 4);
    fighter->Level = 9;
    // Rennick has index 1, so the id ending in _1 has to find him and not the first fighter.
    FighterData::fighters = {Fighter(0, "First", "", 4), fighter};
    SharedDojo().Name = "House Now";
    auto& cell = screen.AddComponent<UIRankingItemController>();
    struct Case {
        std::string id, name, level, house;
    };
    // Only the first id names both this player and a fighter. The others have another player with
    // the same index, no underscore, or an index that is not a number, and keep what the row
    // itself says.
    for (const Case& c : {Case{me + "_1", "Rennick", "9", "House Now"}, Case{"other_1", "Old", "4", "House Then"},
                          Case{"nobar", "Old", "4", "House Then"}, Case{me + "_x", "Old", "4", "House Then"}}) {
        RankingData::RankingEntry row;
        row.Id = c.id;
        row.fighterName = "Old";
        row.fighterLevel = 4;
        row.dojoName = "House Then";
        cell.SetModel(&row);
        EXPECT_EQ(cell.fighterName, c.name) << c.id;
        EXPECT_EQ(cell.fighterLevel, c.level) << c.id;
        EXPECT_EQ(cell.dojoName, c.house) << c.id;
        // The row lives for one pass of the loop while the cell lives on, so the cell has to let
        // go of it here.
        cell.SetModel(nullptr);
    }
}

// A screen that holds a row of its own hands it over through `dataModel`; the row's figure sits and
// scales by the class of its look.
TEST_F(LeagueWindow, ARowHandedOverShowsAtOnceWithItsFigurePlacedByClass) {
    auto& cell = screen.AddComponent<UIRankingItemController>();
    // One entry for each class, in the order of the class values. Only the fourth differs, and it
    // is the one expected for the Sprinter below.
    cell.offsets = {{0, 0}, {0, 0}, {0, 0}, {-20, 8}};
    cell.scales = {{1, 1}, {1, 1}, {1, 1}, {0.9f, 0.9f}};
    RankingData::RankingEntry row;
    row.Id = "other_0";
    row.fighterName = "Visitor";
    row.characterData = CharacterData{};
    row.characterData->ClassType = ClassType::Sprinter;
    cell.SetDataModel(Handle<Trackable>(&row));
    EXPECT_EQ(cell.dataModel().Get(), &row);
    EXPECT_EQ(cell.fighterName, "Visitor") << "the row is raised as it is set";
    EXPECT_EQ(cell.characterData().ClassType, ClassType::Sprinter);
    EXPECT_EQ(cell.offset(), Vec2(-20, 8));
    EXPECT_EQ(cell.scale(), Vec2(0.9f, 0.9f));
    row.characterData.reset();
    // Without character data the scale falls back to plain size, and it does so without a raise
    // because it is worked out at the call.
    EXPECT_EQ(cell.scale(), Vec2(1, 1));
    // An empty handle is accepted and clears the cell, which must not keep pointing at a local
    // row.
    cell.SetDataModel(nullptr);
    EXPECT_EQ(cell.dataModel().Get(), nullptr);
}

}  // namespace
}  // namespace vashtel::testing
