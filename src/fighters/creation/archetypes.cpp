/*
 * Turns a stat option's tiers into an archetype and an archetype into its name.
 * GetArchetypeFromTiers settles the special cases by counting S and A tiers, then searches the
 * pair table for the rest.
 */
#include "fighters/creation/archetypes.h"

#include <algorithm>
#include <array>

namespace vashtel {

std::string_view BuildStatsTypeName(BuildStatsType type) {
    // The names stand in the order of the enum's values, because the value is the index; a new
    // archetype needs its name at the same place.
    static constexpr std::array<std::string_view, 20> kNames = {
        "Vanguard", "Robust",    "Nimble",     "Defensive", "Resilient", "Powerful", "Sneaky",
        "Lethal",   "Offensive", "Tenacious",  "Accurate",  "Quick",     "Skillful", "Elusive",
        "Precise",  "Moderate",  "DoubleEdge", "Commited",  "Virtous",   "Error"};
    // A negative value wraps to a huge index here, so it falls back to "Error" like one past the
    // end.
    auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : "Error";
}

const std::vector<std::pair<BuildStatsType, std::pair<Stat, Stat>>>& Archetypes() {
    using B = BuildStatsType;
    using S = Stat;
    static const std::vector<std::pair<BuildStatsType, std::pair<Stat, Stat>>> table = {
        {B::Vanguard, {S::HP, S::STR}},   {B::Nimble, {S::HP, S::AGI}},    {B::Robust, {S::HP, S::TOU}},
        {B::Defensive, {S::HP, S::ACC}},  {B::Resilient, {S::HP, S::SPE}}, {B::Sneaky, {S::STR, S::AGI}},
        {B::Powerful, {S::STR, S::TOU}},  {B::Lethal, {S::STR, S::ACC}},   {B::Offensive, {S::STR, S::SPE}},
        {B::Tenacious, {S::AGI, S::TOU}}, {B::Skillful, {S::AGI, S::ACC}}, {B::Elusive, {S::AGI, S::SPE}},
        {B::Accurate, {S::TOU, S::ACC}},  {B::Quick, {S::TOU, S::SPE}},    {B::Precise, {S::ACC, S::SPE}}};
    return table;
}

BuildStatsType GetArchetypeFromTiers(const StatArray& tiers) {
    auto tier = [&](Stat stat) { return tiers[static_cast<std::size_t>(stat)]; };
    // Only these six stats are counted; other entries of the array have no say.
    constexpr std::array kPrimary = {Stat::HP, Stat::STR, Stat::TOU, Stat::AGI, Stat::ACC, Stat::SPE};
    auto count = [&](Tiers wanted) {
        return std::ranges::count_if(kPrimary, [&](Stat stat) { return tier(stat) == static_cast<int>(wanted); });
    };
    const auto nS = count(Tiers::S);
    const auto nA = count(Tiers::A);
    if (nS == 0) return BuildStatsType::Moderate;
    if (nS == 3) return BuildStatsType::DoubleEdge;
    if (nS == 1 && nA == 0) return BuildStatsType::Commited;
    // Two S tiers sum to 10, an S and an A to 9. With HP 5, STR 4 and AGI 4 no pair gives 10, and
    // the second round meets Vanguard before Nimble.
    for (int sum : {10, 9}) {
        for (const auto& [type, pair] : Archetypes()) {
            if (tier(pair.first) + tier(pair.second) == sum) return type;
        }
    }
    return BuildStatsType::Error;
}

}  // namespace vashtel
