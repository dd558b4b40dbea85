#pragma once

#include "platform/scene/component.h"

#include <string>

namespace vashtel {

class CanvasGroup;
class RectTransform;
struct FighterData;

// The opening of an example fight: the two fighters run in from the sides to their places, each in
// its look from the stored record when its figure is a placeholder for one, the player's fighter is
// named, and after a while the whole intro fades away.
class UIShowExampleCombat : public Component {
public:
    static constexpr double kFade = 0.2;

    // Parts by their path from this object.
    std::string myFighterName = "MyName";
    std::string charSC1 = "Fighter1";
    std::string charSC2 = "Fighter2";
    float timeToHide = 3;
    float secsToReach = 0.8f;
    // The stored record to show, a content file.
    std::string combatJSON = "records/OnBoarding.json";

    void Show(CanvasGroup* group = nullptr);
    void Hide(double delay, std::function<void()> onComplete = {});
    bool Started() const { return started_; }

    static void Describe(Type<UIShowExampleCombat>& type);

protected:
    void Awake() override;
    void Start() override;

private:
    Task<> Intro();
    void RunIn();
    RectTransform* Figure(const std::string& path) const;
    void Dress(const std::string& path, const FighterData* fighter) const;
    static void Animate(RectTransform& figure, const char* animation, bool loop);

    Vec2 rest1_{}, rest2_{};
    bool started_ = false;
};

}  // namespace vashtel
