/*
 * Turns a kind, a stage place and a string into a floating number under `parent`, held back when
 * there is no parent or the player's setting hides the kind.
 */
#include "combat/presentation/combat_text.h"

#include "platform/graphics/floating_number.h"
#include "platform/scene/object.h"

namespace vashtel {

bool CombatText::Awake() {
    if (instance_ && instance_.Get() != this) return false;
    instance_ = Handle<CombatText>(this);
    return true;
}

bool CombatText::ShowsText(FloatingText kind, TextInConmbat setting) {
    if (setting == TextInConmbat::None) return false;
    const bool number = kind == FloatingText::Damage || kind == FloatingText::Crit ||
                        kind == FloatingText::SpiritDamage || kind == FloatingText::Heal;
    return number || setting == TextInConmbat::All;
}

void CombatText::Show(FloatingText kind, const std::string& name, Vec2 at, std::string text) {
    // Cleared before the checks, so a text that is held back leaves none rather than the one
    // before it.
    last_ = nullptr;
    if (!parent || !ShowsText(kind, Settings::Instance().TextInCombat())) return;
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    // The low 16 bits run from 0 to 65535, which maps to -1 to 1; with a scatter of 0.4 the text
    // lands at most 0.4 to either side.
    const float shift = (static_cast<float>(noise_ & 0xFFFF) / 32767.5f - 1.0f) * horizontalScatter;
    const bool word = kind == FloatingText::Skill || kind == FloatingText::Miss || kind == FloatingText::Block;
    const Vec2 place = stageToWorld ? stageToWorld(at) : at;
    FloatingNumber* shown = FloatingNumber::Spawn(
        name, *parent, place + Vec2{shift, verticalOffset + (word ? wordOffset : 0)}, std::move(text));
    last_ = shown ? &shown->GetObject() : nullptr;
}

}  // namespace vashtel
