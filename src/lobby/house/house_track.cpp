/*
 * Computes the rows of the house's level track from the reward table and a house record, and picks
 * the row to focus, keeping no state.
 */
#include "lobby/house/house_track.h"

namespace vashtel {

namespace {

// The bar is half full at the row's own threshold and ends midway to its neighbours: with 100, 200
// and 400 it spans 150 to 300, so 175 XP gives 0.25.
float Progress(int xp, int prev, int lv, int next, bool first) {
    const float upper = float(lv) + float(next - lv) / 2;
    const float lower = first ? 0.0f : float(prev) + float(lv - prev) / 2;
    const float x = float(xp);
    if (x >= upper) return 1;
    if (x <= lower) return 0;
    if (x < float(lv)) return (x - lower) / (float(lv) - lower) * 0.5f;
    return (x - float(lv)) / (upper - float(lv)) * 0.5f + 0.5f;
}

HouseRowState StateOf(int level, const DojoData& house) {
    if (house.ClaimedLevel >= level) return HouseRowState::Claimed;
    if (house.Level < level) return HouseRowState::Locked;
    return level == house.ClaimedLevel + 1 ? HouseRowState::Ready : HouseRowState::Waiting;
}

}  // namespace

std::vector<HouseTrackRow> BuildHouseTrack(const DojoLevelUpRewards& table, const DojoData& house) {
    std::vector<HouseTrackRow> rows;
    const auto& data = table.data;
    // The last entry serves only as an upper neighbour and gets no row. Writing i + 1 keeps an
    // empty table from wrapping below zero.
    for (std::size_t i = 0; i + 1 < data.size(); ++i) {
        HouseTrackRow row;
        row.level = int(i) + 2;
        row.reward = data[i];
        row.state = StateOf(row.level, house);
        row.progress = Progress(house.XP, i ? data[i - 1].XP : 0, data[i].XP, data[i + 1].XP, i == 0);
        rows.push_back(row);
    }
    return rows;
}

std::optional<std::size_t> HouseTrackFocus(const std::vector<HouseTrackRow>& rows, const DojoData& house) {
    if (rows.empty()) return std::nullopt;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].level == house.ClaimedLevel + 1) return i;
    return rows.size() - 1;
}

}  // namespace vashtel
