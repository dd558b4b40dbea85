#pragma once

#include "server/database.h"
#include "server/world.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vashtel::server {

// An answer kept for a request id, so that a repeated request gets it again.
struct StoredAnswer {
    int status = 200;
    std::string body;
};

// Every table of the backend in one SQLite file: players, sign-in, cloud save, search indexes, leagues,
// battles, answered requests and analytics. It knows nothing of the game's rules.
class Storage : public World {
public:
    explicit Storage(const std::string& path);

    Database& Db() { return db_; }

    // Players, sessions and accounts.
    std::string CreatePlayer(bool isBot) override;
    bool PlayerExists(const std::string& playerId);
    void DeletePlayer(const std::string& playerId);
    void DeleteGameData(const std::string& playerId);
    void AddSession(const std::string& tokenHash, const std::string& playerId, std::int64_t expires);
    // The session's player; a session in use has its expiry moved on, at most once a day.
    std::optional<std::string> SessionPlayer(const std::string& tokenHash, std::int64_t now,
                                             std::int64_t lifetime = 30LL * 86400);
    void DeleteSession(const std::string& tokenHash);
    // Brings a session's expiry forward to the given time, if it was later.
    void ShortenSession(const std::string& tokenHash, std::int64_t expires);
    struct Account {
        std::string name;
        std::string password;
        std::string playerId;
    };
    std::optional<Account> FindAccount(const std::string& name);
    void SaveAccount(const Account& account);
    void UnlinkAccounts(const std::string& playerId);

    // Cloud save by access class: "protected" (written by the rules), "default" (the client's own).
    std::optional<std::string> LoadValue(const std::string& playerId, const std::string& access,
                                         const std::string& key);
    void SaveValue(const std::string& playerId, const std::string& access, const std::string& key,
                   const std::string& value);
    void DeleteValue(const std::string& playerId, const std::string& access, const std::string& key);
    std::optional<std::string> LoadBattle(const std::string& id);
    std::optional<std::string> LoadOwnBattle(const std::string& id, const std::string& playerId);

    // Answered requests.
    std::optional<StoredAnswer> FindAnswer(const std::string& playerId, const std::string& requestId);
    void SaveAnswer(const std::string& playerId, const std::string& requestId, const StoredAnswer& answer);

    void AddEvent(const std::string& playerId, std::int64_t time, const std::string& name, const std::string& params);

    // World.
    std::optional<PlayerState> LoadPlayer(const std::string& playerId) override;
    void SavePlayer(const PlayerState& state) override;
    std::vector<FighterRef> FightersNear(int low, int high, const std::string& excludePlayer, int limit) override;
    std::vector<HouseRef> HousesNamed(const std::string& text, const std::string& excludePlayer, int limit) override;
    bool HouseNameTaken(const std::string& name, const std::string& exceptPlayer) override;
    void StoreBattle(const std::string& id, const std::string& playerId, const std::string& opponentId,
                     const std::string& text) override;
    std::optional<LeagueEntry> LeagueEntryOf(const std::string& fighterId, int week) override;
    std::optional<LeagueEntry> LatestLeagueEntry(const std::string& fighterId) override;
    std::optional<LeagueEntry> PendingSeason(const std::string& fighterId) override;
    void SaveLeagueEntry(const LeagueEntry& entry) override;
    std::vector<LeagueEntry> BucketEntries(const std::string& bucket) override;
    std::string OpenBucket(int week, int step, int size) override;
    void DeleteLeagueEntries(const std::string& fighterId) override;
    void MoveLeagueEntries(const std::string& fighterId, int idx) override;

    // The bot houses are seeded once; this tells whether that has happened.
    std::optional<std::string> Meta(const std::string& key);
    void SetMeta(const std::string& key, const std::string& value);

private:
    void SaveJson(const std::string& playerId, const std::string& access, const std::string& key, const Json& value);
    void IndexPlayer(const PlayerState& state);

    Database db_;
};

}  // namespace vashtel::server
