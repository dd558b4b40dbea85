#pragma once

#include "backend/records/enums.h"
#include "backend/records/fighter_data.h"

#include <string_view>
#include <utility>
#include <vector>

namespace vashtel {

// The archetype a stat option is presented with, named from its tiers on the device.
enum class BuildStatsType : int {
    Vanguard,
    Robust,
    Nimble,
    Defensive,
    Resilient,
    Powerful,
    Sneaky,
    Lethal,
    Offensive,
    Tenacious,
    Accurate,
    Quick,
    Skillful,
    Elusive,
    Precise,
    Moderate,
    DoubleEdge,
    Commited,
    Virtous,
    Error
};

std::string_view BuildStatsTypeName(BuildStatsType type);

// The pairs of primary stats that name an archetype, in the order that settles ties.
const std::vector<std::pair<BuildStatsType, std::pair<Stat, Stat>>>& Archetypes();

// No S tier is moderate, three are double-edged, one S alone is committed; otherwise the first pair
// of two S tiers, then of an S and an A, names the option.
BuildStatsType GetArchetypeFromTiers(const StatArray& tiers);

}  // namespace vashtel
