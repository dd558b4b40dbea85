#pragma once

#include "backend/tables/spirits.h"
#include "backend/tables/weapons.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace vashtel {

// Invalid input to a fight, reported before the fight starts.
struct CombatDataError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// The two tables a fight reads: weapon and spirit levels.
struct CombatTables {
    Weapons weapons;
    Spirits spirits;

    // The weapon id of bare hands; its level 1 must be in the weapons table.
    static constexpr std::string_view kKnucklesId = "wzaD7wB1qy";

    // Reads Weapons.json and Spirits.json from a folder of tables; a missing or bad file is an error.
    static CombatTables Load(const std::filesystem::path& folder);
};

}  // namespace vashtel
