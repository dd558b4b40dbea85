/*
 * Runs a chest opening as a small state machine driven by taps and by operations registered by
 * name. Enabling resets the chest from the last lootbox record; TapToOpen then picks the upgrade
 * or the opening animation and locks further steps. OnUpgrade raises the tier and unlocks the tap,
 * OnOpen settles the last tier, OnAppearWeapon shows the panel of the first item and OnContinue
 * hands over to another control. The tier count, the caption and the backdrop number move
 * together, and Raise passes that number to the backdrop.
 */
#include "lobby/rewards/lootbox_opening.h"

#include "foundation/navigation/show_behaviour.h"
#include "lobby/rewards/reward_effects.h"
#include "lobby/rewards/reward_names.h"
#include "platform/animation/transform_tweens.h"
#include "platform/core/log.h"
#include "platform/device/localization.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace vashtel {
namespace {

void Show(const std::string& path) {
    if (auto* root = RootShowBehaviour::Instance()) root->Show(path, false);
}

}  // namespace

std::string RarityCaption(int tier) {
    // An unknown tier has an empty name, which skips the lookup of a bare "UI_Rarity_" key.
    std::string name(EnumName(static_cast<Rarity>(tier)));
    std::string text = name.empty() ? "" : Localization::Get("UI_Rarity_" + name);
    switch (tier) {
        case 1: return "<shake>" + text + "</shake>";
        case 2: return "<wave>" + text + "</wave>";
        case 3: return "<bounce>" + text + "</bounce>";
        case 4: return "<shake><bounce>" + text + "</bounce></shake>";
        default: return text;
    }
}

std::string OpenLootboxController::RewardPanelSuffix(RewardType type) {
    switch (type) {
        case RewardType::Weapon: return ".Weapon";
        case RewardType::Spirit: return ".Spirit";
        case RewardType::SkillClass:
        case RewardType::SkillGral: return ".Skill";
        case RewardType::AttireBasic:
        case RewardType::AttirePremium: return ".Attire";
        // Every kind without a panel of its own lands here, including currencies and the repeated
        // payouts.
        default: return ".Resources";
    }
}

void OpenLootboxController::OnEnable() {
    // The cached path is dropped first, because Reset below may ask for it again and the node may
    // be shown elsewhere this time.
    path_.reset();
    Reset(true);
    BaseControlModel<LastLootbox>::OnEnable();
}

void OpenLootboxController::OnDisable() {
    // The chest goes back to its resting place before the panel is left, so the next opening does
    // not start from a shaken position.
    StopShake();
    // -1 selects the neutral backdrop; the Raise that follows is what carries it there.
    background = -1;
    Raise();
    BaseControlModel<LastLootbox>::OnDisable();
}

// The node's own path, taken while it is shown; the reward panels hang below it.
std::string OpenLootboxController::NodePath() {
    if (!path_) {
        if (auto* node = GetObject().GetComponent<BaseShowBehaviour>()) path_ = node->GetCurrentPath();
    }
    return path_.value_or("");
}

// The argument is ignored: writing the bound Reset property with either value restarts the
// opening.
void OpenLootboxController::Reset(bool) {
    background = 0;
    if (Object* button = GetObject().Find(continueButton)) button->SetActive(false);
    // An inactive panel gets only the neutral parts of the reset: no sound, no animation and no
    // new click counts.
    if (GetObject().IsActiveInHierarchy()) {
        PlaySound(SoundType::LootboxAppear);
        animation_ = "Chest_Appear";
        addAnimation_ = "Idle";
        canClick = true;
        const auto& box = LastLootbox::Instance();
        if (box.lootbox && !box.lootbox->empty()) {
            Show(NodePath() + ".LootBox");
            clicksCounter = 0;
            // The first item's rarity is the number of upgrades before the chest opens. With
            // rarity 2, taps one and two play "Upgrade", OnUpgrade brings the counter to 1 and
            // then 2, and the third tap finds 2 < 2 false and plays "Open_Chest". Rarity 0 opens
            // on the first tap.
            clicksNeeded = static_cast<int>(box.lootbox->front().rarity);
            UpdateCaption(clicksCounter);
        }
    }
    Raise();
}

void OpenLootboxController::UpdateCaption(int tier) {
    // The same tier again leaves the label alone, so its text is not set anew; lastRarityIdx
    // starts at -1 so that tier 0 counts as a change.
    if (tier == lastRarityIdx) return;
    lastRarityIdx = tier;
    caption_ = RarityCaption(tier);
    ChildRef<Label> label;
    label.SetPath(rarityText);
    if (Label* found = label.Get(GetObject())) found->SetText(caption_);
}

Color OpenLootboxController::RarityCaptionColor() const { return RarityBaseColor(lastRarityIdx); }

void OpenLootboxController::TapToOpen() {
    ChildRef<Object> effect;
    effect.SetPath(tapEffect);
    PlayEffect(effect.Get(GetObject()));
    PlaySound(SoundType::ClickLootbox);
    animationTrack2_ = "Track01-Shake";
    // A tap during a running step still gets its effect and sound, but it may not start a second
    // step.
    if (!canClick) return;
    BeginShake();
    // The lock holds until OnUpgrade or Reset lifts it; OnOpen leaves it closed, so an opened
    // chest cannot be opened twice.
    canClick = false;
    if (clicksCounter < clicksNeeded) {
        animation_ = "Upgrade";
        addAnimation_ = "Idle";
    } else {
        animation_ = "Open_Chest";
    }
    Raise();
}

void OpenLootboxController::Raise() {
    // The backdrop has no data model of its own to follow, so the number is handed over here,
    // before this panel's bindings refresh.
    if (auto* backdrop = GetObject().GetComponentInChildren<ProggresiveBackgroundController>(true)) {
        backdrop->background(background);
    }
    BaseControlModel<LastLootbox>::Raise();
}

void OpenLootboxController::OnChangeLights() {
    // The counter still holds the tier being left, so this has to run before OnUpgrade increments
    // it: 0 sounds the rise to uncommon, 3 the rise to legendary.
    switch (clicksCounter) {
        case 0: PlaySound(SoundType::LootboxUpgradeUncommon); break;
        case 1: PlaySound(SoundType::LootboxUpgradeRare); break;
        case 2: PlaySound(SoundType::LootboxUpgradeEpic); break;
        case 3: PlaySound(SoundType::LootboxUpgradeLegendary); break;
        default: break;
    }
}

void OpenLootboxController::OnUpgrade() {
    StopShake();
    // The finished animations are cleared before Raise, otherwise the refresh would offer
    // "Upgrade" to the bindings again.
    animation_.clear();
    addAnimation_.reset();
    animationTrack2_.clear();
    ++clicksCounter;
    background = clicksCounter;
    UpdateCaption(clicksCounter);
    canClick = true;
    Raise();
}

void OpenLootboxController::OnOpen() {
    StopShake();
    background = clicksCounter;
    UpdateCaption(clicksCounter);
    // Only the backdrop is refreshed here; this panel's own bindings, with "Open_Chest" still in
    // them, are not raised again.
    if (auto* backdrop = GetObject().GetComponentInChildren<ProggresiveBackgroundController>(true)) {
        backdrop->background(background);
    }
}

void OpenLootboxController::OnAppearWeapon() {
    const auto& box = LastLootbox::Instance();
    if (!box.lootbox || box.lootbox->empty()) return;
    // The opening follows the first item alone, so the order of the lootbox list decides which
    // panel appears.
    Show(NodePath() + RewardPanelSuffix(box.lootbox->front().type));
    if (Object* button = GetObject().Find(continueButton)) button->SetActive(true);
}

void OpenLootboxController::OnContinue() {
    // The step that holds the opening may sit on the same node or on one above it.
    for (Object* object = &GetObject(); object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* control = dynamic_cast<BaseControlModel<>*>(component.get());
            // This controller sits on the first node searched and must not be taken for its own
            // successor.
            if (!control || control == this) continue;
            const TypeInfo* type = Types::OfObject(*control);
            // The nearest node with a matching operation wins, and the search ends there.
            if (const MethodInfo* method = type ? type->FindMethod(continueWith) : nullptr) {
                method->invoke(*control, {});
                return;
            }
        }
    }
    Log::Warning("the chest's continue finds no operation '{}'", continueWith);
}

void OpenLootboxController::BeginShake() {
    // Ending an earlier shake first puts the object back, so the origin read below is a resting
    // position and not a point in mid-shake.
    StopShake();
    PlaySound(SoundType::LootboxShake);
    ChildRef<Object> target;
    target.SetPath(shakeTarget);
    Object* object = target.Get(GetObject());
    // Without the named child the whole panel shakes; StopShake repeats this choice to restore the
    // same object.
    if (!object) object = &GetObject();
    shakeOrigin_ = object->Position();
    Tween& shake = Shake(*object, TransformPart::Position, {10, 10}, 0.4, 10);
    shake.SetLoops(-1, LoopType::Restart);
    shake_ = Handle<Tween>(&shake);
}

void OpenLootboxController::StopShake() {
    Tween* shake = shake_.Get();
    if (!shake) return;
    // The tween must end before the position is restored, or it could move the object again.
    shake->Kill();
    shake_ = {};
    ChildRef<Object> target;
    target.SetPath(shakeTarget);
    Object* object = target.Get(GetObject());
    if (!object) object = &GetObject();
    object->SetPosition(shakeOrigin_);
}

void OpenLootboxController::Describe(Type<OpenLootboxController>& type) {
    using C = OpenLootboxController;
    // Reset is overloaded as getter and setter, so the casts name which one each slot takes.
    type.Property("rarityText", &C::rarityText)
        .Property("tapEffect", &C::tapEffect)
        .Property("shakeTarget", &C::shakeTarget)
        .Property("continueButton", &C::continueButton)
        .Property("continueWith", &C::continueWith)
        .Property("clicksNeeded", &C::clicksNeeded)
        .Property("clicksCounter", &C::clicksCounter)
        .Property("background", &C::background)
        .Property("canClick", &C::canClick)
        .Property("Animation", &C::Animation)
        .Property("AnimationTrack2", &C::AnimationTrack2)
        .Property("AddAnimation", &C::AddAnimation)
        .Property("Reset", static_cast<bool (C::*)() const>(&C::Reset), static_cast<void (C::*)(bool)>(&C::Reset))
        .Property("RarityCaption", &C::RarityCaptionText)
        .Property("RarityCaptionColor", &C::RarityCaptionColor)
        .Method("TapToOpen", &C::TapToOpen)
        .Method("OnChangeLights", &C::OnChangeLights)
        .Method("OnUpgrade", &C::OnUpgrade)
        .Method("OnOpen", &C::OnOpen)
        .Method("OnShowBox", &C::OnShowBox)
        .Method("OnAppearWeapon", &C::OnAppearWeapon)
        .Method("OnContinue", &C::OnContinue);
}

void ProggresiveBackgroundController::Describe(Type<ProggresiveBackgroundController>& type) {
    using C = ProggresiveBackgroundController;
    // The casts separate the getter from the setter of the same name; the setter also raises the
    // backdrop.
    type.Property("background", static_cast<int (C::*)() const>(&C::background),
                  static_cast<void (C::*)(int)>(&C::background))
        .Property("isDeafult", &C::isDeafult)
        .Property("isCommon", &C::isCommon)
        .Property("isUncommon", &C::isUncommon)
        .Property("isRare", &C::isRare)
        .Property("isEpic", &C::isEpic)
        .Property("isLegendary", &C::isLegendary);
}

}  // namespace vashtel
