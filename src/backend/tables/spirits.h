#pragma once

#include "backend/records/enums.h"
#include "backend/records/fighter_data.h"
#include "platform/core/record.h"

#include <optional>
#include <string>
#include <vector>

namespace vashtel {

// The spirits that exist, each with its boosts and strikes at every upgrade level.
struct Spirits {
    struct Spirit {
        // A spirit's values at one level; BoostA and BoostB name a Stat, -1 for none.
        struct Level {
            int BoostA = -1;
            int BoostB = -1;
            int BoostValueA = 0;
            int BoostValueB = 0;
            int Damage = 0;
            int Initiative = 0;
            int NumAttacks = 0;

            Level Clone() const { return *this; }
            static constexpr auto Fields() {
                return std::tuple{Field("BoostA", &Level::BoostA),           Field("BoostB", &Level::BoostB),
                                  Field("BoostValueA", &Level::BoostValueA), Field("BoostValueB", &Level::BoostValueB),
                                  Field("Damage", &Level::Damage),           Field("Initiative", &Level::Initiative),
                                  Field("NumAttacks", &Level::NumAttacks)};
            }
        };

        std::string ID;
        bool Active = false;
        std::string Name;
        vashtel::Rarity Rarity = vashtel::Rarity::Common;
        int Type = 0;
        std::vector<Level> Levels;

        static constexpr auto Fields() {
            return std::tuple{Field("ID", &Spirit::ID),     Field("Active", &Spirit::Active),
                              Field("Name", &Spirit::Name), Field("Rarity", &Spirit::Rarity),
                              Field("Type", &Spirit::Type), Field("Levels", &Spirit::Levels)};
        }
    };

    std::vector<Spirit> data;

    const Spirit* GetById(std::string_view id) const;
    const Spirit::Level* GetLevelByIdAndLvl(std::string_view id, int lvl) const;
    const Spirit::Level* GetLevelByIdAndLvl(const LeveledItem& item) const;
    // A copy of the row, so that a fight may count down its strikes.
    std::optional<Spirit::Level> CloneLevelByIdAndLvl(std::string_view id, int lvl) const;
    std::optional<Spirit::Level> CloneLevelByIdAndLvl(const LeveledItem& item) const;

    static constexpr auto Fields() { return std::tuple{Field("data", &Spirits::data)}; }
};

}  // namespace vashtel
