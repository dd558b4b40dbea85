#pragma once

#include "server/rules/context.h"

namespace vashtel::server {

// Boxes by their number: rarities drawn by weight, items drawn among the table's rows of that rarity, an
// item already owned paid in currency.
namespace lootboxes {

// The contents given to the fighter and its house, as reward lines.
Json Open(Context& ctx, Json& fighter, int box);
// The best rarity a box can hold, shown on its reward line.
int Rarity(int box);
bool Exists(int box);
// The reward line that announces a box: its amount is the box's number, which picks the chest's look.
Json Line(int box);

}  // namespace lootboxes

}  // namespace vashtel::server
