#pragma once

#include <string>
#include <string_view>

namespace vashtel {

// A fighter's league position, parsed from a leaderboard entry such as "L2T1_7|150|12|4"; never read from JSON.
struct LeagueDesc {
    std::string League;
    std::string Bucket;
    int leagueId = 0;
    int tierId = 0;
    int score = 0;
    int wins = 0;
    int losses = 0;
    int zone = 0;
    // 1-based place in the bucket; -1 until a position is known.
    int position = -1;

    LeagueDesc() = default;
    // A missing raw text reads as "L0T0".
    LeagueDesc(const std::string* raw, int position, int zone);
};

}  // namespace vashtel
