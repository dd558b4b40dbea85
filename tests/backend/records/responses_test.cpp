/*
 * Checks that server answers keep their content when read into their records and written back, and
 * that enumerations travel as numbers. A sample house and a fully written fighter are reused
 * inside a table of answers, where each row pairs an answer with the RoundTrip instance for its
 * record. A separate test covers the defaults of a sparse combat answer and what its Override does
 * with the fighter's league.
 */
#include "backend/records/responses.h"
#include "backend/records/rest_records.h"

#include <gtest/gtest.h>

#include <functional>

namespace vashtel {
namespace {

// Reads the JSON into a T and writes that T back, so a member that either direction drops, renames
// or retypes makes the result differ from the input. T appears only inside the body, which gives
// the instances one signature and lets them share the table's std::function member.
template <class T>
nlohmann::json RoundTrip(const nlohmann::json& json) {
    return nlohmann::json(json.get<T>());
}

const char* kHouse = R"({"Name": "Iron Hall", "NextNameChangeTime": "2027-01-04T00:00:00Z", "Banner": [1, 4, 2],
  "XP": 300, "Level": 3, "ClaimedLevel": 2, "Coins": 1500, "Gems": 20, "Metals": 40, "Prisms": 5,
  "CurrentFighterSelectedIdx": 0})";

// A fighter with every member written, as each answer carries it back.
nlohmann::json Fighter() {
    // Writing a default record first supplies the members not set below. An object with only those
    // few would gain defaults on its way through the record and compare unequal.
    nlohmann::json fighter = FighterData{};
    fighter["Id"] = "f-1";
    fighter["Name"] = "Brakka";
    fighter["Level"] = 7;
    // The outer braces make a list and the next pair the object in it: nlohmann::json takes a
    // brace list made up of pairs that start with a text as an object.
    fighter["EquippedWeapons"] = {{{"id", "W_Axe01"}, {"lvl", 2}}};
    return fighter;
}

TEST(Responses, EveryAnswerRoundTripsThroughItsRecord) {
    nlohmann::json house = nlohmann::json::parse(kHouse);
    nlohmann::json reward = {{"type", 4}, {"id", "W_Axe01"}, {"rarity", 2}, {"amount", 1}, {"repeated", true}};
    // Differs from the reward above in having a null id, so the round trip covers both a text and
    // a null there.
    nlohmann::json metals = {{"type", 2}, {"id", nullptr}, {"rarity", 1}, {"amount", 40}, {"repeated", false}};
    nlohmann::json league = {{"playerPoints", 12},   {"playerPosition", 3}, {"playerScore", 150},
                             {"playerWins", 9},      {"playerLosses", 2},   {"opponetName", "Vell"},
                             {"opponetPosition", 5}, {"opponetScore", 130}, {"opponetPoints", -8}};
    nlohmann::json stats = {{"seed", 991}, {"Stats", std::vector<int>(14, 3)}, {"Tiers", std::vector<int>(14, 1)}};
    nlohmann::json item = {{"playerId", "p-2"}, {"fighter", Fighter()}, {"dojo", house},
                           {"score", 80},       {"ranking", 14},        {"power", 390}};

    // The answer is both the input and the expected output, so a new record needs just one more
    // row.
    struct Case {
        const char* name;
        std::function<nlohmann::json(const nlohmann::json&)> roundTrip;
        nlohmann::json answer;
    };
    // Lists and nested records appear as null in some rows and filled in others. A null has to
    // come back as null, not as an empty list or a default object, so the records must remember
    // that nothing was there.
    const Case cases[] = {
        {"combat",
         RoundTrip<CombatResultResponse>,
         {{"hasData", false},
          {"isWinner", true},
          {"rewards", {reward, metals}},
          {"lootbox", nullptr},
          {"leagueResult", league},
          {"fighter", Fighter()},
          {"dojo", house}}},
        {"match making", RoundTrip<MatchMakingResponse>, {{"hasData", false}, {"items", {item, item}}}},
        {"league match making", RoundTrip<MatchMakingLeagueResponse>, {{"hasData", true}, {"items", nullptr}}},
        {"fighters", RoundTrip<FightersResponse>, {{"playerId", "p-2"}, {"fighters", {Fighter()}}}},
        {"fighter stats", RoundTrip<GetFighterStatsResponse>, {{"stats", {stats, stats}}}},
        {"fighter", RoundTrip<FighterDataResponse>, {{"error", ""}, {"fighterData", Fighter()}}},
        {"fighter error", RoundTrip<FighterDataResponse>, {{"error", "NameTaken"}, {"fighterData", nullptr}}},
        {"house", RoundTrip<DojoDataResponse>, {{"error", ""}, {"dojoData", house}}},
        {"stat upgrade",
         RoundTrip<UpgradeStatResponse>,
         {{"hasData", false}, {"stat", 3}, {"value", 2}, {"fighter", Fighter()}}},
        {"house claim",
         RoundTrip<ClaimDojoResponse>,
         {{"rewards", {reward}}, {"lootbox", {metals}}, {"dojo", house}, {"fighter", Fighter()}}},
        {"season claim",
         RoundTrip<ClaimSeasonResponse>,
         {{"hasData", true},
          {"league", "L1T2_3"},
          {"position", 1},
          {"win", 20},
          {"lose", 3},
          {"score", 310},
          {"zone", 0},
          {"rewards", {reward}},
          {"lootbox", nullptr},
          {"fighter", Fighter()},
          {"dojo", house},
          {"currentRewardIndex", 0}}},
        {"item upgrade", RoundTrip<ItemLevelUpResult>, {{"fighter", Fighter()}, {"dojo", house}, {"retained", false}}},
        {"purchase", RoundTrip<BuyResponse>, {{"fighter", nullptr}, {"dojo", house}}},
        {"rankings",
         RoundTrip<RankingsResponse>,
         {{"data",
           {{{"fighterIdx", 0},
             {"league", "L1T2"},
             {"bucket", "L1T2_3|150|12|4"},
             {"position", 0},
             {"score", 150},
             {"rewards", true},
             {"zone", 3}}}},
          {"date", "2026-12-28"}}},
        {"leaderboard row",
         RoundTrip<LeaderboardEntry>,
         {{"playerId", "p-9"},
          {"fighterIdx", 2},
          {"position", 4},
          {"zone", 4},
          {"score", 99},
          {"wins", 5},
          {"losses", 6},
          {"meta", "Iron Hall|Brakka|7|2|3|4|1|0|"}}},
        {"start-up",
         RoundTrip<StaticsResponse>,
         {{"version", "42"}, {"data", {{"name", "default"}, {"env", "tst"}, {"ads", true}, {"hard", false}}}}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.roundTrip(c.answer), c.answer) << c.name;
}

TEST(Responses, ACombatAnswerReadsWithItsDefaultsAndKeepsTheFightersLeague) {
    CombatResultResponse answer = nlohmann::json::parse(R"({"isWinner": true, "rewards": [{"amount": 5}]})");
    EXPECT_FALSE(answer.hasData);
    // Rewards are optional, so the test stops here if none were read, before the list is
    // dereferenced.
    ASSERT_TRUE(answer.rewards);
    // The reward in the text names only its amount, so type and rarity show the defaults.
    EXPECT_EQ((*answer.rewards)[0].type, RewardType::XP);
    EXPECT_EQ((*answer.rewards)[0].rarity, Rarity::Common);
    EXPECT_FALSE(answer.leagueResult);

    CombatResultResponse shared;
    shared.fighter.emplace();
    shared.fighter->league = std::make_shared<LeagueDesc>();
    CombatResultResponse fresh;
    fresh.fighter.emplace();
    shared.Override(fresh);
    // The league pointer is replaced along with the fighter, so a fresh fighter without a league
    // clears the one held before. FighterData::Override differs: there a null league leaves the
    // target's in place.
    EXPECT_EQ(shared.fighter->league, nullptr);
    fresh.fighter->league = std::make_shared<LeagueDesc>();
    shared.Override(fresh);
    EXPECT_EQ(shared.fighter->league, fresh.fighter->league);
}

TEST(Records, EnumsTravelAsTheirNumbers) {
    // The JSON holds bare numbers, so a member inserted in the middle of an enumeration would
    // change the meaning of those after it. Checking high members, such as 27 and 24, makes a
    // shift show.
    EXPECT_EQ(nlohmann::json(RewardType::RepeatedCoins), 27);
    EXPECT_EQ(nlohmann::json(Lootbox::NexusLegendary), 24);
    EXPECT_EQ(nlohmann::json(BuyableItem::LeagueTicket), 3);
    EXPECT_EQ(nlohmann::json(Stat::None), -1);
    EXPECT_EQ(nlohmann::json(Family::Sabre), 7);
    EXPECT_EQ(BuildConfig{}.name, "default");
    EXPECT_TRUE(BuildConfig{}.ads && BuildConfig{}.hard);
}

}  // namespace
}  // namespace vashtel
