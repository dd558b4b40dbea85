/*
 * Applies the weapon bonuses through one shared Activate: it finds the user's asset, lets the
 * derived class's Change alter the fighter, then records the use. Whether uses are left is decided
 * earlier, in CheckSkill. No Change remembers that it has run, so that check is what limits how
 * often a bonus is added, and nothing here takes one back.
 */
#include "combat/engine/skills/skill_assets.h"
#include "combat/engine/skills/skill_task.h"

namespace vashtel {
namespace {

// The ten weapon skills change the user's weapon copies; each runs for both fighters, the first one
// first, and keeps its change for the rest of the fight.
template <class Derived, class Asset>
class WeaponSkill : public SkillTask<Derived, Asset, SkillUsers::Both> {
protected:
    void Activate(SerializedCombatCharacter& user) override {
        auto copy = this->CopyOf(user);
        // With no asset of this skill the fighter stays unchanged and no use is recorded.
        if (!copy) return;
        // The base calls Change through the derived type, so Change has to be public and take that
        // skill's asset.
        static_cast<Derived*>(this)->Change(user, *copy.skill);
        this->Record(user, *copy.data);
    }
};

class SerializedIronFist : public WeaponSkill<SerializedIronFist, skills::IronFist> {
public:
    void Change(SerializedCombatCharacter& user, const skills::IronFist& s) {
        // Works on the knuckles alone. With the defaults, Damage 5 and Disarmament 10 become 15
        // and 70; a second run would make them 45 and 130.
        user.knucklesLevel.Damage *= s.damageMultiplier;
        user.knucklesLevel.Disarmament += s.disarmBonus;
    }
};

class SerializedGoodMaterials : public WeaponSkill<SerializedGoodMaterials, skills::GoodMaterials> {
public:
    void Change(SerializedCombatCharacter& user, const skills::GoodMaterials& s) {
        user.AddWeaponsDurability(s.plusDurability);
    }
};

class SerializedHeavyLoad : public WeaponSkill<SerializedHeavyLoad, skills::HeavyLoad> {
public:
    void Change(SerializedCombatCharacter& user, const skills::HeavyLoad& s) {
        // Each call takes a single family, so two stats for two families need four calls; a
        // further family would need both a damage and a durability line.
        user.AddWeaponsFamilyDamage(s.plusDamage, Family::Polearm);
        user.AddWeaponsFamilyDamage(s.plusDamage, Family::Greatsword);
        user.AddWeaponsFamilyDurability(s.plusDurability, Family::Polearm);
        user.AddWeaponsFamilyDurability(s.plusDurability, Family::Greatsword);
    }
};

class SerializedSharpening : public WeaponSkill<SerializedSharpening, skills::Sharpening> {
public:
    void Change(SerializedCombatCharacter& user, const skills::Sharpening& s) {
        user.AddWeaponsCritPercentage(s.plusCrit);
    }
};

class SerializedStrongArms : public WeaponSkill<SerializedStrongArms, skills::StrongArms> {
public:
    void Change(SerializedCombatCharacter& user, const skills::StrongArms& s) { user.AddWeaponsWeight(s.plusWeight); }
};

class SerializedSecurePosition : public WeaponSkill<SerializedSecurePosition, skills::SecurePosition> {
public:
    void Change(SerializedCombatCharacter& user, const skills::SecurePosition& s) { user.AddWeaponsBlock(s.plusBlock); }
};

class SerializedDeftHands : public WeaponSkill<SerializedDeftHands, skills::DeftHands> {
public:
    void Change(SerializedCombatCharacter& user, const skills::DeftHands& s) {
        user.AddWeaponsHandling(s.plusHandling);
    }
};

class SerializedContundence : public WeaponSkill<SerializedContundence, skills::Contundence> {
public:
    void Change(SerializedCombatCharacter& user, const skills::Contundence& s) {
        // Limited to blunt weapons, while Sharpening names no family; a fighter may hold both
        // skills.
        user.AddWeaponsFamilyCritPercentage(s.plusCrit, Family::Blunt);
    }
};

class SerializedIncisive : public WeaponSkill<SerializedIncisive, skills::Incisive> {
public:
    void Change(SerializedCombatCharacter& user, const skills::Incisive& s) {
        user.AddWeaponsFamilyDamage(s.plusDamage, Family::Knife);
    }
};

class SerializedWeaponCoating : public WeaponSkill<SerializedWeaponCoating, skills::WeaponCoating> {
public:
    // The same call as in SecurePosition: with both skills and the defaults, a fighter gets 10 and
    // 5 in separate calls, each recorded as its own use.
    void Change(SerializedCombatCharacter& user, const skills::WeaponCoating& s) { user.AddWeaponsBlock(s.bonusBlock); }
};

}  // namespace

// Registers the nodes as CombatTask types under these names; the WeaponSkill template itself is
// not registered.
void RegisterWeaponSkills() {
    Types::Register<SerializedIronFist, CombatTask>("SerializedIronFist");
    Types::Register<SerializedGoodMaterials, CombatTask>("SerializedGoodMaterials");
    Types::Register<SerializedHeavyLoad, CombatTask>("SerializedHeavyLoad");
    Types::Register<SerializedSharpening, CombatTask>("SerializedSharpening");
    Types::Register<SerializedStrongArms, CombatTask>("SerializedStrongArms");
    Types::Register<SerializedSecurePosition, CombatTask>("SerializedSecurePosition");
    Types::Register<SerializedDeftHands, CombatTask>("SerializedDeftHands");
    Types::Register<SerializedContundence, CombatTask>("SerializedContundence");
    Types::Register<SerializedIncisive, CombatTask>("SerializedIncisive");
    Types::Register<SerializedWeaponCoating, CombatTask>("SerializedWeaponCoating");
}

}  // namespace vashtel
