#pragma once

#include "platform/core/signal.h"
#include "platform/scene/component.h"

#include <string>

namespace vashtel {

class Sequence;

// The experience bar of a level-up: it fills from the fighter's experience before the fight to the
// experience after it, popping the level at each threshold it passes. A skip finishes the fill at
// once, still passing every level.
class ProgressiveLevelController : public Component {
public:
    // Paths below this object: the bar's fill, the level number, the "x / y" text and the skip.
    std::string slider = "Bar/Fill";
    std::string levelText = "Level";
    std::string xpText = "Bar/Value";
    std::string skipButton;
    float delay = 1;
    float xpPerSec = 40;
    Signal<> OnLevelUp;

    int level = 1;
    int initXP = 0, nextXP = 0;
    float curXP = 0, targetXP = 0;
    int lastShownXP = 0;

    void Skip();
    void PlayConfettiSound();

    static void Describe(Type<ProgressiveLevelController>& type);

protected:
    void Start() override;

private:
    void Progress(float value);
    void UpdateBar();
    void SetSkipShown(bool shown);
    Handle<Sequence> seq_;
};

// One stat row of the summary: the value counts up from before the fight to after it, and the
// gain pops beside it.
class UI_StatUpgrade : public Component {
public:
    std::string tierSprite;
    std::string statValue = "Value";
    std::string statUpgradeValue = "Gain";
    int statType = 0;
    float animTime = 0.75f;
    float popScale = 1.3f;
    float startValue = 0, endValue = 0;

    static void Describe(Type<UI_StatUpgrade>& type);

protected:
    void Start() override;
};

}  // namespace vashtel
