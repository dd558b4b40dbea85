/*
 * Turns random draws into a complete FighterData. Generate picks a principal stat, GenerateCosts
 * spends the group budgets as costs from 1 to 5, and ApplyCostsToPlayer converts the costs into
 * starting stats and tiers before adding the gains of each level. RandomWeapons then fills the
 * equipment. Both roll sources advance with every draw, so adding, removing or reordering a draw
 * changes what the same seeds produce afterwards.
 */
#include "combat/bench/fighter_generator.h"

#include <algorithm>

namespace vashtel {
namespace {

constexpr Stat kGroup1[] = {Stat::HP, Stat::STR, Stat::TOU, Stat::AGI, Stat::ACC, Stat::SPE};
constexpr Stat kGroup2[] = {Stat::MHT, Stat::COU, Stat::ANT, Stat::GRP, Stat::POW};
constexpr Stat kGroup3[] = {Stat::IND, Stat::MIT, Stat::INI};
constexpr int kBudgets[] = {18, 15, 9};
constexpr int kHPPrimaryValues[] = {120, 140, 160, 180, 200};
constexpr int kPrimaryValues[] = {11, 13, 15, 17, 19};
constexpr int kSecondaryValues[] = {1, 2, 3, 4, 5};

int Index(Stat stat) { return static_cast<int>(stat); }

// With weights 5, 4, 1, 1, 1 the draw has 12 slots, of which the S stat holds 5.
int TierWeight(FighterGenerator::Tier tier) {
    return tier == FighterGenerator::Tier::S ? 5 : tier == FighterGenerator::Tier::A ? 4 : 1;
}

}  // namespace

FighterGenerator::Tier FighterGenerator::TierOfCost(int cost) {
    switch (cost) {
        case 5: return Tier::S;
        case 4: return Tier::A;
        case 3: return Tier::B;
        case 2: return Tier::C;
        default: return Tier::D;
    }
}

// The principal always costs 5, paid from its own group's budget. The other stats of a group share
// what is left, so each group adds up to its entry in kBudgets.
FighterGenerator::Costs FighterGenerator::GenerateCosts(Stat principal) {
    Costs costs{};
    costs[Index(principal)] = 5;
    std::span<const Stat> groups[] = {kGroup1, kGroup2, kGroup3};
    for (int g = 0; g < 3; ++g) {
        std::vector<Stat> stats;
        bool holdsPrincipal = false;
        for (Stat stat : groups[g]) {
            if (stat == principal) {
                holdsPrincipal = true;
            } else {
                stats.push_back(stat);
            }
        }
        int budget = kBudgets[g] - (holdsPrincipal ? 5 : 0);
        int n = static_cast<int>(stats.size());
        for (int k = 1; k <= n; ++k) {
            int cost = budget;
            if (k < n) {
                // The lower bound leaves no more than 5 for each stat still to come, the upper
                // bound at least 1. With 13 left for five stats the first may cost 1 to 5; with 8
                // left for two stats the range is 3 to 5, so the last one gets 3 to 5 as well.
                cost = random_.Range(std::max(1, budget - 5 * (n - k)), std::min(5, budget - (n - k)));
                budget -= cost;
            }
            // The last stat takes the whole remainder without a draw.
            costs[Index(stats[k - 1])] = cost;
        }
    }
    return costs;
}

void FighterGenerator::ApplyCostsToPlayer(const Costs& costs, FighterData& fighter, Stat principal, int level) {
    auto value = [&](int index, const int* table) { return table[std::clamp(costs[index], 1, 5) - 1]; };
    // The table is chosen by enum position: HP has its own, indexes up to SPE read the primary one
    // and later stats the secondary one. Cost 4 gives 180 HP, 17 in a primary stat or 4 in a
    // secondary one.
    for (int i = 0; i < StatCount; ++i) {
        if (i == Index(Stat::HP)) {
            fighter.Stats[i] = value(i, kHPPrimaryValues);
        } else if (i <= Index(Stat::SPE)) {
            fighter.Stats[i] = value(i, kPrimaryValues);
        } else {
            fighter.Stats[i] = value(i, kSecondaryValues);
        }
        // Tier S counts from 0, so the subtraction stores 5 for S down to 1 for D.
        fighter.Tiers[i] = 5 - static_cast<int>(TierOfCost(costs[i]));
    }
    // Even levels raise the principal and odd levels from 3 raise one other stat, so level 1 adds
    // nothing. A level 5 fighter gains on the principal at 2 and 4 and elsewhere at 3 and 5.
    for (int l = 2; l <= level; l += 2) {
        if (principal == Stat::HP) {
            fighter.Stats[Index(Stat::HP)] += random_.Range(40, 50);
        } else {
            fighter.Stats[Index(principal)] += random_.Range(4, 5);
        }
    }
    std::vector<Stat> others;
    std::vector<int> weights;
    for (Stat stat : kGroup1) {
        if (stat == principal) continue;
        others.push_back(stat);
        weights.push_back(TierWeight(TierOfCost(costs[Index(stat)])));
    }
    for (int l = 3; l <= level; l += 2) {
        Stat stat = WeightedRandom<Stat>(others, weights);
        // Indexed by tier from S to D, so the order of the pairs must follow the Tier enum.
        static constexpr std::pair<int, int> kIncrease[] = {{4, 5}, {3, 5}, {2, 5}, {2, 4}, {1, 4}};
        auto [low, high] = kIncrease[static_cast<int>(TierOfCost(costs[Index(stat)]))];
        fighter.Stats[Index(stat)] += random_.Range(low, high);
    }
    // Odd tens raise the S and A stats of groups 2 and 3, even tens the B, C and D ones. At level
    // 25 the marks 10 and 20 have passed, so each of these stats has gained 1. Marks end at 100.
    for (int mark = 10; mark <= std::min(level, 100); mark += 10) {
        bool strong = (mark / 10) % 2 == 1;
        for (std::span<const Stat> group : {std::span<const Stat>(kGroup2), std::span<const Stat>(kGroup3)}) {
            for (Stat stat : group) {
                Tier tier = TierOfCost(costs[Index(stat)]);
                bool isStrong = tier == Tier::S || tier == Tier::A;
                if (isStrong == strong) ++fighter.Stats[Index(stat)];
            }
        }
    }
}

int FighterGenerator::GetMaxLevelForRarity(Rarity rarity) {
    switch (rarity) {
        case Rarity::Common:
        case Rarity::Uncommon:
        case Rarity::Legendary: return 5;
        case Rarity::Rare:
        case Rarity::Epic: return 4;
        default: return 1;
    }
}

// Draws come from engine_, and rarities with a fixed level use none.
int FighterGenerator::GetRandomLevelForRarity(Rarity rarity) {
    switch (rarity) {
        case Rarity::Common:
        case Rarity::Uncommon: return engine_.Range(2, 5);
        case Rarity::Rare: return engine_.Range(3, 4);
        case Rarity::Epic: return 4;
        case Rarity::Legendary: return 5;
        default: return 1;
    }
}

std::vector<LeveledItem> FighterGenerator::RandomWeapons(const Weapons& weapons, Rarity rarity) {
    std::vector<const Weapons::Weapon*> pool;
    for (const auto& weapon : weapons.data) {
        if (weapon.Active && weapon.Rarity == rarity) pool.push_back(&weapon);
    }
    // A shuffle from the back: each slot swaps with one at or before it. A pool of one or none
    // takes no draw.
    for (std::size_t i = pool.size(); i > 1; --i) {
        std::swap(pool[i - 1], pool[random_.Range(0, static_cast<int>(i) - 1)]);
    }
    std::vector<LeveledItem> items;
    for (std::size_t i = 0; i < pool.size() && i < 3; ++i) {
        int level = i == 0 ? GetMaxLevelForRarity(rarity) : GetRandomLevelForRarity(rarity);
        // Caps the level at the rows the weapon has: 5 becomes 4 for a weapon with four rows, and
        // 0 for one without rows.
        level = std::min(level, static_cast<int>(pool[i]->Levels.size()));
        items.push_back({pool[i]->ID, level});
    }
    return items;
}

std::shared_ptr<FighterData> FighterGenerator::Generate(std::string id, int level, const Weapons& weapons,
                                                        std::vector<std::string> skills) {
    auto fighter = std::make_shared<FighterData>();
    // Copied here because the next line moves id away.
    fighter->Id = id;
    fighter->Name = std::move(id);
    fighter->Level = level;
    auto principal = static_cast<Stat>(random_.Range(0, 5));
    ApplyCostsToPlayer(GenerateCosts(principal), *fighter, principal, level);
    // The rarity is drawn before the shuffle inside RandomWeapons. A rarity without active weapons
    // leaves the fighter with no equipment.
    fighter->EquippedWeapons = RandomWeapons(weapons, static_cast<Rarity>(random_.Range(0, 4)));
    fighter->Weapons = fighter->EquippedWeapons;
    fighter->Skills = std::move(skills);
    return fighter;
}

}  // namespace vashtel
