#pragma once

#include "platform/core/signal.h"
#include "platform/core/value.h"
#include "platform/scene/component.h"

#include <string>
#include <vector>

namespace vashtel {

class ParticleSystem;
class SkeletonGraphic;

// The kind skin that a chest of that number wears over its "Box".
std::string ChestKindSkin(int box);

// The chest on the opening panel: it plays what the panel asks of it, wears the skin of its kind,
// tints its light slots by tier, and relays the moments of its animations to the panel.
class LootboxController : public Component {
public:
    // What a chest is drawn as, for content that tags one chest; the worn skin follows the rewards.
    enum class LootboxType { Ability, Anvil, Fragment, Pickaxe, Skin };
    LootboxType lootboxType = LootboxType::Ability;

    Signal<> onOpenEvent, onShowBoxEvent, onChangeBGEvent, onChangeLightsEvent, onAppearRewardEvent, onUpgradeEvent;

    // The slots that take the light colours, and the colours by index, each written with spaces.
    std::string slotNames;
    std::string colors;
    float transitionDuration = 0.5f;
    // The names of the animations' events that the relays follow.
    std::string explotionVFXEvent = "Explosion";
    std::string changeBG = "ChangeBG";
    std::string changeLights = "ChangeLights";
    std::string appearRewardEvent = "AppearReward";
    std::string upgradeEvent = "Upgrade";
    int currentSlot = 0;

    // Each write plays the animation at once; reading gives nothing, so a binding plays it again only
    // when the panel names it again.
    std::string Animation() const { return ""; }
    void Animation(const std::string& name);
    std::string AnimationTrack2() const { return ""; }
    void AnimationTrack2(const std::string& name);
    std::string AddAnimation() const { return ""; }
    void AddAnimation(const std::string& name);
    bool Reset() const { return true; }
    void Reset(bool);

    void ChangeSlotColors(int index);
    void ResetSlotColors() { ChangeSlotColors(0); }
    // The kind skin now worn, for checks.
    const std::string& KindSkin() const { return kindSkin_; }

    static void Describe(Type<LootboxController>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SkeletonGraphic* Graphic() const;
    void ApplySkin();
    void OnEvent(const std::string& name);

    std::vector<int> slots_;
    std::vector<Color> palette_;
    std::string kindSkin_;
    Connection events_;
};

// The chest's particles beside it: light sparks as the lights change, a burst as it opens.
class ChestVFXManager : public Component {
public:
    std::string changeLightsEvent = "ChangeLights";
    std::string explosionVFXEvent = "Explosion";
    // Paths of the particle systems below this object, either may be left empty.
    std::string changeLightsParticles;
    std::string explosionVFXParticles;
    Signal<> onChangeLightsEvent, onExplosionVFXEvent;

    static void Describe(Type<ChestVFXManager>& type);

protected:
    void Start() override;
    void OnDestroy() override { events_.Disconnect(); }

private:
    void Play(const std::string& path);
    Connection events_;
};

// Content names a chest's kind ("Anvil") or gives its number.
template <>
struct ValueTraits<LootboxController::LootboxType> {
    using Kind = LootboxController::LootboxType;
    static constexpr ValueKind kind = ValueKind::Int;
    static Value To(Kind v) { return static_cast<std::int64_t>(v); }
    static bool From(const Value& value, Kind& out) {
        int number = 0;
        if (!ValueTraits<int>::From(value, number) || number < 0 || number > 4) return false;
        out = static_cast<Kind>(number);
        return true;
    }
    static bool Parse(std::string_view text, Kind& out) {
        static constexpr std::string_view kNames[] = {"Ability", "Anvil", "Fragment", "Pickaxe", "Skin"};
        for (int i = 0; i < 5; ++i) {
            if (text == kNames[i]) return out = static_cast<Kind>(i), true;
        }
        int number = 0;
        return ParseNumber(text, number) && From(static_cast<std::int64_t>(number), out);
    }
};

}  // namespace vashtel
