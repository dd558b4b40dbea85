#pragma once

#include "backend/records/enums.h"
#include "platform/core/record.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vashtel {

struct DojoData;
struct FighterData;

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

    // Experience where the fighter's level began, where the next one begins, and the share between.
    static int GetFighterLevelXP(const FighterData& fighter);
    static int GetFighterNextLevelXP(const FighterData& fighter);
    static float GetFighterLevelProgress(const FighterData& fighter);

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

    // The reward row for reaching a house level; all zero below level 2.
    static Level GetLevel(int level);
    static int GetDojoLevelXP(const DojoData& dojo);
    static int GetDojoNextLevelXP(const DojoData& dojo);
    static float GetDojoLevelProgress(const DojoData& dojo);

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

    // The price of raising a weapon of that rarity from lvl, when the table has it.
    static std::optional<Level::Cost> GetByLevelAndRarity(int lvl, Rarity rarity);
    // Whether the house can pay for the next level of a weapon that the fighter open in the fighter
    // screens owns below level 10.
    static bool CanUpgrade(std::string_view weaponID);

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

    static std::optional<Level::Cost> GetByLevelAndRarity(int lvl, Rarity rarity);
    // As for weapons, for a spirit of the given fighter; a house holding exactly the price can pay,
    // as the server accepts it.
    static bool CanUpgrade(const FighterData& fighter, std::string_view spiritID);

    static constexpr auto Fields() { return std::tuple{Field("data", &UpgradeSpirits::data)}; }
};

}  // namespace vashtel
