#pragma once

#include "platform/core/value.h"

#include <string>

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
    // The effect's template.
    std::string Particle;

    // The place on the stage for the presenter's effect, with the enemy opposite; `own` is where
    // the effect stands for a zone that names no fighter.
    Vec2 Place(const CharacterBehaviour& presenter, const CharacterBehaviour& enemy, Vec2 own) const;
};

}  // namespace vashtel
