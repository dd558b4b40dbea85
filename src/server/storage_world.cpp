/*
 * Moves player state, search rows, battles and league entries between the rules' types and the
 * database. LoadPlayer gathers a PlayerState from the rows in saves; SavePlayer writes it back and
 * then rebuilds the houses and fighters rows, which are what the searches read. The league methods
 * share one column list and one row reader, whose orders must agree. OpenBucket only chooses a
 * bucket name, and a place in it is taken once SaveLeagueEntry stores the entry.
 */
#include "server/storage.h"

#include "platform/core/culture.h"

#include <fmt/format.h>

namespace vashtel::server {

namespace {

// Escapes the LIKE wildcards so that a searched name matches only itself.
std::string LikePattern(const std::string& text) {
    // The wildcards at both ends match the text anywhere in a name. Lower case is needed because
    // name_key is stored that way, and the backslash is the ESCAPE character named in HousesNamed:
    // "A_b" becomes "%a\_b%".
    std::string pattern = "%";
    for (char c : ToLower(text)) {
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

// Reads columns by position from 0, in the order of kEntryColumns. A column added or moved there
// must change here and in the binds of SaveLeagueEntry too.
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

std::optional<PlayerState> Storage::LoadPlayer(const std::string& playerId) {
    auto player = db_.Prepare("SELECT is_bot FROM players WHERE id = ?");
    player.Bind(1, playerId);
    // Only an id missing from players gives nullopt. A player who has saved nothing yet gets a
    // state with its default values.
    if (!player.Step()) return std::nullopt;
    PlayerState state;
    state.playerId = playerId;
    state.isBot = player.Int(0) != 0;
    // The "default" saves are the client's own and take no part in the rules' state.
    auto rows = db_.Prepare("SELECT access, key, value FROM saves WHERE player_id = ? AND access != 'default'");
    rows.Bind(1, playerId);
    // The query sets no row order, so the map sorts the fighters by slot.
    std::map<int, Json> fighters;
    while (rows.Step()) {
        std::string access = rows.Text(0), key = rows.Text(1);
        Json value = Json::parse(rows.Text(2));
        // Keys with no match in these branches are skipped. A "server" key is never tried against
        // the names below.
        if (access == "server") {
            if (key == "Offers") state.offers = value;
        } else if (key == "Dojo") {
            state.dojo = value;
        } else if (key == "Selected") {
            state.selected = value.get<int>();
        } else if (key == "BattleLog") {
            state.battleLog = value;
        } else if (key.rfind("Fighter", 0) == 0 && key.size() == 8) {
            // The key is "Fighter" and one more character, so index 7 holds the slot: "Fighter2"
            // gives '2' - '0' = 2.
            fighters[key[7] - '0'] = value;
        }
    }
    // Gaps close up here: fighters saved in slots 0 and 2 load at positions 0 and 1.
    for (auto& [slot, fighter] : fighters) state.fighters.push_back(fighter);
    return state;
}

void Storage::SaveJson(const std::string& playerId, const std::string& access, const std::string& key,
                       const Json& value) {
    SaveValue(playerId, access, key, value.dump());
}

// Writes the state as a whole: parts that are absent are deleted, so a partly filled state would
// erase saved data. The players row is not touched, so the id must already come from CreatePlayer
// for LoadPlayer to find it.
void Storage::SavePlayer(const PlayerState& state) {
    const std::string& id = state.playerId;
    if (state.dojo.is_null()) {
        DeleteValue(id, "protected", "Dojo");
    } else {
        SaveJson(id, "protected", "Dojo", state.dojo);
    }
    // All four slots are visited so that a removed fighter does not return on the next load. With
    // two fighters left, slots 0 and 1 are written and 2 and 3 deleted. The list must hold no more
    // than four.
    for (int slot = 0; slot < 4; ++slot) {
        std::string key = fmt::format("Fighter{}", slot);
        if (slot < static_cast<int>(state.fighters.size())) {
            SaveJson(id, "protected", key, state.fighters[slot]);
        } else {
            DeleteValue(id, "protected", key);
        }
    }
    // A selection means nothing without fighters, so its key is removed and the next load keeps
    // the default.
    if (state.fighters.empty()) {
        DeleteValue(id, "protected", "Selected");
    } else {
        SaveJson(id, "protected", "Selected", state.selected);
    }
    SaveJson(id, "protected", "BattleLog", state.battleLog);
    SaveJson(id, "server", "Offers", state.offers);
    // The index is rebuilt from the same state, so searches match what was just saved.
    IndexPlayer(state);
}

void Storage::IndexPlayer(const PlayerState& state) {
    // Old rows go first because fighters may have been removed or renumbered. The new rows take
    // idx from each fighter's own Idx, not its position in the list, and two equal values would
    // break the primary key.
    db_.Prepare("DELETE FROM fighters WHERE player_id = ?").Bind(1, state.playerId).Run();
    // A null dojo means the player has no house, and the early return then keeps the fighters out
    // of the search as well.
    if (state.dojo.is_null()) {
        db_.Prepare("DELETE FROM houses WHERE player_id = ?").Bind(1, state.playerId).Run();
        return;
    }
    // The name is stored twice: as written for display, and in lower case as the key that
    // HousesNamed and HouseNameTaken compare with.
    std::string name = state.dojo.value("Name", std::string());
    db_.Prepare("INSERT OR REPLACE INTO houses(player_id, name, name_key, level, is_bot) VALUES(?, ?, ?, ?, ?)")
        .Bind(1, state.playerId)
        .Bind(2, name)
        .Bind(3, ToLower(name))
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
    // Both level bounds are included. Sorting by is_bot puts real players first and bots only fill
    // the rest: with a limit of 5 and three players in range, two bots follow. Within each group
    // the order is random.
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
    // "Iron Oak" and "iron oak" count as the same name. Leaving out exceptPlayer lets a house keep
    // its own name. The index on name_key is not unique, so this test must come before the save.
    auto row = db_.Prepare("SELECT 1 FROM houses WHERE name_key = ? AND player_id != ?");
    row.Bind(1, ToLower(name)).Bind(2, exceptPlayer);
    return row.Step();
}

void Storage::StoreBattle(const std::string& id, const std::string& playerId, const std::string& opponentId,
                          const std::string& text) {
    auto insert = db_.Prepare("INSERT INTO battles(id, player_id, opponent_id, body) VALUES(?, ?, ?, ?)");
    insert.Bind(1, id).Bind(2, playerId).Bind(4, text);
    // With no opponent the column is NULL, which equals nothing in SQL, so the opponent test in
    // LoadOwnBattle cannot match such a battle.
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

// Gives the newest week's entry, whether or not it is finished or claimed.
std::optional<LeagueEntry> Storage::LatestLeagueEntry(const std::string& fighterId) {
    auto row = db_.Prepare(
        fmt::format("SELECT {} FROM league_entries WHERE fighter_id = ? ORDER BY week DESC LIMIT 1", kEntryColumns)
            .c_str());
    row.Bind(1, fighterId);
    if (!row.Step()) return std::nullopt;
    return ReadEntry(row);
}

std::optional<LeagueEntry> Storage::PendingSeason(const std::string& fighterId) {
    // A final_position below 0 marks an entry without a final result, so it is left out. With
    // weeks 10 and 12 both unclaimed this returns 12, and 10 only after 12 has been saved as
    // claimed.
    auto row = db_.Prepare(fmt::format("SELECT {} FROM league_entries WHERE fighter_id = ? AND claimed = 0 AND "
                                       "final_position >= 0 ORDER BY week DESC LIMIT 1",
                                       kEntryColumns)
                               .c_str());
    row.Bind(1, fighterId);
    if (!row.Step()) return std::nullopt;
    return ReadEntry(row);
}

// Overwrites the fighter's entry for that week with every field, so change an entry that was
// loaded in full. The placeholders and binds follow kEntryColumns one for one.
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
    // No order is asked for, so a ranking has to sort the entries itself.
    auto rows = db_.Prepare(fmt::format("SELECT {} FROM league_entries WHERE bucket = ?", kEntryColumns).c_str());
    rows.Bind(1, bucket);
    std::vector<LeagueEntry> entries;
    while (rows.Step()) entries.push_back(ReadEntry(rows));
    return entries;
}

std::string Storage::OpenBucket(int week, int step, int size) {
    // Takes the first bucket, in text order, with fewer than size entries. Nothing is reserved:
    // calls with no save in between return the same bucket.
    auto open = db_.Prepare(
        "SELECT bucket FROM league_entries WHERE week = ? AND step = ? GROUP BY bucket HAVING COUNT(*) < ? "
        "ORDER BY bucket LIMIT 1");
    open.Bind(1, week).Bind(2, step).Bind(3, size);
    if (open.Step()) return open.Text(0);
    auto count = db_.Prepare("SELECT COUNT(DISTINCT bucket) FROM league_entries WHERE week = ? AND step = ?");
    count.Bind(1, week).Bind(2, step);
    // A COUNT query always yields one row, so the result of Step needs no check.
    count.Step();
    // The step splits into groups of three, and the last number is one more than the buckets that
    // exist. Step 7 in week 12 with three full buckets gives "L2T1_12.4"; the first bucket of a
    // week ends in ".1".
    return fmt::format("L{}T{}_{}.{}", step / 3, step % 3, week, count.Int(0) + 1);
}

void Storage::DeleteLeagueEntries(const std::string& fighterId) {
    db_.Prepare("DELETE FROM league_entries WHERE fighter_id = ?").Bind(1, fighterId).Run();
}

void Storage::MoveLeagueEntries(const std::string& fighterId, int idx) {
    // The fighter keeps its id when its position in the house changes, so the stored position is
    // updated in the entries of all its weeks.
    db_.Prepare("UPDATE league_entries SET fighter_idx = ? WHERE fighter_id = ?").Bind(1, idx).Bind(2, fighterId).Run();
}

std::optional<std::string> Storage::Meta(const std::string& key) {
    auto row = db_.Prepare("SELECT value FROM meta WHERE key = ?");
    row.Bind(1, key);
    if (!row.Step()) return std::nullopt;
    return row.Text(0);
}

void Storage::SetMeta(const std::string& key, const std::string& value) {
    // Setting a key again replaces its value.
    db_.Prepare("INSERT OR REPLACE INTO meta(key, value) VALUES(?, ?)").Bind(1, key).Bind(2, value).Run();
}

}  // namespace vashtel::server
