#pragma once

#include "platform/core/record.h"

#include <string>
#include <vector>

namespace vashtel {

// The lootboxes the server can grant: their coins, the chances of each reward and the drop rarity
// table they roll on.
struct LootBoxesDef {
    struct LootBoxDef {
        // Six rewards, each with the chance of drawing it.
        struct Reward {
            int Reward1 = 0;
            float Prob1 = 0;
            int Reward2 = 0;
            float Prob2 = 0;
            int Reward3 = 0;
            float Prob3 = 0;
            int Reward4 = 0;
            float Prob4 = 0;
            int Reward5 = 0;
            float Prob5 = 0;
            int Reward6 = 0;
            float Prob6 = 0;

            static constexpr auto Fields() {
                return std::tuple{Field("Reward1", &Reward::Reward1), Field("Prob1", &Reward::Prob1),
                                  Field("Reward2", &Reward::Reward2), Field("Prob2", &Reward::Prob2),
                                  Field("Reward3", &Reward::Reward3), Field("Prob3", &Reward::Prob3),
                                  Field("Reward4", &Reward::Reward4), Field("Prob4", &Reward::Prob4),
                                  Field("Reward5", &Reward::Reward5), Field("Prob5", &Reward::Prob5),
                                  Field("Reward6", &Reward::Reward6), Field("Prob6", &Reward::Prob6)};
            }
        };

        std::string ID;
        int Coins = 0;
        std::vector<Reward> Rewards;
        int DropRarity = 0;

        static constexpr auto Fields() {
            return std::tuple{Field("ID", &LootBoxDef::ID), Field("Coins", &LootBoxDef::Coins),
                              Field("Rewards", &LootBoxDef::Rewards), Field("DropRarity", &LootBoxDef::DropRarity)};
        }
    };

    std::vector<LootBoxDef> data;

    static constexpr auto Fields() { return std::tuple{Field("data", &LootBoxesDef::data)}; }
};

// The chance of each rarity in a drop, rising with the pity level (draws since the last good one).
struct DropRaritiesDef {
    struct DropRaityDef {
        struct Level {
            int PityLevel = 0;
            float Common = 0;
            float Uncommon = 0;
            float Rare = 0;
            float Epic = 0;
            float Legendary = 0;

            static constexpr auto Fields() {
                return std::tuple{Field("PityLevel", &Level::PityLevel), Field("Common", &Level::Common),
                                  Field("Uncommon", &Level::Uncommon),   Field("Rare", &Level::Rare),
                                  Field("Epic", &Level::Epic),           Field("Legendary", &Level::Legendary)};
            }
        };

        std::string Name;
        std::vector<Level> Levels;

        static constexpr auto Fields() {
            return std::tuple{Field("Name", &DropRaityDef::Name), Field("Levels", &DropRaityDef::Levels)};
        }
    };

    std::vector<DropRaityDef> data;

    static constexpr auto Fields() { return std::tuple{Field("data", &DropRaritiesDef::data)}; }
};

// Free text the server attaches to a ranking.
struct RankingMetadata {
    std::string data;

    static constexpr auto Fields() { return std::tuple{Field("data", &RankingMetadata::data)}; }
};

// Values with chances, drawn by a number from 0 to 1 walked along the running sum of the chances.
class ProbabilityArray {
public:
    struct Item {
        int value = 0;
        float prob = 0;
    };

    std::vector<Item> items;

    void Add(int value, float prob) { items.push_back({value, prob}); }
    void Clear() { items.clear(); }
    // The first value whose running sum reaches prob; the last value when none does. An empty array
    // has nothing to give and throws.
    int GetByProb(float prob) const;
};

}  // namespace vashtel
