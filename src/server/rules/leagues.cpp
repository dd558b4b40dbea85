/*
 * Places fighters in weekly buckets, ranks them, closes past weeks and pays for them. The week
 * turns lazily: RankingRow, ApplyFight, GrantPoints and ClaimSeason begin with EnsureEntry, which
 * on a fighter's first call in a new week finishes its latest entry and opens another. Positions
 * and zones come from Standing, which works out computer-run scores from the clock instead of
 * reading stored ones. The shared state is the set of LeagueEntry records in ctx.world. Their
 * claimed flag is true while a week runs, false once it is finished, and true again after
 * ClaimSeason has paid it.
 */
#include "server/rules/leagues.h"

#include "server/crypto.h"
#include "server/rules/lootboxes.h"
#include "server/rules/progression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vashtel::server::leagues {

namespace {

constexpr std::int64_t kWeekSeconds = 7 * 86400;
// 1970-01-05 was a Monday.
constexpr std::int64_t kFirstMonday = 4 * 86400;
// A new bucket starts with this many computer-run fighters, and takes players until it holds the maximum.
constexpr int kBotsPerBucket = 26;
// Must stay above kBotsPerBucket, or a seeded bucket has no room: 40 less 26 leaves 14 places for
// players.
constexpr int kBucketMaximum = 40;

// Fifteen hex digits are 60 bits, so stoull cannot overflow. The digest gives the same number
// after a restart, which std::hash does not promise, and both bot scores and bot picks depend on
// that.
std::uint64_t Hash(const std::string& text) { return std::stoull(Sha256Hex(text).substr(0, 15), nullptr, 16); }

// The id prefix is the only mark of a computer-run entry; ApplyFight tests the same prefix.
bool IsBotEntry(const LeagueEntry& entry) { return entry.playerId.rfind("bot-", 0) == 0; }

// A computer-run fighter's week: a final score drawn once from its bucket and id, reached little by little.
void BotScoreAt(LeagueEntry& entry, int week, TimePoint at) {
    // The bucket is part of the hashed text, so the same fighter gets a separate result in another
    // bucket. Nothing has to be stored between calls.
    std::uint64_t h = Hash(entry.bucket + "/" + entry.fighterId);
    double progress = static_cast<double>((at - WeekStart(week)).count()) / kWeekSeconds;
    // Moments before the week count as its start and later ones as its end, so a finished week
    // keeps giving the final score.
    progress = std::clamp(progress, 0.0, 1.0);
    int finalWins = static_cast<int>(h % 19);
    int finalLosses = static_cast<int>((h / 19) % 13);
    // Wins and losses are floored separately. With 10 final wins and 5 final losses, half way
    // through the week gives 5 and 2, so the score is 5 * 20 - 2 * 12 = 76. The score can dip when
    // a loss comes in before the next win.
    entry.wins = static_cast<int>(std::floor(finalWins * progress));
    entry.losses = static_cast<int>(std::floor(finalLosses * progress));
    entry.score = std::max(0, entry.wins * 20 - entry.losses * 12);
}

void SeedBots(Context& ctx, const std::string& bucket, int week, int step, int level) {
    std::vector<FighterRef> bots;
    // The window doubles from 2 to 128 levels either side. The list is cleared before each wider
    // search, because that search covers the narrower range again and would add the same fighters
    // twice.
    for (int window = 2; bots.size() < kBotsPerBucket && window < 200; window *= 2) {
        bots.clear();
        for (const auto& ref : ctx.world.FightersNear(level - window, level + window, ctx.player.playerId, 400))
            if (ref.isBot) bots.push_back(ref);
    }
    // The picks below are indexes into this list, so a fixed order is needed for the same bucket
    // and candidates to give the same fighters.
    std::sort(bots.begin(), bots.end(), [](const FighterRef& a, const FighterRef& b) {
        return std::tie(a.playerId, a.idx) < std::tie(b.playerId, b.idx);
    });
    for (int i = 0; i < kBotsPerBucket && !bots.empty(); ++i) {
        std::size_t pick = Hash(fmt::format("{}#{}", bucket, i)) % bots.size();
        FighterRef ref = bots[pick];
        // Removing the pick keeps a fighter from entering the bucket twice. The loop also ends
        // early when the candidates run out, so a bucket can start with fewer than 26.
        bots.erase(bots.begin() + static_cast<long>(pick));
        auto owner = ctx.world.LoadPlayer(ref.playerId);
        if (!owner || ref.idx >= static_cast<int>(owner->fighters.size())) continue;
        LeagueEntry entry;
        entry.playerId = ref.playerId;
        entry.fighterId = owner->fighters[ref.idx]["Id"];
        entry.fighterIdx = ref.idx;
        entry.week = week;
        entry.step = step;
        entry.bucket = bucket;
        // Computer-run entries are never left waiting for a claim.
        entry.claimed = true;
        ctx.world.SaveLeagueEntry(entry);
    }
}

// Zones 0 to 2 are the podium and sort below kPromote, so they move up as well. A tier without a
// promotion share counts as the top and keeps its fighters, and a descent from step 0 stays at 0.
int NextStep(const GameTables& tables, int step, int zone) {
    bool top = tables.Tier(step).value("Promote", 0.0) <= 0.0;
    if (zone <= records::kPromote && !top) return std::min(step + 1, tables.TierCount() - 1);
    if (zone == records::kDescend) return std::max(step - 1, 0);
    return step;
}

// A box is opened at once: its contents go out through lootbox while the returned line only
// announces it. For other types lootbox is left untouched.
Json Reward(Context& ctx, Json& fighter, int type, int box, int amount, Json& lootbox) {
    if (type == records::kLootbox) {
        lootbox = lootboxes::Open(ctx, fighter, box);
        return lootboxes::Line(box);
    }
    return progression::GrantAmount(ctx, fighter, type, amount);
}

}  // namespace

// Counts whole weeks from the first Monday: 1970-01-12 00:00 UTC is 950400 seconds, less 345600 is
// 604800, which gives week 1. WeekStart is the inverse.
int WeekOf(TimePoint now) { return static_cast<int>((now.time_since_epoch().count() - kFirstMonday) / kWeekSeconds); }

TimePoint WeekStart(int week) { return TimePoint(std::chrono::seconds(kFirstMonday + week * kWeekSeconds)); }

// Opens at exactly 02:00 on Monday. EnsureEntry does not ask this, so a fighter can be placed in
// the new week's bucket while fights are still refused.
bool IsActive(TimePoint now) { return (now - WeekStart(WeekOf(now))).count() >= 2 * 3600; }

// Three tiers make one league, both counted from 0: step 7 is "L2T1".
std::string TierName(int step) { return fmt::format("L{}T{}", step / 3, step % 3); }

int ZoneOf(const GameTables& tables, int step, int position, int count) {
    // The podium comes before the shares, so the first three places hold even in a tiny bucket or
    // a tier that promotes nobody.
    if (position < 3) return position;
    const Json& tier = tables.Tier(step);
    // With 40 rows, a Promote of 0.25 gives 10, so positions 3 to 9 go up; a Descent of 0.2 gives
    // 8, so positions 32 to 39 go down. Where the two ranges overlap, promotion wins because it is
    // tested first.
    int promoted = static_cast<int>(std::lround(count * tier.value("Promote", 0.0)));
    int relegated = static_cast<int>(std::lround(count * tier.value("Descent", 0.0)));
    if (position < promoted) return records::kPromote;
    if (position >= count - relegated) return records::kDescend;
    return records::kStay;
}

std::vector<Row> Standing(Context& ctx, const std::string& bucket, int week, TimePoint at) {
    std::vector<Row> rows;
    for (auto& entry : ctx.world.BucketEntries(bucket)) {
        if (IsBotEntry(entry)) BotScoreAt(entry, week, at);
        rows.push_back({entry});
    }
    // Equal scores go to the fighter with more wins, then to the lower id. The id makes the order
    // complete, so repeated calls rank tied fighters alike.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.entry.score != b.entry.score) return a.entry.score > b.entry.score;
        if (a.entry.wins != b.entry.wins) return a.entry.wins > b.entry.wins;
        return a.entry.fighterId < b.entry.fighterId;
    });
    int count = static_cast<int>(rows.size());
    for (int i = 0; i < count; ++i) {
        rows[i].position = i;
        rows[i].zone = ZoneOf(ctx.tables, rows[i].entry.step, i, count);
    }
    return rows;
}

std::optional<LeagueEntry> EnsureEntry(Context& ctx, const Json& fighter) {
    if (fighter.value("Level", 1) < ctx.Tuning()["LeaguePoints"].value("Unlock", 5)) return std::nullopt;
    int week = WeekOf(ctx.Now());
    std::string fighterId = fighter["Id"];
    auto latest = ctx.world.LatestLeagueEntry(fighterId);
    // Makes repeated calls within a week cheap, and keeps the finishing step below from running
    // again for a week already closed.
    if (latest && latest->week == week) return latest;
    int step = 0;
    if (latest) {
        // Ranks the old bucket at the moment its week ended, whatever the time is now, so
        // computer-run fighters count with their full results. After an absence of several weeks
        // only the latest entry is finished, and the step moves once.
        auto rows = Standing(ctx, latest->bucket, latest->week, WeekStart(latest->week + 1));
        for (const auto& row : rows) {
            if (row.entry.fighterId != fighterId) continue;
            latest->finalPosition = row.position;
            latest->finalZone = row.zone;
            latest->score = row.entry.score;
        }
        // A fighter missing from its own bucket's standing is treated as staying, so NextStep gets
        // a valid zone.
        if (latest->finalPosition < 0) latest->finalPosition = 0, latest->finalZone = records::kStay;
        step = NextStep(ctx.tables, latest->step, latest->finalZone);
        // The finished week now waits for its claim.
        latest->claimed = false;
        ctx.world.SaveLeagueEntry(*latest);
    }
    LeagueEntry entry;
    entry.playerId = ctx.player.playerId;
    entry.fighterId = fighterId;
    entry.fighterIdx = fighter.value("Idx", 0);
    entry.week = week;
    entry.step = step;
    entry.bucket = ctx.world.OpenBucket(week, step, kBucketMaximum);
    entry.claimed = true;
    // This test has to come before the new entry is saved: afterwards the bucket would never look
    // empty and would get no computer-run fighters. Their levels are centred on the first player
    // to arrive.
    if (ctx.world.BucketEntries(entry.bucket).empty())
        SeedBots(ctx, entry.bucket, week, step, fighter.value("Level", 5));
    ctx.world.SaveLeagueEntry(entry);
    return entry;
}

// Not a pure read: it may finish last week and create this week's entry. The position sent is
// zero-based, unlike the one from ApplyFight.
Json RankingRow(Context& ctx, const Json& fighter) {
    auto entry = EnsureEntry(ctx, fighter);
    if (!entry) return nullptr;
    auto rows = Standing(ctx, entry->bucket, entry->week, ctx.Now());
    Json result = {{"fighterIdx", fighter.value("Idx", 0)},
                   {"league", TierName(entry->step)},
                   {"position", 0},
                   {"score", entry->score},
                   {"zone", records::kStay}};
    for (const auto& row : rows) {
        if (row.entry.fighterId != entry->fighterId) continue;
        result["position"] = row.position;
        result["zone"] = row.zone;
    }
    result["bucket"] = fmt::format("{}|{}|{}|{}", entry->bucket, entry->score, entry->wins, entry->losses);
    result["rewards"] = ctx.world.PendingSeason(entry->fighterId).has_value();
    return result;
}

Json Leaderboard(Context& ctx, const std::string& bucket) {
    auto entries = ctx.world.BucketEntries(bucket);
    Json rows = Json::array();
    if (entries.empty()) return rows;
    int week = entries.front().week;
    // For a past bucket the moment is held at the week's end, so the board shows final results.
    for (const auto& row : Standing(ctx, bucket, week, std::min(ctx.Now(), WeekStart(week + 1)))) {
        auto owner = ctx.world.LoadPlayer(row.entry.playerId);
        // Rows without an owner or fighter are dropped, but the others keep their positions, so
        // the list can have gaps.
        if (!owner || row.entry.fighterIdx >= static_cast<int>(owner->fighters.size())) continue;
        const Json& f = owner->fighters[row.entry.fighterIdx];
        const Json& look = f["CharacterData"];
        std::string skin = look["EquippedSkin"].is_string() ? look["EquippedSkin"].get<std::string>() : "";
        std::string meta = fmt::format(
            "{}|{}|{}|{}|{}|{}|{}|{}|{}", owner->dojo.value("Name", ""), f.value("Name", ""), f.value("Level", 1),
            look.value("ClassType", 0), look.value("SpecieIdx", 0), static_cast<int>(look.value("Color1Idx", 0.0)),
            static_cast<int>(look.value("Color2Idx", 0.0)), static_cast<int>(look.value("EditablePartIdx", 0.0)), skin);
        rows.push_back({{"playerId", row.entry.playerId},
                        {"fighterIdx", row.entry.fighterIdx},
                        {"position", row.position},
                        {"zone", row.zone},
                        {"score", row.entry.score},
                        {"wins", row.entry.wins},
                        {"losses", row.entry.losses},
                        {"meta", meta}});
    }
    return rows;
}

Json ClaimSeason(Context& ctx, Json& fighter) {
    Json answer = {{"hasData", false},
                   {"league", nullptr},
                   {"position", 0},
                   {"win", 0},
                   {"lose", 0},
                   {"score", 0},
                   {"zone", 0},
                   {"rewards", Json::array()},
                   {"lootbox", Json::array()},
                   {"fighter", nullptr},
                   {"dojo", nullptr}};
    // Called for its effect: it closes last week, if nobody has yet, so that PendingSeason can
    // find it. The result is ignored, since an older season may still be waiting.
    EnsureEntry(ctx, fighter);
    auto pending = ctx.world.PendingSeason(fighter["Id"]);
    if (!pending) return answer;
    const Json& tier = ctx.tables.Tier(pending->step);
    static const char* kColumns[] = {"T1", "T2", "T3", "Pro"};
    Json lootbox = Json::array();
    // Staying or descending pays nothing. The final zone is the index into kColumns, so the three
    // podium zones and kPromote must keep matching that order.
    if (pending->finalZone <= records::kPromote) {
        std::string column = kColumns[pending->finalZone];
        // In the top tier there is nowhere to go up to, so the "Pro" column is skipped there while
        // the podium columns still pay.
        if (pending->finalZone != records::kPromote || tier.value("Promote", 0.0) > 0.0) {
            answer["rewards"].push_back(Reward(ctx, fighter, tier[column + "RewardType"], tier[column + "Lootbox"],
                                               tier[column + "Amount"], lootbox));
        }
    }
    // Set after the reward, so a box that Open refuses with an exception leaves the season
    // unclaimed.
    pending->claimed = true;
    ctx.world.SaveLeagueEntry(*pending);
    answer["hasData"] = true;
    answer["league"] = TierName(pending->step);
    answer["position"] = pending->finalPosition;
    answer["win"] = pending->wins;
    answer["lose"] = pending->losses;
    answer["score"] = pending->score;
    answer["zone"] = pending->finalZone;
    answer["lootbox"] = lootbox;
    // Copied only now, so that the answer carries what the reward changed.
    answer["fighter"] = fighter;
    answer["dojo"] = ctx.player.dojo;
    return answer;
}

Json ApplyFight(Context& ctx, const Json& fighter, const std::string& opponentPlayer, const Json& opponentFighter,
                bool won) {
    const Json& points = ctx.Tuning()["LeaguePoints"];
    auto entry = EnsureEntry(ctx, fighter);
    if (!entry) throw RuleError("NoLeague", "the fighter plays no league yet");
    // The loss value is negative and is added, not subtracted.
    int gained = won ? points.value("Win", 20) : points.value("Loss", -12);
    int before = entry->score;
    entry->score = std::max(points.value("Floor", 0), entry->score + gained);
    (won ? entry->wins : entry->losses) += 1;
    ctx.world.SaveLeagueEntry(*entry);
    // Reports the change after the floor: with the default values, a loss at score 5 ends at 0 and
    // gives -5, not -12. LogRow reads "playerPoints" and "opponetPoints" with exactly these
    // spellings and falls back to 0, so a renamed key would go unnoticed.
    Json result = {{"playerPoints", entry->score - before},
                   {"playerScore", entry->score},
                   {"playerWins", entry->wins},
                   {"playerLosses", entry->losses},
                   {"opponetName", opponentFighter.value("Name", "")},
                   {"opponetPosition", 0},
                   {"opponetScore", 0},
                   {"opponetPoints", 0},
                   {"playerPosition", 0}};
    std::string opponentId = opponentFighter.value("Id", "");
    auto theirs = ctx.world.LeagueEntryOf(opponentId, entry->week);
    // Only a player in the same bucket gets the mirrored result. A computer-run score is
    // recomputed by Standing, so a change saved here would not show.
    if (theirs && theirs->bucket == entry->bucket && opponentPlayer.rfind("bot-", 0) != 0) {
        int theirBefore = theirs->score;
        theirs->score = std::max(points.value("Floor", 0),
                                 theirs->score + (won ? points.value("Loss", -12) : points.value("Win", 20)));
        (won ? theirs->losses : theirs->wins) += 1;
        ctx.world.SaveLeagueEntry(*theirs);
        result["opponetPoints"] = theirs->score - theirBefore;
    }
    // Ranked after both entries are saved, so the positions include this fight. They count from 1,
    // and 0 means not found.
    for (const auto& row : Standing(ctx, entry->bucket, entry->week, ctx.Now())) {
        if (row.entry.fighterId == entry->fighterId) result["playerPosition"] = row.position + 1;
        if (row.entry.fighterId == opponentId) {
            result["opponetPosition"] = row.position + 1;
            result["opponetScore"] = row.entry.score;
        }
    }
    return result;
}

// Wins and losses stay as they are. A negative amount works too and stops at the floor.
bool GrantPoints(Context& ctx, const Json& fighter, int amount) {
    auto entry = EnsureEntry(ctx, fighter);
    if (!entry) return false;
    entry->score = std::max(ctx.Tuning()["LeaguePoints"].value("Floor", 0), entry->score + amount);
    ctx.world.SaveLeagueEntry(*entry);
    return true;
}

}  // namespace vashtel::server::leagues
