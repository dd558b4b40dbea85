/*
 * Reads the weapon and spirit tables of a fight from JSON files. A file that cannot be opened or
 * parsed becomes a CombatDataError that names its path.
 */
#include "combat/engine/combat_tables.h"

#include <fmt/format.h>

#include <fstream>

namespace vashtel {
namespace {

template <class T>
T ReadTable(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw CombatDataError(fmt::format("{}: cannot be read", path.string()));
    try {
        return nlohmann::json::parse(file).get<T>();
    } catch (const nlohmann::json::exception& error) {
        throw CombatDataError(fmt::format("{}: {}", path.string(), error.what()));
    }
}

}  // namespace

CombatTables CombatTables::Load(const std::filesystem::path& folder) {
    CombatTables tables;
    tables.weapons = ReadTable<Weapons>(folder / "Weapons.json");
    tables.spirits = ReadTable<Spirits>(folder / "Spirits.json");
    // A table can parse well and still lack this level, so it is checked once here and code that
    // uses loaded tables can count on it.
    if (!tables.weapons.GetLevelByIdAndLvl(kKnucklesId, 1)) {
        throw CombatDataError(
            fmt::format("{}: bare hands ({}) need a level 1", (folder / "Weapons.json").string(), kKnucklesId));
    }
    return tables;
}

}  // namespace vashtel
