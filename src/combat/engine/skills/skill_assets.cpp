/*
 * Makes the asset class of every skill known to the type registry by its skill name, so that
 * assets can be found by name when content is read. It holds no state and no rules of its own; the
 * tuning values live in the asset classes.
 */
#include "combat/engine/skills/skill_assets.h"
#include "combat/engine/skills/skill_task.h"

namespace vashtel {

// This has to run before anything looks up a skill asset by name.
void RegisterSkillAssets() {
    // The base comes first because each registration below names it as its parent. It describes
    // the display values that all assets share, such as TimeVisualEffect.
    Types::Register<SkillBehavior>("SkillBehavior");
    using namespace skills;
    // The list follows the order of SkillEnum and has 47 entries. Haki, Tamer and ParalysisBlow
    // are left out, the same ids for which HasSkill returns false.
    Types::Register<Sturdiness, SkillBehavior>("Sturdiness");
    Types::Register<KeenEye, SkillBehavior>("KeenEye");
    Types::Register<Beverage, SkillBehavior>("Beverage");
    Types::Register<IronFist, SkillBehavior>("IronFist");
    Types::Register<Recycling, SkillBehavior>("Recycling");
    Types::Register<GoodMaterials, SkillBehavior>("GoodMaterials");
    Types::Register<Theft, SkillBehavior>("Theft");
    Types::Register<Berserker, SkillBehavior>("Berserker");
    Types::Register<Ironclad, SkillBehavior>("Ironclad");
    Types::Register<PerfectGuard, SkillBehavior>("PerfectGuard");
    Types::Register<HeavyLoad, SkillBehavior>("HeavyLoad");
    Types::Register<Hardening, SkillBehavior>("Hardening");
    Types::Register<Sharpening, SkillBehavior>("Sharpening");
    Types::Register<StrongArms, SkillBehavior>("StrongArms");
    Types::Register<SecurePosition, SkillBehavior>("SecurePosition");
    Types::Register<DeftHands, SkillBehavior>("DeftHands");
    Types::Register<Plea, SkillBehavior>("Plea");
    Types::Register<AstralPower, SkillBehavior>("AstralPower");
    Types::Register<Contundence, SkillBehavior>("Contundence");
    Types::Register<Incisive, SkillBehavior>("Incisive");
    Types::Register<Meditation, SkillBehavior>("Meditation");
    Types::Register<ThickSkin, SkillBehavior>("ThickSkin");
    Types::Register<Confusion, SkillBehavior>("Confusion");
    Types::Register<EnergyDrink, SkillBehavior>("EnergyDrink");
    Types::Register<ExtraGrip, SkillBehavior>("ExtraGrip");
    Types::Register<FirmBlock, SkillBehavior>("FirmBlock");
    Types::Register<Pumping, SkillBehavior>("Pumping");
    Types::Register<ActionReaction, SkillBehavior>("ActionReaction");
    Types::Register<Analysis, SkillBehavior>("Analysis");
    Types::Register<InnerStrength, SkillBehavior>("InnerStrength");
    Types::Register<Compensation, SkillBehavior>("Compensation");
    Types::Register<PerfectLunge, SkillBehavior>("PerfectLunge");
    Types::Register<Swordsman, SkillBehavior>("Swordsman");
    Types::Register<LightFeet, SkillBehavior>("LightFeet");
    Types::Register<WeaponCoating, SkillBehavior>("WeaponCoating");
    Types::Register<Instinct, SkillBehavior>("Instinct");
    Types::Register<ExposedSpell, SkillBehavior>("ExposedSpell");
    Types::Register<SlowSpell, SkillBehavior>("SlowSpell");
    Types::Register<TurbulenceArea, SkillBehavior>("TurbulenceArea");
    Types::Register<DesperateSummon, SkillBehavior>("DesperateSummon");
    Types::Register<NewToy, SkillBehavior>("NewToy");
    Types::Register<Shattering, SkillBehavior>("Shattering");
    Types::Register<Limit, SkillBehavior>("Limit");
    Types::Register<Gift, SkillBehavior>("Gift");
    Types::Register<TreacherousBlow, SkillBehavior>("TreacherousBlow");
    Types::Register<ParalyzingShadow, SkillBehavior>("ParalyzingShadow");
    // This is the highest id, 50. A skill added after it also needs an enum member, a name at the
    // same index in the table of skill_types.cpp and a larger SkillEnumCount; without the name,
    // SkillFromName would answer None.
    Types::Register<BrutalOnslaught, SkillBehavior>("BrutalOnslaught");
}

}  // namespace vashtel
