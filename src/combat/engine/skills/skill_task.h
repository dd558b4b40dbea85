#pragma once

#include "combat/engine/combat_task.h"
#include "combat/engine/skill_types.h"

#include <cmath>

namespace vashtel {

// Which fighters a skill node tries, and in which order.
enum class SkillUsers {
    Both,                 // the first fighter, then the second
    AttackerAndDefender,  // the turn's attacker, then its defender
    Attacker,
    Defender,
    DefenderFirst,  // the defender, with attacker and defender swapped
    Receiver,       // whoever takes the damage: the defender when isAttacker is set, else the attacker
};

// What every skill node shares: its moment, the pair it works on, and the use checks.
class SkillTaskBase : public CombatTask {
public:
    virtual SkillEnum Skill() const = 0;
    virtual bool IsCondition() const = 0;

    SkillActivationType type = SkillActivationType::TurnSkill;
    bool isAttacker = true;
    SerializedCombatCharacter* attacker = nullptr;
    SerializedCombatCharacter* defender = nullptr;

protected:
    virtual void CheckSkill(SerializedCombatCharacter& user) {
        SkillData* data = user.GetSkill(Skill());
        if (!data) return;
        if (SerializedCombatCharacter::HasEnoughUses(data)) {
            Activate(user);
        } else {
            Deactivate(user);
        }
    }
    virtual void Activate(SerializedCombatCharacter& user) = 0;
    virtual void Deactivate(SerializedCombatCharacter&) {}

    // The user's opponent, told apart by fighter id.
    SerializedCombatCharacter& OtherOf(const SerializedCombatCharacter& user) const {
        return user.Id() == attacker->Id() ? *defender : *attacker;
    }
    void Record(SerializedCombatCharacter& user, SkillData& data, bool withPayload = false) {
        user.UseSkill(data, type, withPayload ? data.skillPayload : nullptr);
    }
    int Draw() { return Host().EngineRandom().Next(); }
    bool InitiativeRoll(const SerializedCombatCharacter& user) {
        return CombatEquations::IsInitiativeSkill(Host().EquationsRandom(), user.CurrentInitiative, Host().IndexTurn);
    }
    // ceil(float(a * percent) / 100), the thresholds of several skills.
    static int PercentCeil(int value, int percent) {
        return static_cast<int>(std::ceil(static_cast<float>(value * percent) / 100.0f));
    }
    static int PercentNearest(int value, int percent) {
        return CombatEquations::Nearest(static_cast<float>(value * percent) / 100.0f);
    }
};

// A skill node of one skill: it passes at once over a fight in which nobody holds the skill, tries
// its users in order, and, for a condition node, reports whether the skill acted in this run.
template <class Derived, class Asset, SkillUsers Users, bool IsCondition_ = false>
class SkillTask : public SkillTaskBase {
public:
    static constexpr SkillEnum kSkill = Asset::kSkill;

    void OnStart() override {
        activated = false;
        auto& host = Host();
        if (!(host.SkillsInPlay() & (std::uint64_t{1} << static_cast<int>(kSkill)))) return;
        auto& char1 = host.SerializedChar1();
        auto& char2 = host.SerializedChar2();
        auto& att = host.CurrentAttacker();
        auto& def = host.CurrentDefender();
        if constexpr (Users == SkillUsers::Both) {
            attacker = &char1;
            defender = &char2;
            CheckSkill(char1);
            CheckSkill(char2);
        } else if constexpr (Users == SkillUsers::DefenderFirst) {
            attacker = &def;
            defender = &att;
            CheckSkill(def);
        } else {
            attacker = &att;
            defender = &def;
            if constexpr (Users == SkillUsers::AttackerAndDefender) {
                CheckSkill(att);
                CheckSkill(def);
            } else if constexpr (Users == SkillUsers::Attacker) {
                CheckSkill(att);
            } else if constexpr (Users == SkillUsers::Defender) {
                CheckSkill(def);
            } else {
                CheckSkill(isAttacker ? def : att);
            }
        }
    }

    TaskStatus OnUpdate() override {
        if constexpr (IsCondition_) return activated ? TaskStatus::Success : TaskStatus::Failure;
        return TaskStatus::Success;
    }

    static void Describe(Type<Derived>& type) {
        type.Property("type", static_cast<SkillActivationType Derived::*>(&SkillTaskBase::type));
        if constexpr (Users == SkillUsers::Receiver) {
            type.Property("isAttacker", static_cast<bool Derived::*>(&SkillTaskBase::isAttacker));
        }
        if constexpr (requires { Derived::DescribeShared(type); }) Derived::DescribeShared(type);
    }

    SkillEnum Skill() const override { return kSkill; }
    bool IsCondition() const override { return IsCondition_; }

protected:
    // The user's copy and its asset, when the asset is of this skill.
    struct Copy {
        SkillData* data = nullptr;
        Asset* skill = nullptr;
        explicit operator bool() const { return skill != nullptr; }
    };
    Copy CopyOf(SerializedCombatCharacter& user) {
        SkillData* data = user.GetSkill(kSkill);
        if (!data || !data->skillBehavior || data->skillBehavior->Skill() != kSkill) return {};
        return {data, static_cast<Asset*>(data->skillBehavior.get())};
    }
    // The check of a skill that lasts a number of runs of its node: it acts while uses are left, and
    // gives back what it took once its turns are spent.
    void CheckTimedSkill(SerializedCombatCharacter& user) {
        auto copy = CopyOf(user);
        if (!copy) return;
        if (SerializedCombatCharacter::HasEnoughUses(copy.data)) Activate(user);
        if (copy.data->isActive && --copy.skill->Turns < 0) Deactivate(user);
    }

    bool activated = false;
};

void RegisterSkillAssets();
void RegisterWeaponSkills();
void RegisterFighterSkills();
void RegisterDefenderSkills();
void RegisterBoostSkills();
void RegisterWeaponTheftSkills();
void RegisterStrikeSkills();
void RegisterTimedSkills();

}  // namespace vashtel
