#pragma once

#include "server/rules/context.h"

#include <string>

namespace vashtel::server {

// One endpoint of the game's server module: it reads its named arguments and gives its answer, a record,
// a text, or null for the endpoints that answer nothing.
using Endpoint = Json (*)(Context& ctx, const Json& args);

// The endpoint of a name, or null for a name the module does not have.
Endpoint FindEndpoint(const std::string& name);
// Endpoints that only a build with the debug console may call.
bool IsDebugEndpoint(const std::string& name);

namespace endpoints {

Json GetServerTime(Context& ctx, const Json& args);
Json CreateDojo(Context& ctx, const Json& args);
Json ChangeDojo(Context& ctx, const Json& args);
Json ClaimDojo(Context& ctx, const Json& args);
Json ClaimSeason(Context& ctx, const Json& args);
Json GetFighterStats(Context& ctx, const Json& args);
Json GetFighterRandomName(Context& ctx, const Json& args);
Json CreateFighter(Context& ctx, const Json& args);
Json SetCurrentFighter(Context& ctx, const Json& args);
Json WeleaseFightewByIdx(Context& ctx, const Json& args);
Json MatchMaking(Context& ctx, const Json& args);
Json MatchMakingDojos(Context& ctx, const Json& args);
Json MatchMakingLeague(Context& ctx, const Json& args);
Json GetFightersByPlayerId(Context& ctx, const Json& args);
Json UploadCombat(Context& ctx, const Json& args);
Json TestCombat(Context& ctx, const Json& args);
Json UpgradeStat(Context& ctx, const Json& args);
Json EquipWeapons(Context& ctx, const Json& args);
Json UpgradeWeapon(Context& ctx, const Json& args);
Json EquipSpirit(Context& ctx, const Json& args);
Json UpgradeSpirit(Context& ctx, const Json& args);
Json EquipWardrobe(Context& ctx, const Json& args);
Json BuyHard(Context& ctx, const Json& args);
Json PlayAds(Context& ctx, const Json& args);
Json DeletePlayerData(Context& ctx, const Json& args);
Json ResetAccount(Context& ctx, const Json& args);

}  // namespace endpoints

// A fighter made by the rules: for a player's creation and for computer-run houses.
Json MakeFighter(Context& ctx, const std::string& name, int classType, int specie, const Json& look, int seed,
                 int slot);

}  // namespace vashtel::server
