#pragma once

#include "foundation/binding/control.h"
#include "lobby/rewards/lootbox_model.h"
#include "platform/ui/child_ref.h"

#include <optional>
#include <string>

namespace vashtel {

class Label;
class Tween;

// The caption of a chest tier: "UI_Rarity_<name>" translated, in the text effect of its tier.
std::string RarityCaption(int tier);

// One chest opening: each tap shakes the chest, raises it one rarity while it is below its
// contents' rarity, and once there breaks it open and shows the reward panel of its first item.
// The same panel serves the level-ups, the house levels and the seasons.
class OpenLootboxController : public BaseControlModel<LastLootbox> {
public:
    int clicksNeeded = 0;
    int clicksCounter = 0;
    int lastRarityIdx = -1;
    int background = 0;
    bool canClick = true;

    // Paths below the panel: the rarity caption, the tap's effect and what shakes.
    std::string rarityText = "LootBox/Rarity";
    std::string tapEffect = "LootBox/TapEffect";
    std::string shakeTarget = "LootBox/Chest";
    std::string continueButton = "Continue";
    // The operation of the control above the opening that the continue button runs once the
    // reward shows: the level-up goes to its summary, the house claim closes.
    std::string continueWith;

    std::string Animation() const { return animation_; }
    std::string AnimationTrack2() const { return animationTrack2_; }
    // Read once: the chest queues it, and a later refresh does not queue it again.
    std::string AddAnimation() const {
        std::string queued = addAnimation_.value_or("");
        addAnimation_.reset();
        return queued;
    }
    bool Reset() const { return true; }
    void Reset(bool);
    std::string RarityCaptionText() const { return caption_; }
    // The caption takes the colour of the tier it names.
    Color RarityCaptionColor() const;

    void TapToOpen();
    void OnChangeLights();
    void OnUpgrade();
    void OnOpen();
    void OnShowBox() {}
    void OnAppearWeapon();
    void OnContinue();

    // The panel below the opening node for the first item's type.
    static std::string RewardPanelSuffix(RewardType type);

    // The backdrop below follows the tier with every refresh.
    void Raise() override;

    static void Describe(Type<OpenLootboxController>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateCaption(int tier);
    void BeginShake();
    void StopShake();
    std::string NodePath();

    std::string animation_, animationTrack2_;
    mutable std::optional<std::string> addAnimation_;
    std::string caption_;
    Handle<Tween> shake_;
    Vec2 shakeOrigin_{0, 0};
    std::optional<std::string> path_;
};

// The backdrop of the opening, one picture per tier and a neutral one.
class ProggresiveBackgroundController : public BaseControlModelNoDataModel {
public:
    int background() const { return background_; }
    void background(int value) {
        background_ = value;
        Raise();
    }
    bool isDeafult() const { return background_ == -1; }
    bool isCommon() const { return background_ == 0; }
    bool isUncommon() const { return background_ == 1; }
    bool isRare() const { return background_ == 2; }
    bool isEpic() const { return background_ == 3; }
    bool isLegendary() const { return background_ == 4; }

    static void Describe(Type<ProggresiveBackgroundController>& type);

private:
    int background_ = -1;
};

}  // namespace vashtel
