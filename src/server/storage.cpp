#include "server/storage.h"

#include "server/crypto.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace vashtel::server {

namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players(id TEXT PRIMARY KEY, is_bot INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS sessions(token_hash TEXT PRIMARY KEY, player_id TEXT NOT NULL, expires INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS sessions_player ON sessions(player_id);
CREATE TABLE IF NOT EXISTS accounts(name TEXT PRIMARY KEY, password TEXT NOT NULL, player_id TEXT);
CREATE TABLE IF NOT EXISTS saves(player_id TEXT NOT NULL, access TEXT NOT NULL, key TEXT NOT NULL,
    value TEXT NOT NULL, PRIMARY KEY(player_id, access, key));
CREATE TABLE IF NOT EXISTS houses(player_id TEXT PRIMARY KEY, name TEXT NOT NULL, name_key TEXT NOT NULL,
    level INTEGER NOT NULL, is_bot INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS houses_name ON houses(name_key);
CREATE TABLE IF NOT EXISTS fighters(player_id TEXT NOT NULL, idx INTEGER NOT NULL, level INTEGER NOT NULL,
    is_bot INTEGER NOT NULL, PRIMARY KEY(player_id, idx));
CREATE INDEX IF NOT EXISTS fighters_level ON fighters(level);
CREATE TABLE IF NOT EXISTS requests(player_id TEXT NOT NULL, request_id TEXT NOT NULL, status INTEGER NOT NULL,
    body TEXT NOT NULL, PRIMARY KEY(player_id, request_id));
CREATE TABLE IF NOT EXISTS battles(id TEXT PRIMARY KEY, player_id TEXT NOT NULL, opponent_id TEXT,
    body TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS battles_player ON battles(player_id);
CREATE TABLE IF NOT EXISTS league_entries(fighter_id TEXT NOT NULL, week INTEGER NOT NULL, player_id TEXT NOT NULL,
    fighter_idx INTEGER NOT NULL, step INTEGER NOT NULL, bucket TEXT NOT NULL, score INTEGER NOT NULL,
    wins INTEGER NOT NULL, losses INTEGER NOT NULL, claimed INTEGER NOT NULL, final_position INTEGER NOT NULL,
    final_zone INTEGER NOT NULL, PRIMARY KEY(fighter_id, week));
CREATE INDEX IF NOT EXISTS league_bucket ON league_entries(bucket);
CREATE INDEX IF NOT EXISTS league_open ON league_entries(week, step);
CREATE TABLE IF NOT EXISTS analytics(player_id TEXT, time INTEGER NOT NULL, name TEXT NOT NULL, params TEXT);
CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
)sql";

std::string NameKey(const std::string& name) {
    std::string key;
    for (char c : name) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// Escapes the LIKE wildcards so that a searched name matches only itself.
std::string LikePattern(const std::string& text) {
    std::string pattern = "%";
    for (char c : NameKey(text)) {
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

LeagueEntry ReadEntry(Statement& row) {
    LeagueEntry entry;
    entry.fighterId = row.Text(0);
    entry.week = static_cast<int>(row.Int(1));
    entry.playerId = row.Text(2);
    entry.fighterIdx = static_cast<int>(row.Int(3));
    entry.step = static_cast<int>(row.Int(4));
    entry.bucket = row.Text(5);
    entry.score = static_cast<int>(row.Int(6));
    entry.wins = static_cast<int>(row.Int(7));
    entry.losses = static_cast<int>(row.Int(8));
    entry.claimed = row.Int(9) != 0;
    entry.finalPosition = static_cast<int>(row.Int(10));
    entry.finalZone = static_cast<int>(row.Int(11));
    return entry;
}

constexpr const char* kEntryColumns =
    "fighter_id, week, player_id, fighter_idx, step, bucket, score, wins, losses, claimed, final_position, "
    "final_zone";

}  // namespace

Storage::Storage(const std::string& path) : db_(path) { db_.Execute(kSchema); }

std::string Storage::CreatePlayer(bool isBot) {
    std::string id = (isBot ? "bot-" : "p-") + NewToken().substr(0, 20);
    db_.Prepare("INSERT INTO players(id, is_bot) VALUES(?, ?)").Bind(1, id).Bind(2, isBot ? 1 : 0).Run();
    return id;
}

bool Storage::PlayerExists(const std::string& playerId) {
    auto row = db_.Prepare("SELECT 1 FROM players WHERE id = ?");
    row.Bind(1, playerId);
    return row.Step();
}

void Storage::DeleteGameData(const std::string& playerId) {
    for (const char* sql :
         {"DELETE FROM saves WHERE player_id = ? AND access != 'default'", "DELETE FROM houses WHERE player_id = ?",
          "DELETE FROM fighters WHERE player_id = ?", "DELETE FROM league_entries WHERE player_id = ?",
          "DELETE FROM battles WHERE player_id = ?"})
        db_.Prepare(sql).Bind(1, playerId).Run();
}

void Storage::DeletePlayer(const std::string& playerId) {
    DeleteGameData(playerId);
    for (const char* sql : {"DELETE FROM saves WHERE player_id = ?", "DELETE FROM sessions WHERE player_id = ?",
                            "DELETE FROM accounts WHERE player_id = ?", "DELETE FROM requests WHERE player_id = ?",
                            "DELETE FROM players WHERE id = ?"})
        db_.Prepare(sql).Bind(1, playerId).Run();
}

void Storage::AddSession(const std::string& tokenHash, const std::string& playerId, std::int64_t expires) {
    db_.Prepare("INSERT INTO sessions(token_hash, player_id, expires) VALUES(?, ?, ?)")
        .Bind(1, tokenHash)
        .Bind(2, playerId)
        .Bind(3, expires)
        .Run();
}

std::optional<std::string> Storage::SessionPlayer(const std::string& tokenHash, std::int64_t now,
                                                  std::int64_t lifetime) {
    auto row = db_.Prepare("SELECT player_id, expires FROM sessions WHERE token_hash = ? AND expires > ?");
    row.Bind(1, tokenHash).Bind(2, now);
    if (!row.Step()) return std::nullopt;
    std::string player = row.Text(0);
    if (row.Int(1) < now + lifetime - 86400)
        db_.Prepare("UPDATE sessions SET expires = ? WHERE token_hash = ?")
            .Bind(1, now + lifetime)
            .Bind(2, tokenHash)
            .Run();
    return player;
}

void Storage::DeleteSession(const std::string& tokenHash) {
    db_.Prepare("DELETE FROM sessions WHERE token_hash = ?").Bind(1, tokenHash).Run();
}

std::optional<Storage::Account> Storage::FindAccount(const std::string& name) {
    auto row = db_.Prepare("SELECT name, password, player_id FROM accounts WHERE name = ?");
    row.Bind(1, name);
    if (!row.Step()) return std::nullopt;
    return Account{row.Text(0), row.Text(1), row.Text(2)};
}

std::optional<std::string> Storage::AccountOfPlayer(const std::string& playerId) {
    auto row = db_.Prepare("SELECT name FROM accounts WHERE player_id = ?");
    row.Bind(1, playerId);
    if (!row.Step()) return std::nullopt;
    return row.Text(0);
}

void Storage::SaveAccount(const Account& account) {
    db_.Prepare("INSERT OR REPLACE INTO accounts(name, password, player_id) VALUES(?, ?, ?)")
        .Bind(1, account.name)
        .Bind(2, account.password)
        .Bind(3, account.playerId)
        .Run();
}

void Storage::UnlinkAccounts(const std::string& playerId) {
    db_.Prepare("DELETE FROM accounts WHERE player_id = ?").Bind(1, playerId).Run();
}

std::optional<std::string> Storage::LoadValue(const std::string& playerId, const std::string& access,
                                              const std::string& key) {
    auto row = db_.Prepare("SELECT value FROM saves WHERE player_id = ? AND access = ? AND key = ?");
    row.Bind(1, playerId).Bind(2, access).Bind(3, key);
    if (!row.Step()) return std::nullopt;
    return row.Text(0);
}

void Storage::SaveValue(const std::string& playerId, const std::string& access, const std::string& key,
                        const std::string& value) {
    db_.Prepare("INSERT OR REPLACE INTO saves(player_id, access, key, value) VALUES(?, ?, ?, ?)")
        .Bind(1, playerId)
        .Bind(2, access)
        .Bind(3, key)
        .Bind(4, value)
        .Run();
}

void Storage::DeleteValue(const std::string& playerId, const std::string& access, const std::string& key) {
    db_.Prepare("DELETE FROM saves WHERE player_id = ? AND access = ? AND key = ?")
        .Bind(1, playerId)
        .Bind(2, access)
        .Bind(3, key)
        .Run();
}

std::optional<std::string> Storage::LoadBattle(const std::string& id) {
    auto row = db_.Prepare("SELECT body FROM battles WHERE id = ?");
    row.Bind(1, id);
    if (!row.Step()) return std::nullopt;
    return row.Text(0);
}

std::optional<std::string> Storage::LoadOwnBattle(const std::string& id, const std::string& playerId) {
    auto row = db_.Prepare("SELECT body FROM battles WHERE id = ? AND (player_id = ? OR opponent_id = ?)");
    row.Bind(1, id).Bind(2, playerId).Bind(3, playerId);
    if (!row.Step()) return std::nullopt;
    return row.Text(0);
}

std::optional<StoredAnswer> Storage::FindAnswer(const std::string& playerId, const std::string& requestId) {
    auto row = db_.Prepare("SELECT status, body FROM requests WHERE player_id = ? AND request_id = ?");
    row.Bind(1, playerId).Bind(2, requestId);
    if (!row.Step()) return std::nullopt;
    return StoredAnswer{static_cast<int>(row.Int(0)), row.Text(1)};
}

void Storage::SaveAnswer(const std::string& playerId, const std::string& requestId, const StoredAnswer& answer) {
    db_.Prepare("INSERT OR REPLACE INTO requests(player_id, request_id, status, body) VALUES(?, ?, ?, ?)")
        .Bind(1, playerId)
        .Bind(2, requestId)
        .Bind(3, answer.status)
        .Bind(4, answer.body)
        .Run();
}

void Storage::AddEvent(const std::string& playerId, std::int64_t time, const std::string& name,
                       const std::string& params) {
    db_.Prepare("INSERT INTO analytics(player_id, time, name, params) VALUES(?, ?, ?, ?)")
        .Bind(1, playerId)
        .Bind(2, time)
        .Bind(3, name)
        .Bind(4, params)
        .Run();
}

std::optional<PlayerState> Storage::LoadPlayer(const std::string& playerId) {
    auto player = db_.Prepare("SELECT is_bot FROM players WHERE id = ?");
    player.Bind(1, playerId);
    if (!player.Step()) return std::nullopt;
    PlayerState state;
    state.playerId = playerId;
    state.isBot = player.Int(0) != 0;
    auto rows = db_.Prepare("SELECT access, key, value FROM saves WHERE player_id = ? AND access != 'default'");
    rows.Bind(1, playerId);
    std::map<int, Json> fighters;
    while (rows.Step()) {
        std::string access = rows.Text(0), key = rows.Text(1);
        Json value = Json::parse(rows.Text(2));
        if (access == "server") {
            if (key == "Offers") state.offers = value;
        } else if (key == "Dojo") {
            state.dojo = value;
        } else if (key == "Selected") {
            state.selected = value.get<int>();
        } else if (key == "BattleLog") {
            state.battleLog = value;
        } else if (key.rfind("Fighter", 0) == 0 && key.size() == 8) {
            fighters[key[7] - '0'] = value;
        }
    }
    for (auto& [slot, fighter] : fighters) state.fighters.push_back(fighter);
    return state;
}

void Storage::SaveJson(const std::string& playerId, const std::string& access, const std::string& key,
                       const Json& value) {
    SaveValue(playerId, access, key, value.dump());
}

void Storage::SavePlayer(const PlayerState& state) {
    const std::string& id = state.playerId;
    if (state.dojo.is_null()) {
        DeleteValue(id, "protected", "Dojo");
    } else {
        SaveJson(id, "protected", "Dojo", state.dojo);
    }
    for (int slot = 0; slot < 4; ++slot) {
        std::string key = fmt::format("Fighter{}", slot);
        if (slot < static_cast<int>(state.fighters.size())) {
            SaveJson(id, "protected", key, state.fighters[slot]);
        } else {
            DeleteValue(id, "protected", key);
        }
    }
    if (state.fighters.empty()) {
        DeleteValue(id, "protected", "Selected");
    } else {
        SaveJson(id, "protected", "Selected", state.selected);
    }
    SaveJson(id, "protected", "BattleLog", state.battleLog);
    SaveJson(id, "server", "Offers", state.offers);
    IndexPlayer(state);
}

void Storage::IndexPlayer(const PlayerState& state) {
    db_.Prepare("DELETE FROM fighters WHERE player_id = ?").Bind(1, state.playerId).Run();
    if (state.dojo.is_null()) {
        db_.Prepare("DELETE FROM houses WHERE player_id = ?").Bind(1, state.playerId).Run();
        return;
    }
    std::string name = state.dojo.value("Name", std::string());
    db_.Prepare("INSERT OR REPLACE INTO houses(player_id, name, name_key, level, is_bot) VALUES(?, ?, ?, ?, ?)")
        .Bind(1, state.playerId)
        .Bind(2, name)
        .Bind(3, NameKey(name))
        .Bind(4, state.dojo.value("Level", 0))
        .Bind(5, state.isBot ? 1 : 0)
        .Run();
    for (const auto& fighter : state.fighters) {
        db_.Prepare("INSERT INTO fighters(player_id, idx, level, is_bot) VALUES(?, ?, ?, ?)")
            .Bind(1, state.playerId)
            .Bind(2, fighter.value("Idx", 0))
            .Bind(3, fighter.value("Level", 1))
            .Bind(4, state.isBot ? 1 : 0)
            .Run();
    }
}

std::vector<FighterRef> Storage::FightersNear(int low, int high, const std::string& excludePlayer, int limit) {
    auto rows = db_.Prepare(
        "SELECT player_id, idx, level, is_bot FROM fighters WHERE level BETWEEN ? AND ? AND player_id != ? "
        "ORDER BY is_bot, random() LIMIT ?");
    rows.Bind(1, low).Bind(2, high).Bind(3, excludePlayer).Bind(4, limit);
    std::vector<FighterRef> found;
    while (rows.Step())
        found.push_back({rows.Text(0), static_cast<int>(rows.Int(1)), static_cast<int>(rows.Int(2)), rows.Int(3) != 0});
    return found;
}

std::vector<HouseRef> Storage::HousesNamed(const std::string& text, const std::string& excludePlayer, int limit) {
    auto rows = db_.Prepare(
        "SELECT player_id, name, level FROM houses WHERE name_key LIKE ? ESCAPE '\\' AND player_id != ? "
        "ORDER BY is_bot, name_key LIMIT ?");
    rows.Bind(1, LikePattern(text)).Bind(2, excludePlayer).Bind(3, limit);
    std::vector<HouseRef> found;
    while (rows.Step()) found.push_back({rows.Text(0), rows.Text(1), static_cast<int>(rows.Int(2))});
    return found;
}

bool Storage::HouseNameTaken(const std::string& name, const std::string& exceptPlayer) {
    auto row = db_.Prepare("SELECT 1 FROM houses WHERE name_key = ? AND player_id != ?");
    row.Bind(1, NameKey(name)).Bind(2, exceptPlayer);
    return row.Step();
}

void Storage::StoreBattle(const std::string& id, const std::string& playerId, const std::string& opponentId,
                          const std::string& text) {
    auto insert = db_.Prepare("INSERT INTO battles(id, player_id, opponent_id, body) VALUES(?, ?, ?, ?)");
    insert.Bind(1, id).Bind(2, playerId).Bind(4, text);
    if (opponentId.empty()) {
        insert.BindNull(3);
    } else {
        insert.Bind(3, opponentId);
    }
    insert.Run();
}

std::optional<LeagueEntry> Storage::LeagueEntryOf(const std::string& fighterId, int week) {
    auto row = db_.Prepare(
        fmt::format("SELECT {} FROM league_entries WHERE fighter_id = ? AND week = ?", kEntryColumns).c_str());
    row.Bind(1, fighterId).Bind(2, week);
    if (!row.Step()) return std::nullopt;
    return ReadEntry(row);
}

std::optional<LeagueEntry> Storage::LatestLeagueEntry(const std::string& fighterId) {
    auto row = db_.Prepare(
        fmt::format("SELECT {} FROM league_entries WHERE fighter_id = ? ORDER BY week DESC LIMIT 1", kEntryColumns)
            .c_str());
    row.Bind(1, fighterId);
    if (!row.Step()) return std::nullopt;
    return ReadEntry(row);
}

std::optional<LeagueEntry> Storage::PendingSeason(const std::string& fighterId) {
    auto row = db_.Prepare(fmt::format("SELECT {} FROM league_entries WHERE fighter_id = ? AND claimed = 0 AND "
                                       "final_position >= 0 ORDER BY week DESC LIMIT 1",
                                       kEntryColumns)
                               .c_str());
    row.Bind(1, fighterId);
    if (!row.Step()) return std::nullopt;
    return ReadEntry(row);
}

void Storage::SaveLeagueEntry(const LeagueEntry& entry) {
    db_.Prepare(fmt::format("INSERT OR REPLACE INTO league_entries({}) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                            kEntryColumns)
                    .c_str())
        .Bind(1, entry.fighterId)
        .Bind(2, entry.week)
        .Bind(3, entry.playerId)
        .Bind(4, entry.fighterIdx)
        .Bind(5, entry.step)
        .Bind(6, entry.bucket)
        .Bind(7, entry.score)
        .Bind(8, entry.wins)
        .Bind(9, entry.losses)
        .Bind(10, entry.claimed ? 1 : 0)
        .Bind(11, entry.finalPosition)
        .Bind(12, entry.finalZone)
        .Run();
}

std::vector<LeagueEntry> Storage::BucketEntries(const std::string& bucket) {
    auto rows = db_.Prepare(fmt::format("SELECT {} FROM league_entries WHERE bucket = ?", kEntryColumns).c_str());
    rows.Bind(1, bucket);
    std::vector<LeagueEntry> entries;
    while (rows.Step()) entries.push_back(ReadEntry(rows));
    return entries;
}

std::string Storage::OpenBucket(int week, int step, int size) {
    auto open = db_.Prepare(
        "SELECT bucket FROM league_entries WHERE week = ? AND step = ? GROUP BY bucket HAVING COUNT(*) < ? "
        "ORDER BY bucket LIMIT 1");
    open.Bind(1, week).Bind(2, step).Bind(3, size);
    if (open.Step()) return open.Text(0);
    auto count = db_.Prepare("SELECT COUNT(DISTINCT bucket) FROM league_entries WHERE week = ? AND step = ?");
    count.Bind(1, week).Bind(2, step);
    count.Step();
    return fmt::format("L{}T{}_{}.{}", step / 3, step % 3, week, count.Int(0) + 1);
}

void Storage::DeleteLeagueEntries(const std::string& fighterId) {
    db_.Prepare("DELETE FROM league_entries WHERE fighter_id = ?").Bind(1, fighterId).Run();
}

void Storage::MoveLeagueEntries(const std::string& fighterId, int idx) {
    db_.Prepare("UPDATE league_entries SET fighter_idx = ? WHERE fighter_id = ?").Bind(1, idx).Bind(2, fighterId).Run();
}

std::optional<std::string> Storage::Meta(const std::string& key) {
    auto row = db_.Prepare("SELECT value FROM meta WHERE key = ?");
    row.Bind(1, key);
    if (!row.Step()) return std::nullopt;
    return row.Text(0);
}

void Storage::SetMeta(const std::string& key, const std::string& value) {
    db_.Prepare("INSERT OR REPLACE INTO meta(key, value) VALUES(?, ?)").Bind(1, key).Bind(2, value).Run();
}

}  // namespace vashtel::server
