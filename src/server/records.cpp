/*
 * Builds the JSON objects for new fighters, houses, daily counters, items and rewards. Members
 * without a value are null rather than left out, so code that indexes them finds the key. The
 * functions return fresh objects by value, so a caller may fill one in without touching another.
 */
#include "server/records.h"

#include <vector>

namespace vashtel::server::records {

Json DailyRewards() {
    return {{"date", "1971-09-15"}, {"leagueTickets", 0}, {"energyDateTime", nullptr}, {"energy", 0},
            {"boughtTickets", 0},   {"adsTickets", 0},    {"boughtEnergy", 0},         {"adsEnergy", 0}};
}

Json Fighter() {
    // A double is written to JSON as -1.0 and an integer as -1, so the literals here fix the
    // number type that goes out.
    Json look = {{"ClassType", -1},   {"SpecieIdx", 0},          {"Color1Idx", -1.0},
                 {"Color2Idx", -1.0}, {"EditablePartIdx", -1.0}, {"EquippedSkin", nullptr}};
    return {{"Id", nullptr},
            {"Idx", 0},
            {"Name", nullptr},
            {"CharacterData", look},
            {"Power", 0},
            {"Stats", std::vector<int>(kStatCount, 0)},
            {"BoostedStats", Json::array()},
            {"Tiers", std::vector<int>(kStatCount, 0)},
            {"XP", 0},
            {"Level", 1},
            {"AttributePoints", 0},
            {"LastAttribute", -1},
            {"Weapons", Json::array()},
            {"EquippedWeapons", Json::array()},
            {"Spirits", Json::array()},
            {"EquippedSpirit", LeveledItem("", 0)},
            {"Skills", Json::array()},
            {"Wardrobe", Json::array()},
            {"DailyRewards", DailyRewards()}};
}

Json Dojo() {
    return {{"Name", nullptr},
            {"NextNameChangeTime", "1971-09-15T10:11:39Z"},
            {"Banner", Json::array()},
            {"XP", 0},
            {"Level", 0},
            {"ClaimedLevel", 0},
            {"Coins", 0},
            {"Gems", 0},
            {"Metals", 0},
            {"Prisms", 0}};
}

// An empty id stays null: LeveledItem("", 0) gives {"id": null, "lvl": 0}, the form Fighter uses
// for its EquippedSpirit.
Json LeveledItem(const std::string& id, int level) {
    Json item = {{"id", nullptr}, {"lvl", level}};
    if (!id.empty()) item["id"] = id;
    return item;
}

Json Reward(int type, const std::string& id, int rarity, int amount, bool repeated) {
    Json reward = {{"type", type}, {"id", nullptr}, {"rarity", rarity}, {"amount", amount}, {"repeated", repeated}};
    if (!id.empty()) reward["id"] = id;
    return reward;
}

}  // namespace vashtel::server::records
