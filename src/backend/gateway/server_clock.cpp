/*
 * Keeps the server's time as an offset from the local clock and derives the weekly league times
 * from it. GetServerTime has to succeed before the other times follow the server; CheckLeague adds
 * the current standing to a combat result.
 */
#include "backend/gateway/cloud_functions.h"

namespace vashtel {

Task<std::string> CloudFunctions::GetServerTime() {
    auto bindings = Module();
    std::string text = co_await bindings->GetServerTime();
    auto parsed = ParseIso8601(text);
    if (!parsed) throw std::runtime_error("the server time \"" + text + "\" is not a date");
    serverTime = *parsed;
    serverTimeOffset = serverTime - WallClock::Now();
    co_return text;
}

DateTime CloudFunctions::GetCurrentServerTime() { return WallClock::Now() + serverTimeOffset; }

TimeSpan CloudFunctions::GetTimeUntilEndOfTheWeek() {
    DateTime now = GetCurrentServerTime();
    // Days to the next midnight that starts day 1: day 3 gives (8 - 3) % 7 = 5. Day 1 gives 0,
    // raised to 7 so the end lies ahead.
    int days = (8 - DayOfWeek(now)) % 7;
    if (days == 0) days = 7;
    return AddDays(StartOfDay(now), days) - now;
}

bool CloudFunctions::IsLeagueActive() {
    DateTime now = GetCurrentServerTime();
    if (DayOfWeek(now) != 1) return true;
    // On day 1 the league is closed until 02:00.
    return now - StartOfDay(now) >= std::chrono::hours(2);
}

Task<> CloudFunctions::CheckLeague(CombatResultResponse& response) {
    if (!response.fighter) co_return;
    int idx = response.fighter->Idx;
    auto ranking = co_await GetFightersRanking(idx);
    // Without an answer the fighter keeps the standing the upload gave it: the result is paid already.
    if (!ranking) co_return;
    for (const auto& row : ranking->data) {
        if (row.fighterIdx != idx) continue;
        auto league = std::make_shared<LeagueDesc>(row.bucket ? &*row.bucket : nullptr, row.position + 1, row.zone);
        league->score = row.score;
        response.fighter->league = league;
        co_return;
    }
}

}  // namespace vashtel
