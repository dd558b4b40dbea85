/*
 * Turns league, tier and reward numbers into record ids, localized names, icon names and amount
 * texts. Icons come from the lists of the shared character catalog through one bounds-checked
 * lookup, and tier records are found by the text id that TierId composes. Nothing is kept between
 * calls.
 */
#include "lobby/leagues/league_naming.h"

#include "backend/catalogs/catalogs.h"
#include "backend/models/table_lookups.h"
#include "backend/records/enums.h"
#include "platform/core/text_format.h"
#include "platform/device/localization.h"

namespace vashtel::league {

namespace {

// A negative index or one past the end gives an empty name, so callers may pass numbers from
// records unchecked.
std::string Entry(const std::vector<std::string>& icons, int index) {
    if (index < 0 || index >= static_cast<int>(icons.size())) return "";
    return icons[static_cast<std::size_t>(index)];
}

const IconsScriptableData& Icons() { return CharacterManager::Instance().Data(); }

}  // namespace

// League 3 with tier 1 gives "L3T1". TierRecord searches by this text, so the form has to match
// the ids in the table.
std::string TierId(int leagueId, int tierId) { return FormatText("L{0}T{1}", leagueId, tierId); }

const Leagues::Tier* TierRecord(int leagueId, int tierId) { return Leagues::GetById(TierId(leagueId, tierId)); }

std::string LeagueName(int leagueId) { return Localization::Get(FormatText("Leagues_{0}", leagueId)); }

// The numerals run against the tier numbers: tier 0 is "III", tier 1 is "II" and any other value
// is "I".
std::string DisplayName(int leagueId, int tierId) {
    const char* numeral = tierId == 0 ? "III" : tierId == 1 ? "II" : "I";
    return LeagueName(leagueId) + " " + numeral;
}

std::string LeagueIcon(int leagueId) { return Entry(Icons().leagueIcons, leagueId); }
std::string TierIcon(int tierId) { return Entry(Icons().leagueTiersIcons, tierId); }

std::optional<ZoneReward> RewardOf(const Leagues::Tier& tier, int zone) {
    switch (zone) {
        case 0: return ZoneReward{tier.T1RewardType, tier.T1Lootbox, tier.T1Amount};
        case 1: return ZoneReward{tier.T2RewardType, tier.T2Lootbox, tier.T2Amount};
        case 2: return ZoneReward{tier.T3RewardType, tier.T3Lootbox, tier.T3Amount};
        case 3: return ZoneReward{tier.ProRewardType, tier.ProLootbox, tier.ProAmount};
        default: return std::nullopt;
    }
}

std::string RewardIcon(int type, int lootbox) {
    // The lootbox kind indexes a different list from the reward type, so this case has to be
    // settled before TypeIcon.
    if (static_cast<RewardType>(type) == RewardType::Lootbox) return Entry(Icons().lootboxesIcons, lootbox);
    return TypeIcon(type);
}

std::string TypeIcon(int type) {
    // A repeated currency borrows the icon of its plain counterpart; other types index the list
    // with their own number.
    switch (static_cast<RewardType>(type)) {
        case RewardType::RepeatedMetals: return Entry(Icons().rewardsTypeIcons, static_cast<int>(RewardType::Metals));
        case RewardType::RepeatedPrisms: return Entry(Icons().rewardsTypeIcons, static_cast<int>(RewardType::Prisms));
        case RewardType::RepeatedCoins: return Entry(Icons().rewardsTypeIcons, static_cast<int>(RewardType::Coins));
        default: return Entry(Icons().rewardsTypeIcons, type);
    }
}

std::string AmountText(int amount) { return FormatText("x{0}", amount); }

std::string GroupedNumber(long long amount) {
    return FormatNumber(static_cast<double>(amount), "N0", Culture::Named(Localization::Get("Culture")));
}

}  // namespace vashtel::league
