#pragma once

#include "backend/records/fighter_data.h"

#include <memory>

namespace vashtel {

// A fight computed on the device between the current fighter and a chosen opponent, for the
// practice matches that need no server. It gives the winner and how many turns it took.
struct LocalMatchResult {
    bool won = false;
    int turns = 0;
};

LocalMatchResult PlayLocalMatch(std::shared_ptr<FighterData> mine, std::shared_ptr<FighterData> opponent,
                                GameMode mode);

}  // namespace vashtel
