/*
 * Holds the skills that either fighter may use, whichever side it is on. Some change a value for
 * good at each activation: spirit damage, strength, toughness or health. Others lend a bonus or a
 * penalty and take it back on a later run of the same node, remembering in the fighter's own skill
 * copy that it is active and, where needed, the amount or the turn. Those need their node to run
 * again, because nothing else in these classes restores the stats.
 */
#include "combat/engine/skills/skill_assets.h"
#include "combat/engine/skills/skill_task.h"
#include "platform/core/log.h"

#include <algorithm>

namespace vashtel {
namespace {

// Strengthens the user's own spirit.
class SerializedAstralPower : public SkillTask<SerializedAstralPower, skills::AstralPower, SkillUsers::Both> {
protected:
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = CopyOf(user);
        if (!copy || !user.EquippedSpirit) return;
        // The percentage is added on top of the full damage: 50 gives a factor of 1.5, so 20
        // becomes 30. A second activation starts from 30 and gives 45.
        float factor = static_cast<float>(copy.skill->percentToIncrementDamage) / 100.0f + 1.0f;
        user.EquippedSpirit->Damage =
            CombatEquations::Nearest(factor * static_cast<float>(user.EquippedSpirit->Damage));
        Record(user, *copy.data);
    }
};

// Weakens the other fighter's spirit to a share of its damage.
class SerializedMeditation : public SkillTask<SerializedMeditation, skills::Meditation, SkillUsers::Both> {
protected:
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = CopyOf(user);
        auto& other = OtherOf(user);
        if (!copy || !other.EquippedSpirit) return;
        // Here the percentage is what the spirit keeps, not what it loses: 75 leaves 15 of 20.
        // Adding 1, as AstralPower does, would strengthen it instead.
        float share = static_cast<float>(copy.skill->percentToIncrementDamage) / 100.0f;
        other.EquippedSpirit->Damage =
            CombatEquations::Nearest(share * static_cast<float>(other.EquippedSpirit->Damage));
        Record(user, *copy.data);
    }
};

// Raises strength while it is below the other fighter's toughness.
class SerializedPumping : public SkillTask<SerializedPumping, skills::Pumping, SkillUsers::Both> {
protected:
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = CopyOf(user);
        auto& other = Host().Other(user);
        // Equal values do not trigger it. Strength 10 against toughness 12 with a bonus of 5
        // becomes 15, and the next run then does nothing unless the toughness has risen above 15.
        if (!copy || user.CurrentStrength >= other.CurrentToughness) return;
        Log::Debug("[SerializedPumping] {} is using Pumping skill on {}", user.Id(), other.Id());
        user.CurrentStrength += copy.skill->plusStrength;
        Record(user, *copy.data);
    }
};

// Raises toughness while both are armed and the other's weapon hits harder.
class SerializedCompensation : public SkillTask<SerializedCompensation, skills::Compensation, SkillUsers::Both> {
protected:
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = CopyOf(user);
        auto& other = OtherOf(user);
        if (!copy || !other.HoldsRealWeapon() || !user.HoldsRealWeapon()) return;
        // Weapon damage is compared only once both fighters are known to hold a real weapon. A tie
        // gives nothing. There is no active flag, so toughness grows again at each activation
        // while the other weapon stays stronger.
        if (other.currentWeaponLevel().Damage <= user.currentWeaponLevel().Damage) return;
        Log::Debug("Activating skill {} on {}", copy.data->skillNameKey(), user.NetworkFighter->Name.value_or(""));
        user.CurrentToughness += copy.skill->plusToughness;
        Record(user, *copy.data);
    }
};

// Lowers the other fighter's accuracy for a number of runs of its node, then gives it back.
class SerializedTurbulenceArea : public SkillTask<SerializedTurbulenceArea, skills::TurbulenceArea, SkillUsers::Both> {
protected:
    // This replaces the ordinary check with the timed one, because this skill has an end as well
    // as a start.
    void CheckSkill(SerializedCombatCharacter& user) override { CheckTimedSkill(user); }
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = CopyOf(user);
        // A failed roll leaves isActive false, so there is nothing to undo later.
        if (!copy || !InitiativeRoll(user)) return;
        auto& other = OtherOf(user);
        int acc = other.CurrentAccuracy;
        // Multiplying before dividing keeps the integer share exact until the final truncation: 45
        // accuracy at 15 percent loses 6 and becomes 39. The lower bound of 0 stops a negative
        // accuracy from being raised by its own negative share.
        int amount = std::max(0, (acc * copy.skill->accuracyReductionPercentage) / 100);
        copy.data->skillPayload->i = amount;
        other.CurrentAccuracy = acc - amount;
        copy.data->isActive = true;
        Record(user, *copy.data);
    }
    void Deactivate(SerializedCombatCharacter& user) override {
        auto copy = CopyOf(user);
        // The payload still holds the amount of an earlier use, so without the flag it could be
        // given back twice.
        if (!copy || !copy.data->isActive) return;
        // The stored amount is returned instead of a fresh percentage, which would differ now that
        // the accuracy is lower.
        OtherOf(user).CurrentAccuracy += copy.data->skillPayload->i;
        copy.data->isActive = false;
    }
};

// Heals a fighter whose health has fallen to a share of its base health.
class SerializedBeverage : public SkillTask<SerializedBeverage, skills::Beverage, SkillUsers::AttackerAndDefender> {
public:
    int Threshold(int maxHp) const { return PercentCeil(maxHp, percent_); }

protected:
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = CopyOf(user);
        if (!copy) return;
        int maxHp = user.MaxHealth();
        // This must come before Threshold, which reads the percentage from the member and not from
        // the skill copy.
        percent_ = copy.skill->percentToActivate;
        if (user.CurrentHealth > Threshold(maxHp)) return;
        // The heal is a share of the base health, not of the health that is missing: a heal of 20
        // takes a fighter from 28 to 48. The payload keeps the amount and is filled before the use
        // is recorded.
        int heal = PercentNearest(maxHp, copy.skill->healPercent);
        user.CurrentHealth += heal;
        copy.data->skillPayload->i = heal;
        Record(user, *copy.data, true);
    }

private:
    // Used by Threshold until the first activation replaces it with the skill's own percentage.
    int percent_ = 30;
};

// Accuracy and intimidation while a sword or sabre is in hand.
class SerializedSwordsman : public SkillTask<SerializedSwordsman, skills::Swordsman, SkillUsers::AttackerAndDefender> {
protected:
    // The flag makes the bonus follow the weapon in hand. Changing from a sword to a sabre neither
    // adds it again nor removes it, while any other family takes back exactly what was added.
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = CopyOf(user);
        if (!copy) return;
        Family family = user.FamilyOf(user.currentWeaponLevel());
        bool sword = family == Family::Sword || family == Family::Sabre;
        if (!copy.data->isActive && sword) {
            user.CurrentAccuracy += copy.skill->bonusAccuracy;
            user.CurrentIntimidation += copy.skill->bonusIntimidation;
            Record(user, *copy.data);
            copy.data->isActive = true;
        } else if (copy.data->isActive && !sword) {
            copy.data->isActive = false;
            user.CurrentAccuracy -= copy.skill->bonusAccuracy;
            user.CurrentIntimidation -= copy.skill->bonusIntimidation;
        }
    }
};

// Strength and accuracy for the turn in which the attacker draws a new weapon.
class SerializedNewToy : public SkillTask<SerializedNewToy, skills::NewToy, SkillUsers::AttackerAndDefender> {
public:
    Shared<bool> newWeapon;

    static void DescribeShared(Type<SerializedNewToy>& type) {
        type.Property("newWeapon", &SerializedNewToy::newWeapon);
    }

protected:
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = CopyOf(user);
        if (!copy) return;
        SkillData& data = *copy.data;
        // The turn number is the skill's clock: a bonus gained in turn 4 is stored with 4 and
        // removed when the node runs in turn 5.
        int turn = Host().IndexTurn;
        if (!data.isActive) {
            // The node also runs for the defender, so the role is checked here. The removal below
            // has no such check, because the user may have changed sides by the next turn.
            if (user.Id() != attacker->Id() || !newWeapon.Get()) return;
            user.CurrentStrength += copy.skill->strengthBonus;
            user.CurrentAccuracy += copy.skill->accuracyBonus;
            data.isActive = true;
            data.skillPayload->i = turn;
            Record(user, data);
        } else if (turn == data.skillPayload->i + 1) {
            // The run that removes the bonus does not look at newWeapon, so it cannot start a new
            // one at the same time.
            data.isActive = false;
            user.CurrentStrength -= copy.skill->strengthBonus;
            user.CurrentAccuracy -= copy.skill->accuracyBonus;
        }
    }
};

}  // namespace

// The task names carry the prefix "Serialized", which keeps them apart from the asset names such
// as "AstralPower" in the same registry.
void RegisterFighterSkills() {
    Types::Register<SerializedAstralPower, CombatTask>("SerializedAstralPower");
    Types::Register<SerializedMeditation, CombatTask>("SerializedMeditation");
    Types::Register<SerializedPumping, CombatTask>("SerializedPumping");
    Types::Register<SerializedCompensation, CombatTask>("SerializedCompensation");
    Types::Register<SerializedTurbulenceArea, CombatTask>("SerializedTurbulenceArea");
    Types::Register<SerializedBeverage, CombatTask>("SerializedBeverage");
    Types::Register<SerializedSwordsman, CombatTask>("SerializedSwordsman");
    Types::Register<SerializedNewToy, CombatTask>("SerializedNewToy");
}

}  // namespace vashtel
