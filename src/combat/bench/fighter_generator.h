#pragma once

#include "backend/records/fighter_data.h"
#include "backend/tables/weapons.h"
#include "combat/engine/roll_source.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vashtel {

// Builds balancing fighters the way real ones grow: a stat budget spent by groups, then gains per
// level that favour the main stat and the strong tiers.
class FighterGenerator {
public:
    enum class Tier : int { S, A, B, C, D };
    using Costs = std::array<int, StatCount>;

    // random draws the generator's choices; engine draws the random weapon levels.
    FighterGenerator(RollSource& random, RollSource& engine) : random_(random), engine_(engine) {}

    Costs GenerateCosts(Stat principal);
    void ApplyCostsToPlayer(const Costs& costs, FighterData& fighter, Stat principal, int level);
    static Tier TierOfCost(int cost);
    // Up to three weapons of the rarity in random order: the first at the rarity's top level.
    std::vector<LeveledItem> RandomWeapons(const Weapons& weapons, Rarity rarity);
    static int GetMaxLevelForRarity(Rarity rarity);
    int GetRandomLevelForRarity(Rarity rarity);

    // Picks an item by weight: a draw below the running sum of weights.
    template <class T>
    const T& WeightedRandom(std::span<const T> items, std::span<const int> weights) {
        int total = 0;
        for (int weight : weights) total += weight;
        int r = random_.Range(0, total - 1);
        int sum = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            sum += weights[i];
            if (r < sum) return items[i];
        }
        return items.back();
    }

    // A whole fighter: stats for a random main stat, weapons, and the given skills.
    std::shared_ptr<FighterData> Generate(std::string id, int level, const Weapons& weapons,
                                          std::vector<std::string> skills = {});

private:
    RollSource& random_;
    RollSource& engine_;
};

}  // namespace vashtel
