#pragma once

#include "combat/engine/skill_types.h"
#include "platform/core/value.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vashtel {

class CharacterBehaviour;

// The fighters' points around which a skill's effects play.
enum class VFXInstanceZone : int {
    MyCharBase = 0,
    MyCharWeaponHolder = 1,
    EnemyBase = 2,
    EnemyCenter = 3,
    MyCharCenter = 4
};

// Where one effect of a skill plays: at which of its events ("OnStart" as the display starts, or the
// part after the colon of a "<skill>:<effect>" event), by which point of which fighter, and how far
// from it. The offset turns with the facing of the fighter whose point it is.
struct VFXAndPos {
    std::string eventName;
    VFXInstanceZone Zone = VFXInstanceZone::MyCharBase;
    Vec2 Offset{0, 0};
    // The effect's template; empty for an event that shows nothing.
    std::string Particle;

    // The place on the stage for the presenter's effect, with the enemy opposite; `own` is where
    // the effect stands for a zone that names no fighter.
    Vec2 Place(const CharacterBehaviour& presenter, const CharacterBehaviour& enemy, Vec2 own) const;
};

// The effects of every skill, by skill and event, as the skill registry lists them under "effects".
// An event that a skill does not list shows the standard aura at the presenter's feet, so that the
// moves shared by many skills (a cast, a power-up) show something for each; "OnStart" shows only
// what is listed.
class SkillEffects {
public:
    static constexpr std::string_view kStandard = "EffectSkill";

    // Reads the registry's lists; an entry that names no skill, or a zone that is none of the five,
    // is a CombatDataError.
    static SkillEffects Load(const nlohmann::json& registry, std::string_view source);
    void Add(SkillEnum skill, VFXAndPos effect) { effects_[skill].push_back(std::move(effect)); }
    // The effects of one event of a skill.
    std::vector<VFXAndPos> For(SkillEnum skill, std::string_view event) const;

private:
    std::map<SkillEnum, std::vector<VFXAndPos>> effects_;
};

}  // namespace vashtel
