#pragma once

#include "backend/records/enums.h"
#include "backend/records/fighter_data.h"
#include "platform/core/record.h"

#include <optional>
#include <string>
#include <vector>

namespace vashtel {

// The weapons that exist, each with its values at every upgrade level.
struct Weapons {
    struct Weapon {
        // A weapon's values at one level; a fight works on a clone, which names its weapon.
        struct Level {
            int Damage = 0;
            int Durability = 0;
            int CritPercentage = 0;
            int Disarmament = 0;
            int Weight = 0;
            int Handling = 0;
            int Block = 0;
            std::string ID;

            Level Clone() const { return *this; }
            static constexpr auto Fields() {
                return std::tuple{Field("Damage", &Level::Damage),
                                  Field("Durability", &Level::Durability),
                                  Field("CritPercentage", &Level::CritPercentage),
                                  Field("Disarmament", &Level::Disarmament),
                                  Field("Weight", &Level::Weight),
                                  Field("Handling", &Level::Handling),
                                  Field("Block", &Level::Block)};
            }
        };

        std::string ID;
        bool Active = false;
        std::string Name;
        vashtel::Family Family = vashtel::Family::None;
        vashtel::Rarity Rarity = vashtel::Rarity::Common;
        int Power = 0;
        std::vector<Level> Levels;

        static constexpr auto Fields() {
            return std::tuple{Field("ID", &Weapon::ID),         Field("Active", &Weapon::Active),
                              Field("Name", &Weapon::Name),     Field("Family", &Weapon::Family),
                              Field("Rarity", &Weapon::Rarity), Field("Power", &Weapon::Power),
                              Field("Levels", &Weapon::Levels)};
        }
    };

    std::vector<Weapon> data;

    const Weapon* GetById(std::string_view id) const;
    // The row of a weapon at level lvl (1 to its number of levels), or null.
    const Weapon::Level* GetLevelByIdAndLvl(std::string_view id, int lvl) const;
    const Weapon::Level* GetLevelByIdAndLvl(const LeveledItem& item) const;
    // A copy of that row that names the weapon, so that a fight may wear it down.
    std::optional<Weapon::Level> CloneLevelByIdAndLvl(std::string_view id, int lvl) const;
    std::optional<Weapon::Level> CloneLevelByIdAndLvl(const LeveledItem& item) const;

    static constexpr auto Fields() { return std::tuple{Field("data", &Weapons::data)}; }
};

}  // namespace vashtel
