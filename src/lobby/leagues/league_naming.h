#pragma once

#include "backend/tables/content_tables.h"

#include <optional>
#include <string>

namespace vashtel {

// How every league screen names a league and a tier, finds a tier's record and shows a reward: ten
// leagues of three tiers, tier 0 the lowest, and the reward each zone of a bucket earns at the week's end.
namespace league {

constexpr int kLeagues = 10;
constexpr int kTiers = 3;

// "L{league}T{tier}", the id of a tier record and of a league's text form.
std::string TierId(int leagueId, int tierId);
const Leagues::Tier* TierRecord(int leagueId, int tierId);

// The league's own name alone ("Leagues_3"), and with the tier's numeral after it ("... III").
std::string LeagueName(int leagueId);
std::string DisplayName(int leagueId, int tierId);

std::string LeagueIcon(int leagueId);
std::string TierIcon(int tierId);

// One reward column of a tier record: its type, its lootbox kind and its amount.
struct ZoneReward {
    int type = 0;
    int lootbox = 0;
    int amount = 0;
};
// The columns of places 1, 2, 3 (zones 0 to 2) and of promotion (3); the other zones earn nothing.
std::optional<ZoneReward> RewardOf(const Leagues::Tier& tier, int zone);

// A lootbox shows its chest, the three repeated currencies their currency, anything else its type.
std::string RewardIcon(int type, int lootbox);
// The same without the chest: a lootbox shows the icon of its type.
std::string TypeIcon(int type);
// "x{0}" with the amount.
std::string AmountText(int amount);
// The amount with group separators, in the culture that the texts name under "Culture".
std::string GroupedNumber(long long amount);

}  // namespace league

}  // namespace vashtel
