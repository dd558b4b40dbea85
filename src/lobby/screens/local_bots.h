#pragma once

#include "backend/records/responses.h"
#include "platform/core/random.h"

#include <string_view>
#include <vector>

namespace vashtel {

// The practice opponents of a new fighter: a pool of ready-made houses and fighters that quick
// matches draw from until the fighter is strong enough for real players.
struct LocalBot {
    DojoData dojo;
    FighterData fighter;
};

// Reads the pool from its JSON: members by name, others ignored; tiers are all D when absent.
// Throws on text that is not JSON or not of that shape.
std::vector<LocalBot> ReadBotPool(std::string_view json);

// The pool shipped with the game.
std::vector<LocalBot> LoadBotPool();

// The weapons a practice fighter may carry, one of them at level 1.
inline constexpr std::string_view kBotWeapons[] = {"m85qfguw", "m85qfrok", "m85qfvz7", "m85qfylb",
                                                   "m85qg0uz", "m7yqgcpp", "m85qg3ff", "m85qfyzi"};

// Draws `count` distinct bots (fewer if the pool is smaller), each armed with one weapon, as the
// candidates of a search. The answer is left unmarked: the slot stays unanswered, so every visit
// draws anew.
MatchMakingResponse DrawBots(std::vector<LocalBot> pool, int count, RandomSource& random);

}  // namespace vashtel
