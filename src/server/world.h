#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace vashtel::server {

using Json = nlohmann::json;

// A player's own game data as the rules read and change it during one call.
struct PlayerState {
    std::string playerId;
    bool isBot = false;
    Json dojo;                   // null before the house is founded
    std::vector<Json> fighters;  // slot k holds the fighter with Idx k
    int selected = 0;
    Json battleLog = Json::array();
    Json offers = Json::array();  // stat options handed out and not yet used (backend only)
};

// One fighter of some player, as the search indexes know it.
struct FighterRef {
    std::string playerId;
    int idx = 0;
    int level = 1;
    bool isBot = false;
};

// One house found by name.
struct HouseRef {
    std::string playerId;
    std::string name;
    int level = 0;
};

// One fighter's place in one week's league.
struct LeagueEntry {
    std::string playerId;
    std::string fighterId;
    int fighterIdx = 0;
    int week = 0;
    int step = 0;
    std::string bucket;
    int score = 0;
    int wins = 0;
    int losses = 0;
    bool claimed = false;
    int finalPosition = -1;
    int finalZone = -1;
};

// What the rules may ask of the rest of the game's data beyond the caller's own.
class World {
public:
    virtual ~World() = default;

    virtual std::optional<PlayerState> LoadPlayer(const std::string& playerId) = 0;
    virtual void SavePlayer(const PlayerState& state) = 0;
    virtual std::string CreatePlayer(bool isBot) = 0;

    virtual std::vector<FighterRef> FightersNear(int low, int high, const std::string& excludePlayer, int limit) = 0;
    virtual std::vector<HouseRef> HousesNamed(const std::string& text, const std::string& excludePlayer, int limit) = 0;
    virtual bool HouseNameTaken(const std::string& name, const std::string& exceptPlayer) = 0;

    virtual void StoreBattle(const std::string& id, const std::string& playerId, const std::string& opponentId,
                             const std::string& text) = 0;

    virtual std::optional<LeagueEntry> LeagueEntryOf(const std::string& fighterId, int week) = 0;
    virtual std::optional<LeagueEntry> LatestLeagueEntry(const std::string& fighterId) = 0;
    // The newest finished week whose reward this fighter has not claimed.
    virtual std::optional<LeagueEntry> PendingSeason(const std::string& fighterId) = 0;
    virtual void SaveLeagueEntry(const LeagueEntry& entry) = 0;
    virtual std::vector<LeagueEntry> BucketEntries(const std::string& bucket) = 0;
    // A bucket of this week and tier with room for one more fighter, or a new one.
    virtual std::string OpenBucket(int week, int step, int size) = 0;
    virtual void DeleteLeagueEntries(const std::string& fighterId) = 0;
    virtual void MoveLeagueEntries(const std::string& fighterId, int idx) = 0;
};

}  // namespace vashtel::server
