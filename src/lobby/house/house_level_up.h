#pragma once

#include "backend/models/shared_models.h"
#include "foundation/binding/control.h"

#include <string>
#include <vector>

namespace vashtel {

class Sequence;

// The house's level-up: the banner slides aside, the experience bar fills, the new level bounces in
// and fireworks follow. It shows the house that the last match brought, which the lobby applies only
// once this screen has closed.
class UIDojoLevelUpController : public BaseControlModel<CurrentDojoData> {
public:
    // Paths below the panel of the parts that move.
    std::string playerBanner = "Banner";
    std::string playerName = "Name";
    std::string XPSliderRect = "Xp";
    std::string XPSliderText = "Xp/Bar/Value";
    std::string XPSlider = "Xp/Bar/Fill";
    std::string LevelNew = "LevelNew";
    std::string LevelUpText = "LevelUpText";
    std::string ContinueText = "Continue";
    std::string firework1 = "Firework1";
    std::string firework2 = "Firework2";
    std::string firework3 = "Firework3";

    std::vector<float> currentBanner;
    static inline Signal<> onDojoLevelUpFinish;

    // The house that rose: the last match's when it carries one, else the player's own.
    static const DojoData& House();

    std::string houseName() const { return House().Name.value_or(""); }
    std::string CurrentXp() const;
    std::string level() const { return std::to_string(House().Level - 1); }
    std::string nextLevel() const { return std::to_string(House().Level); }

    void OnBack();
    bool IsPlaying() const;

    void Raise() override;
    static void Describe(Type<UIDojoLevelUpController>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Object* Part(const std::string& path) const;
    void Build();
    Handle<Sequence> seq_;
};

// The entrance of a reward panel: it fades in while its reward pops up, with a sparkle.
class ActivatePanelVFXController : public Component {
public:
    std::string reward = "Reward";
    std::string showingRewardParticles = "Sparkle";
    static void Describe(Type<ActivatePanelVFXController>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vashtel
