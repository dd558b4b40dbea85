#pragma once

#include "server/rules/context.h"

#include <optional>
#include <vector>

namespace vashtel::server {

// The weekly leagues: weeks from Monday 00:00 UTC, buckets filled with computer-run fighters, points, zones,
// promotion and descent, and the season's end.
namespace leagues {

// One row of a bucket's standing, sorted best first.
struct Row {
    LeagueEntry entry;
    int position = 0;
    int zone = records::kStay;
};

int WeekOf(TimePoint now);
TimePoint WeekStart(int week);
// Leagues close for the first two hours of every week.
bool IsActive(TimePoint now);
std::string TierName(int step);

// The bucket's rows as they stand at a moment (computer-run scores grow through the week).
std::vector<Row> Standing(Context& ctx, const std::string& bucket, int week, TimePoint at);
int ZoneOf(const GameTables& tables, int step, int position, int count);

// The fighter's entry of this week: finishes last week's, moves it up or down, and places it in a bucket.
// None below the level that opens leagues.
std::optional<LeagueEntry> EnsureEntry(Context& ctx, const Json& fighter);
// The answer rows of the ranking function for one fighter, or null when it plays no league.
Json RankingRow(Context& ctx, const Json& fighter);
// Rows of the leaderboard function, with the nine meta fields.
Json Leaderboard(Context& ctx, const std::string& bucket);
// Pays the newest unclaimed season of a fighter; the answer record of the season claim.
Json ClaimSeason(Context& ctx, Json& fighter);
// Points of a league fight for the player and, when it is a player too, the opponent.
Json ApplyFight(Context& ctx, const Json& fighter, const std::string& opponentPlayer, const Json& opponentFighter,
                bool won);
// League points given outside a fight (a test house set up by hand); false when the fighter plays no
// league yet.
bool GrantPoints(Context& ctx, const Json& fighter, int amount);

}  // namespace leagues

}  // namespace vashtel::server
