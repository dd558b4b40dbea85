/*
 * Parses small samples of the content tables and checks three things: that writing a table back
 * gives the same JSON, that level lookups respect their bounds and hand out independent copies,
 * and that Statics keeps its defaults for fields the JSON leaves out. The weapon and spirit
 * samples serve both the round trip and the level lookups, so a change to their numbers affects
 * both tests.
 */
#include "backend/tables/content_tables.h"
#include "backend/tables/progression_tables.h"
#include "backend/tables/spirits.h"
#include "backend/tables/statics.h"
#include "backend/tables/weapons.h"

#include <gtest/gtest.h>

#include <functional>

namespace vashtel {
namespace {

// Reads the JSON into T and converts it back. A field that either direction forgets, or one that
// is added on the way, makes the result differ from the input. Key order plays no part, since
// nlohmann::json compares objects by content.
template <class T>
nlohmann::json RoundTrip(const nlohmann::json& json) {
    return nlohmann::json(json.get<T>());
}

// The lookups below rely on the axe having two levels and the knife one. The knife is inactive and
// is still found by its id, so lookups do not filter on Active.
const char* kWeapons = R"({"data": [
  {"ID": "W_Axe01", "Active": true, "Name": "Hatchet", "Family": 5, "Rarity": 1, "Power": 8, "Levels": [
    {"Damage": 12, "Durability": 40, "CritPercentage": 5, "Disarmament": 3, "Weight": 6, "Handling": 4, "Block": 2},
    {"Damage": 14, "Durability": 44, "CritPercentage": 6, "Disarmament": 3, "Weight": 6, "Handling": 5, "Block": 2}]},
  {"ID": "W_Knife03", "Active": false, "Name": "Shiv", "Family": 0, "Rarity": 0, "Power": 3, "Levels": [
    {"Damage": 6, "Durability": 20, "CritPercentage": 12, "Disarmament": 1, "Weight": 1, "Handling": 9, "Block": 0}]}
]})";

// With a single level, level 2 is already past the end for this spirit.
const char* kSpirits = R"({"data": [
  {"ID": "S_Wisp", "Active": true, "Name": "Wisp", "Rarity": 2, "Type": 1, "Levels": [
    {"BoostA": 1, "BoostB": -1, "BoostValueA": 3, "BoostValueB": 0, "Damage": 15, "Initiative": 40, "NumAttacks": 2}]}
]})";

TEST(Tables, EveryTableRoundTripsThroughItsRows) {
    // RoundTrip has the same signature for every T, so tables of different types fit in one list
    // and run through one loop.
    struct Case {
        const char* name;
        std::function<nlohmann::json(const nlohmann::json&)> roundTrip;
        nlohmann::json table;
    };
    // In nlohmann's brace notation a list made up only of pairs that start with a string becomes
    // an object, and other lists become arrays. The extra braces after "data" therefore matter:
    // they make an array holding one row, where fewer would turn the row itself into the value.
    const Case cases[] = {
        {"weapons", RoundTrip<Weapons>, nlohmann::json::parse(kWeapons)},
        {"spirits", RoundTrip<Spirits>, nlohmann::json::parse(kSpirits)},
        {"skills",
         RoundTrip<Skills>,
         {{"data", {{{"ID", "Berserker"}, {"Active", true}, {"Rarity", 2}, {"ClassType", 1}}}}}},
        {"species",
         RoundTrip<Species>,
         {{"data",
           {{{"Idx", 0},
             {"Active", true},
             {"Name", "Orc"},
             {"FileName", "orc"},
             {"ClassType", 0},
             {"Creator", true},
             {"Skins", {"Skin_Orc_01"}}}}}}},
        {"attires",
         RoundTrip<Attires>,
         {{"data", {{{"ID", "Skin_Orc_02"}, {"Active", true}, {"Specie", 0}, {"Rarity", 3}}}}}},
        {"leagues",
         RoundTrip<Leagues>,
         {{"data",
           {{{"ID", "L1T0"},
             {"Promote", 0.25},
             {"Descent", 0.125},
             {"T1RewardType", 17},
             {"T1Lootbox", 4},
             {"T1Amount", 1},
             {"T2RewardType", 1},
             {"T2Lootbox", -1},
             {"T2Amount", 500},
             {"T3RewardType", 1},
             {"T3Lootbox", -1},
             {"T3Amount", 250},
             {"ProRewardType", 18},
             {"ProLootbox", -1},
             {"ProAmount", 5}}}}}},
        {"fighter levels", RoundTrip<LevelUpRewards>, {{"data", {{{"FighterNextXP", 100}, {"DojoNextXP", 0}}}}}},
        {"house levels",
         RoundTrip<DojoLevelUpRewards>,
         {{"data", {{{"RewardType", 17}, {"Lootbox", 0}, {"Amount", 1}, {"XP", 400}}}}}},
        {"weapon costs",
         RoundTrip<UpgradeWeapons>,
         {{"data", {{{"Costs", {{{"Coins", 100}, {"Metals", 5}}, {{"Coins", 200}, {"Metals", 10}}}}}}}}},
        {"spirit costs", RoundTrip<UpgradeSpirits>, {{"data", {{{"Costs", {{{"Coins", 100}, {"Prisms", 5}}}}}}}}},
        {"news",
         RoundTrip<News>,
         {{"data",
           {{{"ID", "n1"},
             {"Title_en", "Season"},
             {"Body_en", "Starts now"},
             {"Title_es", ""},
             {"Body_es", ""},
             {"Title_fr", ""},
             {"Body_fr", ""},
             {"Starts", "2026-12-01T00:00:00.000Z"},
             {"Ends", "2026-12-31T00:00:00.000Z"}}}}}},
    };
    // Equality is exact. The fractions 0.25 and 0.125 survive even a trip through float, which 0.1
    // would not. Empty texts such as Title_es have to be written back as empty strings, not
    // dropped.
    for (const Case& c : cases) EXPECT_EQ(c.roundTrip(c.table), c.table) << c.name;
}

TEST(Tables, LevelRowsExistFromOneToTheLastLevel) {
    Weapons weapons = nlohmann::json::parse(kWeapons);
    // Levels count from 1, so level 2 is the second row. The axe has two rows, which puts 0 and 3
    // just outside on either side, and both give null.
    EXPECT_EQ(weapons.GetLevelByIdAndLvl("W_Axe01", 0), nullptr);
    EXPECT_EQ(weapons.GetLevelByIdAndLvl("W_Axe01", 3), nullptr);
    // Ids are compared with case, so the lower-case spelling finds nothing.
    EXPECT_EQ(weapons.GetLevelByIdAndLvl("w_axe01", 1), nullptr);
    ASSERT_NE(weapons.GetLevelByIdAndLvl("W_Axe01", 2), nullptr);
    EXPECT_EQ(weapons.GetLevelByIdAndLvl("W_Axe01", 2)->Damage, 14);
    // An item without an id gives null as well, so callers can pass an empty slot.
    EXPECT_EQ(weapons.GetLevelByIdAndLvl(LeveledItem{}), nullptr);

    auto clone = weapons.CloneLevelByIdAndLvl(LeveledItem{"W_Knife03", 1});
    ASSERT_TRUE(clone);
    // The sample's level rows carry no ID; the clone gets it from the lookup, so it can tell which
    // weapon it belongs to.
    EXPECT_EQ(clone->ID, "W_Knife03");
    // The clone may be changed freely: the table's own row still reads 20 afterwards.
    clone->Durability = 0;
    EXPECT_EQ(weapons.GetLevelByIdAndLvl("W_Knife03", 1)->Durability, 20);
    // The ID stays out of the JSON. If it were written, the weapons table would no longer
    // round-trip, because its level rows have no such key.
    EXPECT_FALSE(nlohmann::json(*clone).contains("ID"));

    Spirits spirits = nlohmann::json::parse(kSpirits);
    EXPECT_EQ(spirits.CloneLevelByIdAndLvl("S_Wisp", 1)->NumAttacks, 2);
    // A level that does not exist gives an empty result, which must be checked before it is
    // dereferenced.
    EXPECT_FALSE(spirits.CloneLevelByIdAndLvl("S_Wisp", 2));
}

TEST(Tables, StaticsKeepTheirDefaultsUntilTheFileGivesAField) {
    Statics statics = nlohmann::json::parse(R"({"MaxEnergy": 40, "MinVersion": "1.2.9",
        "BuyEnergy": {"MaxAdsPerDay": 3, "AmountByAd": 5, "MaxBuysPerDay": 2, "AmountByBuy": 30, "BuyCost": 20},
        "TierUpgradeRanges": [{"min": 1, "max": 2}, {"min": 1, "max": 3}, {"min": 2, "max": 3}, {"min": 2, "max": 4},
                              {"min": 3, "max": 5}],
        "Slots": [{"price": 0, "level": 0, "release": 0}, {"price": 100, "level": 3, "release": 50}]})");
    EXPECT_EQ(statics.MaxEnergy, 40);
    // This field and the next two are absent from the JSON, so 12, 5 and 6 are the defaults of the
    // struct itself.
    EXPECT_EQ(statics.EnergyRegenerationRate, 12);
    EXPECT_EQ(statics.EnergyPerBattle, 5);
    EXPECT_EQ(statics.MaxTicketsPerDay, 6);
    EXPECT_EQ(statics.BuyEnergy.AmountByBuy, 30);
    // Index 4 is the last of the five ranges, min 3 and max 5, so the whole list was read.
    EXPECT_EQ(statics.TierUpgradeRanges[4].max, 5);
    EXPECT_EQ(statics.Slots[1].level, 3);
    // The store address has no default: left out of the JSON, it stays unset.
    EXPECT_FALSE(statics.AndroidStoreURL);
}

}  // namespace
}  // namespace vashtel
