/*
 * Uploads combat records and checks what the backend pays, stores and refuses. Most tests build a
 * record with the fixture's Combat, send it to UploadCombat and read the stored state back through
 * Fighter, Dojo and Protected. The first argument of Combat is the game mode: 0 for a quick match,
 * 1 for a friendly one and 2 for the league. The caller's fighter in a record must agree with the
 * stored one, so tests read Fighter(0) again after anything that changes it.
 */
#include "backend/records/combat_record.h"
#include "backend/records/responses.h"
#include "server_fixture.h"

namespace vashtel::server::testing {
namespace {

using CombatTest = ServerTest;

TEST_F(CombatTest, AQuickMatchPaysItsRewardsAndKeepsTheBattleForBothSides) {
    NewPlayer();
    auto found = Call("MatchMaking", {{"Count", 4}});
    ASSERT_EQ(found.json["items"].size(), 4u);
    for (const auto& item : found.json["items"]) EXPECT_NE(item["playerId"], playerId_);
    const Json& opponent = found.json["items"][0];
    Json record = Combat(0, playerId_, Fighter(0), opponent["playerId"], opponent["fighter"], true);
    // The record travels as a string inside the request, so it is JSON within JSON and can be
    // malformed on its own while the request is well formed.
    auto answer = Call("UploadCombat", {{"json", record.dump()}});
    ASSERT_EQ(answer.status, 200) << answer.text;
    CombatResultResponse result;
    FromJson(answer.json, result);
    EXPECT_TRUE(result.isWinner);
    ASSERT_TRUE(result.fighter && result.dojo);
    EXPECT_EQ(result.fighter->XP, 4);
    // A new house starts with 500 Coins, and this win adds 25.
    EXPECT_EQ(result.dojo->Coins, 500 + 25);
    EXPECT_EQ(result.dojo->XP, 10);
    // One match costs 5 of the 30 energy a new fighter has.
    EXPECT_EQ(result.fighter->DailyRewards.energy, 25);

    Json log = Protected({"BattleLog"})["BattleLog"];
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["isWinner"], true);
    EXPECT_EQ(log[0]["opponentName"], opponent["fighter"]["Name"]);
    std::string battle = log[0]["battleId"];
    auto stored = client_->Get("/battles/" + battle);
    ASSERT_TRUE(stored);
    BattleNetworkResult replay;
    FromJson(Json::parse(stored->body), replay);
    EXPECT_EQ(replay.Fighter1Id.value_or(""), record["fighter1Id"].get<std::string>());
    // The same battle can be read in two ways, by its public path and as a protected key of the
    // player, and both must hold this record.
    EXPECT_EQ(Protected({battle})[battle]["winner"], record["winner"]);
    EXPECT_EQ(client_->Get("/battles/b-none")->status, 404);
}

TEST_F(CombatTest, TheFirstThreeFightsKeepLevelOneAndGiveTwelveExperienceWinOrLose) {
    for (bool firstWins : {true, false}) {
        NewPlayer();
        for (int fight = 0; fight < 3; ++fight) {
            EXPECT_EQ(Fighter(0)["Level"], 1);
            // The middle fight gets the opposite result, so the two passes are win, loss, win and
            // loss, win, loss. Both must reach 12 XP, which is 4 a fight either way: the level is
            // still 1 at 0, 4 and 8 XP and becomes 2 at 12.
            auto answer = QuickMatch(0, fight == 1 ? !firstWins : firstWins);
            ASSERT_EQ(answer.status, 200) << answer.text;
        }
        EXPECT_EQ(Fighter(0)["XP"], 12);
        EXPECT_EQ(Fighter(0)["Level"], 2);
        EXPECT_EQ(Fighter(0)["AttributePoints"], 1);
    }
}

TEST_F(CombatTest, RecordsThatDoNotAddUpAreRefusedAndChangeNothing) {
    Json own = NewPlayer();
    auto found = Call("MatchMaking", {{"Count", 1}});
    const Json& opponent = found.json["items"][0];
    // Each case below spoils a copy of this record. The untouched one is accepted at the end,
    // which shows that the refusals came from the spoiling and not from the record itself.
    Json good = Combat(0, playerId_, own, opponent["playerId"], opponent["fighter"], true);
    // One change to a good record, with the code it must be refused with; what only labels a
    // failure.
    struct Case {
        const char* what;
        std::function<void(Json&)> spoil;
        const char* code;
    };
    // The code tells which side is wrong: NotYourFighter for the caller's fighter, BadOpponent for
    // the other one, and BadCombat when the turns, the winner or the shape of the record do not
    // hold together. A new case should break one thing only, or it may be refused for another
    // reason than the one it names.
    std::vector<Case> cases = {
        {"another caller", [](Json& r) { r["player1Id"] = "p-other"; }, "NotYourFighter"},
        {"stronger than stored", [](Json& r) { r["result"]["f1"]["Stats"][1] = 99; }, "NotYourFighter"},
        {"weaker opponent", [](Json& r) { r["result"]["f2"]["Stats"][0] = 1; }, "BadOpponent"},
        {"borrowed weapon", [](Json& r) { r["result"]["f1"]["EquippedWeapons"][0]["id"] = "dawnbreaker"; },
         "NotYourFighter"},
        {"health out of step", [](Json& r) { r["result"]["t"][2]["att"]["curHp"] = 999; }, "BadCombat"},
        {"winner swapped", [](Json& r) { r["winner"] = r["fighter2Id"]; }, "BadCombat"},
        {"loser standing", [](Json& r) { r["result"]["t"].erase(r["result"]["t"].size() - 1); }, "BadCombat"},
        {"negative blow", [](Json& r) { r["result"]["t"][0]["hits"][0]["dmg"] = -5; }, "BadCombat"},
        {"unknown opponent", [](Json& r) { r["player2Id"] = "p-nobody"; }, "BadOpponent"},
        {"no turns", [](Json& r) { r["result"]["t"] = Json::array(); }, "BadCombat"},
        {"not a record", [](Json& r) { r = Json::array({1, 2}); }, "BadCombat"},
    };
    for (const auto& c : cases) {
        Json record = good;
        c.spoil(record);
        auto answer = Call("UploadCombat", {{"json", record.dump()}});
        EXPECT_EQ(answer.Code(), c.code) << c.what << ": " << answer.text;
    }
    EXPECT_EQ(Call("UploadCombat", {{"json", "{not json"}}).Code(), "BadCombat");
    // A house never meets itself.
    Json self = Combat(0, playerId_, own, playerId_, own, true);
    EXPECT_EQ(Call("UploadCombat", {{"json", self.dump()}}).Code(), "BadCombat");
    Json mirror = good;
    // Only the opponent's player id changes and the two fighters stay different. That gives
    // OwnHouse, where the record of a fighter against itself gives BadCombat.
    mirror["player2Id"] = playerId_;
    EXPECT_EQ(Call("UploadCombat", {{"json", mirror.dump()}}).Code(), "OwnHouse");
    // Both are the starting values of a new player, so none of the refused uploads paid anything.
    EXPECT_EQ(Fighter(0)["XP"], 0);
    EXPECT_EQ(Dojo()["Coins"], 500);
    EXPECT_EQ(Call("UploadCombat", {{"json", good.dump()}}).status, 200);
}

TEST_F(CombatTest, ClientBotsServeOnlyTheFirstLevels) {
    Json own = NewPlayer();
    Json bot = own;
    // A client's bot comes with an empty player id and an Id that ends in _bot, so there is no
    // stored house behind it.
    bot["Id"] = "Iron Fist_bot";
    bot["Name"] = "Iron Fist";
    Json record = Combat(0, playerId_, own, "", bot, true);
    ASSERT_EQ(Call("UploadCombat", {{"json", record.dump()}}).status, 200);
    Patch([](PlayerState& state) {
        state.fighters[0]["Level"] = 4;
        state.fighters[0]["XP"] = 47;
    });
    // Built again from the patched fighter. The earlier record shows level 1 and would no longer
    // match the stored fighter, which would hide the refusal of the bot.
    record = Combat(0, playerId_, Fighter(0), "", bot, true);
    EXPECT_EQ(Call("UploadCombat", {{"json", record.dump()}}).Code(), "BadOpponent");
    record["gameMode"] = 2;
    EXPECT_EQ(Call("UploadCombat", {{"json", record.dump()}}).Code(), "BadOpponent");
}

TEST_F(CombatTest, EnergyRunsOutAndComesBackWithTime) {
    NewPlayer();
    // Six matches at 5 energy each use up all 30. The clock stands still meanwhile, so nothing
    // comes back between them.
    for (int fight = 0; fight < 6; ++fight) ASSERT_EQ(QuickMatch(0, false).status, 200) << fight;
    EXPECT_EQ(Fighter(0)["DailyRewards"]["energy"], 0);
    EXPECT_EQ(QuickMatch(0, false).Code(), "NotEnoughEnergy");
    clock_.Advance(std::chrono::minutes(59));
    EXPECT_EQ(QuickMatch(0, false).Code(), "NotEnoughEnergy");
    // The sixtieth minute brings back 5 energy, enough for one match, which spends it again and
    // leaves 0.
    clock_.Advance(std::chrono::minutes(1));
    ASSERT_EQ(QuickMatch(0, false).status, 200);
    EXPECT_EQ(Fighter(0)["DailyRewards"]["energy"], 0);
    // Friendly matches cost nothing and pay nothing.
    Json xp = Fighter(0)["XP"];
    auto house = Call("MatchMakingDojos", {{"name", ""}, {"number", 5}});
    ASSERT_EQ(house.json["items"].size(), 5u);
    std::string other = house.json["items"][0]["playerId"];
    auto fighters = Call("GetFightersByPlayerId", {{"playerId", other}});
    // Energy is at 0 here, so a friendly match that is accepted shows that it costs none.
    Json record = Combat(1, playerId_, Fighter(0), other, fighters.json["fighters"][0], true);
    ASSERT_EQ(Call("UploadCombat", {{"json", record.dump()}}).status, 200);
    EXPECT_EQ(Fighter(0)["XP"], xp);
}

TEST_F(CombatTest, TheLogKeepsMatchesInTheOrderTheyHappenedAndDropsTheOldest) {
    NewPlayer();
    Patch([](PlayerState& state) { state.fighters[0]["DailyRewards"]["energy"] = 30; });
    auto found = Call("MatchMaking", {{"Count", 4}});
    const Json& opponent = found.json["items"][0];
    std::vector<std::string> uploaded;
    for (int i = 0; i < 32; ++i) {
        // Energy is topped up before every fight, so the log is all that grows.
        Patch([](PlayerState& state) { state.fighters[0]["DailyRewards"]["energy"] = 30; });
        Json record = Combat(0, playerId_, Fighter(0), opponent["playerId"], opponent["fighter"], i % 2 == 0);
        ASSERT_EQ(Call("UploadCombat", {{"json", record.dump()}}).status, 200);
        // The newest entry is at the back of the log. Noting its id after each upload gives the
        // expected order without relying on the log itself at the end.
        uploaded.push_back(Protected({"BattleLog"})["BattleLog"].back()["battleId"]);
    }
    Json log = Protected({"BattleLog"})["BattleLog"];
    ASSERT_EQ(log.size(), 30u);
    // 32 matches against a limit of 30 push out the first two, so the log now starts at
    // uploaded[2] and ends at uploaded[31].
    EXPECT_EQ(log.front()["battleId"], uploaded[2]);
    EXPECT_EQ(log.back()["battleId"], uploaded[31]);
}

TEST_F(CombatTest, ABattleAgainstAPlayerReachesTheirLog) {
    Json theirs = NewPlayer();
    std::string theirToken = token_, theirId = playerId_;
    Patch([](PlayerState& state) {
        state.fighters[0]["Level"] = 4;
        state.fighters[0]["XP"] = 47;
    });
    // Read again after the patch, so that the record shows the opponent as stored, at level 4.
    theirs = Fighter(0);
    NewPlayer();
    Patch([](PlayerState& state) {
        state.fighters[0]["Level"] = 4;
        state.fighters[0]["XP"] = 47;
    });
    Json record = Combat(0, playerId_, Fighter(0), theirId, theirs, true);
    ASSERT_EQ(Call("UploadCombat", {{"json", record.dump()}}).status, 200);
    // Swapping the token alone makes Protected read as the other player; playerId_ still names the
    // one who uploaded.
    token_ = theirToken;
    Json log = Protected({"BattleLog"})["BattleLog"];
    ASSERT_EQ(log.size(), 1u);
    // An entry names the other side of the match, so in this log it must not be the log's owner.
    EXPECT_NE(log[0]["playerId"], theirId);
    EXPECT_EQ(log[0]["isWinner"], true);
    // The battle is theirs to read too.
    std::string battle = log[0]["battleId"];
    EXPECT_TRUE(Protected({battle}).contains(battle));
}

}  // namespace
}  // namespace vashtel::server::testing
