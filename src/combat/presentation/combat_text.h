#pragma once

#include "backend/settings/settings.h"
#include "platform/core/handle.h"
#include "platform/core/value.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vashtel {

class Object;

// The kinds of floating text: the numbers of blows and heals, and the words of skills, misses and
// blocks.
enum class FloatingText { Damage, Crit, SpiritDamage, Heal, Skill, Miss, Block };

// The floating numbers and words over the fighters. Each kind comes from its own template and
// appears `verticalOffset` over the place it is given, words `wordOffset` higher still so that a
// skill's name and its heal both read, shifted a little sideways at random so that blows in a row do
// not cover each other; the player's combat-text setting decides which show. The stage that owns it
// makes it the one the fighters reach when the stage wakes.
class CombatText : public Trackable {
public:
    std::string damageTemplate = "DamageNumber";
    std::string critTemplate = "DamageNumber";
    std::string damageSpiritTemplate = "DamageNumber";
    std::string skillTemplate = "HealNumber";
    std::string healTemplate = "HealNumber";
    std::string missTemplate = "HealNumber";
    std::string blockTemplate = "HealNumber";
    float verticalOffset = 2;
    float wordOffset = 0;
    float horizontalScatter = 0.4f;
    // The object the texts are made under.
    Object* parent = nullptr;
    // Where a place given in the stage's own terms (along the floor, and above it) is in the world;
    // unset, places are the world's.
    std::function<Vec2(Vec2)> stageToWorld;

    // The texts of the stage in use, none once that stage has gone.
    static CombatText* Instance() { return instance_.Get(); }
    // Becomes the texts that the fighters reach, unless another stage's are still there: there is
    // one at a time.
    bool Awake();

    // Whether the setting shows a kind: numbers unless nothing is shown, words only when everything is.
    static bool ShowsText(FloatingText kind, TextInConmbat setting);

    void ShowDamage(Vec2 at, const std::string& value) { Show(FloatingText::Damage, damageTemplate, at, value); }
    void ShowCrit(Vec2 at, const std::string& value) { Show(FloatingText::Crit, critTemplate, at, value); }
    void ShowSpiritualDamage(Vec2 at, const std::string& value) {
        Show(FloatingText::SpiritDamage, damageSpiritTemplate, at, value);
    }
    void ShowHeal(Vec2 at, const std::string& value) { Show(FloatingText::Heal, healTemplate, at, value); }
    void ShowSkill(Vec2 at, const std::string& text) { Show(FloatingText::Skill, skillTemplate, at, text); }
    void ShowMiss(Vec2 at, const std::string& text) { Show(FloatingText::Miss, missTemplate, at, text); }
    void ShowBlock(Vec2 at, const std::string& text) { Show(FloatingText::Block, blockTemplate, at, text); }

    // The object of the last text shown, or none.
    Object* Last() const { return last_; }

private:
    void Show(FloatingText kind, const std::string& name, Vec2 at, std::string text);
    Object* last_ = nullptr;
    // A small generator of its own, so that the texts never disturb the game's draws.
    std::uint32_t noise_ = 0x9E3779B9u;
    static inline Handle<CombatText> instance_;
};

}  // namespace vashtel
