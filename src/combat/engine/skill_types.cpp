/*
 * Translates skill ids to and from their names through one table indexed by enum value, tells
 * which ids have a skill, and makes the private copies of registry entries that fighters change
 * during a fight.
 */
#include "combat/engine/skill_types.h"

#include <array>
#include <unordered_map>

namespace vashtel {
namespace {

// Each name sits at the index equal to its SkillEnum value, so a new member needs its name at the
// same place; a swap would give both skills the wrong id.
constexpr std::array<std::string_view, SkillEnumCount> kNames = {
    "None",
    "Haki",
    "Sturdiness",
    "KeenEye",
    "Beverage",
    "IronFist",
    "Tamer",
    "Recycling",
    "ParalysisBlow",
    "GoodMaterials",
    "Theft",
    "Berserker",
    "Ironclad",
    "PerfectGuard",
    "HeavyLoad",
    "Hardening",
    "Sharpening",
    "StrongArms",
    "SecurePosition",
    "DeftHands",
    "Plea",
    "AstralPower",
    "Contundence",
    "Incisive",
    "Meditation",
    "ThickSkin",
    "Confusion",
    "EnergyDrink",
    "ExtraGrip",
    "FirmBlock",
    "Pumping",
    "ActionReaction",
    "Analysis",
    "InnerStrength",
    "Compensation",
    "PerfectLunge",
    "Swordsman",
    "LightFeet",
    "WeaponCoating",
    "Instinct",
    "ExposedSpell",
    "SlowSpell",
    "TurbulenceArea",
    "DesperateSummon",
    "NewToy",
    "Shattering",
    "Limit",
    "Gift",
    "TreacherousBlow",
    "ParalyzingShadow",
    "BrutalOnslaught",
};

}  // namespace

// A negative value turns into a huge index in the cast, so it gets the empty view like one past
// the end.
std::string_view SkillName(SkillEnum skill) {
    auto index = static_cast<std::size_t>(skill);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

SkillEnum SkillFromName(std::string_view id) {
    static const std::unordered_map<std::string_view, SkillEnum> byName = [] {
        std::unordered_map<std::string_view, SkillEnum> map;
        // Starting at 1 leaves "None" out, yet looking it up still gives None through the
        // fallback.
        for (std::size_t i = 1; i < kNames.size(); ++i) map.emplace(kNames[i], static_cast<SkillEnum>(i));
        return map;
    }();
    auto it = byName.find(id);
    return it == byName.end() ? SkillEnum::None : it->second;
}

bool HasSkill(SkillEnum skill) {
    return skill != SkillEnum::None && skill != SkillEnum::Haki && skill != SkillEnum::Tamer &&
           skill != SkillEnum::ParalysisBlow && static_cast<int>(skill) < SkillEnumCount;
}

// The source must still own a payload, which a moved-from entry does not; a missing asset is
// allowed and stays null.
SkillData::SkillData(const SkillData& other)
    : skillEnum(other.skillEnum),
      skillType(other.skillType),
      skillClass(other.skillClass),
      skillRarity(other.skillRarity),
      uses(other.uses),
      skillPayload(std::make_shared<SkillPayload>(*other.skillPayload)),
      skillBehavior(other.skillBehavior ? other.skillBehavior->Clone() : nullptr) {}

}  // namespace vashtel
