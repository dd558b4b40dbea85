/*
 * Supplies the combat tree's steps for an exchange of blows: spirit strike, early hit, dodge,
 * block, damage, disarming, counter and follow-up. The steps take attacker and defender from the
 * host; conditions decide and report success or failure, while action steps write the record and
 * change the fighters. Damage, critical and multi-hit values travel between steps in Shared
 * variables, bound by the property names given in Describe. A calculating step therefore has to
 * run before the step that lands its number, and AddNewHit before the writers that act on the last
 * hit.
 */
#include "combat/engine/combat_task.h"

namespace vashtel {
namespace {

using CE = CombatEquations;
using Fighter = SerializedCombatCharacter;

// The damage of the striker's blow at the receiver, before the receiver mitigates it.
int StrikeDamage(const SerializedCombatBehaviour& host, const Fighter& striker, const Fighter& receiver,
                 bool critical) {
    // Toughness is the only value taken from the receiver; the rest comes from the striker, its
    // weapon and the turn.
    return CE::DamageCalculate(striker.CurrentStrength, receiver.CurrentToughness, striker.GetWeaponDamage(),
                               host.IndexTurn, striker.CurrentAccuracy, striker.CurrentSpeed, striker.CurrentAgility,
                               critical);
}

// The defender's blow at the attacker, an early hit or a counter, as the attacker takes it.
int DefenderStrikeDamage(SerializedCombatBehaviour& host, bool critical) {
    Fighter& receiver = host.CurrentAttacker();
    int damage = StrikeDamage(host, host.CurrentDefender(), receiver, critical);
    // Mitigation and anticipation are both the receiver's own here, unlike a blocked hit in
    // CalculateDamage, which takes the striker's anticipation.
    return CE::DamageMitigation(damage, receiver.CurrentMitigation, host.IndexTurn, receiver.CurrentAnticipation);
}

// Lands a blow: the striker's weapon may break, and the record is written before the receiver is
// hurt, so that it is whole even when the blow ends the fight.
template <class Write>
void Land(Fighter& striker, Fighter& receiver, int damage, Write write) {
    // Checked first because the record stores whether the weapon broke. The damage was worked out
    // by an earlier step, so a weapon that breaks on this blow does not change the number that
    // lands.
    bool broken = striker.CheckWeaponDurability();
    write(broken);
    receiver.GetDamage(striker, damage);
}

// Whether the attacker's spirit strikes this turn instead of the attacker.
class CheckIfSpiritualAttack : public CombatCondition {
public:
    void OnStart() override {
        auto& host = Host();
        auto& a = host.CurrentAttacker();
        // Without a spirit the right-hand side is skipped, so nothing is drawn from the engine's
        // random source.
        result_ = a.EquippedSpirit &&
                  CE::IsSpiritualAttack(host.EngineRandom(), a.CurrentInitiative, a.EquippedSpirit->Initiative,
                                        host.IndexTurn, a.EquippedSpirit->NumAttacks, a.NetworkFighter->Level);
    }
};

// The spirit's strike: never dodged, blocked, critical or mitigated; it spends the attacker's gauge.
class SetSpiritualAttack : public CombatTask {
public:
    void OnStart() override {
        auto& host = Host();
        auto& a = host.CurrentAttacker();
        // With no spirit the step leaves the record, the gauge and the defender untouched.
        if (!a.EquippedSpirit) return;
        int damage = a.EquippedSpirit->Damage;
        host.SetSpiritual(damage);
        a.SubtractInterval();
        // One strike is used up, and the next CheckIfSpiritualAttack rolls with the lower number.
        // Gauge and count are both settled before GetDamage, which may end the fight.
        --a.EquippedSpirit->NumAttacks;
        host.CurrentDefender().GetDamage(a, damage);
    }
};

// Spends the attacker's gauge and decides whether the defender strikes first.
class CheckIfEarlyHit : public CombatCondition {
public:
    void OnStart() override {
        auto& host = Host();
        auto& a = host.CurrentAttacker();
        auto& d = host.CurrentDefender();
        // The gauge is spent whichever way the roll goes, so this condition changes state and must
        // run once per attack. SetSpiritualAttack spends it on its own path; a turn that ran both
        // steps would pay twice.
        a.SubtractInterval();
        result_ = CE::IsEarlyAttack(host.EngineRandom(), d.CurrentAnticipation, d.CurrentAgility, a.CurrentIntimidation,
                                    d.GetWeaponHandling());
    }
};

// Adds the early hit to the turn and works out its damage, which SetEarlyHit then lands. An early
// hit is never critical, so no critical roll is drawn for it, unlike for a counter.
class CalculateEarlyHitDamage : public CombatTask {
public:
    Shared<int> Damage;

    void OnStart() override {
        Host().AddEarly();
        Damage = DefenderStrikeDamage(Host(), false);
    }

    static void Describe(Type<CalculateEarlyHitDamage>& type) {
        type.Property("Damage", &CalculateEarlyHitDamage::Damage);
    }
};

// Roles are turned round: the defender is the striker, so its weapon may break and the attacker
// loses the health.
class SetEarlyHit : public CombatTask {
public:
    Shared<int> Damage;

    void OnStart() override {
        auto& host = Host();
        Land(host.CurrentDefender(), host.CurrentAttacker(), Damage,
             [&](bool broken) { host.SetEarly(Damage, broken); });
    }

    static void Describe(Type<SetEarlyHit>& type) { type.Property("Damage", &SetEarlyHit::Damage); }
};

class AddNewHit : public CombatTask {
public:
    Shared<bool> isMultiHit;

    void OnStart() override {
        Host().AddNewHit(isMultiHit);
        // The flag is cleared once the new hit has taken it. Left true, it would make
        // CheckIfMultiHit grant another follow-up whatever its roll said.
        isMultiHit = false;
    }

    static void Describe(Type<AddNewHit>& type) { type.Property("isMultiHit", &AddNewHit::isMultiHit); }
};

// A dodge counts only while the defender's run of dodges is below its limit.
class CheckIfHitIsDodged : public CombatCondition {
public:
    void OnStart() override {
        auto& host = Host();
        auto& a = host.CurrentAttacker();
        auto& d = host.CurrentDefender();
        // The roll is made even when the run is at its limit, so reaching the limit does not
        // change the rolls that later steps get.
        bool dodged = CE::IsDodgeAttack(host.EquationsRandom(), a.CurrentAccuracy, a.GetWeaponWeight(),
                                        d.GetWeaponWeight(), d.CurrentAgility, host.IndexTurn, a.CurrentIntimidation);
        // With a limit of 2, two dodges in a row raise the count to 2; a third good roll is then
        // refused and sets the count to 0, so the one after it can succeed again. A failed roll
        // resets the run in the same way.
        result_ = dodged && d.consecutiveDodges < d.maxConsecutiveDodges;
        d.consecutiveDodges = result_ ? d.consecutiveDodges + 1 : 0;
    }
};

class SetDodgeHit : public CombatTask {
public:
    void OnStart() override { Host().SetDodge(); }
};

// Blocks have no run limit, unlike dodges. This step only reports the outcome; the damage is
// reduced by a CalculateDamage step with IsBlocked set.
class CheckIfHitIsBlocked : public CombatCondition {
public:
    void OnStart() override {
        auto& host = Host();
        auto& a = host.CurrentAttacker();
        auto& d = host.CurrentDefender();
        result_ = CE::IsBlockedHit(host.EquationsRandom(), d.GetWeaponBlock(), a.CurrentPower, a.GetWeaponHandling(),
                                   host.IndexTurn, d.CurrentAnticipation, a.CurrentAccuracy);
    }
};

class SetBlockedHit : public CombatTask {
public:
    void OnStart() override { Host().SetBlock(); }
};

class CalculateDamage : public CombatTask {
public:
    // A plain value, not a shared one: the step does not look up what the block check decided but
    // follows the setting of its own node, so the blocked path needs a node with this set.
    bool IsBlocked = false;
    Shared<bool> IsCritical;
    Shared<int> Damage;

    void OnStart() override {
        auto& host = Host();
        auto& a = host.CurrentAttacker();
        auto& d = host.CurrentDefender();
        // Rolled before the damage, which depends on it, and without regard to IsBlocked, so a
        // blocked hit can be critical too.
        bool critical = CE::IsCriticalHit(host.EquationsRandom(), static_cast<float>(a.GetWeaponCritical()));
        IsCritical = critical;
        // An unblocked hit keeps this number unmitigated, whereas early hits and counters are
        // always mitigated.
        int damage = StrikeDamage(host, a, d, critical);
        // A blocked hit is mitigated with the attacker's anticipation, as the formula has it.
        if (IsBlocked)
            damage = CE::BlockedMitigation(damage, d.CurrentMitigation, host.IndexTurn, a.CurrentAnticipation);
        Damage = damage;
    }

    static void Describe(Type<CalculateDamage>& type) {
        type.Property("IsBlocked", &CalculateDamage::IsBlocked)
            .Property("IsCritical", &CalculateDamage::IsCritical)
            .Property("Damage", &CalculateDamage::Damage);
    }
};

// Writes the hit before applying it, so that the record is whole even when the hit ends the fight.
class DoDamage : public CombatTask {
public:
    Shared<bool> IsCritial;
    Shared<int> Damage;

    void OnStart() override {
        auto& host = Host();
        auto& a = host.CurrentAttacker();
        Land(a, host.CurrentDefender(), Damage, [&](bool broken) {
            host.SetDamage(Damage, IsCritial, broken);
            // Counted in the write step, ahead of GetDamage, so the blow that ends the fight is in
            // the tally as well.
            ++a.DirectHits;
        });
    }

    static void Describe(Type<DoDamage>& type) {
        // The text "IsCritial" is the key for binding this property and differs from the
        // "IsCritical" of CalculateDamage. Tree data that uses it would lose the binding if the
        // text changed.
        type.Property("IsCritial", &DoDamage::IsCritial).Property("Damage", &DoDamage::Damage);
    }
};

class CheckIfDisarmament : public CombatCondition {
public:
    void OnStart() override {
        auto& host = Host();
        auto& a = host.CurrentAttacker();
        auto& d = host.CurrentDefender();
        // The weapon test comes first: a defender without a real weapon cannot be disarmed, and no
        // roll is drawn for it.
        result_ = d.HoldsRealWeapon() && CE::IsDisarmamentSuccess(host.EquationsRandom(), a.GetWeaponDisarmament(),
                                                                  d.CurrentGrip, d.GetWeaponWeight());
    }
};

class SetDisarmamentHit : public CombatTask {
public:
    void OnStart() override {
        Host().CurrentDefender().Disarmament();
        Host().SetDisarmament();
    }
};

// Decides only whether a counter happens; its entry in the record is added by
// CalculateCounterDamage.
class CheckIfCounter : public CombatCondition {
public:
    void OnStart() override {
        auto& host = Host();
        auto& a = host.CurrentAttacker();
        auto& d = host.CurrentDefender();
        result_ = CE::IsCounterHit(host.EquationsRandom(), d.CurrentCounterAttack, d.GetWeaponHandling(),
                                   a.CurrentIntimidation);
    }
};

class CalculateCounterDamage : public CombatTask {
public:
    Shared<int> Damage;
    Shared<bool> IsCritical;

    void OnStart() override {
        auto& host = Host();
        // The counter is added to the record before SetCounterHit fills in its damage, so the two
        // steps must run in this order.
        host.AddCounter();
        // The defender strikes, so its own weapon gives the critical chance.
        bool critical =
            CE::IsCriticalHit(host.EquationsRandom(), static_cast<float>(host.CurrentDefender().GetWeaponCritical()));
        IsCritical = critical;
        Damage = DefenderStrikeDamage(host, critical);
    }

    static void Describe(Type<CalculateCounterDamage>& type) {
        type.Property("Damage", &CalculateCounterDamage::Damage)
            .Property("IsCritical", &CalculateCounterDamage::IsCritical);
    }
};

// Lands the counter with the defender as striker, so the attacker can die on its own turn.
class SetCounterHit : public CombatTask {
public:
    Shared<int> Damage;
    Shared<bool> IsCritical;

    void OnStart() override {
        auto& host = Host();
        Land(host.CurrentDefender(), host.CurrentAttacker(), Damage,
             [&](bool broken) { host.SetCounter(Damage, IsCritical, broken); });
    }

    static void Describe(Type<SetCounterHit>& type) {
        type.Property("Damage", &SetCounterHit::Damage).Property("IsCritical", &SetCounterHit::IsCritical);
    }
};

// Rolls for a follow-up hit; a follow-up that a skill forced during the hit stands.
class CheckIfMultiHit : public CombatCondition {
public:
    // How many follow-ups have been granted. It goes into the next roll, and this step only ever
    // raises it.
    Shared<int> multihits;
    Shared<bool> isMultiHit;

    void OnStart() override {
        auto& host = Host();
        auto& a = host.CurrentAttacker();
        bool roll = CE::IsConsecutiveHit(host.EquationsRandom(), a.GetWeaponHandling(), a.CurrentMultiHit, multihits,
                                         a.CurrentAgility);
        // The roll is made even when a skill has already set the flag. With the flag forced, a
        // failed roll and a count of 0, the flag stays true and the count becomes 1.
        isMultiHit = roll || isMultiHit.Get();
        if (isMultiHit.Get()) multihits = multihits.Get() + 1;
        // A dead defender stops the chain here, though the flag and the count have already been
        // updated. Otherwise the flag stays true for AddNewHit to mark the next hit.
        result_ = isMultiHit.Get() && host.CurrentDefender().CurrentHealth > 0;
    }

    static void Describe(Type<CheckIfMultiHit>& type) {
        type.Property("multihits", &CheckIfMultiHit::multihits).Property("isMultiHit", &CheckIfMultiHit::isMultiHit);
    }
};

// The other multi-hit check: one count for the whole program, reset only by a failed check.
class ApplyMultiHit : public CombatTask {
public:
    Shared<bool> isMultiHit;
    static inline int multihits = 0;

    void OnStart() override {
        auto& host = Host();
        auto& a = host.CurrentAttacker();
        // The roll replaces the flag outright, so a follow-up forced earlier does not survive here
        // as it does in CheckIfMultiHit.
        isMultiHit = CE::IsConsecutiveHit(host.EquationsRandom(), a.GetWeaponHandling(), a.CurrentMultiHit, multihits,
                                          a.CurrentAgility);
        // Raised after the roll, whatever its result. Two good rolls take the count from 0 to 2; a
        // failed third makes it 3, and OnUpdate then sets it to 0. A dead defender resets it too.
        ++multihits;
    }
    TaskStatus OnUpdate() override {
        if (isMultiHit.Get() && Host().CurrentDefender().CurrentHealth > 0) return TaskStatus::Success;
        multihits = 0;
        return TaskStatus::Failure;
    }

    static void Describe(Type<ApplyMultiHit>& type) { type.Property("isMultiHit", &ApplyMultiHit::isMultiHit); }
};

// Has no behaviour beyond that of CombatTask; it exists so that a tree can name such a step.
class SetMultiHit : public CombatTask {};

// Succeeds once the host has finished the fight.
class CheckIfDeath : public CombatTask {
public:
    void OnAwake() override {
        isSomeoneDead_ = false;
        // The signal comes after the upload when there is one, so this step can go on failing for
        // a while after the death itself. The handler disconnects on its first call, and the flag
        // then holds until OnAwake runs again.
        connection_ = Host().OnBattleFinish.Connect([this] {
            isSomeoneDead_ = true;
            connection_.Disconnect();
        });
    }
    TaskStatus OnUpdate() override { return isSomeoneDead_ ? TaskStatus::Success : TaskStatus::Failure; }

private:
    bool isSomeoneDead_ = false;
    Connection connection_;
};

}  // namespace

// Ties each step to the name by which tree data asks for it. A new step has to be added here, and
// a changed name no longer matches trees that use the old one.
void RegisterHitTasks() {
    Types::Register<CheckIfSpiritualAttack, CombatTask>("CheckIfSpiritualAttack");
    Types::Register<SetSpiritualAttack, CombatTask>("SetSpiritualAttack");
    Types::Register<CheckIfEarlyHit, CombatTask>("CheckIfEarlyHit");
    Types::Register<CalculateEarlyHitDamage, CombatTask>("CalculateEarlyHitDamage");
    Types::Register<SetEarlyHit, CombatTask>("SetEarlyHit");
    Types::Register<AddNewHit, CombatTask>("AddNewHit");
    Types::Register<CheckIfHitIsDodged, CombatTask>("CheckIfHitIsDodged");
    Types::Register<SetDodgeHit, CombatTask>("SetDodgeHit");
    Types::Register<CheckIfHitIsBlocked, CombatTask>("CheckIfHitIsBlocked");
    Types::Register<SetBlockedHit, CombatTask>("SetBlockedHit");
    Types::Register<CalculateDamage, CombatTask>("CalculateDamage");
    Types::Register<DoDamage, CombatTask>("DoDamage");
    Types::Register<CheckIfDisarmament, CombatTask>("CheckIfDisarmament");
    Types::Register<SetDisarmamentHit, CombatTask>("SetDisarmamentHit");
    Types::Register<CheckIfCounter, CombatTask>("CheckIfCounter");
    Types::Register<CalculateCounterDamage, CombatTask>("CalculateCounterDamage");
    Types::Register<SetCounterHit, CombatTask>("SetCounterHit");
    Types::Register<CheckIfMultiHit, CombatTask>("CheckIfMultiHit");
    Types::Register<ApplyMultiHit, CombatTask>("ApplyMultiHit");
    Types::Register<SetMultiHit, CombatTask>("SetMultiHit");
    Types::Register<CheckIfDeath, CombatTask>("CheckIfDeath");
}

}  // namespace vashtel
