#include "server/rules/progression.h"
#include "server_fixture.h"

namespace vashtel::server::testing {
namespace {

using ProgressionTest = ServerTest;

// What the first tutorials expect to find, whether the player wins every fight or loses every one.
TEST_F(ProgressionTest, TheFirstLevelsBringPointsALeagueAndASpiritWinOrLose) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "winning" : "losing");
        NewPlayer(2, 5);
        EXPECT_EQ(Fighter(0)["Weapons"].size(), 2u);
        int points = 0;
        bool league = false, spirit = false;
        for (int fight = 0; Fighter(0)["Level"] < 6 && fight < 60; ++fight) {
            auto answer = QuickMatch(0, win);
            ASSERT_EQ(answer.status, 200) << answer.text;
            clock_.Advance(std::chrono::hours(1));
            int level = answer.json["fighter"]["Level"];
            if (level == 4) points = answer.json["fighter"]["AttributePoints"];
            if (level == 5)
                league =
                    !Rest("GetFightersRanking", {{"playerId", playerId_}, {"fighterIdx", 0}})["result"]["data"].empty();
            if (level == 6)
                for (const auto& owned : answer.json["fighter"]["Spirits"])
                    spirit = spirit || owned["id"] == "sp_goblin";
        }
        EXPECT_EQ(points, 3);
        EXPECT_TRUE(league);
        EXPECT_TRUE(spirit);
    }
}

TEST_F(ProgressionTest, BoxesPayDuplicatesInCurrency) {
    NewPlayer();
    Patch([this](PlayerState& state) {
        Json& fighter = state.fighters[0];
        for (const auto& row : backend_->Tables().Table("Weapons")["data"])
            if (row["Active"] == true && !progression::Owns(fighter["Weapons"], row["ID"]))
                fighter["Weapons"].push_back({{"id", row["ID"]}, {"lvl", 1}});
        for (const auto& row : backend_->Tables().Table("Spirits")["data"])
            fighter["Spirits"].push_back({{"id", row["ID"]}, {"lvl", 1}});
        state.dojo["Level"] = 5;
        state.dojo["ClaimedLevel"] = 4;
    });
    Json before = Dojo();
    auto claim = Call("ClaimDojo", {{"fighterIdx", 0}});
    ASSERT_EQ(claim.status, 200) << claim.text;
    EXPECT_EQ(claim.json["rewards"][0]["type"], 17);
    const Json& box = claim.json["lootbox"];
    ASSERT_GE(box.size(), 2u);
    long long metals = 0, prisms = 0, coins = 0;
    for (const auto& line : box) {
        int type = line["type"];
        EXPECT_NE(type, 4) << "a weapon already owned was given again";
        EXPECT_NE(type, 5) << "a spirit already owned was given again";
        if (type == 25 || type == 26) EXPECT_TRUE(line["repeated"].get<bool>());
        if (type == 2 || type == 25) metals += line["amount"].get<int>();
        if (type == 3 || type == 26) prisms += line["amount"].get<int>();
        if (type == 1 || type == 27) coins += line["amount"].get<int>();
    }
    EXPECT_EQ(claim.json["dojo"]["Metals"], before["Metals"].get<long long>() + metals);
    EXPECT_EQ(claim.json["dojo"]["Prisms"], before["Prisms"].get<long long>() + prisms);
    EXPECT_EQ(claim.json["dojo"]["Coins"], before["Coins"].get<long long>() + coins);
    EXPECT_EQ(Fighter(0)["Weapons"].size(), 40u);
}

}  // namespace
}  // namespace vashtel::server::testing
