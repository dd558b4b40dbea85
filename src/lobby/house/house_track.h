#pragma once

#include "backend/records/fighter_data.h"
#include "backend/tables/progression_tables.h"

#include <optional>
#include <vector>

namespace vashtel {

// Where one house level stands for the player.
enum class HouseRowState { Locked, Ready, Waiting, Claimed };

// One row of the house level track: a level from 2 upwards, its reward and its part of the bar.
struct HouseTrackRow {
    int level = 0;
    HouseRowState state = HouseRowState::Locked;
    // The fill of the row's stretch of the bar: from the midpoint below its level to the one above,
    // half full exactly at the level's experience.
    float progress = 0;
    DojoLevelUpRewards::Level reward;
};

// The rows of the track for a house. The table's last row only gives the experience of the level
// after the last one shown.
std::vector<HouseTrackRow> BuildHouseTrack(const DojoLevelUpRewards& table, const DojoData& house);

// Only the row that is next to claim opens the claim; a row that waits for earlier ones does not.
inline bool CanClaim(const HouseTrackRow& row) { return row.state == HouseRowState::Ready; }

// The row the track brings into view: the next level to claim, or the last row once every level
// on the track is claimed; none on an empty track.
std::optional<std::size_t> HouseTrackFocus(const std::vector<HouseTrackRow>& rows, const DojoData& house);

}  // namespace vashtel
