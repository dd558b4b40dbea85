#pragma once

#include "platform/core/record.h"

#include <vector>

namespace vashtel {

// Fighter experience steps: row k holds the total experience at which level k + 2 begins.
struct LevelUpRewards {
    struct Level {
        int FighterNextXP = 0;
        int DojoNextXP = 0;

        static constexpr auto Fields() {
            return std::tuple{Field("FighterNextXP", &Level::FighterNextXP), Field("DojoNextXP", &Level::DojoNextXP)};
        }
    };

    std::vector<Level> data;

    static constexpr auto Fields() { return std::tuple{Field("data", &LevelUpRewards::data)}; }
};

// House experience steps and the reward for reaching each house level (row k for level k + 2).
struct DojoLevelUpRewards {
    struct Level {
        int RewardType = 0;
        int Lootbox = 0;
        int Amount = 0;
        int XP = 0;

        static constexpr auto Fields() {
            return std::tuple{Field("RewardType", &Level::RewardType), Field("Lootbox", &Level::Lootbox),
                              Field("Amount", &Level::Amount), Field("XP", &Level::XP)};
        }
    };

    std::vector<Level> data;

    static constexpr auto Fields() { return std::tuple{Field("data", &DojoLevelUpRewards::data)}; }
};

// Weapon upgrade prices: row k - 1 holds, per rarity, the price of going from level k to k + 1.
struct UpgradeWeapons {
    struct Level {
        struct Cost {
            int Coins = 0;
            int Metals = 0;

            static constexpr auto Fields() {
                return std::tuple{Field("Coins", &Cost::Coins), Field("Metals", &Cost::Metals)};
            }
        };

        std::vector<Cost> Costs;

        static constexpr auto Fields() { return std::tuple{Field("Costs", &Level::Costs)}; }
    };

    std::vector<Level> data;

    static constexpr auto Fields() { return std::tuple{Field("data", &UpgradeWeapons::data)}; }
};

// Spirit upgrade prices, shaped like the weapon ones but paid in prisms.
struct UpgradeSpirits {
    struct Level {
        struct Cost {
            int Coins = 0;
            int Prisms = 0;

            static constexpr auto Fields() {
                return std::tuple{Field("Coins", &Cost::Coins), Field("Prisms", &Cost::Prisms)};
            }
        };

        std::vector<Cost> Costs;

        static constexpr auto Fields() { return std::tuple{Field("Costs", &Level::Costs)}; }
    };

    std::vector<Level> data;

    static constexpr auto Fields() { return std::tuple{Field("data", &UpgradeSpirits::data)}; }
};

}  // namespace vashtel
