/*
 * Turns the registry's effect lists into a lookup by skill and event, then gives each effect its
 * spot on the stage. Load fills the map once from JSON, For picks out copies for one event, and
 * Place resolves the zone of such a copy against the two fighters as they stand at that moment.
 */
#include "combat/presentation/stage_fighter_effects.h"

#include "combat/engine/combat_tables.h"
#include "combat/presentation/stage_fighter.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>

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
    // Reached only by a zone value outside the five, which Load never stores; the offset is then
    // added without regard to facing.
    return own + Offset;
}

SkillEffects SkillEffects::Load(const nlohmann::json& registry, std::string_view source) {
    // The order must match the values of VFXInstanceZone, because the index found here is cast to
    // the enum: "EnemyBase" at index 2 becomes EnemyBase = 2.
    static constexpr std::array<std::string_view, 5> kZones = {"MyCharBase", "MyCharWeaponHolder", "EnemyBase",
                                                               "EnemyCenter", "MyCharCenter"};
    SkillEffects effects;
    if (!registry.is_array()) return effects;
    for (const auto& entry : registry) {
        const auto list = entry.find("effects");
        // Skipped before the skill name is checked, so an unknown name raises an error only in an
        // entry that has effects.
        if (list == entry.end()) continue;
        const std::string id = entry.value("skill", "");
        const SkillEnum skill = SkillFromName(id);
        if (!HasSkill(skill)) throw CombatDataError(fmt::format("{}: '{}' is not a skill", source, id));
        for (const auto& item : *list) {
            VFXAndPos effect;
            effect.eventName = item.value("event", "");
            effect.Particle = item.value("particle", "");
            const std::string zone = item.value("zone", "MyCharBase");
            const auto found = std::ranges::find(kZones, zone);
            if (found == kZones.end() || effect.eventName.empty())
                throw CombatDataError(
                    fmt::format("{}: {}: an effect needs an event and one of the five zones", source, id));
            effect.Zone = static_cast<VFXInstanceZone>(found - kZones.begin());
            // An offset without exactly two elements is ignored and leaves {0, 0}.
            if (const auto offset = item.find("offset"); offset != item.end() && offset->size() == 2)
                effect.Offset = {(*offset)[0].get<float>(), (*offset)[1].get<float>()};
            effects.Add(skill, std::move(effect));
        }
    }
    return effects;
}

std::vector<VFXAndPos> SkillEffects::For(SkillEnum skill, std::string_view event) const {
    std::vector<VFXAndPos> found;
    if (const auto listed = effects_.find(skill); listed != effects_.end()) {
        for (const VFXAndPos& effect : listed->second) {
            if (effect.eventName == event) found.push_back(effect);
        }
    }
    // An effect listed with an empty particle still counts as found, and so keeps the standard
    // aura away.
    if (found.empty() && event != "OnStart")
        found.push_back({std::string(event), VFXInstanceZone::MyCharBase, {0, 0}, std::string(kStandard)});
    return found;
}

}  // namespace vashtel
