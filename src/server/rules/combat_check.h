#pragma once

#include "server/rules/context.h"

namespace vashtel::server {

// What an uploaded combat record says, once it has been found to add up.
struct CheckedCombat {
    Json record;
    int mode = 0;
    int fighterSlot = 0;
    std::string opponentPlayer;  // empty for a computer-run opponent of the client's own
    Json opponentFighter;
    bool won = false;
};

// Refuses a record that is not the caller's own fighter's, names an opponent that does not exist or is the
// caller's own, or whose health, last blow and winner do not add up.
CheckedCombat CheckCombat(Context& ctx, const std::string& text);

}  // namespace vashtel::server
