#pragma once

#include "backend/models/shared_models.h"
#include "foundation/binding/control.h"
#include "platform/animation/tween.h"

#include <string>
#include <vector>

namespace vashtel {

class Label;
class Sequence;

// What every end-of-combat panel shows of one fighter of the last battle: its figure with the
// victory or defeat animations, over the server's answer to the fight.
class FinalPanel : public BaseControlModel<LastCombatResult> {
public:
    // Figure scale by class.
    std::vector<Vec2> scales{{1, 1}, {1, 1}, {1, 1}, {1, 1}};

    std::string characterData() const;
    Vec2 characterScale() const;
    std::string AnimationEntry() const;
    std::string AnimationLoop() const;
    bool isWinner() const { return Won(); }
    bool isLoser() const { return !Won(); }

    template <class Self>
    static void DescribeFigure(Type<Self>& type);

protected:
    static const CombatResultResponse& Result() { return LastCombatResult::Instance(); }
    // The fighter the panel is about, and whether it won.
    virtual const FighterData* Shown() const;
    virtual bool Won() const { return Result().isWinner; }
};

// The end panel without rewards: the figure, the outcome's music and the house banner.
class UIFinalUnrewardedPanelController : public FinalPanel {
public:
    std::vector<float> dojoBanner;

    // The banner's parts as the banner view reads them, "2 1 3 0 4 2".
    std::string DojoBanner() const;
    void OnContinue();
    void Raise() override;

    static void Describe(Type<UIFinalUnrewardedPanelController>& type);
};

// The end panel of a rewarded fight: the outcome, the fighter's name and what the fight brought.
class UIFinalRewardedPanelController : public UIFinalUnrewardedPanelController {
public:
    std::string coins, xp, rep, metals, prisms;

    std::string victoryDefeatText() const;
    std::string fighterName() const;
    bool hasResults() const { return Result().rewards.has_value(); }
    bool hasNotResults() const { return !hasResults(); }
    void Raise() override;
    // The amount of the first reward of a kind, or "0".
    static std::string AmountOf(const RewardList& rewards, RewardType type);

    static void Describe(Type<UIFinalRewardedPanelController>& type);
};

// A league end panel: the league points of one side counting up (or down) and its score rolling to
// the new value, with the league's emblem, the side's place and its house banner. The player's and
// the opponent's panels differ only in the side they read.
class FinalLeaguePanel : public FinalPanel {
public:
    // The text components of the points and the score, by name below the panel.
    std::string deltaText = "Delta";
    std::string totalText = "Total";
    Color colorPositive{0.18f, 0.75f, 0.56f, 1};
    Color colorNegative{0.94f, 0.32f, 0.24f, 1};
    float deltaDuration = 0.8f;
    float totalDuration = 0.8f;
    float popScale = 1.2f;
    float popTime = 0.15f;

    std::string name() const;
    std::string obtainedText() const;
    std::string leaguePoints() const;
    std::string leaguePosition() const;
    std::string leagueScore() const;
    std::string league() const;
    std::string tier() const;
    // The banner of the side's house, as the banner view reads it; empty for a fighter without one.
    std::string dojoBanner() const;

    template <class Self>
    static void DescribeLeague(Type<Self>& type);

protected:
    explicit FinalLeaguePanel(bool opponent) : opponent_(opponent) {}
    void OnEnable() override;
    void OnDisable() override;
    const FighterData* Shown() const override;
    bool Won() const override { return opponent_ ? !Result().isWinner : Result().isWinner; }
    int Points() const;
    int Score() const;

private:
    void CountPoints();
    void Pop(Label& text);
    Label* Text(const std::string& name) const;

    bool opponent_;
    Handle<Tween> seq_;
};

class UIFinalPlayerLeaguePanelController : public FinalLeaguePanel {
public:
    UIFinalPlayerLeaguePanelController() : FinalLeaguePanel(false) {}
    static void Describe(Type<UIFinalPlayerLeaguePanelController>& type);
};

class UIFinalOpponentLeaguePanelController : public FinalLeaguePanel {
public:
    UIFinalOpponentLeaguePanelController() : FinalLeaguePanel(true) {}
    static void Describe(Type<UIFinalOpponentLeaguePanelController>& type);
};

}  // namespace vashtel
