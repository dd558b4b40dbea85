/*
 * Sets the pace of a fight and opens its turns, as small tasks that share their state through the
 * host. The gauge threshold comes first, from the two speeds; the readiness check then steps the
 * gauges until a fighter is ready, and the choice of attacker names the pair and opens the turn's
 * record. The weapon draw reads the current attacker from the host, so it has to follow that
 * choice.
 */
#include "combat/engine/combat_task.h"

namespace vashtel {
namespace {

// Fixes the gauge threshold of the fight from the two starting speeds.
class SetMaxInterval : public CombatTask {
public:
    void OnStart() override {
        auto& host = Host();
        host.SerializedChar1().CalculateMaxInterval(host.SerializedChar2().CurrentSpeed);
    }
};

// Fills both gauges by one step unless a fighter is ready; succeeds once one is.
class CheckIfAttack : public CombatCondition {
public:
    Shared<int> multihits;
    Shared<bool> isMultiHit;

    void OnStart() override {
        auto& host = Host();
        auto& char1 = host.SerializedChar1();
        auto& char2 = host.SerializedChar2();
        multihits = 0;
        isMultiHit = false;
        // A ready fighter holds both gauges still, so the other gains no step while a turn is
        // owed.
        if (!char1.ShouldAttack() && !char2.ShouldAttack()) {
            char1.PrepareToAttack();
            char2.PrepareToAttack();
        }
        // Readiness is asked again after the step, so the step that fills a gauge succeeds in the
        // same run.
        result_ = char1.ShouldAttack() || char2.ShouldAttack();
    }

    static void Describe(Type<CheckIfAttack>& type) {
        type.Property("multihits", &CheckIfAttack::multihits).Property("isMultiHit", &CheckIfAttack::isMultiHit);
    }
};

// Chooses the attacker of the turn and opens the turn's record.
class WhoAttack : public CombatTask {
public:
    void OnStart() override {
        auto& host = Host();
        auto& char1 = host.SerializedChar1();
        auto& char2 = host.SerializedChar2();
        bool first;
        // A lone ready fighter attacks whatever its speed. Speed, then initiative, then a random
        // draw decide only when both are equally ready.
        if (char1.ShouldAttack() != char2.ShouldAttack()) {
            first = char1.ShouldAttack();
        } else if (char1.CurrentSpeed != char2.CurrentSpeed) {
            first = char1.CurrentSpeed > char2.CurrentSpeed;
        } else if (char1.CurrentInitiative != char2.CurrentInitiative) {
            first = char1.CurrentInitiative > char2.CurrentInitiative;
        } else {
            first = host.EngineRandom().Next() >= 50;
        }
        auto& attacker = first ? char1 : char2;
        auto& defender = first ? char2 : char1;
        ++attacker.consecutiveTurns;
        defender.consecutiveTurns = 0;
        host.SetAttackerAndDefender(attacker, defender);
        host.CreateNewTurn();
    }
};

// The attacker draws its next weapon when it holds bare hands.
class CheckIfTakeWeapon : public CombatTask {
public:
    Shared<bool> newWeapon;

    void OnStart() override {
        auto& host = Host();
        bool taken = host.CurrentAttacker().CheckAndTakeNewWeapon();
        // Once true, this stays true through later runs that draw nothing, while the host is told
        // the result of this run alone.
        if (!newWeapon.Get()) newWeapon = taken;
        host.SetIfTakeWeapon(taken);
    }

    static void Describe(Type<CheckIfTakeWeapon>& type) { type.Property("newWeapon", &CheckIfTakeWeapon::newWeapon); }
};

}  // namespace

void RegisterTurnTasks() {
    Types::Register<CombatTask, BehaviorTask>("CombatTask");
    Types::Register<SetMaxInterval, CombatTask>("SetMaxInterval");
    Types::Register<CheckIfAttack, CombatTask>("CheckIfAttack");
    Types::Register<WhoAttack, CombatTask>("WhoAttack");
    Types::Register<CheckIfTakeWeapon, CombatTask>("CheckIfTakeWeapon");
}

}  // namespace vashtel
