/*
 * Checks how a fighter record is read from JSON, filled with defaults, written back and merged
 * with another fighter. One full server text feeds the round trip and serves again as the source
 * of an Override. The house and the league are shared pointers with merge rules of their own, and
 * userID and league stay out of the JSON. Smaller tests cover mastery by level and the copying of
 * a house.
 */
#include "backend/records/fighter_data.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

// A fighter as the server sends it, with every field set.
const char* kFighter = R"({
  "Id": "f-7c1a", "Idx": 1, "Name": "Brakka",
  "CharacterData": {"ClassType": 2, "SpecieIdx": 3, "Color1Idx": 4.0, "Color2Idx": 1.0, "EditablePartIdx": 0.0,
                    "EquippedSkin": null},
  "Power": 412,
  "Stats": [120, 14, 11, 9, 13, 8, 30, 5, 6, 7, 4, 3, 2, 10],
  "BoostedStats": [{"Stat": 1, "Value": 3}],
  "Tiers": [3, 2, 2, 1, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0],
  "XP": 860, "Level": 12, "AttributePoints": 2, "LastAttribute": 4,
  "Weapons": [{"id": "W_Axe01", "lvl": 2}, {"id": "W_Knife03", "lvl": 1}],
  "EquippedWeapons": [{"id": "W_Axe01", "lvl": 2}],
  "Spirits": [{"id": "S_Wisp", "lvl": 3}],
  "EquippedSpirit": {"id": "S_Wisp", "lvl": 3},
  "Skills": ["Berserker", "KeenEye"],
  "Wardrobe": ["Skin_Orc_02"],
  "DailyRewards": {"date": "2026-12-28", "leagueTickets": 4, "energyDateTime": "2026-12-28T08:00:00Z", "energy": 25,
                   "boughtTickets": 0, "adsTickets": 1, "boughtEnergy": 0, "adsEnergy": 2},
  "Dojo": {"Name": "Iron Hall", "NextNameChangeTime": "2027-01-04T00:00:00Z", "Banner": [1, 4, 2], "XP": 300,
           "Level": 3, "ClaimedLevel": 2, "Coins": 1500, "Gems": 20, "Metals": 40, "Prisms": 5,
           "CurrentFighterSelectedIdx": 1}
})";

TEST(FighterData, RoundTripsAServerFighter) {
    nlohmann::json json = nlohmann::json::parse(kFighter);
    FighterData fighter = json.get<FighterData>();
    EXPECT_EQ(fighter.CharacterData.ClassType, ClassType::Strategist);
    // INI is the last stat, so it picks the last of the 14 numbers in Stats, which is 10.
    EXPECT_EQ(fighter.StatValue(Stat::INI), 10);
    EXPECT_EQ(fighter.LastAttribute, Stat::ACC);
    ASSERT_TRUE(fighter.Dojo);
    EXPECT_EQ(fighter.Dojo->Coins, 1500);
    EXPECT_TRUE(fighter.HasSpirit());
    // Comparing the whole value works only while the sample sets each field: one left out would be
    // written with its default and differ.
    EXPECT_EQ(nlohmann::json(fighter), json);
}

TEST(FighterData, MissingAndNullMembersKeepTheirDefaults) {
    FighterData fighter = nlohmann::json::parse(R"({"Id": "a", "Name": null})").get<FighterData>();
    EXPECT_EQ(fighter.Level, 1);
    EXPECT_FALSE(fighter.Name);
    EXPECT_FALSE(fighter.HasSpirit());
    EXPECT_EQ(fighter.CharacterData.Color1Idx, -1.0f);
    EXPECT_EQ(fighter.DailyRewards.date, "1971-09-15");

    FighterData noSpirit = nlohmann::json::parse(R"({"EquippedSpirit": null})").get<FighterData>();
    EXPECT_FALSE(noSpirit.HasSpirit());

    // A default record still writes its unset members, as null or as a number: LastAttribute
    // becomes -1, the number of Stat::None.
    nlohmann::json written = FighterData{};
    EXPECT_TRUE(written.at("Id").is_null());
    EXPECT_TRUE(written.at("Dojo").is_null());
    EXPECT_EQ(written.at("LastAttribute"), -1);
    EXPECT_FALSE(written.contains("userID"));
    EXPECT_FALSE(written.contains("league"));
}

TEST(FighterData, AMemberOfTheWrongKindFailsTheRead) {
    // A value of the wrong kind is not treated like a missing one: the read throws instead of
    // falling back to level 1.
    EXPECT_THROW(nlohmann::json::parse(R"({"Level": "twelve"})").get<FighterData>(), nlohmann::json::exception);
    EXPECT_THROW(nlohmann::json::parse(R"([1, 2])").get<FighterData>(), nlohmann::json::exception);
}

TEST(FighterData, MasteryFollowsTheCurveWithoutAClamp) {
    struct Case {
        int level;
        int mastery;
    };
    // The levels go below 1 and above 100 so that a clamp at either end would show: level 0 gives
    // 18, under the 20 of level 1, and level 150 gives 94, over the 86 of level 100.
    for (Case c : {Case{0, 18}, {1, 20}, {2, 21}, {10, 31}, {50, 65}, {99, 85}, {100, 86}, {150, 94}}) {
        FighterData fighter;
        fighter.Level = c.level;
        EXPECT_EQ(fighter.GetMastery(), c.mastery) << "level " << c.level;
    }
}

TEST(FighterData, OverrideTakesJsonFieldsTheHouseAlwaysAndTheLeagueWhenPresent) {
    auto house = std::make_shared<DojoData>();
    auto oldLeague = std::make_shared<LeagueDesc>();
    FighterData target;
    target.userID = "player-1";
    target.league = oldLeague;
    target.Dojo = house;
    target.Skills = {"Berserker"};

    FighterData source = nlohmann::json::parse(kFighter).get<FighterData>();
    // The source now has neither house nor league, which shows the two rules side by side: the
    // null house replaces the target's, while the null league leaves oldLeague in place.
    source.Dojo = nullptr;
    target.Override(source);
    EXPECT_EQ(target.Level, 12);
    EXPECT_EQ(target.Skills, source.Skills);
    EXPECT_EQ(target.userID, "player-1");
    EXPECT_EQ(target.league, oldLeague);
    EXPECT_EQ(target.Dojo, nullptr);

    source.Dojo = house;
    source.league = std::make_shared<LeagueDesc>();
    target.Override(source);
    EXPECT_EQ(target.league, source.league);
    EXPECT_EQ(target.Dojo, house);
}

TEST(DojoData, ACopyFromAnAnswerResetsTheDeviceSelection) {
    DojoData target;
    target.CurrentFighterSelectedIdx = 2;
    DojoData answer = nlohmann::json::parse(R"({"Name": "Iron Hall", "Coins": 10})").get<DojoData>();
    // The answer names no selection, so its record holds the default 0, and the copy puts that
    // over the 2. The name change time arrives as a default in the same way.
    CopyFields(target, answer);
    EXPECT_EQ(target.CurrentFighterSelectedIdx, 0);
    EXPECT_EQ(target.Name, "Iron Hall");
    EXPECT_EQ(target.NextNameChangeTime, "1971-09-15T10:11:39Z");
}

}  // namespace
}  // namespace vashtel
