/*
 * Pins the combat formulas to worked numbers, then checks how the rolls built on them consume
 * random draws. Both matter for repeatable fights: a result that shifts by one, or a roll that
 * draws once more or less, changes everything that follows under the same seed.
 */
#include "combat/engine/combat_equations.h"

#include <gtest/gtest.h>

#include <xmmintrin.h>
#include <limits>

namespace vashtel {
namespace {

using CE = CombatEquations;

TEST(CombatEquations, RoundsHalvesToEvenAndOverflowsLikeTheHardware) {
    struct Case {
        float x;
        int nearest;
    };
    // Rounding halves up would also turn 3.5 into 4; 2.5 and 14.5 are the cases that tell the two
    // rules apart.
    for (Case c : {Case{2.5f, 2}, {3.5f, 4}, {14.5f, 14}, {-2.5f, -2}, {22.5f, 22}, {0.49f, 0}}) {
        EXPECT_EQ(CE::Nearest(c.x), c.nearest) << c.x;
    }
    // The lowest int is what the x86 conversion instruction returns for values that do not fit.
    EXPECT_EQ(CE::Nearest(std::numeric_limits<float>::infinity()), std::numeric_limits<int>::min());
}

TEST(CombatEquations, WorkedValuesOfTheFormulas) {
    EXPECT_EQ(CE::ScaledStat(0), 0.0f);
    EXPECT_NEAR(CE::ScaledStat(1), 7.2725f, 1e-4);
    EXPECT_NEAR(CE::ScaledStat(9), 24.1589f, 1e-4);
    EXPECT_NEAR(CE::ScaledStat(100), 48.4221f, 1e-4);
    // The stat is scaled as the logarithm of stat + 1 to base 1.1, so 0 gives 0. The base is the
    // float 1.1f widened to double, which is not quite 1.1, and the comparison is exact.
    EXPECT_EQ(CE::ScaledStat(5000), static_cast<float>(std::log(5001.0) / std::log(double(1.1f))));

    struct Speed {
        int speed, weight, step;
    };
    for (Speed c : {Speed{10, 20, 35}, {0, 100, 10}, {50, 0, 62}, {100, 13, 71}}) {
        EXPECT_EQ(CE::AttackSpeed(c.speed, c.weight), c.step) << c.speed << " " << c.weight;
    }
    EXPECT_NEAR(CE::CombatTension::FuriaFactor(1, 10), 1.125794f, 1e-6);
    EXPECT_NEAR(CE::CombatTension::FuriaFactor(21, 10), 1.182084f, 1e-6);
    EXPECT_NEAR(CE::CombatTension::FuriaFactor(30, 0), 1.628894f, 1e-6);
    // Fatigue starts on turn 25 and grows in steps, the last two only one turn apart.
    for (auto [turn, factor] : {std::pair{24, 1.0f}, {25, 0.9f}, {34, 0.8f}, {39, 0.7f}, {40, 0.6f}}) {
        EXPECT_EQ(CE::CombatTension::FatigaFactor(turn), factor);
    }

    EXPECT_EQ(CE::ConsecutiveHitPercent(20, 10, 0, 10), 5);
    // A percent may fall below zero; it is not clamped here, and a roll on it then fails.
    EXPECT_EQ(CE::ConsecutiveHitPercent(20, 10, 1, 10), -5);
    EXPECT_EQ(CE::CounterPercent(5, 25, 3), 14);
    EXPECT_EQ(CE::DisarmPercent(30, 2, 8), 8);
    EXPECT_EQ(CE::DisarmPercent(10, 5, 0), -2);
    EXPECT_EQ(CE::BlockPercent(20, 2, 15, 1, 10, 10), 5);
    EXPECT_EQ(CE::BlockPercent(20, 2, 15, 30, 10, 10), 4);
    EXPECT_EQ(CE::DodgePercent(10, 20, 10, 20, 1, 5), 37);
    EXPECT_EQ(CE::DodgePercent(10, 0, 0, 15, 1, 0), 22);
    // The false result means a sure dodge, not a small chance: the draw test below passes the same
    // arguments and gets true without drawing.
    EXPECT_FALSE(CE::DodgePercent(2, 20, 0, 10, 1, 0));
    EXPECT_EQ(CE::EarlyAttackChance(5, 20, 3, 30), 7.0f);

    EXPECT_EQ(CE::DamageCalculate(20, 10, 10, 1, 10, 10, 10, false), 17);
    EXPECT_EQ(CE::DamageCalculate(20, 10, 10, 1, 10, 10, 10, true), 21);
    EXPECT_EQ(CE::DamageCalculate(0, 0, 0, 1, 0, 0, 0, false), 0);
    EXPECT_EQ(CE::DamageMitigation(100, 10, 1, 10), 65);
    EXPECT_EQ(CE::BlockedMitigation(100, 10, 1, 10), 5);
    EXPECT_EQ(CE::DamageMitigation(100, 0, 1, 0), 90);
    // A negative factor ends at 0, so a blow can never turn into healing.
    EXPECT_EQ(CE::ApplyMitigation(50, -0.5f), 0);
}

// A sound library may switch the process to flushing denormals to zero; a fight must come out the same.
TEST(CombatEquations, ADodgeNeedsAnAttackerWithReachEvenWhenDenormalsFlush) {
    // The control register belongs to the thread and would outlast the test. The checks use
    // EXPECT, which does not return early, so the old value is always put back.
    unsigned saved = _mm_getcsr();
    _mm_setcsr(saved | 0x8040);  // flush to zero, denormals are zero
    EXPECT_FALSE(CE::DodgePercent(2, 20, 0, 10, 1, 0));
    EXPECT_EQ(CE::DodgePercent(10, 0, 0, 15, 1, 0), 22);
    _mm_setcsr(saved);
}

TEST(CombatEquations, RollsDrawAsDocumented) {
    // Every roll draws once, whatever its percent; a gated roll below 1 and a sure dodge draw nothing.
    ScriptedRolls rng({1, 100, 7, 8});
    EXPECT_TRUE(CE::Roll(rng, 150));
    EXPECT_FALSE(CE::Roll(rng, -20));
    // The chance for these arguments is 7, as worked out above, so the draw of 7 succeeds and the
    // 8 fails.
    EXPECT_TRUE(CE::IsEarlyAttack(rng, 5, 20, 3, 30));
    EXPECT_FALSE(CE::IsEarlyAttack(rng, 5, 20, 3, 30));
    EXPECT_EQ(rng.Draws(), 4);
    // The percent is -2 for these arguments, below 1, so the roll fails before drawing and the
    // count stays at 4.
    EXPECT_FALSE(CE::IsDisarmamentSuccess(rng, 10, 5, 0));
    EXPECT_TRUE(CE::IsDodgeAttack(rng, 2, 20, 0, 10, 1, 0));
    EXPECT_EQ(rng.Draws(), 4);

    ScriptedRolls spirit({30, 31});
    // ((10 + 20 + 3) / 3 + 20 / 10) x 2 = 26; draws of 26 or less succeed.
    EXPECT_FALSE(CE::IsSpiritualAttack(spirit, 10, 20, 3, 2, 20));
    // Zero attacks multiply the chance down to 0, so even the lowest draw fails.
    ScriptedRolls noAttacks({1});
    EXPECT_FALSE(CE::IsSpiritualAttack(noAttacks, 50, 50, 50, 0, 100));
    ScriptedRolls late({100});
    EXPECT_TRUE(CE::IsInitiativeSkill(late, 30, 40));
}

}  // namespace
}  // namespace vashtel
