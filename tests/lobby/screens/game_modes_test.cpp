/*
 * Runs CanPlay over a table of modes and held resources, to pin which resource opens which mode.
 */
#include "lobby/screens/game_modes.h"

#include "backend/tables/statics.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

TEST(GameModes, ThePlayButtonAsksEachModeForWhatItSpends) {
    Statics statics;
    // Taken from the statics so that the rows test the threshold itself: exactly one battle's
    // energy is enough, one less is not. Six tickets do not make up for it, nor does 30 energy for
    // a missing league ticket.
    const int battle = statics.EnergyPerBattle;
    struct Case {
        GameMode mode;
        PlayResources resources;
        bool playable;
    } cases[] = {
        {GameMode::QuickMatch, {.energy = battle}, true},
        {GameMode::QuickMatch, {.energy = battle - 1, .tickets = 6}, false},
        {GameMode::LeagueMatch, {.leagueOpen = true, .tickets = 1}, true},
        {GameMode::LeagueMatch, {.leagueOpen = true, .energy = 30, .tickets = 0}, false},
        {GameMode::LeagueMatch, {.leagueOpen = false, .tickets = 6}, false},
        {GameMode::FriendlyMatch, {.leagueOpen = false}, true},
        {GameMode(7), {.energy = 30, .tickets = 6}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CanPlay(c.mode, c.resources, statics), c.playable)
            << "mode " << int(c.mode) << ", energy " << c.resources.energy << ", tickets " << c.resources.tickets;
    }
}

}  // namespace
}  // namespace vashtel
