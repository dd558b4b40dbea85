#include "combat/engine/skills/skill_assets.h"
#include "combat/engine/skills/skill_task.h"

namespace vashtel {
namespace {

// Drops the opponent's speed and agility to 0 and costs it a turn's gauge, for a number of the
// user's turns.
class SerializedParalyzingShadow
    : public SkillTask<SerializedParalyzingShadow, skills::ParalyzingShadow, SkillUsers::Attacker> {
protected:
    void CheckSkill(SerializedCombatCharacter& user) override { CheckTimedSkill(user); }
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = CopyOf(user);
        if (!copy || !InitiativeRoll(user)) return;
        auto& target = OtherOf(user);
        copy.data->skillPayload->i = target.CurrentSpeed;
        copy.data->skillPayload->f = static_cast<float>(target.CurrentAgility);
        target.CurrentSpeed = 0;
        target.CurrentAgility = 0;
        target.SubtractInterval();
        copy.data->isActive = true;
        Record(user, *copy.data);
    }
    void Deactivate(SerializedCombatCharacter& user) override {
        auto copy = CopyOf(user);
        if (!copy || !copy.data->isActive) return;
        auto& target = OtherOf(user);
        target.CurrentSpeed += copy.data->skillPayload->i;
        target.CurrentAgility += CombatEquations::Nearest(copy.data->skillPayload->f);
        copy.data->isActive = false;
    }
};

// A spell that, once cast on a won initiative roll, keeps its node's Success branch open for a
// number of the owner's turns; the tree decides what that branch does.
template <class Derived, class Asset>
class Spell : public SkillTask<Derived, Asset, SkillUsers::Attacker, true> {
public:
    TaskStatus OnUpdate() override {
        auto& host = this->Host();
        if (!(host.SkillsInPlay() & (std::uint64_t{1} << static_cast<int>(Asset::kSkill)))) return TaskStatus::Failure;
        auto copy = this->CopyOf(host.CurrentAttacker());
        if (!copy || !copy.data->isActive) return TaskStatus::Failure;
        if (--copy.skill->Turns >= 0) return TaskStatus::Success;
        copy.data->isActive = false;
        return TaskStatus::Failure;
    }

protected:
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = this->CopyOf(user);
        if (!copy || !this->InitiativeRoll(user)) return;
        copy.data->isActive = true;
        this->Record(user, *copy.data);
    }
};

class SerializedExposedSpell : public Spell<SerializedExposedSpell, skills::ExposedSpell> {};
class SerializedSlowSpell : public Spell<SerializedSlowSpell, skills::SlowSpell> {};

// One more spiritual attack for a user at low health whose spirit has spent its attacks.
class SerializedDesperateSummon
    : public SkillTask<SerializedDesperateSummon, skills::DesperateSummon, SkillUsers::Attacker, true> {
public:
    static int HpThreshold(int maxHp, int percent) { return PercentCeil(maxHp, percent); }

protected:
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = CopyOf(user);
        if (!copy || !user.EquippedSpirit || user.EquippedSpirit->NumAttacks != 0) return;
        if (user.CurrentHealth > HpThreshold(user.MaxHealth(), copy.skill->percentToActivate)) return;
        Record(user, *copy.data, true);
        activated = true;
    }
};

}  // namespace

void RegisterTimedSkills() {
    Types::Register<SerializedParalyzingShadow, CombatTask>("SerializedParalyzingShadow");
    Types::Register<SerializedExposedSpell, CombatTask>("SerializedExposedSpell");
    Types::Register<SerializedSlowSpell, CombatTask>("SerializedSlowSpell");
    Types::Register<SerializedDesperateSummon, CombatTask>("SerializedDesperateSummon");
}

}  // namespace vashtel
