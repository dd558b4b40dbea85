#include "combat/presentation/combat_text.h"

#include "platform/graphics/floating_number.h"
#include "platform/scene/object.h"

namespace vashtel {

bool CombatText::ShowsText(StageCue::Kind kind, TextInConmbat setting) {
    if (setting == TextInConmbat::None) return false;
    const bool number = kind == StageCue::Kind::Damage || kind == StageCue::Kind::Crit ||
                        kind == StageCue::Kind::SpiritDamage || kind == StageCue::Kind::Heal;
    return number || setting == TextInConmbat::All;
}

void CombatText::Show(StageCue::Kind kind, const std::string& name, Vec2 at, std::string text) {
    last_ = nullptr;
    if (!parent || !ShowsText(kind, Settings::Instance().TextInCombat())) return;
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    const float shift = (static_cast<float>(noise_ & 0xFFFF) / 32767.5f - 1.0f) * horizontalScatter;
    FloatingNumber* shown = FloatingNumber::Spawn(name, *parent, at + Vec2{shift, verticalOffset}, std::move(text));
    last_ = shown ? &shown->GetObject() : nullptr;
}

}  // namespace vashtel
