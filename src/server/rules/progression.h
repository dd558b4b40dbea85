#pragma once

#include "server/rules/context.h"

#include <vector>

namespace vashtel::server {

// A fighter's growth: stat options, power, mastery, experience and levels, and the items it is given.
namespace progression {

// The stats and tiers that a stat option of this class and seed gives; the same seed always gives the same.
Json StatOption(const GameTables& tables, int classType, int seed);
int Power(const GameTables& tables, const Json& fighter);
// The weapon mastery cap of a level: 20 at level 1 rising to 86 at level 100.
int Mastery(int level);
// The mastery an owned weapon takes at its level.
double WeaponMastery(const GameTables& tables, const std::string& id, int level);
// Adds experience, raises the level and pays each new level's rewards, which are appended to rewards;
// a level's chest is opened into lootbox unless it already holds one.
void GrantXp(Context& ctx, Json& fighter, int amount, Json& rewards, Json& lootbox);
// Adds house reputation and raises the house level.
void GrantReputation(Context& ctx, int amount, Json& rewards);
// Gives an item to a fighter; one already owned is paid in currency instead. Returns the reward lines:
// the item, and for one already owned the payment after it.
Json GrantItem(Context& ctx, Json& fighter, int type, const std::string& id);
// Pays a currency or counter reward to the house or the fighter. Returns the reward line.
Json GrantAmount(Context& ctx, Json& fighter, int type, int amount, int rarity = 0);
// A skill of the fighter's class (or a general one) that it does not own yet, drawn by rarity weights.
std::string DrawSkill(Context& ctx, const Json& fighter, bool classSkill, int rarity);
bool Owns(const Json& list, const std::string& id);

}  // namespace progression

}  // namespace vashtel::server
