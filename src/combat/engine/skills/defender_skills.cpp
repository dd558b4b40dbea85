/*
 * Runs the skills that answer an attack, mostly by rewriting the damage of the hit before it is
 * dealt. That damage is a Shared value declared through DescribeShared, so what one task writes is
 * what later readers of the same value see, and the order of the nodes matters. Other skills here
 * wear the attacker's weapon or set activated to open a branch of the tree. Activate leaves the
 * fight unchanged when CopyOf yields nothing, and Record comes last, after the effect.
 */
#include "combat/engine/skills/skill_assets.h"
#include "combat/engine/skills/skill_task.h"
#include "platform/core/log.h"

#include <algorithm>

namespace vashtel {
namespace {

// May cancel the damage of a first hit.
class SerializedIronclad : public SkillTask<SerializedIronclad, skills::Ironclad, SkillUsers::Defender> {
public:
    Shared<bool> IsMultiHit;
    Shared<int> Damage;

    static void DescribeShared(Type<SerializedIronclad>& type) {
        type.Property("IsMultiHit", &SerializedIronclad::IsMultiHit).Property("Damage", &SerializedIronclad::Damage);
    }

protected:
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = CopyOf(user);
        // A draw equal to the percentage still succeeds: at 30, a draw of 30 cancels the damage
        // and 31 does not. The draw comes last in the test, so a multi-hit uses none up; moving it
        // would shift the draws that follow.
        if (!copy || IsMultiHit.Get() || copy.skill->percentToMitigateDamage < Draw()) return;
        Damage = 0;
        Record(user, *copy.data);
    }
};

// Takes a share off the damage of the hit.
class SerializedPerfectGuard : public SkillTask<SerializedPerfectGuard, skills::PerfectGuard, SkillUsers::Defender> {
public:
    Shared<int> Damage;

    static void DescribeShared(Type<SerializedPerfectGuard>& type) {
        type.Property("Damage", &SerializedPerfectGuard::Damage);
    }

protected:
    // This guard works without a chance draw, so it reduces the damage at each activation for
    // which the user has a copy.
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = CopyOf(user);
        if (!copy) return;
        int damage = Damage;
        // The clamp keeps the result between 0 and the incoming damage: a reduction of 5 turns 20
        // into 15, and one of 30 is cut to 20 and leaves 0. Incoming damage must not be negative,
        // because std::clamp needs its lower bound to be no higher than its upper one.
        Damage = damage - std::clamp(PercentCeil(damage, copy.skill->blockMitigation), 0, damage);
        Record(user, *copy.data);
    }
};

// May wear the attacker's weapon in hand.
class SerializedFirmBlock : public SkillTask<SerializedFirmBlock, skills::FirmBlock, SkillUsers::Defender> {
protected:
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = CopyOf(user);
        if (!copy || copy.skill->activationChance < Draw()) return;
        Log::Debug("FirmBlock activated");
        // The loss goes to the weapon of the attacker, not to that of the user, who is defending
        // here.
        attacker->currentWeaponLevel().Durability -= copy.skill->minusDurability;
        Record(user, *copy.data);
    }
};

// May force a counter-attack: it opens the counter record and the tree's counter branch.
class SerializedActionReaction
    : public SkillTask<SerializedActionReaction, skills::ActionReaction, SkillUsers::Defender, true> {
protected:
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = CopyOf(user);
        if (!copy || copy.skill->activationChance < Draw()) return;
        activated = true;
        // The counter is opened before Record so that it already exists when the use is written.
        Host().AddCounter();
        Record(user, *copy.data);
    }
};

// The defender strikes first, harder than an ordinary early hit.
class SerializedInstinct : public SkillTask<SerializedInstinct, skills::Instinct, SkillUsers::DefenderFirst, true> {
public:
    Shared<int> Damage;

    static void DescribeShared(Type<SerializedInstinct>& type) { type.Property("Damage", &SerializedInstinct::Damage); }

protected:
    // No chance is drawn: having a copy of the skill is enough. The early hit is added first, then
    // its damage is worked out in full here and written to the shared value.
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = CopyOf(user);
        if (!copy) return;
        auto& host = Host();
        auto& other = *defender;
        activated = true;
        host.AddEarly();
        int damage = CombatEquations::DamageCalculate(user.CurrentStrength, other.CurrentToughness,
                                                      user.GetWeaponDamage(), host.IndexTurn, user.CurrentAccuracy,
                                                      user.CurrentSpeed, user.CurrentAgility, false);
        damage = CombatEquations::DamageMitigation(damage, other.CurrentMitigation, host.IndexTurn,
                                                   other.CurrentAnticipation);
        // The extra is a share of the damage left after mitigation and is not mitigated itself: 20
        // left with an extra of 5 gives 25.
        Damage = damage + PercentCeil(damage, copy.skill->extraDamagePercentage);
        Record(user, *copy.data);
    }
};

// Keeps its user alive at 1 health through a blow that would kill it.
class SerializedSturdiness : public SkillTask<SerializedSturdiness, skills::Sturdiness, SkillUsers::Receiver> {
public:
    Shared<int> Damage;

    static void DescribeShared(Type<SerializedSturdiness>& type) {
        type.Property("Damage", &SerializedSturdiness::Damage);
    }

protected:
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = CopyOf(user);
        if (!copy) return;
        // The skill helps only a fighter that still has at least this share of its base health;
        // one already below it gets no rescue.
        if (user.CurrentHealth < PercentCeil(user.MaxHealth(), copy.skill->percentToActivate)) return;
        // Damage equal to the current health counts as deadly, so only a smaller hit passes
        // unchanged.
        if (Damage.Get() < user.CurrentHealth) return;
        // Health itself is not touched here. With 12 health and a hit of 15, the damage becomes
        // 11, and dealing it leaves 1.
        Damage = user.CurrentHealth - 1;
        Record(user, *copy.data);
    }
};

}  // namespace

// A new defender task must be added here as well, since its class cannot be named outside this
// file.
void RegisterDefenderSkills() {
    Types::Register<SerializedIronclad, CombatTask>("SerializedIronclad");
    Types::Register<SerializedPerfectGuard, CombatTask>("SerializedPerfectGuard");
    Types::Register<SerializedFirmBlock, CombatTask>("SerializedFirmBlock");
    Types::Register<SerializedActionReaction, CombatTask>("SerializedActionReaction");
    Types::Register<SerializedInstinct, CombatTask>("SerializedInstinct");
    Types::Register<SerializedSturdiness, CombatTask>("SerializedSturdiness");
}

}  // namespace vashtel
