/*
 * Maps the names of calls to the functions that carry them out, by exact match. An endpoint needs
 * a row in this table as well as its declaration, or FindEndpoint gives null for it.
 */
#include "server/rules/endpoints.h"

#include <map>

namespace vashtel::server {

Endpoint FindEndpoint(const std::string& name) {
    using namespace endpoints;
    // Built once, on the first call, and only read afterwards.
    static const std::map<std::string, Endpoint> all = {
        {"GetServerTime", GetServerTime},
        {"CreateDojo", CreateDojo},
        {"ChangeDojo", ChangeDojo},
        {"ClaimDojo", ClaimDojo},
        {"ClaimSeason", ClaimSeason},
        {"GetFighterStats", GetFighterStats},
        {"GetFighterRandomName", GetFighterRandomName},
        {"CreateFighter", CreateFighter},
        {"SetCurrentFighter", SetCurrentFighter},
        {"WeleaseFightewByIdx", WeleaseFightewByIdx},
        {"MatchMaking", MatchMaking},
        {"MatchMakingDojos", MatchMakingDojos},
        {"MatchMakingLeague", MatchMakingLeague},
        {"GetFightersByPlayerId", GetFightersByPlayerId},
        {"UploadCombat", UploadCombat},
        {"TestCombat", TestCombat},
        {"UpgradeStat", UpgradeStat},
        {"EquipWeapons", EquipWeapons},
        {"UpgradeWeapon", UpgradeWeapon},
        {"EquipSpirit", EquipSpirit},
        {"UpgradeSpirit", UpgradeSpirit},
        {"EquipWardrobe", EquipWardrobe},
        {"BuyHard", BuyHard},
        {"PlayAds", PlayAds},
        {"DeletePlayerData", DeletePlayerData},
        {"ResetAccount", ResetAccount},
    };
    auto it = all.find(name);
    return it == all.end() ? nullptr : it->second;
}

// Only tells the two names apart: FindEndpoint hands them out like the others, so its caller must
// ask here before running one.
bool IsDebugEndpoint(const std::string& name) { return name == "TestCombat" || name == "ResetAccount"; }

}  // namespace vashtel::server
