#pragma once

#include "server/rules/context.h"

namespace vashtel::server {

// Computer-run houses: enough of them, at every fighter level, that one player alone has a whole game.
namespace bots {

// Creates the houses; their fighters' levels run through every level in turn.
void SeedHouses(const GameTables& tables, const Clock& clock, Random& random, World& world, int houses);
// A fighter grown to a level as a player would have grown it: stats rolled, weapons and a spirit fitted;
// classType -1 draws the class.
Json GrowFighter(Context& ctx, int level, int slot, int classType = -1);

}  // namespace bots

}  // namespace vashtel::server
