/*
 * Lets every pair of different classes fight 600 times at four levels and sets bounds on the win
 * share and the median length. Each pairing gets its own tables, clock, in-memory storage and
 * random sources. The seeds come from the level and the two classes, so the draws repeat from run
 * to run.
 */
#include "game_combat.h"
#include "server/rules/bots.h"
#include "server/storage.h"
#include "server_fixture.h"

#include <algorithm>

namespace vashtel::server::testing {
namespace {

// Fights between the classes at equal level, with fighters grown as the backend grows computer-run ones,
// on the real combat engine and the game's tables.
class BalanceTest : public ::testing::TestWithParam<int> {
protected:
    // firstWins is a share from 0 to 1 and belongs to classA, not to whoever attacks first.
    struct Outcome {
        double firstWins = 0;
        double medianTurns = 0;
    };

    // fights must be above zero, as the share divides by it and the median needs one entry.
    Outcome Play(int level, int classA, int classB, int fights) {
        GameTables tables = GameTables::Load((ProjectRoot() / "content/tables").string());
        ManualClock clock(Monday());
        server::SeededRandom random(static_cast<std::uint64_t>(level * 100 + classA * 10 + classB));
        Storage world(":memory:");
        PlayerState nobody;
        Context ctx{tables, clock, random, world, nobody};
        auto host = vashtel::testing::GameCombat::Get().Host();
        vashtel::SeededRolls equations(level * 31 + classA), engine(level * 17 + classB);
        // Set once before the loop, so the rolls run on from fight to fight. Level 30 with classes
        // 1 and 2 gives the seeds 931 and 512.
        host->SetRandom(equations, engine);
        int wins = 0;
        std::vector<int> turns;
        for (int i = 0; i < fights; ++i) {
            auto a = std::make_shared<FighterData>(bots::GrowFighter(ctx, level, 0, classA).get<FighterData>());
            auto b = std::make_shared<FighterData>(bots::GrowFighter(ctx, level, 0, classB).get<FighterData>());
            // Each class attacks first in half of the fights.
            bool aFirst = i % 2 == 0;
            auto result = aFirst ? host->Fight(a, b) : host->Fight(b, a);
            // Compares ids and not positions, so swapping the attacker does not disturb the count.
            wins += result->Winner == a->Id;
            turns.push_back(static_cast<int>(result->Result->t.size()));
        }
        std::sort(turns.begin(), turns.end());
        // With 600 fights this is index 300, the upper of the two middle values.
        return {static_cast<double>(wins) / fights, static_cast<double>(turns[turns.size() / 2])};
    }
};

TEST_P(BalanceTest, NoClassDominatesAnotherAndFightsLastTenToThirtyTurns) {
    int level = GetParam();
    for (int a = 0; a < 4; ++a) {
        for (int b = a + 1; b < 4; ++b) {
            Outcome outcome = Play(level, a, b, 600);
            std::printf("level %d: class %d against %d wins %.0f %%, median %.0f turns\n", level, a, b,
                        outcome.firstWins * 100, outcome.medianTurns);
            // A floor of 0.4 for a also holds b to at most 0.6, so each pair is played once.
            EXPECT_GE(outcome.firstWins, 0.4) << "class " << a << " against " << b;
            EXPECT_LE(outcome.firstWins, 0.6) << "class " << a << " against " << b;
            EXPECT_GE(outcome.medianTurns, 10);
            EXPECT_LE(outcome.medianTurns, 30);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, BalanceTest, ::testing::Values(1, 10, 30, 60));

}  // namespace
}  // namespace vashtel::server::testing
