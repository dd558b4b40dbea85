/*
 * Gives each skill a small data type that ties its numbers to one SkillEnum value through the
 * SkillAsset base. No combat rules are worked out here: nodes built on SkillTask take their skill
 * from the asset's kSkill, fetch the fighter's asset with CopyOf and read the fields when the
 * skill acts. The Turns fields of ExposedSpell, SlowSpell and ParalyzingShadow are also written
 * during a fight, as their nodes count them down in place. A static Describe publishes the fields
 * by name, and types without fields have none of their own.
 */
#pragma once

#include "combat/engine/skill_types.h"

namespace vashtel::skills {

// The assets of the 47 skills: each holds its tuning values, with the defaults that ship, and is
// described so that the registry may tune it.

class Sturdiness : public SkillAsset<Sturdiness, SkillEnum::Sturdiness> {
public:
    int percentToActivate = 10;
    // The string is the name the value is published under, and the member pointer says where it is
    // stored. The two are separate, so renaming the member alone leaves the published name as it
    // was.
    static void Describe(Type<Sturdiness>& type) { type.Property("percentToActivate", &Sturdiness::percentToActivate); }
};

class KeenEye : public SkillAsset<KeenEye, SkillEnum::KeenEye> {
public:
    // The weapon's handling must be above this, not equal to it: with 10, a weapon of handling 11
    // qualifies and one of 10 does not.
    int minHandling = 10;
    static void Describe(Type<KeenEye>& type) { type.Property("minHandling", &KeenEye::minHandling); }
};

class Beverage : public SkillAsset<Beverage, SkillEnum::Beverage> {
public:
    int percentToActivate = 30;
    int healPercent = 25;
    static void Describe(Type<Beverage>& type) {
        // Property calls chain, so both values are published in one expression. A field left out
        // of the chain is not published and keeps the default written above.
        type.Property("percentToActivate", &Beverage::percentToActivate)
            .Property("healPercent", &Beverage::healPercent);
    }
};

class IronFist : public SkillAsset<IronFist, SkillEnum::IronFist> {
public:
    // Multiplies the Damage of the user's knuckles, so 4 becomes 12. A value of 1 leaves the
    // damage alone and 0 wipes it out.
    int damageMultiplier = 3;
    int disarmBonus = 60;
    static void Describe(Type<IronFist>& type) {
        type.Property("damageMultiplier", &IronFist::damageMultiplier).Property("disarmBonus", &IronFist::disarmBonus);
    }
};

// Has nothing to tune, so it declares no Describe; the type is still what ties
// SkillEnum::Recycling to an asset.
class Recycling : public SkillAsset<Recycling, SkillEnum::Recycling> {
public:
};

class GoodMaterials : public SkillAsset<GoodMaterials, SkillEnum::GoodMaterials> {
public:
    int plusDurability = 1;
    static void Describe(Type<GoodMaterials>& type) { type.Property("plusDurability", &GoodMaterials::plusDurability); }
};

class Theft : public SkillAsset<Theft, SkillEnum::Theft> {
public:
    int percentToActivate = 30;
    static void Describe(Type<Theft>& type) { type.Property("percentToActivate", &Theft::percentToActivate); }
};

class Berserker : public SkillAsset<Berserker, SkillEnum::Berserker> {
public:
    int percentToActivate = 30;
    int strSteroidPercentage = 50;
    static void Describe(Type<Berserker>& type) {
        type.Property("percentToActivate", &Berserker::percentToActivate)
            .Property("strSteroidPercentage", &Berserker::strSteroidPercentage);
    }
};

class Ironclad : public SkillAsset<Ironclad, SkillEnum::Ironclad> {
public:
    int percentToMitigateDamage = 10;
    static void Describe(Type<Ironclad>& type) {
        type.Property("percentToMitigateDamage", &Ironclad::percentToMitigateDamage);
    }
};

class PerfectGuard : public SkillAsset<PerfectGuard, SkillEnum::PerfectGuard> {
public:
    int blockMitigation = 100;
    static void Describe(Type<PerfectGuard>& type) { type.Property("blockMitigation", &PerfectGuard::blockMitigation); }
};

class HeavyLoad : public SkillAsset<HeavyLoad, SkillEnum::HeavyLoad> {
public:
    int plusDamage = 5;
    // Goes to polearms and greatswords, as plusDamage does, while the bonus of GoodMaterials is
    // given without naming a family.
    int plusDurability = 1;
    static void Describe(Type<HeavyLoad>& type) {
        type.Property("plusDamage", &HeavyLoad::plusDamage).Property("plusDurability", &HeavyLoad::plusDurability);
    }
};

class Hardening : public SkillAsset<Hardening, SkillEnum::Hardening> {
public:
    int percentToActivate = 20;
    int touSteroidPercentage = 50;
    static void Describe(Type<Hardening>& type) {
        type.Property("percentToActivate", &Hardening::percentToActivate)
            .Property("touSteroidPercentage", &Hardening::touSteroidPercentage);
    }
};

class Sharpening : public SkillAsset<Sharpening, SkillEnum::Sharpening> {
public:
    int plusCrit = 2;
    static void Describe(Type<Sharpening>& type) { type.Property("plusCrit", &Sharpening::plusCrit); }
};

class StrongArms : public SkillAsset<StrongArms, SkillEnum::StrongArms> {
public:
    // Negative because it is handed unchanged to AddWeaponsWeight: the skill lowers the weight,
    // and a positive value would raise it.
    int plusWeight = -10;
    static void Describe(Type<StrongArms>& type) { type.Property("plusWeight", &StrongArms::plusWeight); }
};

class SecurePosition : public SkillAsset<SecurePosition, SkillEnum::SecurePosition> {
public:
    // Goes through AddWeaponsBlock, as WeaponCoating::bonusBlock does, so a fighter may receive
    // both and the two are best tuned together.
    int plusBlock = 10;
    static void Describe(Type<SecurePosition>& type) { type.Property("plusBlock", &SecurePosition::plusBlock); }
};

class DeftHands : public SkillAsset<DeftHands, SkillEnum::DeftHands> {
public:
    // Raises the handling that KeenEye compares with its minHandling. With both defaults, a weapon
    // of handling 5 goes to 15 and then passes that test, provided this skill has acted first.
    int plusHandling = 10;
    static void Describe(Type<DeftHands>& type) { type.Property("plusHandling", &DeftHands::plusHandling); }
};

class Plea : public SkillAsset<Plea, SkillEnum::Plea> {
public:
    int percentToActivate = 10;
    static void Describe(Type<Plea>& type) { type.Property("percentToActivate", &Plea::percentToActivate); }
};

class AstralPower : public SkillAsset<AstralPower, SkillEnum::AstralPower> {
public:
    int percentToIncrementDamage = 20;
    static void Describe(Type<AstralPower>& type) {
        type.Property("percentToIncrementDamage", &AstralPower::percentToIncrementDamage);
    }
};

class Contundence : public SkillAsset<Contundence, SkillEnum::Contundence> {
public:
    int plusCrit = 3;
    static void Describe(Type<Contundence>& type) { type.Property("plusCrit", &Contundence::plusCrit); }
};

class Incisive : public SkillAsset<Incisive, SkillEnum::Incisive> {
public:
    int plusDamage = 5;
    static void Describe(Type<Incisive>& type) { type.Property("plusDamage", &Incisive::plusDamage); }
};

class Meditation : public SkillAsset<Meditation, SkillEnum::Meditation> {
public:
    int percentToIncrementDamage = 60;
    static void Describe(Type<Meditation>& type) {
        type.Property("percentToIncrementDamage", &Meditation::percentToIncrementDamage);
    }
};

class ThickSkin : public SkillAsset<ThickSkin, SkillEnum::ThickSkin> {
public:
    int touPerTrigger = 1;
    static void Describe(Type<ThickSkin>& type) { type.Property("touPerTrigger", &ThickSkin::touPerTrigger); }
};

class Confusion : public SkillAsset<Confusion, SkillEnum::Confusion> {
public:
    // Published as activationChance, where Sturdiness and Plea use percentToActivate, so a value
    // has to be set under the name its own type publishes.
    int activationChance = 10;
    static void Describe(Type<Confusion>& type) { type.Property("activationChance", &Confusion::activationChance); }
};

class EnergyDrink : public SkillAsset<EnergyDrink, SkillEnum::EnergyDrink> {
public:
    int plusSpeed = 20;
    static void Describe(Type<EnergyDrink>& type) { type.Property("plusSpeed", &EnergyDrink::plusSpeed); }
};

class ExtraGrip : public SkillAsset<ExtraGrip, SkillEnum::ExtraGrip> {
public:
    int bonusGrip = 10;
    static void Describe(Type<ExtraGrip>& type) { type.Property("bonusGrip", &ExtraGrip::bonusGrip); }
};

class FirmBlock : public SkillAsset<FirmBlock, SkillEnum::FirmBlock> {
public:
    int activationChance = 1;
    int minusDurability = 1;
    static void Describe(Type<FirmBlock>& type) {
        type.Property("activationChance", &FirmBlock::activationChance)
            .Property("minusDurability", &FirmBlock::minusDurability);
    }
};

class Pumping : public SkillAsset<Pumping, SkillEnum::Pumping> {
public:
    int plusStrength = 20;
    static void Describe(Type<Pumping>& type) { type.Property("plusStrength", &Pumping::plusStrength); }
};

class ActionReaction : public SkillAsset<ActionReaction, SkillEnum::ActionReaction> {
public:
    int activationChance = 100;
    static void Describe(Type<ActionReaction>& type) {
        type.Property("activationChance", &ActionReaction::activationChance);
    }
};

class Analysis : public SkillAsset<Analysis, SkillEnum::Analysis> {
public:
    int bonusAccuracy = 1;
    static void Describe(Type<Analysis>& type) { type.Property("bonusAccuracy", &Analysis::bonusAccuracy); }
};

class InnerStrength : public SkillAsset<InnerStrength, SkillEnum::InnerStrength> {
public:
    int bonusPOW = 1;
    int bonusINT = 1;
    static void Describe(Type<InnerStrength>& type) {
        type.Property("bonusPOW", &InnerStrength::bonusPOW).Property("bonusINT", &InnerStrength::bonusINT);
    }
};

class Compensation : public SkillAsset<Compensation, SkillEnum::Compensation> {
public:
    int plusToughness = 10;
    static void Describe(Type<Compensation>& type) { type.Property("plusToughness", &Compensation::plusToughness); }
};

class PerfectLunge : public SkillAsset<PerfectLunge, SkillEnum::PerfectLunge> {
public:
    // The share of the target's CurrentToughness that still counts in the strike: 50 turns a
    // toughness of 40 into 20, 100 would leave it whole and 0 would ignore it.
    int enemyToughnessDebuffPercent = 50;
    static void Describe(Type<PerfectLunge>& type) {
        type.Property("enemyToughnessDebuffPercent", &PerfectLunge::enemyToughnessDebuffPercent);
    }
};

class Swordsman : public SkillAsset<Swordsman, SkillEnum::Swordsman> {
public:
    int bonusIntimidation = 1;
    int bonusAccuracy = 5;
    static void Describe(Type<Swordsman>& type) {
        type.Property("bonusIntimidation", &Swordsman::bonusIntimidation)
            .Property("bonusAccuracy", &Swordsman::bonusAccuracy);
    }
};

class LightFeet : public SkillAsset<LightFeet, SkillEnum::LightFeet> {
public:
    int bonusSpeed = 1;
    static void Describe(Type<LightFeet>& type) { type.Property("bonusSpeed", &LightFeet::bonusSpeed); }
};

class WeaponCoating : public SkillAsset<WeaponCoating, SkillEnum::WeaponCoating> {
public:
    int bonusBlock = 5;
    static void Describe(Type<WeaponCoating>& type) { type.Property("bonusBlock", &WeaponCoating::bonusBlock); }
};

class Instinct : public SkillAsset<Instinct, SkillEnum::Instinct> {
public:
    int extraDamagePercentage = 50;
    static void Describe(Type<Instinct>& type) {
        type.Property("extraDamagePercentage", &Instinct::extraDamagePercentage);
    }
};

class ExposedSpell : public SkillAsset<ExposedSpell, SkillEnum::ExposedSpell> {
public:
    // Serves as the running counter as well as the setting. Once the spell is cast, each update by
    // the holder's node lowers it first and succeeds while it is not negative: 5 gives successes
    // at 4, 3, 2, 1 and 0, and the next update ends the spell.
    int Turns = 5;
    static void Describe(Type<ExposedSpell>& type) { type.Property("Turns", &ExposedSpell::Turns); }
};

class SlowSpell : public SkillAsset<SlowSpell, SkillEnum::SlowSpell> {
public:
    // Counted down by the same Spell node code as ExposedSpell::Turns, but in this asset, so the
    // two spells run out independently.
    int Turns = 5;
    static void Describe(Type<SlowSpell>& type) { type.Property("Turns", &SlowSpell::Turns); }
};

class TurbulenceArea : public SkillAsset<TurbulenceArea, SkillEnum::TurbulenceArea> {
public:
    int accuracyReductionPercentage = 10;
    int Turns = 5;
    static void Describe(Type<TurbulenceArea>& type) {
        type.Property("accuracyReductionPercentage", &TurbulenceArea::accuracyReductionPercentage)
            .Property("Turns", &TurbulenceArea::Turns);
    }
};

class DesperateSummon : public SkillAsset<DesperateSummon, SkillEnum::DesperateSummon> {
public:
    // A share of maximum health, not a chance: the skill can act when current health is at or
    // below it, rounded up. With a maximum of 85, 30 percent is 25.5, so the threshold is 26 and a
    // user at 27 does not qualify.
    int percentToActivate = 30;
    static void Describe(Type<DesperateSummon>& type) {
        type.Property("percentToActivate", &DesperateSummon::percentToActivate);
    }
};

class NewToy : public SkillAsset<NewToy, SkillEnum::NewToy> {
public:
    int strengthBonus = 15;
    int accuracyBonus = 15;
    static void Describe(Type<NewToy>& type) {
        type.Property("strengthBonus", &NewToy::strengthBonus).Property("accuracyBonus", &NewToy::accuracyBonus);
    }
};

class Shattering : public SkillAsset<Shattering, SkillEnum::Shattering> {
public:
    // A percentage of the damage already worked out: the default 200 doubles it.
    int critMultiplierPercentage = 200;
    int extraDurabilityUsed = 1;
    static void Describe(Type<Shattering>& type) {
        type.Property("critMultiplierPercentage", &Shattering::critMultiplierPercentage)
            .Property("extraDurabilityUsed", &Shattering::extraDurabilityUsed);
    }
};

class Limit : public SkillAsset<Limit, SkillEnum::Limit> {
public:
    // The skill acts when the user's DirectHits is a multiple of this, so at 7, 14 and so on.
    // Below 1 it never acts.
    int attacksNeeded = 7;
    static void Describe(Type<Limit>& type) { type.Property("attacksNeeded", &Limit::attacksNeeded); }
};

class Gift : public SkillAsset<Gift, SkillEnum::Gift> {
public:
    int bonusSpeed = 5;
    int bonusStrength = 5;
    static void Describe(Type<Gift>& type) {
        type.Property("bonusSpeed", &Gift::bonusSpeed).Property("bonusStrength", &Gift::bonusStrength);
    }
};

// Nothing to tune: its node makes the strike critical by rule, without a roll.
class TreacherousBlow : public SkillAsset<TreacherousBlow, SkillEnum::TreacherousBlow> {
public:
};

class ParalyzingShadow : public SkillAsset<ParalyzingShadow, SkillEnum::ParalyzingShadow> {
public:
    // Lowered by one in each run of the node while the effect is active, the activating run
    // included. From 2 it goes to 1, then 0, and the run that reaches -1 gives back the speed and
    // agility taken.
    int Turns = 2;
    static void Describe(Type<ParalyzingShadow>& type) { type.Property("Turns", &ParalyzingShadow::Turns); }
};

// Nothing to tune: strength, hardness and critical chance all come from the two fighters and the
// user's weapon.
class BrutalOnslaught : public SkillAsset<BrutalOnslaught, SkillEnum::BrutalOnslaught> {
public:
};

}  // namespace vashtel::skills
