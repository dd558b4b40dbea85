/*
 * Turns stats, weapon values and the turn number into percents, yes-or-no rolls and damage. Most
 * rolls come in pairs: one function works out the chance without touching a random source, and its
 * partner draws against it. With a seeded source the number and order of draws decide the whole
 * fight, so whether a formula draws matters as much as its result. Nothing is kept between calls
 * except the lookup table of scaled stats.
 */
#include "combat/engine/combat_equations.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

namespace vashtel {
namespace {

using CE = CombatEquations;

// Gives 0 for a value of 0, about 24.16 for 9 and about 48.32 for 99, so ten times the stat adds a
// fixed step. Values should be 0 or more: -1 gives minus infinity.
float ComputeScaledStat(int value) {
    static const double base = std::log(static_cast<double>(1.1f));
    return static_cast<float>(std::log(static_cast<double>(static_cast<float>(value + 1))) / base);
}

// Stats stay small, so the scale is read from a table for the values a fight meets.
constexpr int kTableSize = 4096;
// Filled once, on first use, by the same function that serves values outside the table, so both
// routes give identical floats.
const std::array<float, kTableSize>& ScaleTable() {
    static const std::array<float, kTableSize> table = [] {
        std::array<float, kTableSize> t{};
        for (int v = 0; v < kTableSize; ++v) t[v] = ComputeScaledStat(v);
        return t;
    }();
    return table;
}

// A percent that is below 1 decides the roll without a draw.
bool GatedRoll(RollSource& rng, int percent) { return percent >= 1 && CE::Roll(rng, percent); }

}  // namespace

std::int32_t CombatEquations::Nearest(float x) {
    // nearbyint follows the current rounding mode; the default one takes 2.5 to 2 and 3.5 to 4.
    double d = std::nearbyint(static_cast<double>(x));
    // Written as a negated range test so that NaN, which fails both comparisons, also ends here.
    if (!(d >= -2147483648.0 && d < 2147483648.0)) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(d);
}

float CombatEquations::ScaledStat(int value) {
    if (value >= 0 && value < kTableSize) return ScaleTable()[value];
    return ComputeScaledStat(value);
}

// Scales down blocks, dodges and mitigation as the fight goes on: turn 24 still has 1.0, turn 25
// has 0.9, and from turn 40 it stays at 0.6.
float CombatEquations::CombatTension::FatigaFactor(int turn) {
    if (turn < 25) return 1.0f;
    if (turn < 30) return 0.9f;
    if (turn < 35) return 0.8f;
    if (turn < 40) return 0.7f;
    return 0.6f;
}

// Multiplies damage. Growth starts at turn 21 with 1.05 and compounds, reaching about 1.63 at turn
// 30, with no upper limit. Speed adds a smaller share: a speed of 9 gives about 1.12.
float CombatEquations::CombatTension::FuriaFactor(int turn, int speed) {
    float growth = turn >= 21 ? std::pow(1.05f, static_cast<float>(turn - 20)) : 1.0f;
    return growth * (ScaledStat(speed) / 200.0f + 1.0f);
}

bool CombatEquations::Roll(RollSource& rng, int percent) {
    // The draw comes before the percent is looked at, so the source advances equally for hopeless
    // and certain rolls. The comparison includes equality: with 35 percent, a draw of 35 succeeds
    // and 36 fails.
    int n = rng.Next();
    return n <= std::clamp(percent, 0, 100);
}

// Speed 9 with weight 13 gives 36.24 - 2 = 34.24, so 34. The floor of 10 keeps the gauge rising
// for slow fighters with heavy weapons.
int CombatEquations::AttackSpeed(int currentSpeed, int weight) {
    return Nearest(std::max(10.0f, ScaledStat(currentSpeed) * 1.5f + static_cast<float>(weight) / -6.5f));
}

bool CombatEquations::IsCriticalHit(RollSource& rng, float weaponCrit) { return Roll(rng, Nearest(weaponCrit)); }

// Each earlier hit costs 10 points. Handling 60, multiHit 20 and agi 9 give about 74.8, halved to
// 37.4; after one hit that leaves 17, after two 7. A negative result is clamped by Roll, which
// still draws.
int CombatEquations::ConsecutiveHitPercent(int handling, int multiHit, int hits, int agi) {
    float sum = static_cast<float>(multiHit) / 2.0f + static_cast<float>(handling) + ScaledStat(agi) / 5.0f;
    return Nearest(sum * 0.5f - static_cast<float>(hits * 10 + 10));
}

bool CombatEquations::IsConsecutiveHit(RollSource& rng, int handling, int multiHit, int hits, int agi) {
    return Roll(rng, ConsecutiveHitPercent(handling, multiHit, hits, agi));
}

// Counter 5, handling 20 and intim 3 give 2 + 15 - 3 = 14.
int CombatEquations::CounterPercent(int counter, int handling, int intim) {
    return Nearest(static_cast<float>(handling) / 10.0f + static_cast<float>(counter + 10) - static_cast<float>(intim));
}

bool CombatEquations::IsCounterHit(RollSource& rng, int counter, int handling, int intim) {
    return Roll(rng, CounterPercent(counter, handling, intim));
}

// Disarm 40, grip 2 and weight 8 give (40 - 6 - 2) * 0.35 = 11.2, so 11. A result below 1 fails
// without a draw.
int CombatEquations::DisarmPercent(int disarm, int grip, int weight) {
    float sum = static_cast<float>(disarm) + static_cast<float>(grip) * -3.0f + static_cast<float>(weight) * -0.25f;
    return Nearest(sum * 0.35f);
}

bool CombatEquations::IsDisarmamentSuccess(RollSource& rng, int disarm, int grip, int weight) {
    return GatedRoll(rng, DisarmPercent(disarm, grip, weight));
}

float CombatEquations::EarlyAttackChance(int anticipation, int agility, int intimidation, int handling) {
    return static_cast<float>(agility) / 10.0f + static_cast<float>(anticipation) +
           static_cast<float>(handling) / 10.0f - static_cast<float>(intimidation);
}

// Compares the unrounded chance with the draw: 12.6 beats 12 but not 13.
bool CombatEquations::IsEarlyAttack(RollSource& engine, int anticipation, int agility, int intimidation, int handling) {
    float chance = EarlyAttackChance(anticipation, agility, intimidation, handling);
    return chance >= static_cast<float>(engine.Next());
}

// Block 40, ant 10, pow 2 and handling 30 sum to 26. With acc 0 that is halved to 13; at turn 25
// the factor 0.9 makes it 11.7, so 12.
int CombatEquations::BlockPercent(int block, int pow, int handling, int turn, int ant, int acc) {
    float sum = static_cast<float>(ant) * 0.2f + static_cast<float>(block) - static_cast<float>(pow) * 3.0f -
                static_cast<float>(handling) / 3.0f;
    return Nearest(sum * (ScaledStat(acc) / -500.0f + 0.5f) * CombatTension::FatigaFactor(turn));
}

bool CombatEquations::IsBlockedHit(RollSource& rng, int block, int pow, int handling, int turn, int ant, int acc) {
    return GatedRoll(rng, BlockPercent(block, pow, handling, turn, ant, acc));
}

std::optional<int> CombatEquations::DodgePercent(int acc, int wWAtk, int wWDef, int agi, int turn, int ind) {
    float a = static_cast<float>(acc) + static_cast<float>(wWAtk) / -10.0f;
    // An attacker whose weapon outweighs its accuracy misses without a draw. The tolerance's floor is
    // the smallest normal float: a process whose audio library flushes denormals to zero would read a
    // floor of denormals as no floor at all, and let an exact zero through.
    float tolerance = std::max(0.000001f * std::fabs(a), std::numeric_limits<float>::min());
    // Accuracy 5 against a weapon weight of 80 gives -3, so there is no percent. This also keeps
    // the division by a below away from zero.
    if (a < 0.0f || std::fabs(a) < tolerance) return std::nullopt;
    // Whole tens of the difference: the division is of integers, as the equation has it.
    int tens = (agi - acc) / 10;
    // The division cuts towards zero: 17 gives 1, and -9 gives 0, not -1. With acc 50, agi 67,
    // weights 20 and 10, ind 5 and an early turn, p is 66 / 48 * 16 - 1 = 21.
    auto q = static_cast<float>(tens);
    float p = (static_cast<float>(agi) + static_cast<float>(wWDef) / -10.0f) / a * (q + 15.0f) *
                  CombatTension::FatigaFactor(turn) +
              static_cast<float>(ind) / -5.0f;
    return Nearest(p);
}

bool CombatEquations::IsDodgeAttack(RollSource& rng, int acc, int wWAtk, int wWDef, int agi, int turn, int ind) {
    std::optional<int> percent = DodgePercent(acc, wWAtk, wWDef, agi, turn, ind);
    // No percent means a certain dodge, the opposite of GatedRoll, where skipping the draw means
    // failure.
    return !percent || Roll(rng, *percent);
}

// The counter multiplies the whole chance, so at 0 the chance is 0, yet a draw is still taken.
// Initiative 10, spiritInit 5, turn 3, level 20 and counter 2 give (6 + 2) * 2 = 16.
bool CombatEquations::IsSpiritualAttack(RollSource& engine, int initiative, int spiritInit, int turn, int counter,
                                        int level) {
    float chance = (static_cast<float>(initiative + spiritInit + turn) / 3.0f + static_cast<float>(level) / 10.0f) *
                   static_cast<float>(counter);
    return chance >= static_cast<float>(engine.Next());
}

bool CombatEquations::IsInitiativeSkill(RollSource& rng, int initiative, int turn) {
    return Roll(rng, initiative + 2 * turn);
}

int CombatEquations::DamageCalculate(int strength, int hardness, int weaponDamage, int turn, int acc, int spe, int agi,
                                     bool isCritical) {
    // The floor of 1 prevents a division by zero when hardness is 0.
    float h = std::max(ScaledStat(hardness), 1.0f);
    float a = std::pow(ScaledStat(strength) / h, 0.9f) * static_cast<float>(weaponDamage);
    // With strength and hardness 9, weapon damage 20, and speed, agi and acc 0, an early normal
    // hit deals 20. A critical one is scaled by 0.952 * 1.25 and deals 24.
    if (isCritical) a = a * ((h / -500.0f + 1.0f) * (std::sqrt(ScaledStat(acc)) * 0.02f + 1.25f));
    int r = Nearest(CombatTension::FuriaFactor(turn, spe) * (a + ScaledStat(agi) * 0.1f));
    return std::max(0, r);
}

// The clamp means mitigation can neither raise damage nor turn it negative.
int CombatEquations::ApplyMitigation(int dmg, float factor) {
    return std::max(0, Nearest(std::clamp(factor, 0.0f, 1.0f) * static_cast<float>(dmg)));
}

// At least a tenth is taken off when mit and ant are 0 or more. For 50 damage and mit 9 the factor
// is about 0.658, giving 33; at turn 40 the weaker mitigation lets 38 through.
int CombatEquations::DamageMitigation(int damage, int mit, int turn, int ant) {
    float m = (static_cast<float>(ant) * 0.003f + ScaledStat(mit)) * CombatTension::FatigaFactor(turn) * -0.01f;
    return ApplyMitigation(damage, m + 0.9f);
}

// Same reduction from a base of 0.3: 50 damage with mit 9 leaves 3, and mit 99 leaves 0 early on.
int CombatEquations::BlockedMitigation(int damage, int mit, int turn, int ant) {
    float m = (static_cast<float>(ant) * 0.003f + ScaledStat(mit)) * CombatTension::FatigaFactor(turn) * -0.01f;
    return ApplyMitigation(damage, m + 0.3f);
}

}  // namespace vashtel
