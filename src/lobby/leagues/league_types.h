#pragma once

namespace vashtel {

// Names the league window, its leaderboard, the rules panel and the season reward steps for content.
void RegisterLeagueTypes();

}  // namespace vashtel
