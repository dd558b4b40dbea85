#pragma once

#include "backend/models/shared_models.h"
#include "foundation/binding/control.h"
#include "lobby/screens/opponent_lists.h"
#include "platform/core/task.h"

#include <optional>
#include <string>

namespace vashtel {

// What the three prebattle screens share: the picked candidate, the way back, the info popup, and
// the start of the fight with its way into the combat scene. A fight starts once: a second press of
// play while it is computed or uploaded starts nothing. When the upload fails the screen takes its
// cover down and stops waiting, so the player stays in the lobby with the error box.
class PrebattleController : public BaseControlModelNoDataModel {
public:
    bool canPlay() const { return selected.has_value() && !starting_; }

    void OnInfoButton();
    void OnCloseInfo();
    void OnBack();

    // Clears the pick when the shown candidates change under it.
    void ForgetSelection();

protected:
    virtual GameMode Mode() const = 0;
    // The analytics of a fight that the server has taken.
    virtual void OnFinished() = 0;

    void OnEnable() override;
    void OnDisable() override;

    void Pick(UIOpponentDataModel& cell);
    // Shows the cover before or after starting, as each mode does.
    Task<> StartBattle(bool coverFirst);
    // Play in a mode whose answers are kept per fighter: the fighter's slot is emptied, so that the
    // next visit searches again, and the pick survives the emptying.
    template <class Slots>
    Task<> PlayFromSlot();

    template <class Self>
    static void DescribeCommon(Type<Self>& type);

    std::optional<MatchMakingItem> selected;

private:
    void OnBattleFinish();
    std::string InfoPath() const;

    Connection finish_;
    bool starting_ = false;
};

// The quick match: four server candidates from level 4, four local bots below; a new draw waits
// ten seconds longer after each one since the last fight.
class QuickMatchPrebattleController : public PrebattleController {
public:
    static constexpr int kCandidates = 4;
    static constexpr int kServerLevel = 4;
    static constexpr double kRerollStep = 10;
    static inline int rerollCounter = 0;

    bool canReroll() const;
    bool cantReroll() const { return !canReroll(); }
    std::string nextRerollTime() const;

    Task<> SearchOpponents();
    void OnReroll();
    void OnOpponentSelectionChange(UIOpponentDataModel& cell) { Pick(cell); }
    Task<> PlayButtonDown();

    // After an uploaded fight: the waits start again and the shown candidates go.
    static void ResetReroll();
    // Local bots for a fighter below level 4; they leave the fighter's slot unanswered.
    static Task<> CreateBots(int number);

    static void Describe(Type<QuickMatchPrebattleController>& type);

protected:
    GameMode Mode() const override { return GameMode::QuickMatch; }
    void OnFinished() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Connection finishPicks_;
    double timeToNext = 0;
    int seconds = 0;
    bool searching_ = false;
};

// The league match: the server's league candidates; a new set only by a rewarded video.
class LeagueMatchPrebattleController : public PrebattleController {
public:
    bool showReroll() const;
    bool canReroll() const;

    Task<> SearchOpponents();
    Task<> OnPlayAd();
    Task<> OnAdReward(std::string name, int amount);
    void OnOpponentSelectionChange(UIOpponentDataModel& cell) { Pick(cell); }
    Task<> PlayButtonDown();

    static void Describe(Type<LeagueMatchPrebattleController>& type);

protected:
    GameMode Mode() const override { return GameMode::LeagueMatch; }
    void OnFinished() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Connection finishPicks_;
};

// The friendly match: a search of houses by name, one house opened, one of its fighters picked.
class FriendlyMatchPrebattleController : public PrebattleController {
public:
    static constexpr int minNameLength = 3;
    static constexpr int kMaxNameLength = 14;
    static constexpr int kHouses = 5;

    std::string SearchName() const { return currentSearchName; }
    void SearchName(const std::string& name);
    bool canSearch() const;
    int maxNameLength() const { return kMaxNameLength; }
    bool showWarning() const;

    Task<> OnSearch();
    void OnSearchAgain();
    Task<> OnDojoItemChanged(UIDojoDataModel& cell);
    void OnSelectFighter(UIOpponentDataModel& cell);
    Task<> OnPlay();

    static void Describe(Type<FriendlyMatchPrebattleController>& type);

protected:
    GameMode Mode() const override { return GameMode::FriendlyMatch; }
    void OnFinished() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Connection finishPicks_, housePicks_;
    std::string currentSearchName;
    std::string lastSearchName;
};

}  // namespace vashtel
