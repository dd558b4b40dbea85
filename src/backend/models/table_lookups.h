#pragma once

#include "backend/models/shared_models.h"
#include "backend/tables/table_cache.h"
#include "platform/core/date_time.h"
#include "platform/device/preferences.h"

#include <optional>
#include <string>
#include <vector>

namespace vashtel {

// The lookups that screens and the combat engine make on the shared static tables. Ids compare
// whole and case-sensitive; a position outside a table gives nothing.
namespace tables {

const Species::Specie* SpeciesByIdx(int idx);
std::vector<const Species::Specie*> SpeciesByClassType(ClassType classType);
const Attires::Attire* AttireById(std::string_view id);
std::vector<const Attires::Attire*> AttiresBySpecie(int specie);
const Leagues::Tier* LeagueById(std::string_view id);

// Experience where the fighter's level began, where the next one begins, and the share between.
int FighterLevelXP(const FighterData& fighter);
int FighterNextLevelXP(const FighterData& fighter);
float FighterLevelProgress(const FighterData& fighter);
// The reward row for reaching a house level; all zero below level 2.
DojoLevelUpRewards::Level DojoLevel(int level);
int DojoLevelXP(const DojoData& dojo);
int DojoNextLevelXP(const DojoData& dojo);
float DojoLevelProgress(const DojoData& dojo);

// The price of raising an item of that rarity from lvl, when the table has it.
std::optional<UpgradeWeapons::Level::Cost> WeaponCost(int lvl, Rarity rarity);
std::optional<UpgradeSpirits::Level::Cost> SpiritCost(int lvl, Rarity rarity);
// Whether the house can pay for the next level of an owned item below level 10; a house holding
// exactly the price can.
bool CanUpgradeWeapon(std::string_view weaponID);
bool CanUpgradeSpirit(const FighterData& fighter, std::string_view spiritID);

constexpr int kMaxItemLevel = 10;

// The news shown at a moment, all of them or only those not read yet; read ids live in the
// preference "NewsReaded".
std::vector<const News::New*> NewsByDate(DateTime date);
std::vector<const News::New*> UnreadNewsByDate(DateTime date, const Preferences& preferences);
void AddReadNews(const std::string& id, Preferences& preferences);

}  // namespace tables

}  // namespace vashtel
