#pragma once

#include "backend/models/shared_models.h"
#include "figures/menu_figures.h"
#include "foundation/binding/control.h"
#include "foundation/navigation/show_behaviour.h"
#include "lobby/leagues/stable_items.h"

#include <string>

namespace vashtel {

// The step indicator of the season reward screens; it follows every screen change.
class UILeagueStepTrackController : public BaseControlModel<BaseShowBehaviour::ShowBehaviourDataModel> {
public:
    bool IsStep1() const;
    bool IsStep2() const;
    bool IsStep3() const;
    static void Describe(Type<UILeagueStepTrackController>& type);
};

// Step 1: how the fighter's league changed with the season, and its final row of the ended week.
class RewardsStep1Controller : public BaseControlModel<LastSeasonResult> {
public:
    LeagueDesc previusLeague;
    RankingData::RankingEntry rankingEntry;

    bool isPromote() const { return Order() == -1; }
    bool isRemain() const { return Order() == 0; }
    bool isDescending() const { return Order() == 1; }
    bool isNotEnoughFighters() const;
    std::string prevLeague() const;
    std::string prevTier() const;
    std::string currentLeague() const;
    std::string currentTier() const;
    std::string leagueName() const;
    // The name of the league the season ended in, under its emblem as the new one has its own.
    std::string prevLeagueName() const;
    bool isRewards() const;
    bool noRewards() const { return !isRewards(); }
    bool hasLeague() const { return Order() != kNoLeague; }

    void OnNextStep();
    void Raise() override;
    static void Describe(Type<RewardsStep1Controller>& type);

private:
    static constexpr int kNoLeague = 2;
    // -1 when the ended season's league orders before the fighter's league now (promoted),
    // 0 when they are equal, 1 when after; kNoLeague while the fighter has no league.
    int Order() const;
};

// Step 2: the season's first reward, with the page of its kind.
class RewardsStep2Controller : public BaseControlModel<LastSeasonResult> {
public:
    std::string amount = "0";

    void OnNextStep();
    void Raise() override;
    static void Describe(Type<RewardsStep2Controller>& type);
};

// Step 3: the fighter in its new league.
class RewardsStep3Controller : public BaseControlModel<LastSeasonResult> {
public:
    std::string currentLeague() const;
    std::string currentTier() const;
    std::string leagueName() const;
    std::string level() const;
    std::string name() const;
    std::string classIcon() const;
    // The fighter's look, for a figure in the new league.
    CharacterData characterData() const { return SharedFighter().CharacterData; }
    bool hasLeague() const { return SharedFighter().league != nullptr; }

    void OnNextStep();
    static void Describe(Type<RewardsStep3Controller>& type);
};

struct UILeagueRewardDataModel : ItemDataModel {
    Reward item;
};

// The season's rewards, or the contents of its lootbox when the first reward is one.
class UILeagueRewardsListController : public BaseListControlModel<LastSeasonResult> {
public:
    void RefreshItems() override;
    std::vector<IDataModel*> GetEnumerator() override { return items_.Enumerate(); }
    static void Describe(Type<UILeagueRewardsListController>&) {}

private:
    StableItems<UILeagueRewardDataModel> items_;
};

class UILeagueRewardItemController : public BaseItemControlModel<UILeagueRewardDataModel> {
public:
    std::string icon() const;
    std::string frame() const;
    bool hasFrame() const { return !frame().empty(); }
    bool isRepeated() const { return model() && model()->item.repeated; }
    bool hasAmount() const;
    std::string amount() const;
    static void Describe(Type<UILeagueRewardItemController>& type);
};

}  // namespace vashtel
