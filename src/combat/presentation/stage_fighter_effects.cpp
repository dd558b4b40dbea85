#include "combat/presentation/stage_fighter_effects.h"

#include "combat/presentation/stage_fighter.h"

namespace vashtel {

Vec2 VFXAndPos::Place(const CharacterBehaviour& presenter, const CharacterBehaviour& enemy, Vec2 own) const {
    auto around = [&](const CharacterBehaviour& owner, Vec2 anchor) {
        return anchor + Offset * static_cast<float>(owner.LocalDirecction);
    };
    switch (Zone) {
        case VFXInstanceZone::MyCharBase: return around(presenter, presenter.CharacterBase());
        case VFXInstanceZone::MyCharWeaponHolder: return around(presenter, presenter.WeaponHolder());
        case VFXInstanceZone::EnemyBase: return around(enemy, enemy.CharacterBase());
        case VFXInstanceZone::EnemyCenter: return around(enemy, enemy.CharacterHip());
        case VFXInstanceZone::MyCharCenter: return around(presenter, presenter.CharacterChest());
    }
    return own + Offset;
}

}  // namespace vashtel
