/*
 * Creates the SQLite schema and runs the queries for players, sessions, accounts, saved values,
 * battles, answered requests and events. Nearly every method prepares a statement, binds its
 * values by position from 1 and runs it at once; db_ is the only state they share. Lookups that
 * return an optional give nullopt when no row matches. Methods that run several statements open no
 * transaction of their own, so grouping them is up to the caller.
 */
#include "server/storage.h"

#include "server/crypto.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace vashtel::server {

namespace {

// Runs each time a Storage is constructed, which is why each statement says IF NOT EXISTS. An
// existing table is left as it is, so a column added here does not reach a database that already
// has the table. The primary keys carry rules the methods rely on: INSERT OR REPLACE overwrites by
// them, and league_entries holds one row for a fighter and week. No foreign keys are declared, so
// deleting a player must clear each table by name.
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

}  // namespace

Storage::Storage(const std::string& path) : db_(path) { db_.Execute(kSchema); }

std::string Storage::CreatePlayer(bool isBot) {
    // The prefix makes bots recognisable by id alone. The insert below does not replace, so an id
    // already in use breaks the primary key and cannot take over that player's row.
    std::string id = (isBot ? "bot-" : "p-") + NewToken().substr(0, 20);
    db_.Prepare("INSERT INTO players(id, is_bot) VALUES(?, ?)").Bind(1, id).Bind(2, isBot ? 1 : 0).Run();
    return id;
}

bool Storage::PlayerExists(const std::string& playerId) {
    auto row = db_.Prepare("SELECT 1 FROM players WHERE id = ?");
    row.Bind(1, playerId);
    return row.Step();
}

// Clears the progress but keeps the player, the sign-in, the answered requests and the "default"
// saves, so the same id can start again. Battles are removed by player_id only: those where this
// player was the opponent belong to someone else and stay.
void Storage::DeleteGameData(const std::string& playerId) {
    for (const char* sql :
         {"DELETE FROM saves WHERE player_id = ? AND access != 'default'", "DELETE FROM houses WHERE player_id = ?",
          "DELETE FROM fighters WHERE player_id = ?", "DELETE FROM league_entries WHERE player_id = ?",
          "DELETE FROM battles WHERE player_id = ?"})
        db_.Prepare(sql).Bind(1, playerId).Run();
}

void Storage::DeletePlayer(const std::string& playerId) {
    DeleteGameData(playerId);
    // This pass has no access filter, so it also takes the "default" saves that DeleteGameData
    // left. The players row goes last: if the work stops halfway, PlayerExists still finds the id
    // and the deletion can be repeated, since deleting missing rows does no harm.
    for (const char* sql : {"DELETE FROM saves WHERE player_id = ?", "DELETE FROM sessions WHERE player_id = ?",
                            "DELETE FROM accounts WHERE player_id = ?", "DELETE FROM requests WHERE player_id = ?",
                            "DELETE FROM players WHERE id = ?"})
        db_.Prepare(sql).Bind(1, playerId).Run();
}

// The token is stored exactly as given, with no hashing here, so every session method must be
// passed the same hashed form.
void Storage::AddSession(const std::string& tokenHash, const std::string& playerId, std::int64_t expires) {
    db_.Prepare("INSERT INTO sessions(token_hash, player_id, expires) VALUES(?, ?, ?)")
        .Bind(1, tokenHash)
        .Bind(2, playerId)
        .Bind(3, expires)
        .Run();
}

std::optional<std::string> Storage::SessionPlayer(const std::string& tokenHash, std::int64_t now,
                                                  std::int64_t lifetime) {
    // A session whose expiry equals now already counts as expired. Its row is not deleted here,
    // only ignored.
    auto row = db_.Prepare("SELECT player_id, expires FROM sessions WHERE token_hash = ? AND expires > ?");
    row.Bind(1, tokenHash).Bind(2, now);
    if (!row.Step()) return std::nullopt;
    std::string player = row.Text(0);
    // Times are in seconds, and the expiry is written only when it would move by more than a day,
    // which spares a write on most requests. With a lifetime of 2592000, a session made at 1000000
    // expires at 3592000. At 1050000 the limit is 3555600 and nothing is written; at 1100000 it is
    // 3605600, so the expiry becomes 3692000.
    if (row.Int(1) < now + lifetime - 86400)
        db_.Prepare("UPDATE sessions SET expires = ? WHERE token_hash = ?")
            .Bind(1, now + lifetime)
            .Bind(2, tokenHash)
            .Run();
    return player;
}

void Storage::ShortenSession(const std::string& tokenHash, std::int64_t expires) {
    // MIN with two arguments is SQLite's scalar form, not the aggregate. Comparing inside the
    // update needs no separate read, and an unknown token changes no row.
    db_.Prepare("UPDATE sessions SET expires = MIN(expires, ?) WHERE token_hash = ?")
        .Bind(1, expires)
        .Bind(2, tokenHash)
        .Run();
}

void Storage::DeleteSession(const std::string& tokenHash) {
    db_.Prepare("DELETE FROM sessions WHERE token_hash = ?").Bind(1, tokenHash).Run();
}

std::optional<Storage::Account> Storage::FindAccount(const std::string& name) {
    // The comparison is exact, including case, so names must be looked up in the same form they
    // were saved in.
    auto row = db_.Prepare("SELECT name, password, player_id FROM accounts WHERE name = ?");
    row.Bind(1, name);
    if (!row.Step()) return std::nullopt;
    return Account{row.Text(0), row.Text(1), row.Text(2)};
}

// Replaces the whole row for the name. To change only the password, pass the existing playerId as
// well, and check with FindAccount first when a name must be new.
void Storage::SaveAccount(const Account& account) {
    db_.Prepare("INSERT OR REPLACE INTO accounts(name, password, player_id) VALUES(?, ?, ?)")
        .Bind(1, account.name)
        .Bind(2, account.password)
        .Bind(3, account.playerId)
        .Run();
}

void Storage::UnlinkAccounts(const std::string& playerId) {
    // The rows are removed, not just detached from the player, so the account's name becomes free
    // again and its password is gone.
    db_.Prepare("DELETE FROM accounts WHERE player_id = ?").Bind(1, playerId).Run();
}

// An empty stored value comes back as an empty string, which differs from nullopt for a missing
// one. The access class is part of the key, so one key can hold separate values under "protected"
// and "default".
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

// Finds a battle by id alone, whoever fought it; LoadOwnBattle is the one that checks the player.
std::optional<std::string> Storage::LoadBattle(const std::string& id) {
    auto row = db_.Prepare("SELECT body FROM battles WHERE id = ?");
    row.Bind(1, id);
    if (!row.Step()) return std::nullopt;
    return row.Text(0);
}

std::optional<std::string> Storage::LoadOwnBattle(const std::string& id, const std::string& playerId) {
    // Either side of the battle may read it. The check is part of the query, so another player's
    // battle looks the same as one that does not exist.
    auto row = db_.Prepare("SELECT body FROM battles WHERE id = ? AND (player_id = ? OR opponent_id = ?)");
    row.Bind(1, id).Bind(2, playerId).Bind(3, playerId);
    if (!row.Step()) return std::nullopt;
    return row.Text(0);
}

std::optional<StoredAnswer> Storage::FindAnswer(const std::string& playerId, const std::string& requestId) {
    // The player is part of the key, so two players may use the same request id without seeing
    // each other's answers.
    auto row = db_.Prepare("SELECT status, body FROM requests WHERE player_id = ? AND request_id = ?");
    row.Bind(1, playerId).Bind(2, requestId);
    if (!row.Step()) return std::nullopt;
    return StoredAnswer{static_cast<int>(row.Int(0)), row.Text(1)};
}

void Storage::SaveAnswer(const std::string& playerId, const std::string& requestId, const StoredAnswer& answer) {
    // A second answer for the same player and request id takes the place of the first.
    db_.Prepare("INSERT OR REPLACE INTO requests(player_id, request_id, status, body) VALUES(?, ?, ?, ?)")
        .Bind(1, playerId)
        .Bind(2, requestId)
        .Bind(3, answer.status)
        .Bind(4, answer.body)
        .Run();
}

void Storage::AddEvent(const std::string& playerId, std::int64_t time, const std::string& name,
                       const std::string& params) {
    // The analytics table has no key, so the same event sent twice is stored twice.
    db_.Prepare("INSERT INTO analytics(player_id, time, name, params) VALUES(?, ?, ?, ?)")
        .Bind(1, playerId)
        .Bind(2, time)
        .Bind(3, name)
        .Bind(4, params)
        .Run();
}

}  // namespace vashtel::server
