#pragma once

#include "backend/models/shared_models.h"
#include "backend/tables/content_tables.h"
#include "foundation/binding/control.h"
#include "lobby/leagues/stable_items.h"

#include <optional>
#include <string>

namespace vashtel {

// The current fighter's league badge: league and tier emblems and rank, or the first emblems and a
// placeholder rank while the fighter has no league.
class UILeagueInfoController : public BaseControlModel<CurrentFighterData> {
public:
    bool isLeagueActive() const;
    bool isLeagueInactive() const { return !isLeagueActive(); }
    std::string league() const;
    std::string tier() const;
    std::string ranking() const;
    static void Describe(Type<UILeagueInfoController>& type);
};

// The league rules of one league at a time: the shares that go up and down (those of its middle
// tier) and, for each of its three tiers, the rewards of places 1 to 3 and of promotion.
class UILeaguePanelInfoController : public BaseControlModel<CurrentRankingData> {
public:
    int currentLeagueIdx = 0;
    std::optional<Leagues::Tier> currentBronze, currentSilver, currentGold;

    std::string ranking() const;
    std::string promoteNumber() const;
    std::string descendNumber() const;
    // Column 0 to 3 is places 1, 2, 3 and promotion; tier 0 to 2 is bronze, silver and gold.
    template <int Column, int Tier>
    std::string RewardIcon() const;
    template <int Column, int Tier>
    std::string RewardAmount() const;

    void OnLeagueItemChanged(ItemDataModel* item);
    void ShowLeague(int leagueIdx);
    static void Describe(Type<UILeaguePanelInfoController>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const std::optional<Leagues::Tier>& TierOf(int tier) const;
    Connection buttons_;
};

// The ten league buttons of the rules panel.
struct UILigueButtonDataModel : ItemDataModel {
    int idx = 0;
};

class UILeaguesListController : public BaseListControlModel<CurrentDojoData> {
public:
    void RefreshItems() override;
    std::vector<IDataModel*> GetEnumerator() override { return items_.Enumerate(); }
    static void Describe(Type<UILeaguesListController>&) {}

private:
    StableItems<UILigueButtonDataModel> items_;
};

class UILigueButtonController : public BaseItemControlModel<UILigueButtonDataModel> {
public:
    std::string league() const;
    std::string leagueName() const;
    bool selected() const { return model() && model()->selected(); }
    void OnSelectItem() override;
    static void Describe(Type<UILigueButtonController>& type);
};

}  // namespace vashtel
