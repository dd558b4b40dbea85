#pragma once

#include "combat/engine/roll_source.h"

#include <cstdint>
#include <optional>

namespace vashtel {

// Every formula of a fight. All arithmetic is in 32-bit floats in the written order, and every
// rounding to a whole number goes to the nearest one with ties to the even one.
struct CombatEquations {
    // The float taken to the nearest whole number, ties to even; anything out of range (infinity
    // included) gives the lowest 32-bit integer, as a float-to-int conversion of the hardware does.
    static std::int32_t Nearest(float x);

    // The logarithm to base 1.1 of v + 1, the scale every stat is read on.
    static float ScaledStat(int value);

    // The two factors that make long fights harsher.
    struct CombatTension {
        static float FuriaFactor(int turn, int speed);
        static float FatigaFactor(int turn);
    };

    // Draws once, always; a percent outside 0 to 100 is clamped after the draw.
    static bool Roll(RollSource& rng, int percent);

    static int AttackSpeed(int currentSpeed, int weight);
    static bool IsCriticalHit(RollSource& rng, float weaponCrit);
    static bool IsConsecutiveHit(RollSource& rng, int handling, int multiHit, int hits, int agi);
    static bool IsCounterHit(RollSource& rng, int counter, int handling, int intim);
    static bool IsDisarmamentSuccess(RollSource& rng, int disarm, int grip, int weight);
    // The engine's source decides the early hit and the spiritual attack.
    static bool IsEarlyAttack(RollSource& engine, int anticipation, int agility, int intimidation, int handling);
    static bool IsBlockedHit(RollSource& rng, int block, int pow, int handling, int turn, int ant, int acc);
    static bool IsDodgeAttack(RollSource& rng, int acc, int wWAtk, int wWDef, int agi, int turn, int ind);
    static bool IsSpiritualAttack(RollSource& engine, int initiative, int spiritInit, int turn, int counter, int level);
    static bool IsInitiativeSkill(RollSource& rng, int initiative, int turn);

    static int DamageCalculate(int strength, int hardness, int weaponDamage, int turn, int acc, int spe, int agi,
                               bool isCritical);
    static int DamageMitigation(int damage, int mit, int turn, int ant);
    static int BlockedMitigation(int damage, int mit, int turn, int ant);
    static int ApplyMitigation(int dmg, float factor);

    // The percents behind the rolls, for tests and the bench.
    static int ConsecutiveHitPercent(int handling, int multiHit, int hits, int agi);
    static int CounterPercent(int counter, int handling, int intim);
    static int DisarmPercent(int disarm, int grip, int weight);
    static int BlockPercent(int block, int pow, int handling, int turn, int ant, int acc);
    // The dodge percent, or none for a dodge without a draw.
    static std::optional<int> DodgePercent(int acc, int wWAtk, int wWDef, int agi, int turn, int ind);
    static float EarlyAttackChance(int anticipation, int agility, int intimidation, int handling);
};

}  // namespace vashtel
