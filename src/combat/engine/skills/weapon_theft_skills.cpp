#include "combat/engine/skills/skill_assets.h"
#include "combat/engine/skills/skill_task.h"

#include <algorithm>

namespace vashtel {
namespace {

// A thief with no weapon left takes the defender's weapon in hand, worn as it is.
class SerializedTheft : public SkillTask<SerializedTheft, skills::Theft, SkillUsers::Attacker> {
public:
    Shared<bool> isSkillActivated;

    static void DescribeShared(Type<SerializedTheft>& type) {
        type.Property("isSkillActivated", &SerializedTheft::isSkillActivated);
    }

protected:
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = CopyOf(user);
        if (!copy || !user.EquippedWeapons.empty() || !defender || !defender->HoldsRealWeapon()) return;
        int chance = std::clamp(user.CurrentInitiative + copy.skill->percentToActivate, 0, 100);
        if (Draw() > chance) return;
        isSkillActivated = true;
        WeaponLevel stolen = defender->currentWeaponLevel();
        defender->RemoveWeapon();
        user.AddWeapon(stolen, true);
        user.CheckAndTakeNewWeapon();
        Record(user, *copy.data);
    }
};

// Disarms the defender while the user's health is low.
class SerializedPlea : public SkillTask<SerializedPlea, skills::Plea, SkillUsers::Attacker> {
public:
    static int HpThreshold(int maxHp, int percent) { return PercentCeil(maxHp, percent); }

protected:
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = CopyOf(user);
        if (!copy || !defender || !defender->HoldsRealWeapon()) return;
        if (user.CurrentHealth > HpThreshold(user.MaxHealth(), copy.skill->percentToActivate)) return;
        defender->Disarmament();
        Record(user, *copy.data);
    }
};

// Disarms the defender by chance, unless it still waits to recycle a lost weapon.
class SerializedConfusion : public SkillTask<SerializedConfusion, skills::Confusion, SkillUsers::Attacker> {
protected:
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = CopyOf(user);
        if (!copy || !defender || !defender->HoldsRealWeapon() || defender->isFirstDisarmedWeapon()) return;
        if (Draw() > user.CurrentInitiative + user.CurrentIntimidation + copy.skill->activationChance) return;
        defender->Disarmament();
        Record(user, *copy.data);
    }
};

// Gives back the first weapon the user lost to a disarm, at half its durability. The node runs just
// before the draw and only for a bare-handed user, so that the weapon returns at the head of the
// reserve without another weapon in hand, and is the next one drawn.
class SerializedRecycling : public SkillTask<SerializedRecycling, skills::Recycling, SkillUsers::Attacker> {
protected:
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = CopyOf(user);
        if (!copy || !user.isFirstDisarmedWeapon() || user.HoldsRealWeapon()) return;
        user.RecyclingWeapon();
        Record(user, *copy.data);
    }
};

}  // namespace

void RegisterWeaponTheftSkills() {
    Types::Register<SerializedTheft, CombatTask>("SerializedTheft");
    Types::Register<SerializedPlea, CombatTask>("SerializedPlea");
    Types::Register<SerializedConfusion, CombatTask>("SerializedConfusion");
    Types::Register<SerializedRecycling, CombatTask>("SerializedRecycling");
}

}  // namespace vashtel
