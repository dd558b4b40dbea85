/*
 * Changes a fighter's own combat stats when its skill node runs, in three patterns. Stacking
 * boosts add a fixed amount at every activation and keep no state. Low-health boosts and the
 * weight-based speed boost switch on and off, with isActive in the fighter's copy of the skill
 * guarding against adding twice or taking back twice. Each pattern starts from CopyOf, changes the
 * stat, and then passes the use to Record. The classes are local to this file and reach the rest
 * of the engine through the type registry.
 */
#include "combat/engine/skills/skill_assets.h"
#include "combat/engine/skills/skill_task.h"
#include "platform/core/log.h"

#include <algorithm>

namespace vashtel {
namespace {

// The stacking boosts add their amounts to the attacker at every activation.
template <class Derived, class Asset>
class StackingBoost : public SkillTask<Derived, Asset, SkillUsers::Attacker> {
protected:
    // The cast reaches Boost in the concrete class without a virtual call. Boost both changes the
    // stat and decides whether there was a use: on false nothing is recorded, so it must return
    // false before touching the user.
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = this->CopyOf(user);
        if (!copy || !static_cast<Derived*>(this)->Boost(user, *copy.skill)) return;
        this->Record(user, *copy.data);
    }
};

class SerializedAnalysis : public StackingBoost<SerializedAnalysis, skills::Analysis> {
public:
    bool Boost(SerializedCombatCharacter& user, const skills::Analysis& s) {
        user.CurrentAccuracy += s.bonusAccuracy;
        return true;
    }
};

class SerializedThickSkin : public StackingBoost<SerializedThickSkin, skills::ThickSkin> {
public:
    // With touPerTrigger at 2, three activations leave toughness 6 higher, since nothing in this
    // class takes the boost back.
    bool Boost(SerializedCombatCharacter& user, const skills::ThickSkin& s) {
        user.CurrentToughness += s.touPerTrigger;
        return true;
    }
};

class SerializedLightFeet : public StackingBoost<SerializedLightFeet, skills::LightFeet> {
public:
    bool Boost(SerializedCombatCharacter& user, const skills::LightFeet& s) {
        user.CurrentSpeed += s.bonusSpeed;
        return true;
    }
};

class SerializedInnerStrength : public StackingBoost<SerializedInnerStrength, skills::InnerStrength> {
public:
    bool Boost(SerializedCombatCharacter& user, const skills::InnerStrength& s) {
        user.CurrentPower += s.bonusPOW;
        user.CurrentIntimidation += s.bonusINT;
        return true;
    }
};

class SerializedGift : public StackingBoost<SerializedGift, skills::Gift> {
public:
    bool Boost(SerializedCombatCharacter& user, const skills::Gift& s) {
        Log::Debug("user.CurrentStrength {}", user.CurrentStrength);
        user.CurrentStrength += s.bonusStrength;
        user.CurrentSpeed += s.bonusSpeed;
        Log::Debug("user.CurrentStrength {}", user.CurrentStrength);
        return true;
    }
};

// Grip only for a fighter down to its last weapon.
class SerializedExtraGrip : public StackingBoost<SerializedExtraGrip, skills::ExtraGrip> {
public:
    bool Boost(SerializedCombatCharacter& user, const skills::ExtraGrip& s) {
        // An empty weapon list fails this test as well as a list of two or more.
        if (user.EquippedWeapons.size() != 1) return false;
        user.CurrentGrip += s.bonusGrip;
        return true;
    }
};

// A share of a stat while health is low, taken back once health has risen above the threshold.
template <class Derived, class Asset, int SerializedCombatCharacter::* StatField>
class LowHealthBoost : public SkillTask<Derived, Asset, SkillUsers::Attacker> {
public:
    static int HpThreshold(int maxHp, int percent) { return SkillTaskBase::PercentCeil(maxHp, percent); }

protected:
    // The node has to keep running after activation, because the same method also removes the
    // bonus once health has recovered. Health equal to the threshold counts as low: with a
    // threshold of 30, the boost starts at 30 and ends at 31.
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = this->CopyOf(user);
        if (!copy) return;
        SkillData& data = *copy.data;
        int threshold = HpThreshold(user.MaxHealth(), copy.skill->percentToActivate);
        int& stat = user.*StatField;
        if (user.CurrentHealth <= threshold && !data.isActive) {
            // The share is taken from the stat before it is raised, and the amount is kept in the
            // payload. Working it out again later from the raised stat would give another number.
            int bonus = SkillTaskBase::PercentNearest(stat, Derived::Percent(*copy.skill));
            data.skillPayload->i = bonus;
            stat += bonus;
            this->Record(user, data, true);
            data.isActive = true;
        } else if (user.CurrentHealth > threshold && data.isActive) {
            data.isActive = false;
            // A bonus of 8 turns 40 into 48 and back into 40; if the stat has dropped to 5
            // meanwhile, it ends at 0 instead of -3.
            stat = std::max(0, stat - data.skillPayload->i);
        }
    }
};

class SerializedBerserker
    : public LowHealthBoost<SerializedBerserker, skills::Berserker, &SerializedCombatCharacter::CurrentStrength> {
public:
    static int Percent(const skills::Berserker& s) { return s.strSteroidPercentage; }
};

class SerializedHardening
    : public LowHealthBoost<SerializedHardening, skills::Hardening, &SerializedCombatCharacter::CurrentToughness> {
public:
    static int Percent(const skills::Hardening& s) { return s.touSteroidPercentage; }
};

// Speed while the defender holds a lighter weapon than the user.
class SerializedEnergyDrink : public SkillTask<SerializedEnergyDrink, skills::EnergyDrink, SkillUsers::Attacker> {
protected:
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = CopyOf(user);
        if (!copy) return;
        SkillData& data = *copy.data;
        auto& other = *defender;
        // The comparison is strict and the defender must be armed: weight 3 against the user's 5
        // counts, while 5 against 5 or an unarmed defender does not.
        bool lighter = other.HoldsRealWeapon() && other.GetWeaponWeight() < user.GetWeaponWeight();
        if (lighter && !data.isActive) {
            user.CurrentSpeed += copy.skill->plusSpeed;
            Record(user, data);
            data.isActive = true;
        } else if (!lighter && data.isActive) {
            data.isActive = false;
            // The amount needs no place in the payload, as it is the same fixed plusSpeed that was
            // added, not a share of a changing stat.
            user.CurrentSpeed = std::max(0, user.CurrentSpeed - copy.skill->plusSpeed);
        }
    }
};

}  // namespace

// These strings are the names content uses for the tasks, so changing one here breaks the content
// that refers to it.
void RegisterBoostSkills() {
    Types::Register<SerializedAnalysis, CombatTask>("SerializedAnalysis");
    Types::Register<SerializedThickSkin, CombatTask>("SerializedThickSkin");
    Types::Register<SerializedLightFeet, CombatTask>("SerializedLightFeet");
    Types::Register<SerializedInnerStrength, CombatTask>("SerializedInnerStrength");
    Types::Register<SerializedGift, CombatTask>("SerializedGift");
    Types::Register<SerializedExtraGrip, CombatTask>("SerializedExtraGrip");
    Types::Register<SerializedBerserker, CombatTask>("SerializedBerserker");
    Types::Register<SerializedHardening, CombatTask>("SerializedHardening");
    Types::Register<SerializedEnergyDrink, CombatTask>("SerializedEnergyDrink");
}

}  // namespace vashtel
