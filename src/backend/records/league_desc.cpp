/*
 * Cuts a leaderboard text at its bars and fills the league fields from the parts, where a trailing
 * count that is absent keeps its default of zero.
 */
#include "backend/records/league_desc.h"

#include "platform/core/value.h"

#include <regex>
#include <vector>

namespace vashtel {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        // For the last part end is npos, and substr clips the huge length to the rest of the text.
        // Empty text still yields one empty part, so parts[0] exists.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

int IntOrZero(const std::string& text) {
    int value = 0;
    return ParseNumber(text, value) ? value : 0;
}

}  // namespace

LeagueDesc::LeagueDesc(const std::string* raw, int position, int zone) : zone(zone), position(position) {
    std::vector<std::string> parts = Split(raw ? *raw : std::string("L0T0"), '|');
    Bucket = parts[0];
    // Without an underscore find gives npos and the whole bucket is kept; "L2T1_7" becomes "L2T1",
    // read below as league 2, tier 1.
    League = Bucket.substr(0, Bucket.find('_'));
    static const std::regex pattern("^L(\\d+)T(\\d+)");
    std::smatch match;
    if (std::regex_search(League, match, pattern)) {
        leagueId = IntOrZero(match[1].str());
        tierId = IntOrZero(match[2].str());
    }
    if (parts.size() >= 2) score = IntOrZero(parts[1]);
    if (parts.size() >= 3) wins = IntOrZero(parts[2]);
    if (parts.size() >= 4) losses = IntOrZero(parts[3]);
}

}  // namespace vashtel
