/*
 * Holds the attacker's strike skills: nodes that make a strike of their own, and nodes that alter
 * the current one through values shared with the tree. OwnStrike does the common work and asks the
 * derived class's Strike for strength, hardness and critical, while the others bring their own
 * Activate. Condition nodes set activated, which OnUpdate turns into Success or Failure so that
 * the tree can choose a branch; Shattering and KeenEye report Success whether or not they acted.
 */
#include "combat/engine/skills/skill_assets.h"
#include "combat/engine/skills/skill_task.h"

namespace vashtel {
namespace {

using CE = CombatEquations;

// The three strikes of their own: on a won initiative roll each adds a hit and computes its damage,
// which the tree's branch then applies.
template <class Derived, class Asset>
class OwnStrike : public SkillTask<Derived, Asset, SkillUsers::Attacker, true> {
public:
    Shared<bool> IsCritical;
    Shared<int> Damage;

    static void DescribeShared(Type<Derived>& type) {
        type.Property("IsCritical", static_cast<Shared<bool> Derived::*>(&OwnStrike::IsCritical))
            .Property("Damage", static_cast<Shared<int> Derived::*>(&OwnStrike::Damage));
    }

protected:
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = this->CopyOf(user);
        // Nothing is changed before both checks pass, so a lost roll adds no hit, leaves the
        // shared values alone and records no use, and the node reports Failure.
        if (!copy || !this->InitiativeRoll(user)) return;
        auto& host = this->Host();
        host.AddNewHit(false);
        auto& target = *this->defender;
        // Resolved at compile time, so a derived class must offer a public Strike that takes its
        // own asset type.
        auto [strength, hardness, critical] = static_cast<Derived*>(this)->Strike(user, target, *copy.skill);
        IsCritical = critical;
        Damage = CE::DamageCalculate(strength, hardness, user.GetWeaponDamage(), host.IndexTurn, user.CurrentAccuracy,
                                     user.CurrentSpeed, user.CurrentAgility, critical);
        this->activated = true;
        this->Record(user, *copy.data);
    }
};

struct StrikeValues {
    int strength;
    int hardness;
    bool critical;
};

class SerializedPerfectLunge : public OwnStrike<SerializedPerfectLunge, skills::PerfectLunge> {
public:
    StrikeValues Strike(SerializedCombatCharacter& user, SerializedCombatCharacter& target,
                        const skills::PerfectLunge& s) {
        float share = static_cast<float>(s.enemyToughnessDebuffPercent) / 100.0f;
        // The cast drops the fraction: 50 percent of a toughness of 25 is 12.5 and becomes 12. The
        // target's own CurrentToughness is not written, so the reduction ends with this strike.
        auto hardness = static_cast<int>(share * static_cast<float>(target.CurrentToughness));
        return {user.CurrentStrength, hardness, false};
    }
};

class SerializedTreacherousBlow : public OwnStrike<SerializedTreacherousBlow, skills::TreacherousBlow> {
public:
    StrikeValues Strike(SerializedCombatCharacter& user, SerializedCombatCharacter& target,
                        const skills::TreacherousBlow&) {
        return {user.CurrentStrength, target.CurrentToughness, true};
    }
};

class SerializedBrutalOnslaught : public OwnStrike<SerializedBrutalOnslaught, skills::BrutalOnslaught> {
public:
    StrikeValues Strike(SerializedCombatCharacter& user, SerializedCombatCharacter& target,
                        const skills::BrutalOnslaught&) {
        // A second draw from EquationsRandom, after the initiative roll; swapping the two would
        // change the outcome of the same random sequence.
        bool critical = CE::IsCriticalHit(Host().EquationsRandom(), static_cast<float>(user.GetWeaponCritical()));
        return {user.CurrentToughness, target.CurrentToughness, critical};
    }
};

// Every n-th landed hit becomes a critical one.
class SerializedLimit : public SkillTask<SerializedLimit, skills::Limit, SkillUsers::Attacker, true> {
public:
    // A plain value set on the node, not a Shared one like the two below.
    bool IsBlocked = false;
    Shared<int> Damage;
    Shared<bool> IsCritical;

    static void DescribeShared(Type<SerializedLimit>& type) {
        type.Property("IsBlocked", &SerializedLimit::IsBlocked)
            .Property("Damage", &SerializedLimit::Damage)
            .Property("IsCritical", &SerializedLimit::IsCritical);
    }

protected:
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = CopyOf(user);
        // A count of 0 must be kept out because 0 is a multiple of everything, and attacksNeeded
        // must be at least 1 because the next line divides by it.
        if (!copy || user.DirectHits <= 0 || copy.skill->attacksNeeded < 1) return;
        if (user.DirectHits % copy.skill->attacksNeeded != 0) return;
        activated = true;
        IsCritical = true;
        auto& host = Host();
        auto& opponent = &user == attacker ? *defender : *attacker;
        // Worked out afresh as a critical hit, so it replaces the shared Damage instead of scaling
        // it. Any block mitigation is lost that way, which is why it is applied again below.
        int damage =
            CE::DamageCalculate(user.CurrentStrength, opponent.CurrentToughness, user.GetWeaponDamage(), host.IndexTurn,
                                user.CurrentAccuracy, user.CurrentSpeed, user.CurrentAgility, true);
        if (IsBlocked) {
            damage =
                CE::BlockedMitigation(damage, opponent.CurrentMitigation, host.IndexTurn, opponent.CurrentAnticipation);
        }
        Damage = damage;
        Record(user, *copy.data, true);
    }
};

// Critical hits strike harder and wear the weapon faster.
class SerializedShattering : public SkillTask<SerializedShattering, skills::Shattering, SkillUsers::Attacker> {
public:
    Shared<bool> isCritical;
    Shared<int> Damage;

    static void DescribeShared(Type<SerializedShattering>& type) {
        type.Property("isCritical", &SerializedShattering::isCritical)
            .Property("Damage", &SerializedShattering::Damage);
    }

protected:
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = CopyOf(user);
        if (!copy || !isCritical.Get()) return;
        if (user.HoldsRealWeapon()) user.currentWeaponLevel().Durability -= copy.skill->extraDurabilityUsed;
        // Scales what Damage already holds, so that value must be set before this node runs. With
        // the default 200 the factor is 2, and 30 becomes 60.
        Damage = Damage.Get() * (copy.skill->critMultiplierPercentage / 100);
        Record(user, *copy.data);
    }
};

// Grants a follow-up hit in a turn that has none yet.
class SerializedKeenEye : public SkillTask<SerializedKeenEye, skills::KeenEye, SkillUsers::Attacker> {
public:
    Shared<bool> isMultiHit;
    Shared<int> multiHits;

    static void DescribeShared(Type<SerializedKeenEye>& type) {
        type.Property("isMultiHit", &SerializedKeenEye::isMultiHit)
            .Property("multiHits", &SerializedKeenEye::multiHits);
    }

protected:
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = CopyOf(user);
        // multiHits is read but not raised here; the node only sets the flag that grants the hit.
        if (!copy || multiHits.Get() != 0 || !user.HoldsRealWeapon()) return;
        if (user.GetWeaponHandling() <= copy.skill->minHandling) return;
        isMultiHit = true;
        Record(user, *copy.data);
    }
};

}  // namespace

// A new node in this file needs its own line here to be registered under a name.
void RegisterStrikeSkills() {
    Types::Register<SerializedPerfectLunge, CombatTask>("SerializedPerfectLunge");
    Types::Register<SerializedTreacherousBlow, CombatTask>("SerializedTreacherousBlow");
    Types::Register<SerializedBrutalOnslaught, CombatTask>("SerializedBrutalOnslaught");
    Types::Register<SerializedLimit, CombatTask>("SerializedLimit");
    Types::Register<SerializedShattering, CombatTask>("SerializedShattering");
    Types::Register<SerializedKeenEye, CombatTask>("SerializedKeenEye");
}

}  // namespace vashtel
