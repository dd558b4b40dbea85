#pragma once

#include "backend/models/shared_models.h"
#include "foundation/binding/control.h"
#include "lobby/leagues/class_placement.h"
#include "lobby/leagues/stable_items.h"

#include <optional>
#include <string>

namespace vashtel {

// Raised whenever a leaderboard load has touched the player's fighters, so the fighter strip is rebuilt.
struct LeagueFightersData : BaseSingeltonizableData {};

// The league screen of one of the player's fighters: its league and tier, its rank, the time left in
// the week, the reward its zone would earn and its row of the bucket's leaderboard.
class UILeagueWindowController : public BaseControlModel<CurrentRankingData> {
public:
    std::string selected;
    std::optional<FighterData> fighter;
    std::string remainingTime;
    bool isNextReward = false;
    std::string nextReward;
    std::string nextRewardAmount;
    bool isLoadingRanking = false;

    std::string league() const;
    std::string tier() const;
    std::string ranking() const;
    std::string leagueName() const;
    bool enoughPlayers() const;
    bool hasLeague() const { return fighter && fighter->league; }
    bool noLeague() const { return !hasLeague(); }
    // The tab of the view beside the standing: the leaderboard, or the rules once they are shown.
    bool InfoSelected() const;
    bool RankingSelected() const { return !InfoSelected(); }
    // The shown fighter's row: the one the last load found, or one made from the fighter itself.
    RankingData::RankingEntry currentFighter() const;

    void OnFighterChangeItem(ItemDataModel* item);
    void OnInfo();
    void OnRanking();
    void OnBack();

    // A pick made while a load runs is remembered, and the last one picked is loaded next.
    Task<> LoadRanking(FighterData shown);
    void Raise() override;

    // "{player}_{Idx}", the id that leaderboard rows and fighter cells carry.
    static std::string ComposeId(const FighterData& fighter);

    static void Describe(Type<UILeagueWindowController>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowRow();

    std::optional<FighterData> pending_;
    RankingData::RankingEntry shownRow_;
    Connection strip_;
};

// One cell of the fighter strip: a fighter of the player, or an empty slot.
struct UIFightersDataModel : ItemDataModel {
    std::optional<FighterData> item;
    std::string id;
};

// The strip of the player's fighters that have a league, the current one first, and the empty slots.
class UIFightersListController : public BaseListControlModel<LeagueFightersData> {
public:
    std::string selected;

    void RefreshItems() override;
    std::vector<IDataModel*> GetEnumerator() override { return items_.Enumerate(); }
    static void Describe(Type<UIFightersListController>&) {}

protected:
    void OnEnable() override;

private:
    StableItems<UIFightersDataModel> items_;
};

class UIFightersItemController : public BaseItemControlModel<UIFightersDataModel> {
public:
    bool isFighter() const { return Fighter() != nullptr; }
    bool isNotFighter() const { return !isFighter(); }
    std::string FighterName() const;
    std::string FighterLevel() const;
    float FighterXpProgress() const;
    std::string CurrentXp() const;
    std::string classIcon() const;
    std::string league() const;
    std::string tier() const;
    std::string ranking() const;
    std::string score() const;
    bool selected() const { return model() && model()->selected(); }
    // The cell's menu figure and where it sits, by the fighter's class.
    std::vector<Vec2> offsets = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    CharacterData characterData() const { return Fighter() ? Fighter()->CharacterData : CharacterData{}; }
    Vec2 offset() const { return ByClass(offsets, Fighter() ? &Fighter()->CharacterData : nullptr); }

    void OnSelectItem() override;
    static void Describe(Type<UIFightersItemController>& type);

private:
    const FighterData* Fighter() const { return model() && model()->item ? &*model()->item : nullptr; }
};

}  // namespace vashtel
