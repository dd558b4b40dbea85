/*
 * Reads the game's tables from JSON files and answers lookups, levels and hashes from memory. Load
 * fills two maps under the same names, the raw text and its parsed form, and the lookups walk the
 * "data" array of the parsed one. Hashes are taken over the raw text, since writing the parsed
 * form out again could change spacing or key order.
 */
#include "server/game_tables.h"

#include "server/crypto.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vashtel::server {

namespace {

constexpr const char* kTableNames[] = {
    "Attires", "DojoLevelUpRewards", "Leagues",        "LevelUpRewards", "News", "Skills", "Species", "Spirits",
    "Statics", "UpgradeSpirits",     "UpgradeWeapons", "Weapons"};

// Returns a pointer into the table itself, valid only while the GameTables lives; null when no row
// matches.
const Json* FindById(const Json& table, const char* key, const std::string& id) {
    for (const auto& row : table["data"])
        if (row.value(key, std::string()) == id) return &row;
    return nullptr;
}

}  // namespace

GameTables GameTables::Load(const std::string& folder) {
    GameTables tables;
    for (const char* name : kTableNames) {
        std::ifstream file(folder + "/" + name + ".json");
        if (!file) throw std::runtime_error("missing table " + folder + "/" + name + ".json");
        std::stringstream text;
        text << file.rdbuf();
        tables.texts_[name] = text.str();
        tables.tables_[name] = Json::parse(tables.texts_[name]);
    }
    return tables;
}

const Json* GameTables::Weapon(const std::string& id) const { return FindById(Table("Weapons"), "ID", id); }
const Json* GameTables::Spirit(const std::string& id) const { return FindById(Table("Spirits"), "ID", id); }
const Json* GameTables::Skill(const std::string& id) const { return FindById(Table("Skills"), "ID", id); }
const Json* GameTables::Attire(const std::string& id) const { return FindById(Table("Attires"), "ID", id); }

const Json* GameTables::Species(int index) const {
    const auto& rows = Table("Species")["data"];
    if (index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
    return &rows[index];
}

// Each threshold met raises the level by one and the first one missed ends the walk, so rows must
// ascend. With thresholds 10 and 30, 29 XP gives level 2 and 30 gives level 3.
int GameTables::FighterLevelForXp(int xp) const {
    int level = 1;
    for (const auto& row : Table("LevelUpRewards")["data"]) {
        if (xp < row["FighterNextXP"].get<int>() || level >= MaxFighterLevel()) break;
        ++level;
    }
    return level;
}

// No fixed cap here: the highest level is the number of rows plus one.
int GameTables::HouseLevelForXp(int xp) const {
    int level = 1;
    for (const auto& row : Table("DojoLevelUpRewards")["data"]) {
        if (xp < row["XP"].get<int>()) break;
        ++level;
    }
    return level;
}

Json GameTables::Hashes() const {
    Json rows = Json::array();
    for (const auto& [name, text] : texts_) rows.push_back({{"key", name}, {"value", Sha256Hex(text)}});
    return {{"data", rows}};
}

}  // namespace vashtel::server
