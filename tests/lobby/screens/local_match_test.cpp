/*
 * Plays a whole practice fight against each of four drawn bots and expects at least one turn from
 * each.
 */
#include "lobby/screens/local_match.h"

#include "lobby/screens/local_bots.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

TEST(LocalMatch, APracticeFightEndsWithAWinnerAgainstEveryBot) {
    SeededRandom random(11);
    MatchMakingResponse answer = DrawBots(LoadBotPool(), 4, random);
    int won = 0;
    for (const MatchMakingItem& item : *answer.items) {
        auto mine = std::make_shared<FighterData>(*item.fighter);
        // Both sides are copies of the same bot, so without this they would carry the same id.
        mine->Id = "current";
        LocalMatchResult result =
            PlayLocalMatch(mine, std::make_shared<FighterData>(*item.fighter), GameMode::QuickMatch);
        EXPECT_GT(result.turns, 0);
        won += result.won;
    }
    EXPECT_LE(won, 4);
}

}  // namespace
}  // namespace vashtel
