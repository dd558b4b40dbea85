/*
 * Drives the skeleton of the opening chest. OnEnable reads the colours, connects to the skeleton's
 * events, puts on the skin and looks up the light slots, in that order. After that, names written
 * to the animation properties start animations, and the events these fire come back through
 * OnEvent, which tints the lights where needed and emits the matching signal. ChestVFXManager
 * listens to its own object's skeleton and plays particles without going through
 * LootboxController.
 */
#include "lobby/rewards/lootbox_chest.h"

#include "foundation/audio/audio_manager.h"
#include "lobby/rewards/lootbox_model.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/animation/value_tween.h"
#include "platform/core/log.h"
#include "platform/graphics/particle_system.h"
#include "platform/scene/object.h"

#include <sstream>

namespace vashtel {
namespace {

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

void Play(SoundType type) {
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(type);
}

}  // namespace

// The grades of one family share a skin, so rarity does not show here, and a number with no case
// of its own gets the default icon. The name must also exist in the skeleton's data, which
// ApplySkin checks.
std::string ChestKindSkin(int box) {
    switch (static_cast<Lootbox>(box)) {
        case Lootbox::Blacksmith:
        case Lootbox::BlacksmithUncommon:
        case Lootbox::BlacksmithRare:
        case Lootbox::BlacksmithEpic:
        case Lootbox::BlacksmithLegendary: return "Icon_Anvil";
        case Lootbox::Nexus: return "Icon_Fragment";
        case Lootbox::TomeGen: return "Icon_Ability1";
        case Lootbox::TomeClass: return "Icon_Ability2";
        case Lootbox::CombatChest:
        case Lootbox::CombatChestUncommon:
        case Lootbox::CombatChestRare:
        case Lootbox::CombatChestEpic:
        case Lootbox::CombatChestLegendary: return "Icon_CombatReward";
        case Lootbox::TovrinBox:
        case Lootbox::TovrinBoxCommon:
        case Lootbox::TovrinBoxUncommon:
        case Lootbox::TovrinBoxRare:
        case Lootbox::TovrinBoxEpic:
        case Lootbox::TovrinBoxLegendary: return "Icon_GeneralReward";
        case Lootbox::EstilistChest: return "Icon_Skin";
        case Lootbox::MinerBox: return "Icon_Pickaxe";
        default: return "Icon_Default";
    }
}

// The figure is built on first use, so callers need not wait for it. Null means there is no
// component or its figure could not be built.
SkeletonGraphic* LootboxController::Graphic() const {
    auto* graphic = GetObject().GetComponent<SkeletonGraphic>();
    if (graphic && !graphic->Figure().IsValid()) graphic->Initialize(false);
    return graphic && graphic->Figure().IsValid() ? graphic : nullptr;
}

void LootboxController::OnEnable() {
    currentSlot = 0;
    palette_.clear();
    for (const auto& word : Words(colors)) {
        Color color;
        // A word that is no colour is dropped and the later ones move up: with three words and an
        // unreadable second, index 1 holds the third.
        if (ParseColor(word, color)) palette_.push_back(color);
    }
    SkeletonGraphic* graphic = Graphic();
    if (!graphic) return;
    events_ = graphic->GetAnimationState()->EventFired.Connect(
        [this](TrackEntry&, const SkeletonEvent& event) { OnEvent(event.name); });
    ApplySkin();
    slots_.clear();
    Skeleton& skeleton = *graphic->GetSkeleton();
    for (const auto& name : Words(slotNames)) {
        if (Slot* slot = skeleton.FindSlot(name)) {
            // The index is kept rather than the pointer, and is looked up in the skeleton again at
            // each use.
            slots_.push_back(slot->index);
        } else {
            Log::Warning("Slot '{}' no encontrado.", name);
        }
    }
}

// Without slots, ChangeSlotColors has nothing to tint while the chest is disabled. OnEnable builds
// both again.
void LootboxController::OnDisable() {
    slots_.clear();
    events_.Disconnect();
}

void LootboxController::ApplySkin() {
    SkeletonGraphic* graphic = Graphic();
    if (!graphic) return;
    const auto& data = graphic->GetSkeleton()->Data();
    std::string kind = ChestKindSkin(LastLootbox::Instance().ChestKind());
    bool base = data.FindSkin("Box") != nullptr, found = data.FindSkin(kind) != nullptr;
    // Both skins must exist, otherwise the worn skin and kindSkin_ stay as they were.
    if (!base || !found) {
        Log::Warning("Skin no encontrada. Base: {}, Nueva: {}", base ? "True" : "False", found ? "True" : "False");
        return;
    }
    kindSkin_ = kind;
    Skeleton& skeleton = *graphic->GetSkeleton();
    // A Blacksmith chest gives "Box+Icon_Anvil". Going back to the setup pose makes the slots take
    // the new skin's attachments. It also resets their colours, so it has to come before any tint.
    skeleton.SetSkin("Box+" + kind);
    skeleton.SetSlotsToSetupPose();
    graphic->Figure().Pose();
}

// Plays once on track 0 in place of what runs there, while AnimationTrack2 uses track 1 and leaves
// this one running. An empty name changes nothing.
void LootboxController::Animation(const std::string& name) {
    if (name.empty()) return;
    if (SkeletonGraphic* graphic = Graphic()) graphic->GetAnimationState()->SetAnimation(0, name, false);
}

void LootboxController::AnimationTrack2(const std::string& name) {
    if (name.empty()) return;
    if (SkeletonGraphic* graphic = Graphic()) graphic->GetAnimationState()->SetAnimation(1, name, false);
}

// Queues a looping animation behind the current one on track 0. It has to be written after
// Animation, which would otherwise replace it.
void LootboxController::AddAnimation(const std::string& name) {
    if (name.empty()) return;
    if (SkeletonGraphic* graphic = Graphic()) graphic->GetAnimationState()->AddAnimation(0, name, true, 0);
}

// The argument is ignored: writing false enables the graphic just as true does.
void LootboxController::Reset(bool) {
    if (auto* graphic = GetObject().GetComponent<SkeletonGraphic>()) graphic->SetEnabled(true);
}

void LootboxController::ChangeSlotColors(int index) {
    if (palette_.empty()) return;
    int count = static_cast<int>(palette_.size());
    // currentSlot is a position in the palette, not a skeleton slot. The double modulo wraps both
    // ways: with three colours, 3 gives 0 and -1 gives (-1 + 3) % 3 = 2.
    currentSlot = ((index % count) + count) % count;
    SkeletonGraphic* graphic = Graphic();
    if (!graphic) return;
    Color target = palette_[static_cast<std::size_t>(currentSlot)];
    for (int index : slots_) {
        // Starting from the slot's present colour avoids a jump. The tween holds a handle because
        // the graphic may be gone before it ends.
        Color from = graphic->GetSkeleton()->Slots()[static_cast<std::size_t>(index)].color;
        Handle<SkeletonGraphic> owner(graphic);
        TweenValue<Color>(from, target, transitionDuration,
                          [owner, index](Color value) {
                              if (SkeletonGraphic* alive = owner.Get())
                                  alive->GetSkeleton()->Slots()[static_cast<std::size_t>(index)].color = value;
                          })
            .SetEase(Ease::Linear)
            .SetTarget(*graphic);
    }
}

// Names are tested in order and the first match wins, so if two properties hold the same name only
// the earlier one acts. Tints start before the signal, so listeners find currentSlot already
// updated.
void LootboxController::OnEvent(const std::string& name) {
    if (name == explotionVFXEvent) {
        Play(SoundType::LootboxOpen);
        ChangeSlotColors(0);
        onOpenEvent.Emit();
    } else if (name == changeBG) {
        onChangeBGEvent.Emit();
    } else if (name == changeLights) {
        ChangeSlotColors(currentSlot + 1);
        onChangeLightsEvent.Emit();
    } else if (name == appearRewardEvent) {
        onAppearRewardEvent.Emit();
    } else if (name == upgradeEvent) {
        onUpgradeEvent.Emit();
    }
}

void LootboxController::Describe(Type<LootboxController>& type) {
    using C = LootboxController;
    type.Property("lootboxType", &C::lootboxType)
        .Property("slotNames", &C::slotNames)
        .Property("colors", &C::colors)
        .Property("transitionDuration", &C::transitionDuration)
        .Property("explotionVFXEvent", &C::explotionVFXEvent)
        .Property("changeBG", &C::changeBG)
        .Property("changeLights", &C::changeLights)
        .Property("appearRewardEvent", &C::appearRewardEvent)
        .Property("upgradeEvent", &C::upgradeEvent)
        .Property("Animation", static_cast<std::string (C::*)() const>(&C::Animation),
                  static_cast<void (C::*)(const std::string&)>(&C::Animation))
        .Property("AnimationTrack2", static_cast<std::string (C::*)() const>(&C::AnimationTrack2),
                  static_cast<void (C::*)(const std::string&)>(&C::AnimationTrack2))
        .Property("AddAnimation", static_cast<std::string (C::*)() const>(&C::AddAnimation),
                  static_cast<void (C::*)(const std::string&)>(&C::AddAnimation))
        .Property("Reset", static_cast<bool (C::*)() const>(&C::Reset), static_cast<void (C::*)(bool)>(&C::Reset))
        .Event("onOpenEvent", &C::onOpenEvent)
        .Event("onShowBoxEvent", &C::onShowBoxEvent)
        .Event("onChangeBGEvent", &C::onChangeBGEvent)
        .Event("onChangeLightsEvent", &C::onChangeLightsEvent)
        .Event("onAppearRewardEvent", &C::onAppearRewardEvent)
        .Event("onUpgradeEvent", &C::onUpgradeEvent);
}

// The connection lasts until OnDestroy, so disabling this component does not end it, whereas
// LootboxController listens only while enabled. Without a valid figure at this point nothing is
// connected.
void ChestVFXManager::Start() {
    auto* graphic = GetObject().GetComponent<SkeletonGraphic>();
    if (graphic && !graphic->Figure().IsValid()) graphic->Initialize(false);
    if (!graphic || !graphic->Figure().IsValid()) return;
    events_ = graphic->GetAnimationState()->EventFired.Connect([this](TrackEntry&, const SkeletonEvent& event) {
        // Both names are tried for every event.
        if (event.name == changeLightsEvent && !changeLightsParticles.empty()) {
            Play(changeLightsParticles);
            // An empty path holds back the signal too, but a path that finds no object does not,
            // since Play just returns.
            onChangeLightsEvent.Emit();
        }
        if (event.name == explosionVFXEvent && !explosionVFXParticles.empty()) {
            Play(explosionVFXParticles);
            onExplosionVFXEvent.Emit();
        }
    });
}

void ChestVFXManager::Play(const std::string& path) {
    Object* object = GetObject().Find(path);
    if (!object) return;
    // Content may keep the object inactive, so it is switched on before its systems play. It stays
    // active afterwards, and a later event plays them again.
    object->SetActive(true);
    std::vector<ParticleSystem*> systems;
    object->GetComponentsInChildren(systems);
    for (auto* system : systems) system->Play();
}

void ChestVFXManager::Describe(Type<ChestVFXManager>& type) {
    using C = ChestVFXManager;
    type.Property("changeLightsEvent", &C::changeLightsEvent)
        .Property("explosionVFXEvent", &C::explosionVFXEvent)
        .Property("changeLightsParticles", &C::changeLightsParticles)
        .Property("explosionVFXParticles", &C::explosionVFXParticles)
        .Event("onChangeLightsEvent", &C::onChangeLightsEvent)
        .Event("onExplosionVFXEvent", &C::onExplosionVFXEvent);
}

}  // namespace vashtel
