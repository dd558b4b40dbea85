#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace vashtel::server {

using Json = nlohmann::json;

// The twelve game tables as the backend plays by them and serves them, with the lookups its rules need.
class GameTables {
public:
    // Reads every table file of the folder; a missing or broken file is an error.
    static GameTables Load(const std::string& folder);

    const Json& Table(const std::string& name) const { return tables_.at(name); }
    const Json& Statics() const { return tables_.at("Statics"); }
    // The keys of Statics that only the backend reads.
    const Json& Tuning() const { return tables_.at("Statics").at("Server"); }

    const Json* Weapon(const std::string& id) const;
    const Json* Spirit(const std::string& id) const;
    const Json* Skill(const std::string& id) const;
    const Json* Species(int index) const;
    const Json* Attire(const std::string& id) const;
    // A league tier by its step, 0 (L0T0) to 29 (L9T2).
    const Json& Tier(int step) const { return Table("Leagues")["data"].at(step); }
    int TierCount() const { return static_cast<int>(Table("Leagues")["data"].size()); }

    int FighterLevelForXp(int xp) const;
    int HouseLevelForXp(int xp) const;
    int MaxFighterLevel() const { return 100; }

    // Each table's text exactly as stored, for the game-data item "Cacheable".
    const std::map<std::string, std::string>& Texts() const { return texts_; }
    // {"data": [{"key": name, "value": hash}]} over every table.
    Json Hashes() const;

private:
    std::map<std::string, Json> tables_;
    std::map<std::string, std::string> texts_;
};

}  // namespace vashtel::server
