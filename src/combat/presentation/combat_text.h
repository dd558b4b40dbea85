#pragma once

#include "backend/settings/settings.h"
#include "combat/presentation/stage_fighter.h"
#include "platform/core/value.h"

#include <cstdint>
#include <string>

namespace vashtel {

class Object;

// The floating numbers and words over the fighters. Each kind comes from its own template and
// appears `verticalOffset` over the place it is given, shifted a little sideways at random so that
// blows in a row do not cover each other; the player's combat-text setting decides which show.
class CombatText {
public:
    std::string damageTemplate = "DamageNumber";
    std::string critTemplate = "DamageNumber";
    std::string damageSpiritTemplate = "DamageNumber";
    std::string skillTemplate = "HealNumber";
    std::string healTemplate = "HealNumber";
    std::string missTemplate = "HealNumber";
    std::string blockTemplate = "HealNumber";
    float verticalOffset = 2;
    float horizontalScatter = 0.4f;
    // The object the texts are made under.
    Object* parent = nullptr;

    // Whether the setting shows a kind: numbers unless nothing is shown, words only when everything is.
    static bool ShowsText(StageCue::Kind kind, TextInConmbat setting);

    void ShowDamage(Vec2 at, const std::string& value) { Show(StageCue::Kind::Damage, damageTemplate, at, value); }
    void ShowCrit(Vec2 at, const std::string& value) { Show(StageCue::Kind::Crit, critTemplate, at, value); }
    void ShowSpiritualDamage(Vec2 at, const std::string& value) {
        Show(StageCue::Kind::SpiritDamage, damageSpiritTemplate, at, value);
    }
    void ShowHeal(Vec2 at, const std::string& value) { Show(StageCue::Kind::Heal, healTemplate, at, value); }
    void ShowSkill(Vec2 at, const std::string& text) { Show(StageCue::Kind::Skill, skillTemplate, at, text); }
    void ShowMiss(Vec2 at, const std::string& text) { Show(StageCue::Kind::Miss, missTemplate, at, text); }
    void ShowBlock(Vec2 at, const std::string& text) { Show(StageCue::Kind::Block, blockTemplate, at, text); }

    // The object of the last text shown, or none.
    Object* Last() const { return last_; }

private:
    void Show(StageCue::Kind kind, const std::string& name, Vec2 at, std::string text);
    Object* last_ = nullptr;
    // A small generator of its own, so that the texts never disturb the game's draws.
    std::uint32_t noise_ = 0x9E3779B9u;
};

}  // namespace vashtel
