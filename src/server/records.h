#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace vashtel::server {

using Json = nlohmann::json;

// The shapes the backend stores and answers, with the defaults the client expects of each member.
namespace records {

Json Fighter();
Json Dojo();
Json DailyRewards();
Json LeveledItem(const std::string& id, int level);
Json Reward(int type, const std::string& id, int rarity, int amount, bool repeated = false);

// The numbers of the enumerations the records carry.
enum RewardType {
    kXP = 0,
    kCoins = 1,
    kMetals = 2,
    kPrisms = 3,
    kWeapon = 4,
    kSpirit = 5,
    kSkillClass = 6,
    kSkillGral = 7,
    kAttireBasic = 11,
    kLootbox = 17,
    kGems = 18,
    kNewSlot = 19,
    kReputation = 21,
    kAttributePoints = 22,
    kEnergy = 23,
    kLeagueTicket = 24,
    kRepeatedMetals = 25,
    kRepeatedPrisms = 26,
    kRepeatedCoins = 27
};
enum GameMode { kQuickMatch = 0, kFriendlyMatch = 1, kLeagueMatch = 2 };
enum BuyableItem { kBuyEnergy = 2, kBuyLeagueTicket = 3 };
enum Zone { kT1 = 0, kT2 = 1, kT3 = 2, kPromote = 3, kStay = 4, kDescend = 5 };

constexpr int kStatCount = 14;
constexpr int kUpgradableStats = 6;
constexpr int kMaxFighters = 4;
constexpr const char* kBareHands = "wzaD7wB1qy";

}  // namespace records

}  // namespace vashtel::server
